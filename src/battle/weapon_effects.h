#pragma once
// What particular weapons do once their blow has landed: heal the attacker, leave statuses on
// either side, take or give TP and MP, break the target's spirit beasts, or throw the player's
// Ability cards out of the hand. Each card is looked up by its name.
#include <cstdint>

namespace vq {

struct Game;

// The effects of `card` after a blow of `dealt` (the amount handed to DealDamage).
void WeaponEffects(Game& g, int32_t attacker, int32_t target, int32_t card, int32_t dealt);

}  // namespace vq
