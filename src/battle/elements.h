#pragma once
// How elements meet natures: an enemy's natures resist or fear the element of the player's
// card, and the player's spirit beasts lend the player theirs against an enemy's card.
#include <cstdint>

namespace vq {

struct Game;

// The amount of the player's card `card` against enemy `target`, halved per resisting nature
// and doubled per fearing one; × 4 more when the element raised it and the target has a
// living spirit beast.
int32_t ElementalModifier(Game& g, int32_t target, int32_t card, int32_t amount);
// The amount of an enemy's card against the player, by the natures the player's living spirit
// beasts lend.
int32_t SpiritElementModifier(Game& g, int32_t card, int32_t amount);

}  // namespace vq
