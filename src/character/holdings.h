#pragma once
// Copies of cards the player owns and puts into the books, and the vitals between trips.
#include <cstdint>

namespace vq {

struct Game;

// Uses up one owned copy of a card; false (and nothing changed) when none is owned.
bool spendCopy(Game& g, int32_t id);
// Puts n more copies of a card into its book, saturating.
void addToBook(Game& g, int32_t id, int32_t n);
// The starter cards are owned exactly as many times as a book holds at this level.
void matchStarterCards(Game& g, int32_t capacity);

// How many times the player has made a card by synthesis (kept in `tmy::list_mark`, so it
// is saved with the record); 0 for an id outside the table.
int32_t synthCount(const Game& g, int32_t id);
void addSynthCount(Game& g, int32_t id);
// Uses up n owned copies of a material; its book never holds more than what is left.
// False (and nothing changed) when fewer than n are owned.
bool spendCopies(Game& g, int32_t id, int32_t n);
// One more upgrade level on a card (the altar); the caller rebuilds the catalog.
void raiseUpgrade(Game& g, int32_t id);

// Heals n points of injury (never below 0).
void healInjury(Game& g, int32_t n);
// The start of a trip (and of a continued game): full HP and MP, no TP, a full stomach,
// kilometre 0.
void restoreForTrip(Game& g);

}  // namespace vq
