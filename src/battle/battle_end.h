#pragma once
// The end of a battle: an enemy down, victory, and the end of the battle after a defeat,
// an escape or a retirement.
#include <cstdint>

namespace vq {

struct Game;

void EnemyDown(Game& g, int32_t slot);
void Victory(Game& g);
void EndBattle(Game& g);

}  // namespace vq
