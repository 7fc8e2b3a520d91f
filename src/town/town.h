#pragma once
// Town operations other parts of the game call.
#include <cstdint>

namespace vq {

struct Game;

// The checks of both books before the dungeon list opens; true when the list may open.
bool bookCheckBeforeDungeons(Game& g);
// O owned of T titles as a whole percentage, truncated; 0 without titles.
int32_t titleRatePercent(int32_t owned, int32_t total);

}  // namespace vq
