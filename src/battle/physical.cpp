// A physical or ranged hit of a battle card.
#include <algorithm>

#include "arith.h"
#include "battle/battle_state.h"
#include "battle/damage.h"
#include "character/stats.h"
#include "game.h"

namespace vq {

void PhysicalAttack(Game& g, int32_t attacker, int32_t victim, int32_t power, int32_t) {
  if (attacker < 0 || attacker >= kFighterRows || victim < 0 || victim >= kFighterRows) return;
  int32_t b = satAdd(power, stat_str(g, attacker));
  if (attacker != kPlayerRow) b = satAdd(b, max_hp(g) / 50);
  b = std::max(1, satSub(b, stat_vit(g, victim)));
  DealDamage(g, attacker, victim, "", b);
}

}  // namespace vq
