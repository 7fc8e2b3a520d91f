/*
 * Hands out the 100 floating-effect slots in ring order and starts fixed or moving effects in
 * them, unless the chosen slot still runs a protected kind.
 */
#include "shell/effects.h"

#include "game.h"
#include "shell/effect_kinds.h"

namespace vq {

namespace {

EffectSlot& nextSlot(EffectState& fx) {
  // The cursor advances before use, so slot 1 goes out first, and a dropped effect still uses up
  // its turn.
  fx.cursor = fx.cursor >= kEffectSlots - 1 ? 0 : fx.cursor + 1;
  return fx.slots[size_t(fx.cursor)];
}

}  // namespace

void addEffect(Game& g, int32_t x, int32_t y, int32_t kind, std::string_view text) {
  EffectSlot& s = nextSlot(g.fx);
  // A running protected slot is kept and the new effect is lost; no other slot is tried.
  if (s.age >= 1 &&
      (s.kind == fxNumber || s.kind == fxGreyCaption || s.kind == fxHold || s.kind == fxHeldRing))
    return;
  s.age = 1;
  s.x = s.originX = x;
  s.y = s.originY = y;
  // A current point of 0, 0 marks a fixed effect.
  s.curX = s.curY = 0;
  s.kind = kind;
  s.text.assign(text);
  // Only the first scratch entry is reset; the rest keeps the values of the slot's previous
  // effect.
  s.scratch[0] = 0;
  s.shown = false;
}

void addMovingEffect(Game& g, int32_t fromX, int32_t fromY, int32_t toX, int32_t toY,
                     int32_t kind) {
  EffectSlot& s = nextSlot(g.fx);
  if (s.age >= 1 && s.kind == fxHold) return;
  s.age = 1;
  s.originX = s.curX = fromX;
  s.originY = s.curY = fromY;
  s.x = toX;
  s.y = toY;
  s.kind = kind;
  s.scratch[0] = 0;
  s.shown = false;
}

void clearEffects(Game& g) {
  for (EffectSlot& s : g.fx.slots) {
    s.age = 0;
    s.shown = false;
  }
}

}  // namespace vq
