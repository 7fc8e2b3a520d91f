// The shops' lists and what a click on a listed card does.
#include "town/shop.h"

#include <cstdint>

#include "catalog/catalog.h"
#include "character/holdings.h"
#include "character/progress.h"
#include "character/wallet.h"
#include "dungeon/track.h"
#include "game.h"
#include "town/card_list.h"
#include "town/shop_steps.h"

namespace vq {

namespace {

int32_t ownedOf(const Game& g, int32_t id) {
  return validCardId(id) ? g.my.owned[size_t(id)] : 0;
}

bool prereqCleared(const Game& g, const titem& c) {
  return c.prereq_dungeon == 0 || clears(g, c.prereq_dungeon) > 0;
}

bool fewerThanRarity(const Game& g, int32_t id) {
  return ownedOf(g, id) < card(g, id).rarity;
}

// The town shop hides what is far beyond the purse: a price up to trunc(money × 1.1) + 9.
// In 64 bits, as money near the top of its range would overflow the product.
bool withinReach(int32_t price, int32_t money) {
  return int64_t(price) <= int64_t(money) * 11 / 10 + 9;
}

// Synthesis and the altar offer what costs less than twice what is held.
bool belowTwice(int32_t price, int32_t held) {
  return int64_t(price) < int64_t(held) * 2;
}

bool shopRule(const Game& g, int32_t pass, int32_t id, int32_t money) {
  const titem& c = card(g, id);
  if ((pass == 0) != (c.is_action == 0)) return false;
  if (c.kind != kKindDCard && c.kind != kKindBattle && c.kind != kKindItem) return false;
  if (c.price <= 0 || c.synth_source != 0 || !withinReach(c.price, money)) return false;
  // Shoes are the one card the shop never runs out of.
  if (id != kCardShoes && !fewerThanRarity(g, id)) return false;
  if (g.my.level < c.grade || !prereqCleared(g, c)) return false;
  return c.required_card == 0 || ownedOf(g, c.required_card) > 0;
}

bool ghostShopRule(const Game& g, int32_t pass, int32_t id) {
  const titem& c = card(g, id);
  if (c.is_action != 0) return false;
  const bool kindFits =
      pass == 0 ? (c.kind == kKindDCard || c.kind == kKindBattle) : c.kind == kKindItem;
  return kindFits && c.ghost_price > 0 && c.synth_source == 0 && fewerThanRarity(g, id) &&
         runDifficulty(g) >= c.grade;
}

bool dimensionShopRule(const Game& g, int32_t id) {
  const titem& c = card(g, id);
  return c.is_action == 0 && c.dim_price > 0 && c.synth_source == 0 && c.grade <= g.my.dim_level &&
         c.grade <= g.my.level && fewerThanRarity(g, id);
}

// Cards of kinds 1 and 2 may be made as often as their base rarity; the others while fewer
// than their rarity are owned. The card a recipe builds on must have been made before
// (kinds 1–2) or be owned (kinds 3–6).
bool synthesisRule(const Game& g, int32_t pass, int32_t id) {
  const titem& c = card(g, id);
  const bool books = c.kind == kKindDCard || c.kind == kKindBattle;
  const bool others = c.kind >= kKindMedal && c.kind <= kKindGrowth;
  if (pass == 0 ? !books : !others) return false;
  if (c.synth_source <= 0 || !belowTwice(c.price, g.my.yen) || ownedOf(g, c.synth_source) <= 1)
    return false;
  if (!prereqCleared(g, c)) return false;
  if (pass == 0) {
    if (synthCount(g, id) >= c.rarity - g.my.rarity_shift[size_t(id)]) return false;
    return c.synth_required == 0 || synthCount(g, c.synth_required) >= 1;
  }
  if (!fewerThanRarity(g, id)) return false;
  return c.synth_required == 0 || ownedOf(g, c.synth_required) > 0;
}

bool altarRule(const Game& g, int32_t id) {
  const titem& c = card(g, id);
  if (ownedOf(g, id) <= 0 || (c.kind != kKindDCard && c.kind != kKindBattle)) return false;
  if (!belowTwice(c.upgrade_price, arkHeld(g))) return false;
  return c.upgrade_cap > 0 && g.my.upgrade[size_t(id)] < c.upgrade_cap && prereqCleared(g, c);
}

}  // namespace

bool shopSells(const Game& g, int32_t id, int32_t money) {
  return validCardId(id) && (shopRule(g, 0, id, money) || shopRule(g, 1, id, money));
}

int32_t shopListPasses(const Game&, int32_t kind) {
  switch (kind) {
    case kListShop:
    case kListSynthesis:
    case kListGhostShop:
      return 2;
    case kListAltar:
    case kListDimensionShop:
      return 1;
    default:
      return 0;
  }
}

bool shopListed(const Game& g, int32_t kind, int32_t pass, int32_t id) {
  if (id <= 0 || !validCardId(id) || card(g, id).name.empty()) return false;
  if (pass < 0 || pass >= shopListPasses(g, kind)) return false;
  switch (kind) {
    case kListShop:
      return shopRule(g, pass, id, g.my.yen);
    case kListSynthesis:
      return synthesisRule(g, pass, id);
    case kListAltar:
      return altarRule(g, id);
    case kListGhostShop:
      return ghostShopRule(g, pass, id);
    case kListDimensionShop:
      return dimensionShopRule(g, id);
    default:
      return false;
  }
}

void shopClick(Game& g, int32_t id) {
  if (id <= 0 || !validCardId(id) || card(g, id).name.empty()) return;
  switch (g.shell.screenMode) {
    case smShop:
    case smGhostShop:
    case smDimensionShop:
      buyCard(g, id);
      break;
    case smSynthesis:
      synthesiseCard(g, id);
      break;
    case smAltar:
      upgradeCard(g, id);
      break;
    default:
      break;
  }
}

}  // namespace vq
