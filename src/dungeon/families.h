#pragma once

namespace vq {

struct ScreenFamily;

// The dungeon screens: the dungeon and orb lists, the hand, the dungeon menu, the boss node,
// the ghost shop and the extra enemy (dungeon_screens.cpp).
extern const ScreenFamily kDungeonFamily;

}  // namespace vq
