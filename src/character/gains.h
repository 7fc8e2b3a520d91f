#pragma once
// Every reward goes through these: cards, experience and levels, score, money, bullion and
// shells, with the bonuses of the cards in the books and of the god medals, and the lines
// that tell the player. In the colosseum experience becomes dimension experience and money
// becomes shells.
#include <cstdint>
#include <string>

namespace vq {

struct Game;

// What the last gains were, for the screens that repeat them.
struct GainState {
  std::string lastLine;       // the last card-gain line
  int32_t lastScore = 0;      // the score points of the last card gained in a dungeon
  int32_t scoreTextStep = 0;  // where the next "+⟨n⟩" of the score appears (0–4)
};

// Copies of a card: the treasure banners, the dungeon's bonus copy, owned count, the new-card
// mark, the gain line, the score points in a dungeon and the first-find hints.
void gain_card(Game& g, int32_t id, int32_t count);
// The same with the card's picture starting from a point of the screen.
void gain_card_at(Game& g, int32_t id, int32_t count, int32_t x, int32_t y);
// gain_card (id, 1) when id is not 0.
void gain_one(Game& g, int32_t id);
// Score points of the current run.
void gain_score(Game& g, int32_t n);
// Yen in town, bullion in a dungeon.
void gain_money(Game& g, int32_t n);
void gain_shells(Game& g, int32_t n);
// Experience and at most one level a call, in a dungeon outside the colosseum.
void gain_exp(Game& g, int32_t n);
// Dimension experience and levels, in the colosseum.
void gain_dim_exp(Game& g, int32_t n);
// Hunger: a negative n lowers it silently, a positive one says so.
void eat(Game& g, int32_t n);

}  // namespace vq
