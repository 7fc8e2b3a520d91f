// A magic attack of a battle card.
#include <algorithm>

#include "arith.h"
#include "battle/battle_state.h"
#include "battle/damage.h"
#include "character/stats.h"
#include "game.h"

namespace vq {

void MagicAttack(Game& g, int32_t attacker, int32_t victim, int32_t power, int32_t) {
  if (attacker < 0 || attacker >= kFighterRows || victim < 0 || victim >= kFighterRows) return;
  const int32_t b = std::max(1, satSub(satAdd(power, stat_int(g, attacker)), stat_mnd(g, victim)));
  DealDamage(g, attacker, victim, "", b);
}

}  // namespace vq
