#pragma once
// Every battle card, whoever plays it, ends here.
#include <cstdint>

namespace vq {

struct Game;

// actor 0 = the player, 1–19 an enemy slot; target: the enemy slot the player chose, −1 for
// cards without a prompt, 0 (the player) for enemies.
void ResolveCard(Game& g, int32_t actor, int32_t target, int32_t card);
// The player plays the battle card at hand place `place` (0-based): the target screen for
// cards that need a target, else the cast (or the card at once).
void PromptTarget(Game& g, int32_t card, int32_t place);
// A row of the target screen was chosen: the waiting card goes against enemy slot `slot`.
void playerTargetChosen(Game& g, int32_t slot);

}  // namespace vq
