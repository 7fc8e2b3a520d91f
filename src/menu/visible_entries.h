#pragma once
#include <vector>

#include "shell/script.h"

namespace vq {

struct Game;

// The command rows a player can click right now, with a point inside each.
std::vector<VisibleEntry> visibleEntries(const Game& g);

}  // namespace vq
