#pragma once
// Blows and spells between fighters. Today they carry the plain path: the power plus the
// attacker's statistic minus the victim's defence, at least 1, taken through ChangeHpFrom.
// The damage work adds to these same functions: the hit, critical and guard rolls in their
// order, reflection, decoys, drain, the hunger factors, weapon bonuses and effects, elements
// with weaknesses and resistances, and the charges (<ためる> <盾> <魔防> <ﾊﾞﾘｱ> <吸> …) that a
// blow uses up. Callers already pass everything those steps read.
#include <cstdint>
#include <string_view>

namespace vq {

struct Game;

// One physical (or ranged) blow of power b: b + STR(attacker) − VIT(victim), at least 1; an
// enemy attacker also adds the player's maximum HP div 50.
void PhysicalAttack(Game& g, int32_t attacker, int32_t victim, int32_t power, int32_t card);
// One spell of power b: b + INT(attacker) − MND(victim), at least 1.
void MagicAttack(Game& g, int32_t attacker, int32_t victim, int32_t power, int32_t card);
// The amount (not below 0) leaves the victim's HP, named by the label when there is one;
// a blow of the player's that lands marks the card as having dealt damage.
void DealDamage(Game& g, int32_t attacker, int32_t victim, std::string_view label,
                int32_t amount);

}  // namespace vq
