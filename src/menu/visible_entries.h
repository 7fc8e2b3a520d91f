#pragma once
#include <vector>

#include "shell/script.h"

namespace vq {

struct Game;

// The command rows a player can click right now, with a point inside each; without
// `withHints`, only the rows of the grid (not the right-click row's hint, whose measuring
// takes the font).
std::vector<VisibleEntry> visibleEntries(const Game& g, bool withHints = true);

}  // namespace vq
