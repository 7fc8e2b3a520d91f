/*
 * Runs one playing frame: stepFrame moves every changing part of the picture, then drawFrame reads
 * what the step left and paints into the FrameTarget. The composed background layer is rebuilt
 * only while backgroundDirty is set, and each drawing starts by copying it into cg. The panels,
 * lists, log and effects draw into cg and the overlay bak, which is OR-combined onto cg near the
 * end, and the shake then moves the finished picture.
 */
#include "render/frame.h"

#include "battle/battle_clock.h"
#include "game.h"
#include "menu/screen_family.h"
#include "online/chat.h"
#include "online/colosseum.h"
#include "platform/canvas.h"
#include "render/battle_scene.h"
#include "render/effects_draw.h"
#include "render/entry_draw.h"
#include "render/status_panel.h"
#include "render/composition.h"
#include "shell/assets.h"
#include "town/card_list.h"
#include "shell/layers.h"

namespace vq {

namespace {

// The shake moves the picture by up to 4 pixels sideways and 2 up or down, and halves.
void stepShake(Game& g) {
  ShellState& s = g.shell;
  RenderState& r = g.render;
  r.shaking = s.shakeTicks >= 1;
  if (!r.shaking) return;
  // Each frame takes away half the remaining ticks plus one, so 10 ticks go 10 → 4 → 1 → 0: three
  // shaken frames, then the shake stops.
  s.shakeTicks -= s.shakeTicks / 2 + 1;
  r.shakeDx = cosmeticRandom(r, 9) - 4;
  r.shakeDy = cosmeticRandom(r, 5) - 2;
}

bool castingAuraShown(const Game& g) { return battleOn(g) && playerCastGauge(g) > 0; }

void drawShake(const Game& g, Bitmap& cg) {
  const RenderState& r = g.render;
  if (!r.shaking) return;
  const int32_t dx = r.shakeDx, dy = r.shakeDy;
  copyRect(cg, Rect{0, dy, kScreenW + dx, kScreenH + dy}, cg, Rect{0, 0, kScreenW, kScreenH});
}

}  // namespace

FrameTarget frameTarget(Game& g) {
  return FrameTarget{g.shell.cg, g.shell.bak, g.assets.pictures, g.assets.thumbnails};
}

void rebuildBackground(Game& g) {
  ShellState& s = g.shell;
  if (s.storyPictureShown || !g.render.drawEnabled) return;
  Bitmap& composed = s.layers[kLayerComposed];
  if (composed.w != kScreenW || composed.h != kScreenH) composed.resize(kScreenW, kScreenH);
  clear(composed);
  copyAll(composed, s.layers[kLayerBackground]);
  if (chatPanelVisible(g) || s.screenMode == smColosseum) drawChatLines(g);
  // drawTopLeft adds this width to the top-left block's end to place the elapsed time and points
  // after the title line.
  if (inDungeon(g)) g.render.titleLineWidth = drawTitleLine(g, composed);
  // Cleared here, so the next step skips the rebuild until something marks the background stale
  // again.
  s.backgroundDirty = 0;
}

void stepFrame(Game& g) {
  // The panel first: the dungeon title line is placed after its top-left block.
  stepStatusPanel(g);
  if (g.shell.backgroundDirty) rebuildBackground(g);
  if (castingAuraShown(g)) stepCastingAura(g);
  stepEventPicture(g);
  if (g.shell.screenMode != smNone) stepEntries(g);
  if (cardListOpen(g)) stepCardList(g);
  stepColosseum(g);
  stepLog(g);
  stepBattleScene(g);
  stepEffects(g);
  stepShake(g);
}

void drawFrame(const Game& g, FrameTarget& out) {
  const ShellState& s = g.shell;
  clear(out.bak);
  // The composed background covers the whole picture, so clearing cg first would be wasted.
  const Bitmap& composed = s.layers[kLayerComposed];
  // A composed layer that is still smaller than the screen would leave old pixels showing at the
  // edges.
  if (composed.w < kScreenW || composed.h < kScreenH) clear(out.cg);
  copyAll(out.cg, composed);

  if (castingAuraShown(g)) drawCastingAura(g, out);
  drawEventPicture(g, out.bak);
  if (battleOn(g)) drawEnemies(g, out);
  drawStatusPanel(g, out);
  drawStatusCues(g, out);
  const ScreenFamily* family = familyOf(s.screenMode);
  // A screen family may have no draw function.
  if (family && family->draw) family->draw(g, out);
  if (s.screenMode != smNone) drawEntries(g, out);
  if (cardListOpen(g)) drawCardList(g, out);
  drawLog(g, out);
  drawEffects(g, out);

  // Only after every overlay drawing is done, so all of bak lands on cg at once.
  orCombine(out.cg, out.bak);
  // Last, so the shake moves the overlay and every panel with the background.
  drawShake(g, out.cg);
}

void renderFrame(Game& g) {
  stepFrame(g);
  // The step still runs with drawing off, so the rolls, fades and timers keep advancing.
  if (!g.render.drawEnabled) return;
  FrameTarget out = frameTarget(g);
  drawFrame(g, out);
}

}  // namespace vq
