#pragma once
// Money and the other things the player pays with.
#include <cstdint>

namespace vq {

struct Game;

// Payment in the currency of the place: dimension shells on the dimension shop screen, yen
// in town, bullion in a dungeon. 0 when paid; −1 (and nothing taken) when short, with the
// reason in the log.
int32_t pay(Game& g, int32_t price);
// Takes up to n yen (never below 0); returns what was taken.
int32_t loseYen(Game& g, int32_t n);
// Adds n yen (the cash-in of the bullion carried out of a dungeon); saturates.
void cashIn(Game& g, int32_t n);
// The ARK the player holds: earned at the end of runs, spent at the altar.
int32_t arkHeld(const Game& g);
void addArk(Game& g, int32_t n);

}  // namespace vq
