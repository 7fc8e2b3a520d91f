#pragma once
// What particular spells leave behind after their damage: statuses, heals, TP and drains.
#include <cstdint>

namespace vq {

struct Game;

// The named effects of spell `card` after a hit of attacker on target; `dealt` is the amount
// handed to the damage step (the drains move as much MP or TP).
void SpellEffects(Game& g, int32_t attacker, int32_t target, int32_t card, int32_t dealt);

}  // namespace vq
