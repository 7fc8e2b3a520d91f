#include "shell/shell.h"

#include <string>

#include "battle/battle_clock.h"
#include "battle/enemy_catalog.h"
#include "dungeon/dungeon_table.h"
#include "character/gains.h"
#include "character/stats.h"
#include "character/wallet.h"
#include "game.h"
#include "menu/screen_family.h"
#include "online/colosseum.h"
#include "platform/image_io.h"
#include "render/frame.h"
#include "save/save_file.h"
#include "shell/assets.h"
#include "shell/diag.h"
#include "shell/effects.h"
#include "story/hints.h"
#include "story/scenes.h"
#include "town/chaos_slot.h"
#include "menu/menu.h"

namespace vq {

namespace {

constexpr int32_t kTitleFontSize = 20;

// The start-up failed: say so on the picture and stop. Nothing is ever saved afterwards.
void showStartupFailure(Game& g) {
  g.shell.startupFailed = 1;
  Bitmap& cg = g.shell.cg;
  cg.resize(kScreenW, kScreenH);
  Canvas c(cg);  // a fresh canvas, as the window's: white brush, black writing
  fillRect(c, Rect{0, 0, kScreenW, kScreenH});
  c.font.size = kTitleFontSize;
  c.font.colour = 0x000000;
  textOut(c, 0, 0, "ただしく起動できませんでした。");
  textOut(c, 0, 30, "差分ファイルのみを実行しているか、あるいは、");
  textOut(c, 0, 60, "ファイルの読み込みに失敗しています");
}

// The title screens: the banner "V E L Q U O R" over the title picture, then the title
// picture over the title background. The title picture is OR-combined last, so its black
// shows what is underneath and its logo glows over it.
void drawTitleScreen(Game& g) {
  ShellState& s = g.shell;
  clear(s.cg);
  clear(s.bak);
  copyAll(s.cg, s.layers[kLayerBackground]);
  if (s.titleState == -2) {
    Canvas c(s.cg);
    c.font.size = kTitleFontSize;
    c.font.colour = 0xFFFFFF;
    c.brush.clear = true;
    static constexpr std::string_view kBanner = "V E L Q U O R";
    textOut(c, 400 - textWidth(c.font, kBanner) / 2, 300 - textHeight(c.font) / 2, kBanner);
  }
  orCombine(s.cg, s.title);
}

void retuneInterval(ShellState& s, int64_t now) {
  if (s.nextSecondAt <= 0) {  // the first mark: nothing counted yet to judge by
    s.nextSecondAt = now + 1000;
    return;
  }
  if (now < s.nextSecondAt) return;
  s.nextSecondAt = now + 1000;
  const int32_t c = s.ticksThisSecond;
  if (c > kTicksWantedHigh) {
    s.timer1Interval += c - kTicksWantedHigh;
  } else if (c < kTicksWantedLow && s.timer1Interval - (kTicksWantedHigh - c) >= kTimer1FloorMs) {
    s.timer1Interval -= kTicksWantedHigh - c;
  }
  s.ticksThisSecond = 0;
}

}  // namespace

Font windowDefaultFont() {
  Font f;
  f.face = FontFace::PGothic;
  f.bold = true;
  f.heightPx = 15;
  return f;
}

namespace {

// The picture and its layers; false, with the failure shown, when the title picture is missing.
bool loadTitleAndLayers(Game& g) {
  ShellState& s = g.shell;
  s.cg.resize(kScreenW, kScreenH);
  s.bak.resize(kScreenW, kScreenH);

  const std::string titlePath = picturePath(g, "title.bmp");
  std::string err;
  std::optional<Bitmap> title = loadImageFile(titlePath, &err);
  if (!title) {
    diagLog(g, "start-up failed: title picture not loaded: " + titlePath + ": " + err);
    showStartupFailure(g);
    return false;
  }
  s.title = *title;
  s.title.transparent = false;
  s.haikei = *title;

  // Only the background layers get their picture now; the scratch layers take the size of
  // whatever is put into them later.
  for (int i = 0; i < kLayerCount; ++i) {
    Bitmap& l = s.layers[i];
    if (i == kLayerBackground || i == kLayerComposed) {
      l.resize(kScreenW, kScreenH);
      draw(l, 0, 0, s.title);
    }
    l.transparent = true;
    l.autoTransparent = true;
  }
  return true;
}

}  // namespace

void formCreate(Game& g) {
  ShellState& s = g.shell;
  s.startupFailed = 0;
  // A run that draws nothing (a bot's) needs neither the title picture nor the layers.
  if (g.render.drawEnabled && !loadTitleAndLayers(g)) return;
  s.titleState = -2;
  freeAssets(g);

  s.timer1Interval = kTimer1StartMs;
  s.nextSecondAt = nowMs(g) + 1000;

  buildMenu(g);
  BuildEnemyCatalog(g);
  for (const std::string& problem : checkEnemyTables(g)) diagLog(g, "enemy tables: " + problem);
  for (const std::string& problem : checkDungeonTable(g)) diagLog(g, "dungeon table: " + problem);
  loadSaveFile(g);
}

void formClose(Game& g) {
  // A game that never started has nothing of the player's in memory: saving now would
  // overwrite the real save with an empty one.
  if (g.shell.startupFailed) return;
  // Only during a trip: after the exit (the score screens included) the bullion is cashed in
  // and there is nothing left to lose by closing.
  if (inDungeon(g)) {
    const int32_t penalty = loseYen(g, Random(g, 5) + g.my.yen / 20 + 1);
    g.platform->messageBox("ペナルティ > " + std::to_string(penalty) + "円をロスト",
                           MessageBoxKind::Info);
  }
  finishSpins(g);  // the right a turning slot spent buys its card before the save
  payPendingStoryRewards(g);  // what a scene announced is kept, read or not
  g.shell.closing = -1;
  saveOnClose(g);  // the save, and one time in ten backup 4 as well
}

void timer1Timer(Game& g) {
  if (g.shell.startupFailed) return;
  soundTick(g);
  tickWork(g);
  retuneInterval(g.shell, nowMs(g));
  battleClockTick(g);
}

void timer2Timer(Game& g) {
  if (g.shell.startupFailed) return;
  refreshRegistrationPanel(g);
}

void tickWork(Game& g) {
  ShellState& s = g.shell;
  s.ticksThisSecond += 1;
  s.frameCounter = s.frameCounter >= kFrameCounterMax ? 0 : s.frameCounter + 1;

  if (s.titleState < 0) {
    if (g.render.drawEnabled) drawTitleScreen(g);
    return;
  }

  renderFrame(g);
  clamp_vitals(g);

  if (s.giftTicks > 0) {
    s.giftTicks -= 1;
    if (s.giftTicks == kGiftGivenAt) {
      showEventPicture(g, "not", kEventSquare);
      if (s.giftCardId > 0 && validCardId(s.giftCardId)) gain_one(g, s.giftCardId);
    }
  }
  if (s.menuPauseTicks > 0) s.menuPauseTicks -= 1;
  slotSpinStep(g);
}

void switchScreen(Game& g, TScreenMode mode) {
  if (!isScreenMode(mode)) {
    diagLog(g, "switch to unknown screen " + std::to_string(mode) + " refused");
    return;
  }
  ShellState& s = g.shell;
  if (s.awardShown) {
    s.awardShown = 0;
    clearEffects(g);
  }
  playSound(g, "1.wav");
  clearMenuPlacement(g);
  endSceneForScreenSwitch(g);
  s.screenMode = mode;
  buildMenu(g);
  const ScreenFamily* family = familyOf(mode);
  if (family && family->onEnter) family->onEnter(g, mode);
  layoutScreen(g);
  showScreenHints(g, mode);
}

void scheduleGift(Game& g, int32_t cardId) {
  g.shell.giftCardId = cardId;
  g.shell.giftTicks = kGiftTicks;
}

}  // namespace vq
