#pragma once

namespace vq {

struct Game;
struct FrameTarget;

// Stub until the status panel arrives: the player's vitals, level, money and injury.
inline void drawStatusPanel(const Game&, FrameTarget&) {}

}  // namespace vq
