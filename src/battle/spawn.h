#pragma once
// Filling the enemy slots: random encounters, and the special battles of a dungeon.
#include <cstdint>

namespace vq {

struct Game;

void ClearEnemySlots(Game& g);
int32_t CountNamedSlots(const Game& g);
int32_t CountLivingSlots(const Game& g);
// A living, named enemy slot at random; 0 when there is none.
int32_t PickRandomLivingEnemy(Game& g);
// mode ≥ 0: a random encounter of the current dungeon (1: a chest that bites); −1: the slots
// are already filled by a special battle and only the finishing steps run.
void SpawnEncounter(Game& g, int32_t mode);
// The rare enemies' chances, tried in their order after the drawn enemies (step of
// SpawnEncounter; each needs a free slot among the first eight).
void SpawnRareEnemies(Game& g);
// The special battles of dungeon d; false (and nothing started) when d has no such row.
bool StartBossBattle(Game& g, int32_t d);
bool StartExBattle(Game& g, int32_t d);
bool StartExtremeBattle(Game& g, int32_t d);
bool StartGateBattle(Game& g, int32_t d);

}  // namespace vq
