#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "platform/bitmap.h"
#include "render/status_panel.h"

namespace vq {

struct Game;
struct FrameTarget;

// One particle of the casting aura: it is born far from the player and falls inwards.
struct AuraParticle {
  int32_t r = 0;      // distance from the centre
  int32_t theta = 0;  // angle in degrees
  int32_t len = 0;
  int32_t speed = 0;
  int32_t age = 0;  // 0: born again next frame
  // Where this frame draws it: the step moves the particle on after noting these.
  int32_t shownR = 0;
  int32_t shownLen = 0;
};

constexpr int32_t kAuraParticles = 20;
constexpr int32_t kAuraCentreX = 400;
constexpr int32_t kAuraCentreY = 410;

// What the frame's drawing keeps from one frame to the next.
struct RenderState {
  std::array<AuraParticle, kAuraParticles> aura{};
  StatusPanelState panel;
  // The right end of the status panel's top-left block, where the dungeon title line starts;
  // and the title line's width + 13, where the elapsed time of the trip goes.
  int32_t statusBlockRight = 0;
  int32_t titleLineWidth = 0;
  // The picture's offset for this frame's shake, chosen by the step.
  bool shaking = false;
  int32_t shakeDx = 0;
  int32_t shakeDy = 0;
  // The generator of looks alone (shake, particles, auras). The game's Random is never used
  // for them, so a seeded run plays the same whether it is drawn or not.
  uint64_t cosmeticState = 0x5DEECE66D2545F49ull;
  // Off: every tick still steps the frame, but nothing is drawn (headless runs that only play).
  bool drawEnabled = true;
};

// 0 … n−1 from the cosmetic generator; 0 when n < 1.
int32_t cosmeticRandom(RenderState& r, int32_t n);

// Small colour cycles driven by the frame counter that make entries and panels blink.
Colour redPulse(int32_t frame);
Colour greyPulse(int32_t frame);
Colour slowGreyPulse(int32_t frame);
Colour statusPulse(Colour c, int32_t frame);  // c brightened and darkened; grey pulse for 0
Colour lilacPulse(int32_t frame);
Colour cyanPulse(int32_t frame);
Colour greenPulse(int32_t frame);

// trunc(sin(s × ((p + frame) mod (360 div s)) × 3.1415 / 180) × a), with s kept to 1–360.
int32_t sineWave(int32_t frame, int32_t a, int32_t s, int32_t p);

// dst = base | overlays[0] | overlays[1] | …, each where it overlaps dst, in one pass: every
// layer is read once and the picture written once (a row at a time, the row staying in the
// cache while the layers are OR-ed into it). The same picture as copyAll then orCombine for
// each overlay in turn; a null overlay is skipped, and dst may not be one of the inputs.
void composeLayers(Bitmap& dst, const Bitmap& base, std::span<const Bitmap* const> overlays);

// "<⟨dungeon⟩> 難度 ⟨n⟩" and the depth stage into the composed background; the width the
// elapsed time of the trip is placed after (the line's width + 13), 0 outside a dungeon.
int32_t drawTitleLine(const Game& g, Bitmap& composed);
// The casting aura: twenty particles converging on the player while the player casts. The
// step gives birth to and moves the particles; the drawing lights them on the overlay.
void stepCastingAura(Game& g);
void drawCastingAura(const Game& g, FrameTarget& out);

}  // namespace vq
