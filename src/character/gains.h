#pragma once
#include <cstdint>

namespace vq {

struct Game;

// Every reward goes through these. Today they do the bookkeeping and say what was gained;
// the bonuses of held cards and god medals, the level-ups and the first-find hints come with
// the experience and card-gain rules.
// Copies of a card: owned count, the new-card mark and the gain line.
void gain_card(Game& g, int32_t id, int32_t count);
// gain_card (id, 1) when id is not 0.
void gain_one(Game& g, int32_t id);
// Score points of the current run.
void gain_score(Game& g, int32_t n);
// Yen in town, bullion in a dungeon.
void gain_money(Game& g, int32_t n);
void gain_shells(Game& g, int32_t n);
void gain_exp(Game& g, int32_t n);
// Hunger: a negative n lowers it silently, a positive one says so.
void eat(Game& g, int32_t n);

}  // namespace vq
