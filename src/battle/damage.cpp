#include "battle/damage.h"

#include <algorithm>

#include "arith.h"
#include "battle/battle_state.h"
#include "battle/vitals.h"
#include "character/stats.h"
#include "game.h"

namespace vq {

namespace {

bool validFighter(int32_t f) { return f >= 0 && f < kFighterRows; }

}  // namespace

void PhysicalAttack(Game& g, int32_t attacker, int32_t victim, int32_t power, int32_t) {
  if (!validFighter(attacker) || !validFighter(victim)) return;
  int32_t b = satAdd(power, stat_str(g, attacker));
  if (attacker != kPlayerRow) b = satAdd(b, max_hp(g) / 50);
  b = std::max(1, satSub(b, stat_vit(g, victim)));
  DealDamage(g, attacker, victim, "", b);
}

void MagicAttack(Game& g, int32_t attacker, int32_t victim, int32_t power, int32_t) {
  if (!validFighter(attacker) || !validFighter(victim)) return;
  const int32_t b = std::max(1, satSub(satAdd(power, stat_int(g, attacker)), stat_mnd(g, victim)));
  DealDamage(g, attacker, victim, "", b);
}

void DealDamage(Game& g, int32_t attacker, int32_t victim, std::string_view label,
                int32_t amount) {
  if (!validFighter(victim)) return;
  amount = std::max(0, amount);
  if (attacker == kPlayerRow && victim != kPlayerRow) g.battle.dealt_damage = 1;
  ChangeHpFrom(g, victim, -amount, label);
}

}  // namespace vq
