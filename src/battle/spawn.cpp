#include "battle/spawn.h"

#include "game.h"

namespace vq {

void ClearEnemySlots(Game& g) {
  for (int32_t s = 1; s < kFighterRows; ++s) g.battle.fighters[size_t(s)] = tenemy{};
}

int32_t CountNamedSlots(const Game& g) {
  int32_t n = 0;
  for (int32_t s = 1; s < kFighterRows; ++s) n += !g.battle.fighters[size_t(s)].name.empty();
  return n;
}

int32_t CountLivingSlots(const Game& g) {
  int32_t n = 0;
  for (int32_t s = 1; s < kFighterRows; ++s) n += g.battle.fighters[size_t(s)].alive > 0;
  return n;
}

int32_t PickRandomLivingEnemy(Game&) { return 0; }
void SpawnEncounter(Game&, int32_t) {}
bool StartBossBattle(Game&, int32_t) { return false; }
bool StartExBattle(Game&, int32_t) { return false; }
bool StartExtremeBattle(Game&, int32_t) { return false; }
bool StartGateBattle(Game&, int32_t) { return false; }

}  // namespace vq
