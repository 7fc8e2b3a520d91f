#pragma once
#include <cstdint>

#include "shell/effects.h"

namespace vq {

struct Game;
struct FrameTarget;

// The shape an effect kind draws, by the families of the effect table.
enum class ParticleFamily { None, Rect, Ring, Beam, RingBeam, TextRing, Picture };
ParticleFamily particleFamily(int32_t kind);

// Draws one frame of a decorative kind at (x, y): shapes on the overlay, pictures and the
// words of the text-and-ring kinds on the picture. False for a kind it does not draw.
bool drawParticleKind(const Game& g, FrameTarget& out, const EffectSlot& e, int32_t x, int32_t y,
                      int32_t life);

}  // namespace vq
