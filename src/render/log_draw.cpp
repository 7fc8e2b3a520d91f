#include <string>

#include "game.h"
#include "online/chat.h"
#include "platform/canvas.h"
#include "render/frame.h"
#include "shell/assets.h"
#include "shell/colour.h"
#include "shell/story_queue.h"
#include "story/scenes.h"
#include "town/card_list.h"
#include "menu/menu.h"
#include "town/presets.h"

namespace vq {

namespace {

constexpr int32_t kIconGap = 18;  // the text starts this far right of a line's icon
constexpr int32_t kFadeSteps = 10;
constexpr Colour kBonusColour = 0x00AA00;

bool oneOf(TScreenMode m, std::initializer_list<TScreenMode> list) {
  for (TScreenMode x : list)
    if (m == x) return true;
  return false;
}

bool storyShowing(const Game& g) {
  return openingRunning(g) || storySceneRunning(g);
}

}  // namespace

LogPlace logPlace(const Game& g) {
  const TScreenMode m = g.shell.screenMode;
  const bool editing = bookBeingEdited(g);
  const bool presets = presetPanelVisible(g);
  LogPlace p;

  if (oneOf(m, {smGodMedals, smEquipment, smMaterials, smLearnedActions, smGhostShop,
                smWarriorRegister, smColosseumList, smChallengeConfirm, smDimensionShop}))
    p.count = 6;
  else if (presets)
    p.count = 3;
  else if (chatPanelVisible(g))
    p.count = 0;
  else if (editing || oneOf(m, {smShop, smSynthesis, smAltar}))
    p.count = 5;
  else
    p.count = kLogDrawnMax;

  // Each rule overrides the ones before it.
  if (editing || oneOf(m, {smShop, smSynthesis, smAltar})) p.y = 210;
  if (m == smCatalogueDungeon) p.y = 480;
  if (presets || oneOf(m, {smWarriorRegister, smColosseumList, smChallengeConfirm})) {
    p.fontSize = 10;
    p.x = 414;
    p.y = 585;
    p.step = 15;
  }
  if (oneOf(m, {smGodMedals, smEquipment, smMaterials, smLearnedActions, smGhostShop,
                smDimensionShop})) {
    p.x = 230;
    p.y = 570;
  }
  if (oneOf(m, {smDungeonList, smRanking, smOrbList, smCatalogue})) {
    // The long lists push the log up as they grow.
    const int32_t n = placedEntryCount(g);
    // Each band of four more entries lifts the log 100 pixels: with 14 entries n > 12, so the
    // lowest line goes to y 175.
    if (n > 20)
      p.y = -25;
    else if (n > 16)
      p.y = 75;
    else if (n > 12)
      p.y = 175;
    else if (n > 8)
      p.y = 275;
  }
  if (oneOf(m, {smChaosSlot, smOptions, smTown, smSubMenu, smColosseum})) p.y = 340;
  // Last, so story scenes override every screen rule above.
  if (storyShowing(g)) {
    p.fontSize = 17;
    p.y = 281;
    p.step = 29;
  }
  return p;
}

void stepLog(Game& g) {
  if (!storyShowing(g)) return;
  const LogPlace p = logPlace(g);
  // Bounded by kLogLines as well, so a count above the line array's size cannot read past it.
  for (int32_t i = 0; i < p.count && i < kLogLines; ++i) {
    tmoji_efe& line = g.log.lines[size_t(i)];
    // Stops at kFadeSteps, where the fade shift in drawLog reaches zero.
    if (!line.text.empty() && line.fade < kFadeSteps) line.fade += 1;
  }
}

void drawLog(const Game& g, FrameTarget& out) {
  const LogPlace p = logPlace(g);
  const bool story = storyShowing(g);
  const int32_t fc = g.shell.frameCounter;
  Canvas c(out.cg);
  c.brush.colour = 0x000000;

  for (int32_t i = 0; i < p.count && i < kLogLines; ++i) {
    const tmoji_efe& line = g.log.lines[size_t(i)];
    if (line.text.empty()) continue;
    const int32_t x = p.x;
    const int32_t y = p.y - p.step * i;

    Colour colour = shiftColour(colourOfCode(line.colour, fc + i), 42 - 7 * i);
    if (story) colour = shiftColour(colour, 60 - 6 * line.fade);
    c.font = Font{};
    // Lines in the kColourSyougou2 colour code always use size 10, whatever the screen's log size.
    c.font.size = line.colour == kColourSyougou2 ? 10 : p.fontSize;
    c.font.colour = colour;
    c.brush.clear = false;

    int32_t textX = x;
    if (!line.icon.empty()) {
      draw(out.cg, x, y, cachedPicture(g, out.pictures, line.icon));
      textX = x + kIconGap;
    }
    textOut(c, textX, y, line.text);
    // end follows the right edge of what is drawn so far; the bonus and the arrow are placed from
    // it.
    int32_t end = textX + textWidth(c.font, line.text);

    if (line.bonus > 0) {
      Font small;
      small.size = 8;
      // Each higher line shifts the bonus colour 4 further down.
      small.colour = shiftColour(kBonusColour, -4 * i);
      const std::string bonus = "+" + std::to_string(line.bonus);
      c.font = small;
      textOut(c, end + 2, y + 5, bonus);
      end += 2 + textWidth(small, bonus);
    }
    if (i == 0 && storyPending(g)) {
      // The bobbing arrow says a click shows the next line.
      c.font.size = 10;
      c.font.colour = colour;
      // fc % 3 moves the arrow through y + 2, y + 1 and y, one pixel per frame.
      textOut(c, end, y + 2 - fc % 3, "▼");
    }
  }
}

}  // namespace vq
