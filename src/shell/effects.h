#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vq {

struct Game;

constexpr int kEffectSlots = 100;
constexpr int kEffectScratch = 230;

// One floating effect: a damage number, a card name, a word, a particle burst.
struct EffectSlot {
  int32_t age = 0;             // 0 or below = free; 1 when started; advanced by the frame step
  int32_t x = 0, y = 0;        // anchor; for a moving effect its destination
  int32_t curX = 0, curY = 0;  // current point of a moving effect; 0 for a fixed one
  int32_t originX = 0, originY = 0;
  int32_t kind = 0;  // shell/effect_kinds.h
  std::string text;
  std::array<int32_t, kEffectScratch> scratch{};  // per-effect state of particle kinds
  // Set by the frame step: whether this frame draws the effect, and where.
  bool shown = false;
  int32_t shownX = 0, shownY = 0;
};

// The floating effect slots and the one cursor that hands them out in turn.
struct EffectState {
  std::array<EffectSlot, kEffectSlots> slots;
  int32_t cursor = 0;
};

// Starts a fixed effect at (x, y). Takes the next slot in turn; when that slot still runs one
// of the protected kinds (0, 4, 173, 177) the new effect is dropped.
void addEffect(Game& g, int32_t x, int32_t y, int32_t kind, std::string_view text);
// Starts an effect that travels from one point to another (projectiles). Only a running
// kind 173 protects its slot; the slot's text is left as it was.
void addMovingEffect(Game& g, int32_t fromX, int32_t fromY, int32_t toX, int32_t toY, int32_t kind);
void clearEffects(Game& g);

}  // namespace vq
