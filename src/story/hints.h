#pragma once
#include "shell/screen_mode.h"

namespace vq {

struct Game;

// Stub until the hints arrive: the first-time hints that belong to a screen.
inline void showScreenHints(Game&, TScreenMode) {}

}  // namespace vq
