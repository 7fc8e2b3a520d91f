#pragma once
// Blows and spells between fighters. A physical blow (physical.cpp) and a spell (magic.cpp)
// each raise the card's power, take off the target's defence, roll hit, critical and guard in
// the order of their steps, and end in DealDamage, the one damage step they share with the
// counters and procs.
#include <cstdint>
#include <string_view>

namespace vq {

struct Game;

// One physical (or ranged, when the card's is_ranged is 1) hit of power `power`.
void PhysicalAttack(Game& g, int32_t attacker, int32_t victim, int32_t power, int32_t card);
// One magic attack of power `power`.
void MagicAttack(Game& g, int32_t attacker, int32_t victim, int32_t power, int32_t card);
// The amount leaves the victim: hunger and the elemental charms for a blow at the player, the
// player's hunger for the player's own blows, at least 1, the largest-blow records, and a
// living spirit beast of the victim takes it first. The label names the source in the log
// line (empty for an ordinary hit).
void DealDamage(Game& g, int32_t attacker, int32_t victim, std::string_view label,
                int32_t amount);

}  // namespace vq
