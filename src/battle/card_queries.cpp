/*
 * Answers the battle card effects' questions by scanning the player's hands and an enemy slot's
 * ten actions; each match goes through the card catalog by id, and an empty hand place (id 0) is
 * skipped before any catalog lookup.
 */
#include "battle/card_queries.h"

#include "battle/battle_state.h"
#include "catalog/catalog.h"
#include "character/books.h"
#include "game.h"

namespace vq {

int32_t HeldCount(const Game& g, std::string_view name) { return book_count_of(g, name); }

int32_t HandPlaceOf(const Game& g, std::string_view name) {
  const THand& hand = g.books.play.inBattle ? g.books.battleHand : g.books.dHand;
  for (int32_t s = 0; s < kHandSlots; ++s) {
    const int32_t id = hand.slots[size_t(s)].card;
    // Places are returned 1-based so that 0 can mean absent: a match in the first place gives 1.
    if (id != 0 && card(g, id).name == name) return s + 1;
  }
  return 0;
}

int32_t HandElementCount(const Game& g, int32_t element) {
  int32_t n = 0;
  for (const THand::Slot& s : g.books.battleHand.slots) {
    n += s.card != 0 && card(g, s.card).element == element;
  }
  return n;
}

int32_t HandBulletCount(const Game& g) {
  int32_t n = 0;
  for (const THand::Slot& s : g.books.battleHand.slots) {
    n += s.card != 0 && card(g, s.card).is_bullet != 0;
  }
  return n;
}

int32_t ActionCount(const Game& g, int32_t slot, std::string_view name) {
  if (slot < 0 || slot >= kFighterRows) return 0;
  int32_t n = 0;
  for (const int32_t id : g.battle.fighters[size_t(slot)].actions) {
    n += id > 0 && validCardId(id) && card(g, id).name == name;
  }
  return n;
}

}  // namespace vq
