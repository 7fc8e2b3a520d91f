#include "render/frame.h"

#include "battle/battle_clock.h"
#include "game.h"
#include "menu/screen_family.h"
#include "online/chat.h"
#include "platform/canvas.h"
#include "render/battle_scene.h"
#include "render/casting_aura.h"
#include "render/effects_draw.h"
#include "render/entry_draw.h"
#include "render/status_panel.h"
#include "render/title_line.h"
#include "shell/assets.h"
#include "town/card_list.h"

namespace vq {

namespace {

// The shake moves the picture by up to 4 pixels sideways and 2 up or down, and halves.
void shake(Game& g) {
  ShellState& s = g.shell;
  if (s.shakeTicks < 1) return;
  s.shakeTicks -= s.shakeTicks / 2 + 1;
  const int dx = Random(g, 9) - 4;
  const int dy = Random(g, 5) - 2;
  copyRect(s.cg, Rect{0, dy, kScreenW + dx, kScreenH + dy}, s.cg, Rect{0, 0, kScreenW, kScreenH});
}

}  // namespace

void rebuildBackground(Game& g) {
  ShellState& s = g.shell;
  if (s.storyPictureShown) return;
  Bitmap& composed = s.layers[6];
  if (composed.w != kScreenW || composed.h != kScreenH) composed.resize(kScreenW, kScreenH);
  clear(composed);
  copyAll(composed, s.layers[0]);
  if (chatPanelVisible(g) || s.screenMode == smColosseum) drawChatLines(g);
  if (g.run.dungeon > 0) drawTitleLine(g);
  s.backgroundDirty = 0;
}

void renderFrame(Game& g) {
  ShellState& s = g.shell;
  clear(s.bak);
  if (s.backgroundDirty) rebuildBackground(g);
  // The composed background covers the whole picture, so clearing cg first would be wasted.
  const Bitmap& composed = s.layers[6];
  if (composed.w < kScreenW || composed.h < kScreenH) clear(s.cg);
  copyAll(s.cg, composed);

  if (battleOn(g) && playerCastGauge(g) > 0) drawCastingAura(g);
  drawEventPicture(g);
  if (battleOn(g)) drawEnemySprites(g);
  drawStatusPanel(g);
  drawFighterGauges(g);
  const ScreenFamily* family = familyOf(s.screenMode);
  if (family && family->draw) family->draw(g, s.cg);
  if (s.screenMode != smNone) drawEntries(g);
  if (cardListOpen(g)) drawCardList(g);
  drawLog(g);
  drawEffects(g);

  orCombine(s.cg, s.bak);
  shake(g);
}

}  // namespace vq
