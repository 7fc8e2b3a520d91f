#pragma once
#include <cstdint>

namespace vq {

struct Game;

// The state of the current dungeon trip (filled in by the dungeon code; the shell reads
// whether the player is inside a dungeon).
struct TDungeonRun {
  int32_t dungeon = 0;  // id of the current dungeon; 0 in town
  int32_t depth = 0;    // 0 normal, 1 Another, 2 Holic, 3 Chaos
};

// The run reset made on "スタート" and on entering a dungeon: full HP and MP, no TP, a full
// stomach, kilometre 0, depth 0.
void resetRunState(Game& g);

}  // namespace vq
