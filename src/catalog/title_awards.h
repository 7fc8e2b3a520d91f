#pragma once

namespace vq {

struct Game;

// Stub until the titles catalog arrives: the check that awards the titles the player has earned.
inline void checkTitleAwards(Game&) {}

}  // namespace vq
