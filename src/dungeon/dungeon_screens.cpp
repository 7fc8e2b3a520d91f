// The dungeon screens: the dungeon list behind the town's book check, the orb list, the hand
// of D-cards (a card clicked twice quickly is discarded), the dungeon menu, the boss node,
// the ghost shop and the extra enemy.
#include <algorithm>
#include <string>
#include <vector>

#include "catalog/catalog.h"
#include "character/books.h"
#include "character/progress.h"
#include "dungeon/area_end.h"
#include "dungeon/commands.h"
#include "dungeon/d_cards.h"
#include "dungeon/dungeon_cards.h"
#include "dungeon/events.h"
#include "dungeon/dungeon_lists.h"
#include "dungeon/dungeon_table.h"
#include "dungeon/exit.h"
#include "dungeon/families.h"
#include "dungeon/run.h"
#include "dungeon/track.h"
#include "game.h"
#include "menu/build.h"
#include "menu/rows.h"
#include "menu/screen_family.h"
#include "shell/log.h"
#include "shell/shell.h"

namespace vq {

namespace {

constexpr int32_t kLastListedDifficulty = 19;
constexpr int32_t kSealedFromDifficulty = 17;  // listed greyed: "このverでは封印されている"
constexpr int32_t kSealedDungeon = 13;

// Appends one ☆ per upgrade stage, at most 99; an invalid id gets none.
std::string stars(const Game& g, int32_t id) {
  std::string s = card(g, id).name;
  const int32_t n = validCardId(id) ? g.my.upgrade[size_t(id)] : 0;
  for (int32_t i = 0; i < n && i < 99; ++i) s += "☆";
  return s;
}

// 0 and below and 1 share the first word, 2–3 the second, and 12 and above fall to the default.
const char* difficultyWord(int32_t d) {
  if (d <= 1) return "易しい";
  if (d <= 3) return "普通";
  switch (d) {
    case 4: return "やや難しい";
    case 5: return "難しい";
    case 6: return "とても難しい";
    case 7: return "かなり難しい";
    case 8: return "かなりかなり難しい";
    case 9: return "ゲキムズ";
    case 10: return "ゴクムズ";
    case 11: return "異常";
    default: return "暗黒";
  }
}

// The dungeon list, built only while it is shown: the dungeons easiest first, at most thirty.
void buildDungeonList(const Game& g, MenuTable& rows) {
  // All thirty rows are blanked first so a shorter list leaves no stale dungeon rows behind.
  for (int32_t r = kRowDungeonListFirst; r < kRowDungeonListFirst + kDungeonListRows; ++r)
    putRow(rows, r, smDungeonList, 0, "");
  int32_t row = kRowDungeonListFirst;
  const tmy& my = g.my;
  // Looping difficulty outside and id inside yields easiest first with ties by id. Dungeons whose
  // difficulty is outside 0…19 are never listed. Once thirty rows are filled, every later inner
  // pass breaks at once.
  for (int32_t diff = 0; diff <= kLastListedDifficulty; ++diff) {
    for (int32_t d = 1; d < kDungeonSlots; ++d) {
      if (row >= kRowDungeonListFirst + kDungeonListRows) break;
      const std::string_view name = dungeonName(g, d);
      if (name.empty() || dungeonDifficulty(g, d) != diff) continue;
      tmenu& e = putRow(rows, row++, smDungeonList, d, std::string(name));
      e.tag = "難易度 " + std::to_string(diff) + " " + difficultyWord(diff);
      if (my.ex_count[size_t(d)] > 0) e.subText += " EX " + std::to_string(my.ex_count[size_t(d)]);
      if (my.treasure_count[size_t(d)] > 0)
        e.subText += " 秘宝 " + std::to_string(my.treasure_count[size_t(d)]);
      if (my.atma_found[size_t(d)] > 0)
        e.subText += " ｱｰﾄﾏ " + std::to_string(my.atma_found[size_t(d)]);
      if (my.high_score[size_t(d)] > 0) e.badge = "Hi: " + std::to_string(my.high_score[size_t(d)]) + "点";
      const int32_t pre = dungeonPrerequisite(g, d);
      // An uncleared prerequisite empties the row's caption.
      if (pre > 0 && clears(g, pre) == 0) e.caption.clear();
      // From difficulty 17 the sealed notice replaces the difficulty tag and the row is disabled.
      if (diff >= kSealedFromDifficulty) {
        e.disabled = 1;
        e.tag = "このverでは封印されている";
      }
      if (d == kSealedDungeon && flag(g, kFlagVeteran) <= 1) {
        e.caption = "????";
        e.disabled = 1;
        e.tag = "何かの力で封印されている";
      }
    }
  }
  backRow(putRow(rows, kRowDungeonListBack, smDungeonList, kListBack, "戻る"));
}

// Every dungeon list shows its dungeons easiest first, ties by id.
void sortEasiestFirst(const Game& g, std::vector<int32_t>& ds) {
  // stable_sort keeps equal difficulties in input order; callers build the input in ascending id,
  // which gives ties by id.
  std::stable_sort(ds.begin(), ds.end(), [&](int32_t a, int32_t b) {
    return dungeonDifficulty(g, a) < dungeonDifficulty(g, b);
  });
}

// Scans the battle hand's slots and returns true at the first non-empty one whose card satisfies
// the predicate.
bool handHolds(const Game& g, bool (*is)(const titem&)) {
  for (const THand::Slot& s : g.books.battleHand.slots)
    if (s.card > 0 && is(card(g, s.card))) return true;
  return false;
}


// Whether a D-card may be played at the event met: a card made for an event answers only
// that one, a treasure chest opens only to its own dungeon's key, and a trap tool must reach
// the trap's level.
bool answersEvent(const Game& g, const titem& c, int32_t id) {
  const int32_t event = g.run.event;
  if (c.event_value > 0 && c.event_value != event) return false;
  // For example, a treasure key of another dungeon is refused at a chest, because its id differs
  // from this dungeon's key.
  if (event == kEventTreasureChest && c.action == kFamilyTreasureKey && id != g.run.def.key) return false;
  // A trap tool whose grade is below the trap's level is refused; grade equal to the level passes.
  if (event == kEventTrap && c.event_value == kEventTrap && c.grade < g.run.eventLevel) return false;
  return true;
}

void buildHand(const Game& g, MenuTable& rows) {
  const bool battle = g.books.play.inBattle != 0;
  const THand& hand = battle ? g.books.battleHand : g.books.dHand;
  const bool bow = handHolds(g, [](const titem& c) { return c.is_bow > 0; });
  const bool gun = handHolds(g, [](const titem& c) { return c.is_gun > 0; });
  for (int32_t s = 0; s < kHandSlots; ++s) {
    const int32_t id = hand.slots[size_t(s)].card;
    const titem& c = card(g, id);
    // Empty slots still get a row with param 0 and a blank caption, so stale cards never linger.
    tmenu& e = putRow(rows, kRowHandFirst + s, smHand, s, id > 0 ? stars(g, id) : "");
    e.param = id;
    if (c.name.empty()) {
      e.caption.clear();
      continue;
    }
    // Ability cards are always disabled in the hand and drawn in the quest style.
    if (c.is_ability > 0) {
      e.disabled = 1;
      e.style = kStyleQuest;
    }
    // Arrows need a bow and bullets a gun somewhere in the battle hand.
    if ((c.is_arrow > 0 && !bow) || (c.is_bullet > 0 && !gun)) e.disabled = 1;
    // The event check applies only outside battle.
    if (!battle && !answersEvent(g, c, id)) e.disabled = 1;
  }
  tmenu& menu = backRow(putRow(rows, kRowHandMenu, smHand, kHandMenu, "MENU"));
  menu.hintOnly = 1;
}

// The dungeon list is rebuilt only while shown, while the hand, menus, orb list, area end, hard
// battle and ghost shop rows are rebuilt every time. The camp and exchange rows lose their
// captions when the matching kit is not owned.
void buildRows(const Game& g, MenuTable& rows) {
  if (g.shell.screenMode == smDungeonList) buildDungeonList(g, rows);
  buildHand(g, rows);
  buildDiscardRow(g, rows, kRowDungeonDiscard, smDungeonMenu, kDungeonDiscard);
  putRow(rows, kRowDungeonMenuFirst + 1, smDungeonMenu, kDungeonRetire, "リタイア");
  tmenu& camp = putRow(rows, kRowDungeonMenuFirst + 2, smDungeonMenu, kDungeonCamp, "キャンプを作成");
  if (g.my.owned[kCardCampKit] < 1) camp.caption.clear();
  tmenu& post = putRow(rows, kRowDungeonMenuFirst + 3, smDungeonMenu, kDungeonExchange, "換金所を作成");
  if (g.my.owned[kCardExchangeKit] < 1) post.caption.clear();
  backRow(putRow(rows, kRowDungeonMenuFirst + 4, smDungeonMenu, kDungeonMenuBack, "戻る"));

  putRow(rows, kRowReturn, smReturnOnly, kOnlyRow, "帰還");
  buildOrbList(g, rows);
  buildAreaEndRows(g, rows);
  tmenu& hard = putRow(rows, kRowHardBattleFirst, smHardBattle, kHardAccept, "挑戦する");
  hard.tag = "Hard";
  putRow(rows, kRowHardBattleFirst + 1, smHardBattle, kHardDecline, "挑戦しない");
  backRow(putRow(rows, kRowGhostShopBack, smGhostShop, kOnlyRow, "戻る"));
}

// The same hand card clicked twice within five frames is discarded instead of played.
AfterCommand handCommand(Game& g, const tmenu& e) {
  // On a double click the chosen card and slot are stored in the discard row and selectedSlot
  // first. Outside battle the card is discarded directly with the slide, while in battle the
  // battle discard row's command is dispatched and the rows are kept.
  if (e.command >= 0 && e.command < kHandSlots) {
    if (g.menu.doubleClicked && !g.run.ended) {
      const int32_t discard = g.run.inBattle ? kRowBattleDiscard : kRowDungeonDiscard;
      g.menu.menuTable[size_t(discard)].param = e.param;
      g.run.selectedSlot = e.command;
      if (!g.run.inBattle) {
        discardDCard(g, e.command, true);
        return AfterCommand::Rebuild;
      }
      dispatchCommand(g, discard);
      return AfterCommand::Keep;
    }
    playHandCard(g, e.command);
    return AfterCommand::Rebuild;
  }
  if (e.command == kHandMenu) {
    openDungeonMenu(g);
    return AfterCommand::Rebuild;
  }
  if (e.command == kHandToolCommand) {
    playToolCard(g);
    return AfterCommand::Rebuild;
  }
  return AfterCommand::Keep;
}

AfterCommand dungeonMenuCommand(Game& g, const tmenu& e) {
  switch (e.command) {
    case kDungeonDiscard: discardDCard(g, g.run.selectedSlot, false); break;
    case kDungeonRetire: retire(g); break;
    case kDungeonMenuBack: switchScreen(g, smHand); break;
    case kDungeonCamp: buildCamp(g); break;
    case kDungeonExchange: buildExchangePost(g); break;
    default: return AfterCommand::Keep;
  }
  return AfterCommand::Rebuild;
}

// Leaving one of the two dungeon lists for the town.
void leaveList(Game& g, TScreenMode screen) {
  g.menu.dungeonListPage = 0;
  // The chosen dungeon is forgotten only when leaving the dungeon list and only while no run is
  // active; the orb list keeps it.
  if (screen == smDungeonList && !g.run.active) g.run.dungeon = 0;
  clearLog(g);
  switchScreen(g, smTown);
}

AfterCommand command(Game& g, int32_t row) {
  const tmenu& e = g.menu.menuTable[size_t(row)];
  // A run left in a state it cannot go on from ends before anything else happens.
  if (e.screen != smDungeonList && e.screen != smOrbList && endBrokenRun(g)) return AfterCommand::Rebuild;
  switch (e.screen) {
    case smDungeonList:
    case smOrbList:
      if (e.command == kListBack) {
        leaveList(g, e.screen);
      } else if (e.screen == smDungeonList) {
        enterDungeon(g, e.command);
      } else {
        startOrbBattle(g, e.command);
      }
      return AfterCommand::Rebuild;
    case smHand: return handCommand(g, e);
    case smDungeonMenu: return dungeonMenuCommand(g, e);
    case smReturnOnly: returnAfterDeath(g); return AfterCommand::Rebuild;
    case smAreaEnd: areaEndCommand(g, e.command); return AfterCommand::Rebuild;
    case smGhostShop: leaveGhostShop(g); return AfterCommand::Rebuild;
    case smHardBattle:
      if (e.command == kHardAccept) acceptExtraEnemy(g);
      else declineExtraEnemy(g);
      return AfterCommand::Rebuild;
    default: return commandNotBuiltYet(g);
  }
}

// Each entry pairs a screen with its layout flags; the hand screen enables both the slide and
// double-click detection that handCommand relies on.
constexpr ScreenInfo kScreens[] = {
    {smDungeonList, kLayoutPlain, 9},
    {smHand, kLayoutHandSlide | kLayoutDoubleClick},
    {smDungeonMenu},
    {smReturnOnly},
    {smOrbList, kLayoutPlain, 8},
    {smAreaEnd},
    {smGhostShop, kLayoutDropped},
    {smHardBattle},
};

}  // namespace

// Ids below 1, at or beyond kDungeonSlots, or without a name are skipped. For example, first = 5
// and count = 3 consider 5, 6 and 7.
std::vector<int32_t> easiestFirst(const Game& g, int32_t first, int32_t count) {
  std::vector<int32_t> ds;
  for (int32_t d = first; d < first + count && d < kDungeonSlots; ++d)
    if (d > 0 && !dungeonName(g, d).empty()) ds.push_back(d);
  sortEasiestFirst(g, ds);
  return ds;
}

void buildScoredDungeonRows(const Game& g, MenuTable& rows, TScreenMode screen, int32_t first,
                            int32_t back, const char* prefix, const char* suffix) {
  for (int32_t r = first; r < first + kDungeonListRows; ++r) putRow(rows, r, screen, 0, "");
  std::vector<int32_t> ds;
  // The first thirty qualifying ids by id are taken before sorting, so with more qualifying
  // dungeons the higher ids are dropped whatever their difficulty. Dungeon 1 qualifies with no
  // high score as long as it has a name.
  for (int32_t d = 1; d < kDungeonSlots && int32_t(ds.size()) < kDungeonListRows; ++d)
    if (!dungeonName(g, d).empty() && (g.my.high_score[size_t(d)] > 0 || d == 1)) ds.push_back(d);
  sortEasiestFirst(g, ds);
  int32_t row = first;
  for (int32_t d : ds) putRow(rows, row++, screen, d, prefix + std::string(dungeonName(g, d)) + suffix);
  backRow(putRow(rows, back, screen, kCommandBack99, "戻る"));
}

void buildDiscardRow(const Game& g, MenuTable& rows, int32_t row, TScreenMode screen, int32_t command) {
  // The param is read before putRow and written back after it, so the card chosen from the hand
  // survives the rebuild.
  const int32_t id = rows[size_t(row)].param;
  tmenu& e = putRow(rows, row, screen, command, "");
  e.param = id;
  const titem& c = card(g, id);
  // With no card, the row keeps an empty caption.
  if (id <= 0 || c.name.empty()) return;
  e.caption = "【" + stars(g, id) + "】を捨てる";
  if (c.is_ability > 0) e.style = kStyleQuest;
}

// Ties the screens, the row builder and the command dispatcher of the dungeon together as one
// family.
const ScreenFamily kDungeonFamily = {
    .name = "dungeon",
    .screens = kScreens,
    .buildRows = buildRows,
    .command = command,
};

}  // namespace vq
