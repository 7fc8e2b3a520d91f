#pragma once

namespace vq {

struct Game;

// Stub until the status panel arrives: the player's vitals, level, money and injury.
inline void drawStatusPanel(Game&) {}

}  // namespace vq
