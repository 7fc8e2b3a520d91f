/*
 * Answers questions about the player's two books without changing them: how many cards a book
 * holds, which book the current place uses, how full a hand is and how many copies of a kind, an
 * Ability or a named card the book counts list. The three accessors map a kind to the Battle set
 * for kBookBattle and to the D set for every other value, including 0.
 */
#include "character/books.h"

#include <algorithm>

#include "catalog/catalog.h"
#include "game.h"

namespace vq {

namespace {

bool isBattleKind(int32_t kind) { return kind == kBookBattle; }

}  // namespace

int32_t book_capacity(const Game& g) {
  const int32_t L = g.my.level;
  // Level 13 gives 70; each of the three ids held adds its bonus once however many copies, so the
  // most is 100 + 6 + 6 + 11 = 123.
  int32_t c = L < 10 ? 50 : L < 12 ? 60 : L < 14 ? 70 : L < 16 ? 80 : L < 18 ? 90 : 100;
  if (g.my.book_count[2620] >= 1) c += 6;
  if (g.my.book_count[2621] >= 1) c += 6;
  if (g.my.book_count[2622] >= 1) c += 11;
  return c;
}

int32_t book_mode(const Game& g) {
  const int32_t sel = g.books.play.bookSelector;
  // Any selector other than 1 or 2 falls back to whether a battle is on.
  if (sel == kBookD || sel == kBookBattle) return sel;
  return g.books.play.inBattle ? kBookBattle : kBookD;
}

TBook& bookOf(Game& g, int32_t kind) {
  return isBattleKind(kind) ? g.books.battleBook : g.books.dBook;
}
TBook& discardOf(Game& g, int32_t kind) {
  return isBattleKind(kind) ? g.books.battleDiscard : g.books.dDiscard;
}
THand& handOf(Game& g, int32_t kind) {
  return isBattleKind(kind) ? g.books.battleHand : g.books.dHand;
}

// Counts occupied slots wherever they sit, so the result is 0 to 8.
int32_t hand_count(const Game& g, int32_t kind) {
  const THand& hand = isBattleKind(kind) ? g.books.battleHand : g.books.dHand;
  return int32_t(std::count_if(hand.slots.begin(), hand.slots.end(),
                               [](const THand::Slot& s) { return s.card != 0; }));
}

int32_t book_size(const Game& g) {
  return book_mode(g) == kBookBattle ? g.books.battleBook.count : g.books.dBook.count;
}

// Only named cards have a kind: the catalog's list of them is all these counts need to read.
// The book count is looked at first: most cards are in no book, and their records need not
// be read at all.
int32_t count_kind_in_book(const Game& g, int32_t kind) {
  int32_t n = 0;
  for (int16_t id : g.catalog.namedIds) {
    const int32_t inBook = g.my.book_count[size_t(id)];
    if (inBook != 0 && id > 0 && card(g, id).kind == kind) n += inBook;
  }
  return n;
}

int32_t count_ability_in_book(const Game& g, int32_t kind) {
  int32_t n = 0;
  for (int16_t id : g.catalog.namedIds) {
    const int32_t inBook = g.my.book_count[size_t(id)];
    if (inBook == 0 || id <= 0) continue;
    const titem& c = card(g, id);
    if (c.kind == kind && c.is_ability > 0) n += inBook;
  }
  return n;
}

int32_t book_count_of(const Game& g, std::string_view name) {
  const int32_t id = card_id_of(g, name);
  return id > 0 ? g.my.book_count[size_t(id)] : 0;
}

int32_t hand_slot_of(const Game& g, std::string_view name) {
  // The hand follows inBattle alone, not book_mode, so a set selector does not change which hand
  // is searched.
  const THand& hand = g.books.play.inBattle ? g.books.battleHand : g.books.dHand;
  for (int32_t s = kHandSlots - 1; s >= 0; --s) {
    const int32_t id = hand.slots[size_t(s)].card;
    if (id != 0 && card(g, id).name == name) return s + 1;
  }
  return 0;
}

}  // namespace vq
