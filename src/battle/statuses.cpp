#include "battle/statuses.h"

#include "battle/battle_state.h"
#include "game.h"

namespace vq {

TStatusSet& statusesOf(Game& g, int32_t fighter) {
  if (fighter < 0 || fighter >= kFighterRows) fighter = 0;
  return g.battle.fighters[size_t(fighter)].st;
}

const TStatusSet& statusesOf(const Game& g, int32_t fighter) {
  if (fighter < 0 || fighter >= kFighterRows) fighter = 0;
  return g.battle.fighters[size_t(fighter)].st;
}

void resetPlayerFighter(Game& g) {
  tenemy& p = g.battle.fighters[0];
  p = tenemy{};
  p.x = 620;
  p.y = 300;
}

void StatusTick(Game&, int32_t) {}
void RemoveBuffs(Game&, int32_t) {}
void RemoveDebuffs(Game&, int32_t) {}
std::string DebuffLabels(const Game&, int32_t) { return {}; }
std::string BuffLabels(const Game&, int32_t) { return {}; }
int32_t PlayerRevival(Game& g) { return g.my.hp > 0 ? 0 : 1; }

}  // namespace vq
