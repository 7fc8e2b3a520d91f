#pragma once

namespace vq {

struct Game;

// Stub until the chaos slot arrives: one step of each running spin animation per tick.
inline void slotSpinStep(Game&) {}

}  // namespace vq
