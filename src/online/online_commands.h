#pragma once
#include <cstdint>

#include "town/dispatch.h"

namespace vq {

struct Game;

// The commands of the score, ranking and colosseum screens.
AfterCommand rankingCommand(Game& g, int32_t row);
AfterCommand colosseumCommand(Game& g, int32_t row);

}  // namespace vq
