#pragma once
#include <cstdint>
#include <string_view>

namespace vq {

struct Game;

// Stubs until the dungeon table arrives with the enemy catalog: a dungeon's name (empty: the
// dungeon does not exist), difficulty, the dungeon that must be cleared before it is listed,
// and whether it has the deeper path. The lists of the town read only these.
inline std::string_view dungeonName(const Game&, int32_t) { return {}; }
inline int32_t dungeonDifficulty(const Game&, int32_t) { return 0; }
inline int32_t dungeonPrerequisite(const Game&, int32_t) { return 0; }
inline int32_t dungeonDeeperPath(const Game&, int32_t) { return 0; }

}  // namespace vq
