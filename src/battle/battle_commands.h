#pragma once
#include <cstdint>

#include "town/dispatch.h"

namespace vq {

struct Game;

// The commands of the battle screens: the battle menu, the target choice, the end of a
// battle and the escape after a cleared dungeon.
AfterCommand battleCommand(Game& g, int32_t row);

}  // namespace vq
