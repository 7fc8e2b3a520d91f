// The bot between trips: a rest when hurt, the shop, and both books rebuilt from what it owns,
// all through the town's own screens.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "bot.h"
#include "catalog/catalog.h"
#include "character/books.h"
#include "character/equipment.h"
#include "character/medals.h"
#include "character/progress.h"
#include "character/progress_flags.h"
#include "character/stats.h"
#include "battle/enemy_catalog.h"
#include "dungeon/dungeon_table.h"
#include "dungeon/events.h"
#include "game.h"
#include "menu/rows.h"
#include "render/entry_draw.h"
#include "shell/story_queue.h"
#include "town/card_list.h"
#include "town/shop.h"

namespace vq::sim {

namespace {

// Copies of one card the bot buys at most.
constexpr int32_t kBuyCopies = 6;
// How far beyond the purse a buy may lie and still be saved for (about three trips' gold).
constexpr int32_t kSavingsReach = 150;
// Healing cards in a Battle Book of 50, at most.
constexpr int32_t kHealCardsPer50 = 8;
// Ability cards (never played, their bonuses count from the book) in a book of 50, at most:
// more would fill the hands with cards that cannot be played, and throwing one away from the
// D hand costs food.
constexpr int32_t kAbilityCardsPer50Battle = 10;
constexpr int32_t kAbilityCardsPer50D = 6;
// Copies of each helper family but bread (the best cards of it first) for a walk of `km`: the
// longer the walk, the more medicine it eats through.
int32_t helperCopies(int32_t action, int32_t km) {
  switch (action) {
    case kMedicine: return 3 + km / 12;
    case kEscape: return 2;  // home with everything carried, and no injury
    case kTreatment: return 2 + km / 30;
    case kLadle:
    case kBucket:  // at a spring: healing, the discard pile back, and now and then 不死の水
    case kBoots:
    case kRecycle:
    case kChestKey: return 3;
    default: return 0;
  }
}
// The fullness to pack for a walk of `km`. The walk eats about a point a kilometre, fights
// included, from the 100 it starts with, and blows weaken only below 70: three quarters of
// that brings the player to the boss well fed.
int32_t foodNeeded(int32_t km) { return km * 3 / 4; }
// Breads at most in a D.Book, however weak they are.
constexpr int32_t kMaxBreads = 12;
// An empty D.Book ends the trip as a death, so the walking cards must cover the dungeon's
// length, with a margin for the cards still in hand at the end and for the pits that throw
// the walker back.
int32_t stridesNeeded(int32_t km) { return km + km / 10 + 6; }
// Book places the readiness check leaves for food and medicine.
constexpr int32_t kHelperRoom = 8;
int32_t stride(const titem& c) {
  return c.kind == kKindDCard && c.action == kWalk && c.is_ability == 0 && c.is_action == 0 ? std::max(c.power, 1)
                                                                                                 : 0;
}
// The tools the track offers beside the hand once owned (they go in no book), by the event
// they answer, and what each is worth against the other purchases: gold piles pay for the
// rest, the spring of 不死の水 heals injury, medals and equipment boxes add statistics for good.
int32_t toolWorth(const Game& g, const titem& c) {
  if (c.is_action == 0 || c.event_value <= 0) return 0;
  switch (c.event_value) {
    case kEventGoldPile: return 300;
    case kEventImmortalWater: return g.my.injury >= 30 ? 400 : 100;
    case kEventMedal: return 250;
    case kEventKeyItem: return 150;
    case kEventCrystal: return 150;
    case kEventMagicCircle: return 120;
    default: return 0;
  }
}
// What a point of value a new blow adds over the book's filler card is worth, against the
// other purchases.
constexpr int32_t kBlowGainWeight = 20;
// Ranged blows kept in a Battle Book of 50.
constexpr int32_t kRangedCardsPer50 = 6;
// Each kind of enemy the walk of `dungeon` meets (bossCopies 0), then the boss and each kind of
// its company with their numbers.
void forEachFoe(int32_t dungeon, const std::function<void(const tenemy&, int32_t bossCopies)>& fn) {
  for (int32_t id = 1; id < 1000; ++id) {
    const tenemy& e = enemyDef(id);
    if (!e.name.empty() && std::find(e.dungeons.begin(), e.dungeons.end(), dungeon) != e.dungeons.end()) fn(e, 0);
  }
  const EnemyCatalog& cat = enemyCatalog();
  const SpecialRow& boss = specialRow(SpecialKind::Boss, dungeon);
  if (!boss.base.empty()) fn(enemyDef(enemyIdByName(cat, boss.base)), 1);
  for (const EscortGroup& e : boss.escorts) fn(enemyDef(enemyIdByName(cat, e.base)), e.count);
}
// More where the enemies ahead fly (a melee blow does half to them, a ranged one twice).
int32_t rangedPer50(const Foes& foes) { return kRangedCardsPer50 + 30 * foes.flyingPercent / 100; }

struct Ranked {
  int32_t id;
  int32_t value;
};

using CardValue = int32_t (*)(const Game&, const Foes&, int32_t);

std::vector<Ranked> ranked(const Game& g, const Foes& foes, CardValue value) {
  std::vector<Ranked> out;
  for (int32_t id = 1; id < kCardCount; ++id) {
    if (g.my.owned[size_t(id)] <= 0) continue;
    const int32_t v = value(g, foes, id);
    if (v > 0) out.push_back({id, v});
  }
  std::stable_sort(out.begin(), out.end(), [](const Ranked& a, const Ranked& b) { return a.value > b.value; });
  return out;
}

// Copies owned of the D-cards of one family (all the breads, all the medicines …) at least as
// strong as `power`.
int32_t ownedOfFamily(const Game& g, int32_t action, int32_t power) {
  int32_t n = 0;
  for (int16_t id : g.catalog.namedIds) {
    const titem& c = card(g, id);
    if (c.kind == kKindDCard && c.action == action && c.is_action == 0 && c.power >= power) n += g.my.owned[size_t(id)];
  }
  return n;
}

int32_t copiesAllowed(const Game& g, int32_t id) {
  return std::min(g.my.owned[size_t(id)], std::max(card(g, id).rarity, 0));
}

// The breads owned that feed a walk of `km`, the most filling first, and the fullness they add
// together.
struct Breads {
  std::map<int32_t, int32_t> copies;
  int32_t fullness = 0;
};
Breads breadsFor(const Game& g, int32_t km) {
  std::vector<int32_t> breads;
  for (int16_t id : g.catalog.namedIds) {
    const titem& c = card(g, id);
    if (c.kind == kKindDCard && c.action == kBread && c.is_action == 0 && c.power > 0 &&
        g.my.owned[size_t(id)] > 0 && packable(g, c))
      breads.push_back(id);
  }
  std::stable_sort(breads.begin(), breads.end(),
                   [&](int32_t a, int32_t b) { return card(g, a).power > card(g, b).power; });
  Breads out;
  int32_t copies = 0;
  for (int32_t id : breads) {
    const int32_t power = card(g, id).power;
    const int32_t n = std::min({copiesAllowed(g, id), kMaxBreads - copies,
                                std::max(0, (foodNeeded(km) - out.fullness + power - 1) / power)});
    if (n <= 0) continue;
    out.copies[id] = n;
    copies += n;
    out.fullness += n * power;
  }
  return out;
}

// The walking cards owned, longest stride first.
std::vector<int32_t> walkersOwned(const Game& g) {
  std::vector<int32_t> out;
  for (int16_t id : g.catalog.namedIds)
    if (stride(card(g, id)) > 0 && g.my.owned[size_t(id)] > 0 && packable(g, card(g, id))) out.push_back(id);
  std::stable_sort(out.begin(), out.end(),
                   [&](int32_t a, int32_t b) { return stride(card(g, a)) > stride(card(g, b)); });
  return out;
}

// Adds walking cards, longest first, to `want` until they cover `km` or the room runs out.
// Returns the distance they cover.
int32_t addWalkers(const Game& g, int32_t km, int32_t& room, std::map<int32_t, int32_t>& want) {
  int32_t covered = 0;
  for (auto [id, n] : want) covered += n * stride(card(g, id));
  for (int32_t id : walkersOwned(g)) {
    const int32_t s = stride(card(g, id));
    const int32_t free = copiesAllowed(g, id) - (want.count(id) ? want[id] : 0);
    const int32_t n = std::min({free, room, (km - covered + s - 1) / s});
    if (n <= 0) continue;
    want[id] += n;
    covered += n * s;
    room -= n;
  }
  return covered;
}

// The book the bot would play: first up to `reserve` copies of the best cards `reserved`
// picks (ranged blows for the flying enemies), then the most valuable cards it owns to the
// capacity, with at most a share of Ability cards (they never leave the hand once drawn) and
// of the cards `limited` caps (how many of a card it may hold; 0: no cap of its own).
struct BookPlan {
  CardValue value;
  int32_t (*limited)(const titem&);
  int32_t limitedPer50;
  bool (*reserved)(const titem&);
  int32_t reservePer50;
  int32_t abilitiesPer50;
};

std::map<int32_t, int32_t> fillBook(const Game& g, const Foes& foes, const BookPlan& plan) {
  std::map<int32_t, int32_t> want;
  int32_t room = book_capacity(g);
  int32_t abilities = room * plan.abilitiesPer50 / 50;
  int32_t share = room * plan.limitedPer50 / 50;
  const std::vector<Ranked> cards = ranked(g, foes, plan.value);
  int32_t reserve = room * plan.reservePer50 / 50;
  for (const Ranked& r : cards) {
    if (reserve <= 0) break;
    if (!plan.reserved(card(g, r.id))) continue;
    const int32_t n = std::min(copiesAllowed(g, r.id), reserve);
    want[r.id] = n;
    reserve -= n;
    room -= n;
  }
  // Ability cards next, the most valuable first, up to their share: their bonuses count for
  // every copy in the book, however weak a card they would be in the hand.
  for (const Ranked& r : cards) {
    if (room <= 0 || abilities <= 0) break;
    if (card(g, r.id).is_ability <= 0 || want.count(r.id)) continue;
    const int32_t n = std::min({copiesAllowed(g, r.id), room, abilities});
    want[r.id] = n;
    abilities -= n;
    room -= n;
  }
  // Then the cards of the limited sort (healing) up to their share, before the starting card
  // that any book could be filled with takes the rest; then the others by value.
  for (const Ranked& r : cards) {
    if (room <= 0 || share <= 0) break;
    const titem& c = card(g, r.id);
    const int32_t cap = plan.limited(c);
    if (cap <= 0 || c.is_ability > 0 || want.count(r.id)) continue;
    const int32_t n = std::min({copiesAllowed(g, r.id), room, cap, share});
    want[r.id] = n;
    share -= n;
    room -= n;
  }
  for (const Ranked& r : cards) {
    if (room <= 0) break;
    const titem& c = card(g, r.id);
    if (want.count(r.id) || c.is_ability > 0 || plan.limited(c) > 0) continue;
    const int32_t n = std::min(copiesAllowed(g, r.id), room);
    want[r.id] = n;
    room -= n;
  }
  return want;
}

bool rangedBlow(const titem& c) { return c.is_ranged > 0 && family(c) == kPhysical; }

// Battle cards owned of the same sort as `c` (healing, ranged blows) and at least as strong.
int32_t ownedAlike(const Game& g, bool (*sort)(const titem&), const titem& c) {
  int32_t n = 0;
  for (int16_t id : g.catalog.namedIds) {
    const titem& o = card(g, id);
    if (o.kind == kKindBattle && sort(o) && o.power >= c.power) n += g.my.owned[size_t(id)];
  }
  return n;
}

}  // namespace

Foes foesOf(const Game& g, int32_t dungeon) {
  // The boss and its company count as much as the whole walk: that fight ends the trip.
  struct Tally {
    int32_t fighters = 0, flyers = 0, blows = 0, spells = 0;
    int32_t flying() const { return fighters > 0 ? 100 * flyers / fighters : 0; }
    int32_t casting() const { return blows + spells > 0 ? 100 * spells / (blows + spells) : 0; }
  } walk, boss;
  forEachFoe(dungeon, [&](const tenemy& e, int32_t bossCopies) {
    Tally& t = bossCopies == 0 ? walk : boss;
    const int32_t n = std::max(bossCopies, 1);  // each kind of the walk once
    t.fighters += n;
    t.flyers += e.flying ? n : 0;
    for (int32_t id : e.actions) {
      if (!validCardId(id)) continue;
      const int32_t f = family(card(g, id));
      t.blows += f == kPhysical ? n : 0;
      t.spells += f == kMagic ? n : 0;
    }
  });
  return {std::max(walk.casting(), boss.casting()), std::max(walk.flying(), boss.flying())};
}

Foes harder(const Foes& a, const Foes& b) {
  return {std::max(a.spellPercent, b.spellPercent), std::max(a.flyingPercent, b.flyingPercent)};
}

std::map<int32_t, int32_t> Bot::wantedBattleBook() {
  // Healing cards: a share of the book; a few ranged blows kept for the flying enemies.
  return fillBook(*game_, foes_, {battleCardValue,
                           [](const titem& c) { return restoresHp(c) ? kHealCardsPer50 : 0; },
                           kHealCardsPer50, rangedBlow, rangedPer50(foes_), kAbilityCardsPer50Battle});
}

std::map<int32_t, int32_t> Bot::wantedDBook() {
  const Game& g = *game_;
  std::map<int32_t, int32_t> want;
  int32_t room = book_capacity(g);
  // Enough walking to reach the boss first; then the best of each helper family; Ability
  // cards with the room left (they clog the hand); more walking to the capacity.
  addWalkers(g, stridesNeeded(plannedKm_), room, want);
  // The key of the dungeon's equipment boxes, once found.
  if (const int32_t key = plannedDungeon_ > 0 ? dungeonDef(plannedDungeon_).equipment : 0;
      key > 0 && g.my.owned[size_t(key)] > 0 && room > 0) {
    want[key] = 1;
    --room;
  }
  // Bread for the whole walk, in at most half the room left: medicine is as short.
  int32_t breadRoom = (room + 1) / 2;
  for (auto [id, n] : breadsFor(g, plannedKm_).copies) {
    const int32_t take = std::min(n, breadRoom);
    breadRoom -= std::max(take, 0);
    if (take <= 0) break;
    want[id] = take;
    room -= take;
  }
  std::map<int32_t, int32_t> packed;
  int32_t abilities = book_capacity(g) * kAbilityCardsPer50D / 50;
  const std::vector<Ranked> byValue = ranked(g, foes_, dCardValue);
  // The food and medicine the walk needs before any Ability card.
  for (const bool ability : {false, true}) {
    for (const Ranked& r : byValue) {
      if (room <= 0) break;
      const titem& c = card(g, r.id);
      if (stride(c) > 0 || (c.is_ability > 0) != ability || want.count(r.id) || c.action == kBread)
        continue;
      int32_t n = std::min(copiesAllowed(g, r.id), room);
      if (ability) {
        n = std::min(n, abilities);
        abilities -= n;
      } else {
        n = std::min(n, helperCopies(c.action, plannedKm_) - packed[c.action]);
        packed[c.action] += std::max(n, 0);
      }
      if (n <= 0) continue;
      want[r.id] = n;
      room -= n;
    }
  }
  addWalkers(g, 1 << 20, room, want);
  return want;
}

bool Bot::readyFor(int32_t dungeon) const {
  const Game& g = *game_;
  std::map<int32_t, int32_t> want;
  int32_t room = book_capacity(g) - kHelperRoom;
  const int32_t need = stridesNeeded(dungeonDef(dungeon).length);
  return addWalkers(g, need, room, want) >= need;
}

void Bot::rest() {
  Game& g = *game_;
  for (int i = 0; i < 3 && g.my.injury >= 30; ++i)
    if (!clickRow(kRowTownRest)) break;
  settle();
}

// The list's first page, then each page in turn until the card is listed; clicks it.
bool Bot::selectListedCard(int32_t id, bool right) {
  Game& g = *game_;
  int x = 0, y = 0;
  for (int i = 0; i < 100 && listPageButtonPoint(g, -1, x, y); ++i) clickAt(x, y, false, true);
  for (int page = 0; page < 100; ++page) {
    const titem& c = card(g, id);
    if (c.listed == 1) {
      clickAt(c.list_x + 20, c.list_y + 6, right);
      tick();
      return true;
    }
    if (!listPageButtonPoint(g, 1, x, y)) return false;
    clickAt(x, y, false, true);
  }
  return false;
}

// The best piece owned for each body slot is worn, and the best god medals owned fill the
// frames: like Ability cards in a book, they add to every statistic.
void Bot::dress() {
  Game& g = *game_;
  std::array<int32_t, kEquipSlots> wear = g.my.equip;
  auto worth = [&](int32_t id) { return id > 0 ? bonusValue(g, foes_, card(g, id)) : 0; };
  std::vector<Ranked> medals;
  for (int16_t id : g.catalog.namedIds) {
    const titem& c = card(g, id);
    if (g.my.owned[size_t(id)] < 1) continue;
    if (c.kind == kKindMedal && worth(id) > 0) medals.push_back({id, worth(id) * 10 / std::max(c.ap_cost, 1)});
    if (c.kind != kKindEquipment) continue;
    const int32_t entry = equipEntryOf(c.action);
    if (entry >= 0 && worth(id) > worth(wear[size_t(entry)])) wear[size_t(entry)] = id;
  }
  if (wear != g.my.equip && clickRow(kRowTownEquipment) && waitForScreen(smEquipment, 40)) {
    settle();
    for (size_t e = 0; e < wear.size(); ++e)
      if (wear[e] != g.my.equip[e]) selectListedCard(wear[e]);
    clickRow(kRowEquipmentBack);
    backToTown();
  }
  // Medals by worth for the AP they use; a frame is given up for a better medal.
  std::stable_sort(medals.begin(), medals.end(), [](const Ranked& a, const Ranked& b) { return a.value > b.value; });
  auto setWorth = [&](int32_t id) {
    for (const Ranked& m : medals)
      if (m.id == id) return m.value;
    return 0;
  };
  bool open = false;
  for (const Ranked& m : medals) {
    for (int guard = 0; guard < 8; ++guard) {
      MedalCheck why = medalCheck(g, m.id);
      if (why == MedalCheck::Ap || why == MedalCheck::Frames) {
        // The weakest medal set makes way, when it is worth less.
        int32_t weakest = 0;
        for (int32_t id : g.my.medal_slots)
          if (id > 0 && (weakest == 0 || setWorth(id) < setWorth(weakest))) weakest = id;
        if (weakest == 0 || setWorth(weakest) >= m.value) break;
        if (!open && !(open = clickRow(kRowTownMedals) && waitForScreen(smGodMedals, 40))) return;
        settle();
        const int32_t before = medal_count(g, weakest);
        if (!selectListedCard(weakest, true) || medal_count(g, weakest) == before) break;
        why = medalCheck(g, m.id);
      }
      if (why != MedalCheck::Ok) break;
      if (!open && !(open = clickRow(kRowTownMedals) && waitForScreen(smGodMedals, 40))) return;
      settle();
      const int32_t before = medal_count(g, m.id);
      if (!selectListedCard(m.id) || medal_count(g, m.id) == before) break;
    }
  }
  if (open) {
    clickRow(kRowMedalsBack);
    backToTown();
  }
}

void Bot::shop() {
  Game& g = *game_;
  if (flag(g, kFlagShop) == 0 || !clickRow(kRowTownShop)) return;
  if (!waitForScreen(smShop, 40)) return;
  settle();
  // What the shop sells at this level, whether or not the purse reaches it yet: a player
  // remembers the prices and saves for what is worth it.
  std::vector<int32_t> offered;
  for (int16_t id : g.catalog.namedIds)
    if (shopSells(g, id, 1 << 30)) offered.push_back(id);
  // A new blow must beat the blow that fills the Battle Book (the starting card, at first).
  int32_t battleBar = 0, fillerCopies = 0;
  for (auto [id, n] : wantedBattleBook()) {
    const titem& c = card(g, id);
    if (c.is_ability > 0 || family(c) != kPhysical || n <= fillerCopies) continue;
    fillerCopies = n;
    battleBar = battleCardValue(g, ahead_, id);
  }
  const int32_t rangedWanted = rangedPer50(ahead_);
  const int32_t breadFullness = breadsFor(g, plannedKm_).fullness;
  std::vector<Ranked> buys;
  for (int32_t id : offered) {
    const titem& c = card(g, id);
    const int32_t price = std::max(c.price, 1);
    const int32_t bv = battleCardValue(g, ahead_, id);
    const int32_t dv = dCardValue(g, ahead_, id);
    const bool heal = c.kind == kKindBattle && restoresHp(c);
    // A closed gate's key first; then healing cards until the book's share of them is owned;
    // the rest must beat the book.
    if (isClosedGate(c.event_value)) {
      buys.push_back({id, 1 << 30});
      continue;
    }
    // Food before anything saved for: a hungry player's blows lose up to 60 %, and the
    // enemies' grow by as much.
    if (c.kind == kKindDCard && c.action == kBread && c.is_action == 0) {
      if (breadFullness < foodNeeded(plannedKm_) && c.power > 0 && dv > 0)
        buys.push_back({id, (1 << 20) + c.power * 1000 / price});  // the cheapest fullness first
      continue;
    }
    if (toolWorth(g, c) > 0) {
      if (g.my.owned[size_t(id)] == 0) buys.push_back({id, 2 * toolWorth(g, c) * 1000 / price});
      continue;
    }
    if (heal && ownedAlike(g, restoresHp, c) < kHealCardsPer50) buys.push_back({id, 2 * bv * 1000 / price});
    else if (rangedBlow(c) && bv > 0 && ownedAlike(g, rangedBlow, c) < rangedWanted)
      buys.push_back({id, 2 * bv * 1000 / price});
    else if (c.is_ability > 0 && bonusValue(g, ahead_, c) > 0)
      buys.push_back({id, 4 * std::max(bv, dv) * 1000 / price});  // its bonus counts for every copy in the book
    else if (c.kind == kKindBattle && !heal && bv > battleBar)
      buys.push_back({id, (bv - battleBar) * kBlowGainWeight * 1000 / price});  // by what it adds over the filler
    else if (stride(c) > 1 && g.my.owned[size_t(id)] < c.rarity)
      buys.push_back({id, 2 * dv * 1000 / price});  // every long stride leaves a place for a helper
    else if (c.kind == kKindDCard && stride(c) == 0 && dv > 10 &&
             ownedOfFamily(g, c.action, c.power) < helperCopies(c.action, plannedKm_)) {
      // One set of the best of each helper is enough. Buckets come first for an injured
      // player: at a spring they now and then find 不死の水.
      const int32_t urgent = c.action == kBucket && g.my.injury * 2 >= g.my.injury_max ? 8 : 1;
      buys.push_back({id, urgent * dv * 1000 / price});
    }
  }
  std::stable_sort(buys.begin(), buys.end(), [](const Ranked& a, const Ranked& b) { return a.value > b.value; });
  if (trace_) {
    std::fprintf(stderr, "[shop] %d 円:", g.my.yen);
    for (const Ranked& b : buys) std::fprintf(stderr, " %s(%d)", card(g, b.id).name.c_str(), b.value);
    std::fprintf(stderr, "\n");
  }
  for (const Ranked& b : buys) {
    const titem& c = card(g, b.id);
    // The best buy within a few trips' savings is saved for: nothing worth less is bought
    // until it is. One further off waits its turn.
    if (g.my.yen < c.price) {
      if (c.price <= g.my.yen + kSavingsReach) break;
      continue;
    }
    const int32_t copies = c.is_ability > 0 || stride(c) > 1 ? c.rarity : kBuyCopies;
    for (int32_t k = 0; k < copies; ++k) {
      // Cards are kept for good: nothing else wants the money.
      if (g.my.owned[size_t(b.id)] >= c.rarity || g.my.yen < c.price) break;
      const int32_t before = g.my.owned[size_t(b.id)];
      if (!selectListedCard(b.id) || g.my.owned[size_t(b.id)] == before) break;
    }
  }
  backToTown();
}

// Opens the editor of one book and moves cards until the book holds `want` (cards missing
// from `want` leave the book).
bool Bot::editBook(int32_t book, const std::map<int32_t, int32_t>& want) {
  Game& g = *game_;
  const int32_t kind = book == kBookBattle ? kKindBattle : kKindDCard;
  bool same = true;
  for (int32_t id = 1; id < kCardCount && same; ++id) {
    if (card(g, id).kind != kind) continue;
    auto it = want.find(id);
    same = g.my.book_count[size_t(id)] == (it == want.end() ? 0 : it->second);
  }
  if (same) return true;
  if (!clickRow(kRowTownCardEdit) || !waitForScreen(smEditChoice, 40)) return false;
  settle();
  if (!clickRow(kRowEditChoiceFirst + (book == kBookBattle ? 1 : 0)) || !waitForScreen(smBookEdit, 40))
    return false;
  settle();
  auto adjust = [&](int32_t id, int32_t target) {
    for (int guard = 0; guard < 200 && g.my.book_count[size_t(id)] != target; ++guard) {
      if (g.shell.screenMode != smCardInBook || g.list.selectedCard != id) {
        if (!selectListedCard(id)) return;
        if (g.shell.screenMode != smCardInBook) settle();
      }
      const int32_t have = g.my.book_count[size_t(id)];
      int32_t row = kRowCardInBookFirst;
      if (target == 0) row = kRowCardInBookFirst + 3;
      else if (have > target) row = kRowCardInBookFirst + 1;
      else if (target - have > 1 && target >= copiesAllowed(g, id)) row = kRowCardInBookFirst + 2;
      if (!clickRow(row)) return;
      if (g.my.book_count[size_t(id)] == have) return;  // refused (the book is full)
    }
  };
  // Out first, so the book has room for what goes in.
  for (int32_t id = 1; id < kCardCount; ++id) {
    if (card(g, id).kind != kind || g.my.book_count[size_t(id)] == 0) continue;
    auto it = want.find(id);
    const int32_t target = it == want.end() ? 0 : it->second;
    if (g.my.book_count[size_t(id)] > target) adjust(id, target);
  }
  for (auto [id, n] : want)
    if (g.my.book_count[size_t(id)] < n) adjust(id, n);
  if (g.shell.screenMode == smCardInBook) {
    clickRow(kRowCardInBookCancel);
    settle();
  }
  clickRow(kRowBookEditEnd);
  waitForScreen(smEditChoice, 40);
  backToTown();
  return g.shell.screenMode == smTown;
}

void Bot::rebuildBooks() {
  const std::map<int32_t, int32_t> battle = wantedBattleBook(), d = wantedDBook();
  if (trace_) {
    std::fprintf(stderr, "[books] battle:");
    for (auto [id, n] : battle) std::fprintf(stderr, " %s×%d", card(*game_, id).name.c_str(), n);
    std::fprintf(stderr, "\n[books] D:");
    for (auto [id, n] : d) std::fprintf(stderr, " %s×%d", card(*game_, id).name.c_str(), n);
    std::fprintf(stderr, "\n");
  }
  editBook(kBookBattle, battle);
  editBook(kBookD, d);
}

void Bot::visitTown(int32_t nextDungeon, int32_t goal) {
  Game& g = *game_;
  if (nextDungeon > 0) {
    plannedKm_ = dungeonDef(nextDungeon).length;
    plannedDungeon_ = nextDungeon;
  }
  foes_ = plannedDungeon_ > 0 ? foesOf(g, plannedDungeon_) : Foes{};
  ahead_ = goal > 0 ? harder(foes_, foesOf(g, goal)) : foes_;
  if (!waitForScreen(smTown, 100)) return;
  settle();
  rest();
  spinSlots();
  shop();
  dress();
  rebuildBooks();
  while (storyPending(g)) {
    clickAt(400, 300);
    tick();
  }
  drainLog(nullptr);
}

}  // namespace vq::sim
