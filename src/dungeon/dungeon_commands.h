#pragma once
#include <cstdint>

#include "town/dispatch.h"

namespace vq {

struct Game;

// The commands of the dungeon screens: the dungeon and orb lists, the hand, the dungeon menu,
// the boss node, the ghost shop and the extra enemy.
AfterCommand dungeonCommand(Game& g, int32_t row);

}  // namespace vq
