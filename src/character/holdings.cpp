/*
 * Edits the player's record in place: owned copies, book counts, synthesis and upgrade counts,
 * injury and the vitals of a trip. Functions given a card id do nothing, or return false or 0, for
 * an id outside the table, and additions saturate instead of wrapping.
 */
#include "character/holdings.h"

#include <algorithm>

#include "arith.h"
#include "character/stats.h"
#include "game.h"

namespace vq {

namespace {

constexpr int32_t kFullStomach = 100;

}  // namespace

bool spendCopy(Game& g, int32_t id) {
  if (!validCardId(id) || g.my.owned[size_t(id)] < 1) return false;
  g.my.owned[size_t(id)] -= 1;
  return true;
}

void addToBook(Game& g, int32_t id, int32_t n) {
  if (!validCardId(id) || n <= 0) return;
  int32_t& c = g.my.book_count[size_t(id)];
  c = satAdd(c, n);
}

void matchStarterCards(Game& g, int32_t capacity) {
  g.my.owned[kCardFoot] = capacity;
  g.my.owned[kCardFinger] = capacity;
}

int32_t synthCount(const Game& g, int32_t id) {
  return validCardId(id) ? std::max(g.my.list_mark[size_t(id)], 0) : 0;
}

void addSynthCount(Game& g, int32_t id) {
  if (!validCardId(id)) return;
  int32_t& n = g.my.list_mark[size_t(id)];
  // A negative stored count is read as 0 before the step, so -3 becomes 1.
  n = satAdd(std::max(n, 0), 1);
}

bool spendCopies(Game& g, int32_t id, int32_t n) {
  // A negative n is refused, so the subtraction below can never add copies.
  if (!validCardId(id) || n < 0 || g.my.owned[size_t(id)] < n) return false;
  int32_t& owned = g.my.owned[size_t(id)];
  owned -= n;
  int32_t& inBook = g.my.book_count[size_t(id)];
  // The book is cut down to what is still owned: owned 5, book 4, spending 3 leaves owned 2 and
  // book 2.
  inBook = std::clamp(inBook, 0, owned);
  return true;
}

void raiseUpgrade(Game& g, int32_t id) {
  if (!validCardId(id)) return;
  int32_t& level = g.my.upgrade[size_t(id)];
  level = satAdd(std::max(level, 0), 1);
}

// A negative n heals nothing; injury 3 healed by 5 stops at 0.
void healInjury(Game& g, int32_t n) { g.my.injury = std::max(0, g.my.injury - std::max(n, 0)); }

void restoreForTrip(Game& g) {
  tmy& my = g.my;
  my.hp = max_hp(g);
  my.mp = max_mp(g);
  my.tp = 0;
  my.hunger = kFullStomach;
  my.km_walked = 0;
}

}  // namespace vq
