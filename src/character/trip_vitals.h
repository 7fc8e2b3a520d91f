#pragma once
// The small changes a dungeon trip makes to the player's vitals and bullion without a line
// of their own: the caller says what happened in its own words.
#include <cstdint>

namespace vq {

struct Game;

// Adds n (either sign) to HP, MP or TP, saturating, then clamps the vitals.
void addHpQuietly(Game& g, int32_t n);
void addMp(Game& g, int32_t n);
void addTp(Game& g, int32_t n);
// Takes up to n grams of the bullion carried; returns what was taken.
int32_t takeBullion(Game& g, int32_t n);
// One dimension life back, at most five.
void restoreDimensionLife(Game& g);
// Counts a walking card; every fiftieth restores a dimension life (the count restarts).
void countWalkForLife(Game& g);
// One more orb of dungeon d held; one more treasure chest of dungeon d opened.
void gainOrb(Game& g, int32_t d);
void countTreasureChest(Game& g, int32_t d);
// Every owned copy of a card is used up (a gate key that opened its gate for good).
void loseAllCopies(Game& g, int32_t id);

}  // namespace vq
