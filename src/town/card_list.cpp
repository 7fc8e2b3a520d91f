// The open card list: which cards each kind of list holds, in which order, which of them sit
// on the current page, and what a click on a listed card does.
#include "town/card_list.h"

#include <string_view>
#include <vector>

#include "arith.h"
#include "catalog/catalog.h"
#include "character/equipment.h"
#include "character/medals.h"
#include "game.h"
#include "menu/menu.h"
#include "online/colosseum.h"
#include "menu/rows.h"
#include "menu/screen_family.h"
#include "shell/assets.h"
#include "shell/input.h"
#include "shell/log.h"
#include "town/shop.h"

namespace vq {

namespace {

// The hit box of a row: a little narrower and lower than the drawn box, so that neighbouring
// rows never both take the pointer.
constexpr int32_t kRowHitWidth = 350;
constexpr int32_t kRowHitHeight = 18;

bool contains(std::string_view text, std::string_view word) { return text.find(word) != std::string_view::npos; }

bool containsAny(std::string_view text, std::initializer_list<std::string_view> words) {
  for (std::string_view w : words)
    if (contains(text, w)) return true;
  return false;
}

bool between(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

int32_t bookFilterPasses(int32_t filter) {
  switch (filter) {
    case kFilterSixStats: return 6;
    case kFilterRanged: return 2;
    case kFilterByElement: return 11;
    default: return 1;
  }
}

bool bookFilterMatches(const Game& g, int32_t filter, int32_t pass, int32_t id) {
  const titem& c = card(g, id);
  switch (filter) {
    case kFilterSixStats: {
      static constexpr int32_t titem::*kStats[6] = {&titem::str_bonus, &titem::vit_bonus, &titem::int_bonus,
                                                    &titem::mnd_bonus, &titem::dex_bonus, &titem::agi_bonus};
      return c.*kStats[pass] > 0;
    }
    case kFilterMelee: return between(c.action, 100, 199) && c.is_ranged == 0;
    case kFilterRanged:
      // The shooting cards first, then the guns and bows that load them.
      return pass == 0 ? between(c.action, 100, 199) && c.is_ranged != 0 : c.is_gun > 0 || c.is_bow > 0;
    case kFilterMagic: return between(c.action, 200, 299);
    case kFilterByElement: return c.element == (pass < 10 ? pass + 1 : kElementNone);
    case kFilterHealing:
      return c.action == 13 || containsAny(c.desc, {"回復", "置換", "HP+", "MP+", "TP+", "解除"});
    case kFilterMoving: return c.action == 30 || c.action == 3 || containsAny(c.desc, {"km", "Km", "脱出"});
    case kFilterSearching: {
      static constexpr int32_t kSearchActions[] = {8, 11, 13, 14, 15, 16, 18, 37, 38, 41, 44};
      for (int32_t a : kSearchActions)
        if (c.action == a) return true;
      return containsAny(c.desc, {"出現率", "鍵"}) || contains(c.name, "鍵");
    }
    case kFilterAbility: return c.is_ability > 0;
    case kFilterRecent: return g.my.seen[size_t(id)] == 1 || g.my.gain_mark[size_t(id)] > 0;
    case kFilterInBook: return g.my.book_count[size_t(id)] > 0;
    case kFilterColosseumOnly: return contains(c.desc, kColosseumOnlyMark);
    // 全表示, and the numbers no button carries (there is no ninth filter).
    default: return true;
  }
}

// The base rule of a book list: the book's kind, owned, no learned action, and the
// colosseum's own cards only while in the colosseum.
bool bookCandidate(const Game& g, int32_t kind, int32_t id) {
  const titem& c = card(g, id);
  const int32_t cardKind = kind == kListDBook ? kKindDCard : kKindBattle;
  if (c.kind != cardKind || g.my.owned[size_t(id)] < 1 || c.is_action != 0) return false;
  return g.online.inColosseum != 0 || !contains(c.desc, kColosseumOnlyMark);
}

bool owned(const Game& g, int32_t id) { return g.my.owned[size_t(id)] > 0; }

// Every entry of a list in its order: each pass scans the ids upwards, and a card an earlier
// pass took is not taken again, so each card stands in a list once.
std::vector<int32_t> listEntries(const Game& g, int32_t kind) {
  std::vector<int32_t> entries;
  std::vector<bool> taken(size_t(kCardCount), false);
  auto scan = [&](auto&& rule) {
    for (int32_t id = 1; id < kCardCount; ++id) {
      if (taken[size_t(id)] || card(g, id).name.empty() || !rule(id)) continue;
      taken[size_t(id)] = true;
      entries.push_back(id);
    }
  };
  switch (kind) {
    case kListDBook:
    case kListBattleBook: {
      const int32_t filter = g.list.filter;
      for (int32_t pass = 0; pass < bookFilterPasses(filter); ++pass)
        scan([&](int32_t id) { return bookCandidate(g, kind, id) && bookFilterMatches(g, filter, pass, id); });
      break;
    }
    case kListShop:
    case kListSynthesis:
    case kListAltar:
    case kListGhostShop:
    case kListDimensionShop:
      for (int32_t pass = 0; pass < shopListPasses(g, kind); ++pass)
        scan([&](int32_t id) { return shopListed(g, kind, pass, id); });
      break;
    case kListMedals: scan([&](int32_t id) { return owned(g, id) && card(g, id).kind == kKindMedal; }); break;
    case kListEquipment: {
      const int32_t slot = g.list.filter;
      scan([&](int32_t id) {
        const titem& c = card(g, id);
        return owned(g, id) && c.kind == kKindEquipment && (slot <= 0 || c.action == slot);
      });
      break;
    }
    case kListMaterials: scan([&](int32_t id) { return owned(g, id) && card(g, id).kind == kKindMaterial; }); break;
    case kListLearned: scan([&](int32_t id) { return owned(g, id) && card(g, id).is_action > 0; }); break;
    case kListTitles: scan([&](int32_t id) { return card(g, id).kind == kKindTitle; }); break;
    default: break;
  }
  return entries;
}

std::string hoveredCaption(const Game& g) {
  const int32_t r = g.menu.hoveredRow;
  return r >= 1 && r < kMenuRows ? g.menu.menuTable[size_t(r)].caption : std::string();
}

void clearListed(Game& g) {
  for (titem& c : g.catalog.cards) c.listed = c.visible = 0;
}

}  // namespace

bool cardListOpen(const Game& g) { return g.list.kind != 0; }

bool bookBeingEdited(const Game& g) { return g.list.editedBook != 0; }

int32_t listedCardAt(const Game& g, int32_t x, int32_t y) {
  for (int32_t id = 1; id < kCardCount; ++id) {
    const titem& c = g.catalog.cards[size_t(id)];
    if (c.listed == 1 && x >= c.list_x && x <= c.list_x + kRowHitWidth && y >= c.list_y &&
        y <= c.list_y + kRowHitHeight)
      return id;
  }
  return 0;
}

void cardListClick(Game& g) {
  InputState& in = g.input;
  const int32_t id = listedCardAt(g, in.mouseX, in.mouseY);
  const bool right = in.clickState == kClickRight;
  // The register list also takes clicks on its frame panel, beside the list.
  if (g.shell.screenMode == smWarriorRegister) {
    registerListClick(g, id, right);
    return;
  }
  if (id <= 0) return;
  CardListState& l = g.list;
  switch (g.shell.screenMode) {
    case smBookEdit:
      if (right) return;
      in.clickState = kClickNone;
      l.selectedCard = id;
      switchScreen(g, smCardInBook);
      return;
    case smCardInBook:
      in.clickState = kClickNone;
      if (id == l.selectedCard) {
        const int32_t row = right ? kRowCardInBookFirst + 1 : kRowCardInBookFirst;
        if (!right || g.menu.menuTable[size_t(row)].disabled == 0) dispatchCommand(g, row);
      } else if (right) {
        dispatchCommand(g, kRowCardInBookCancel);
      } else {
        l.selectedCard = id;
        buildMenu(g);
      }
      return;
    case smShop:
    case smSynthesis:
    case smAltar:
    case smGhostShop:
    case smDimensionShop:
      if (right) return;
      in.clickState = kClickNone;
      shopClick(g, id);
      return;
    case smGodMedals:
      in.clickState = kClickNone;
      medalClick(g, id, right);
      return;
    case smEquipment:
      // A right click on a piece does nothing.
      if (right) return;
      in.clickState = kClickNone;
      wearClick(g, id);
      return;
    default: return;
  }
}

void buildCardList(Game& g, int32_t kind) {
  playSound(g, "1.wav");
  clearListed(g);
  CardListState& l = g.list;
  l.kind = kind;
  // A rebuild follows every purchase and upgrade: a kept preview may be stale by now.
  forgetCardPreview(g);
  const std::vector<int32_t> entries = listEntries(g, kind);
  l.count = int32_t(entries.size());
  l.bookCopies = l.ownedCopies = 0;
  for (int32_t id : entries) {
    l.bookCopies = satAdd(l.bookCopies, g.my.book_count[size_t(id)]);
    l.ownedCopies = satAdd(l.ownedCopies, g.my.owned[size_t(id)]);
  }
  // A kept page past the end (the last cards of its page left the list) falls back to the
  // last page that has cards.
  if (l.page < 0) l.page = 0;
  if (l.count > 0 && l.page * kListPageRows >= l.count) l.page = (l.count - 1) / kListPageRows;
  const int32_t first = l.page * kListPageRows;
  for (int32_t n = first; n < l.count && n < first + kListPageRows; ++n) {
    titem& c = g.catalog.cards[size_t(entries[size_t(n)])];
    c.listed = c.visible = 1;
    c.list_x = kListRowX;
    c.list_tx = kListRowTargetX;
    c.list_y = c.list_ty = kListTopY + kListRowStep * (n - first);
  }
  l.prevPage = l.page > 0 ? 1 : 0;
  l.nextPage = l.count > kListPageRows * (l.page + 1) ? 1 : 0;
  if (l.count == 0) addLog(g, hoveredCaption(g) + "＞....このリストにはまだ何もない", "gray");
}

void resetListMarks(Game& g) {
  clearListed(g);
  g.list.kind = 0;
}

int32_t listPanelCard(const Game& g) {
  const CardListState& l = g.list;
  if (l.selectedCard > 0 && l.selectedCard < kCardCount) return l.selectedCard;
  return l.hoveredCard > 0 && l.hoveredCard < kCardCount ? l.hoveredCard : 0;
}

void refreshCardPreview(Game& g) {
  if (g.shell.screenMode != smAltar) return;
  const int32_t id = listPanelCard(g);
  if (id <= 0 || id == g.list.previewCard) return;
  // The catalog is built for the levels the player has: raise this card's by one for a
  // build, keep its record, and build again for the level as it is.
  int32_t& level = g.my.upgrade[size_t(id)];
  const int32_t was = level;
  level = satAdd(was, 1);
  build_catalog(g);
  g.list.preview = g.catalog.cards[size_t(id)];
  level = was;
  build_catalog(g);
  g.list.previewCard = id;
}

const titem* cardPreview(const Game& g, int32_t id) {
  return id > 0 && g.list.previewCard == id ? &g.list.preview : nullptr;
}

void forgetCardPreview(Game& g) { g.list.previewCard = 0; }

uint32_t layoutWithCardList(const Game& g) { return cardListOpen(g) ? kLayoutLowHint : kLayoutPlain; }

AfterCommand closeListTo(Game& g, TScreenMode menu) {
  clearLog(g);
  resetListMarks(g);
  switchScreen(g, menu);
  g.list.page = 0;
  return AfterCommand::Rebuild;
}

}  // namespace vq
