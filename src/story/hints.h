#pragma once
// The first-time hints: short lines with the hint icon, each shown once per game when the
// player first reaches the screen and the situation it explains.
#include "shell/screen_mode.h"

namespace vq {

struct Game;

// Run by the screen switch once the new screen's rows are built (and the shop's list filled):
// at most one hint of the table per switch, the first whose screen and condition hold.
void showScreenHints(Game& g, TScreenMode mode);

}  // namespace vq
