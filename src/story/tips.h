#pragma once
// The end of a trip back in the town, and the tips it may leave in the log.
#include <cstdint>
#include <string>

namespace vq {

struct Game;

// Resets the run, returns to the town and, unless the log already says something that
// matters, gives the badly injured a "不死の水" or logs a tip.
void returnWithTip(Game& g);
// Tip t (0–35) as logged; tip 5 names the book capacity.
std::string tipText(const Game& g, int32_t t);

}  // namespace vq
