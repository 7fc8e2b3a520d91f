// The dungeon screens: the dungeon list behind the town's book check, the orb list, the hand
// of D-cards (a card clicked twice quickly is discarded), the dungeon menu, the boss node,
// the ghost shop and the extra enemy.
#include <algorithm>
#include <string>
#include <vector>

#include "catalog/catalog.h"
#include "character/books.h"
#include "character/progress.h"
#include "dungeon/dungeon_lists.h"
#include "dungeon/dungeon_table.h"
#include "dungeon/families.h"
#include "game.h"
#include "menu/build.h"
#include "menu/rows.h"
#include "menu/screen_family.h"
#include "shell/log.h"

namespace vq {

namespace {

enum HandCommand : int32_t { kHandMenu = 9 };  // 0–7: the hand's slots
enum DungeonMenuCommand : int32_t {
  kDungeonDiscard = 1,
  kDungeonRetire = 2,
  kDungeonMenuBack = 3,
  kDungeonCamp = 4,
  kDungeonExchange = 5,
};
enum AreaEndCommand : int32_t {
  kAreaFight = 1,
  kAreaLeave = 2,
  kAreaGate = 3,
  kAreaDeeper = 4,
};
enum HardBattleCommand : int32_t { kHardAccept = 1, kHardDecline = 2 };
enum SingleCommand : int32_t { kOnlyRow = 1 };  // "帰還", the ghost shop's "戻る"
constexpr int32_t kListBack = kCommandBack99;  // the lists' commands are dungeon ids

constexpr int32_t kListRows = 30;  // dungeon rows of one list
constexpr int32_t kOrbPageStep = 14;
constexpr int32_t kLastListedDifficulty = 19;
constexpr int32_t kSealedFromDifficulty = 17;  // listed greyed: "このverでは封印されている"
constexpr int32_t kSealedDungeon = 13;
constexpr int32_t kCampKit = 600;
constexpr int32_t kExchangeKit = 601;
constexpr int32_t kEscapePod = 220;
constexpr int32_t kStardustPod = 226;
constexpr int32_t kDeeperFromClears = 11;

std::string stars(const Game& g, int32_t id) {
  std::string s = card(g, id).name;
  const int32_t n = validCardId(id) ? g.my.upgrade[size_t(id)] : 0;
  for (int32_t i = 0; i < n && i < 99; ++i) s += "☆";
  return s;
}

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
  for (int32_t r = kRowDungeonListFirst; r < kRowDungeonListFirst + kListRows; ++r)
    putRow(rows, r, smDungeonList, 0, "");
  int32_t row = kRowDungeonListFirst;
  const tmy& my = g.my;
  for (int32_t diff = 0; diff <= kLastListedDifficulty; ++diff) {
    for (int32_t d = 1; d < kDungeonSlots; ++d) {
      if (row >= kRowDungeonListFirst + kListRows) break;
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
      if (pre > 0 && clears(g, pre) == 0) e.caption.clear();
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
  std::stable_sort(ds.begin(), ds.end(), [&](int32_t a, int32_t b) {
    return dungeonDifficulty(g, a) < dungeonDifficulty(g, b);
  });
}

// The dungeons among ids first … first + count − 1 that exist, easiest first.
std::vector<int32_t> easiestFirst(const Game& g, int32_t first, int32_t count) {
  std::vector<int32_t> ds;
  for (int32_t d = first; d < first + count && d < kDungeonSlots; ++d)
    if (d > 0 && !dungeonName(g, d).empty()) ds.push_back(d);
  sortEasiestFirst(g, ds);
  return ds;
}

void buildOrbList(const Game& g, MenuTable& rows) {
  const std::vector<int32_t> ds = easiestFirst(g, 1 + kOrbPageStep * g.menu.dungeonListPage, kListRows);
  for (int32_t i = 0; i < kListRows; ++i) {
    const int32_t d = i < int32_t(ds.size()) ? ds[size_t(i)] : 0;
    tmenu& e = putRow(rows, kRowOrbFirst + i, smOrbList, d, "");
    if (d == 0) continue;
    const std::string_view name = dungeonName(g, d);
    const int32_t held = g.my.orbs_held[size_t(d)];
    e.caption = held > 0 ? std::string(name) + "の宝珠戦" : "--------";
    e.disabled = held > 0 ? 0 : 1;
    e.subText = "勝利 " + std::to_string(g.my.orb_wins[size_t(d)]);
    e.tag = "宝珠所持 " + std::to_string(held) + "個";
  }
  backRow(putRow(rows, kRowOrbBack, smOrbList, kListBack, "戻る"));
}

bool handHolds(const Game& g, bool (*is)(const titem&)) {
  for (const THand::Slot& s : g.books.battleHand.slots)
    if (s.card > 0 && is(card(g, s.card))) return true;
  return false;
}

void buildHand(const Game& g, MenuTable& rows) {
  const bool battle = g.books.play.inBattle != 0;
  const THand& hand = battle ? g.books.battleHand : g.books.dHand;
  const bool bow = handHolds(g, [](const titem& c) { return c.is_bow > 0; });
  const bool gun = handHolds(g, [](const titem& c) { return c.is_gun > 0; });
  for (int32_t s = 0; s < kHandSlots; ++s) {
    const int32_t id = hand.slots[size_t(s)].card;
    const titem& c = card(g, id);
    tmenu& e = putRow(rows, kRowHandFirst + s, smHand, s, id > 0 ? stars(g, id) : "");
    e.param = id;
    if (c.name.empty()) {
      e.caption.clear();
      continue;
    }
    if (c.is_ability > 0) {
      e.disabled = 1;
      e.style = kStyleQuest;
    }
    if ((c.is_arrow > 0 && !bow) || (c.is_bullet > 0 && !gun)) e.disabled = 1;
  }
  tmenu& menu = backRow(putRow(rows, kRowHandMenu, smHand, kHandMenu, "MENU"));
  menu.hintOnly = 1;
}

void buildAreaEnd(const Game& g, MenuTable& rows) {
  const int32_t d = g.run.dungeon;
  tmenu& fight = putRow(rows, kRowAreaEndFirst, smAreaEnd, kAreaFight, "挑む");
  if (clears(g, d) > 0) fight.subText = "踏破 " + std::to_string(clears(g, d));
  // The cosmic gate row follows the run's gate, which the dungeon run owns.
  putRow(rows, kRowAreaEndFirst + 1, smAreaEnd, kAreaGate, "");
  tmenu& deeper = putRow(rows, kRowAreaEndFirst + 2, smAreaEnd, kAreaDeeper, "");
  if (d > 0 && d < kDungeonSlots && dungeonDeeperPath(g, d) > 0 && clears(g, d) >= kDeeperFromClears) {
    const int32_t depth = g.run.depth;
    if (depth == 0) {
      deeper.caption = "更なる奥へ進む";
      deeper.badge = "Another Hard";
      deeper.subText = "更に奥へと続く道がある";
    } else if (depth == 1 && g.my.clears_depth1[size_t(d)] >= 4) {
      deeper.caption = "突き進む";
      deeper.badge = "Holic Hard";
      deeper.subText = "おかしい。知りえない道だ";
    } else if (depth == 2 && g.my.clears_depth2[size_t(d)] >= 3) {
      deeper.caption = "突き進む";
      deeper.badge = "Chaos Hard";
      deeper.subText = "そんな、まさか！！！";
    }
  }
  const bool pods = g.my.book_count[kEscapePod] > 0 && g.my.book_count[kStardustPod] > 0;
  putRow(rows, kRowAreaEndFirst + 3, smAreaEnd, kAreaLeave, pods ? "帰還する" : "リタイア");
}

void buildRows(const Game& g, MenuTable& rows) {
  if (g.shell.screenMode == smDungeonList) buildDungeonList(g, rows);
  buildHand(g, rows);
  buildDiscardRow(g, rows, kRowDungeonDiscard, smDungeonMenu, kDungeonDiscard);
  putRow(rows, kRowDungeonMenuFirst + 1, smDungeonMenu, kDungeonRetire, "リタイア");
  tmenu& camp = putRow(rows, kRowDungeonMenuFirst + 2, smDungeonMenu, kDungeonCamp, "キャンプを作成");
  if (g.my.owned[kCampKit] < 1) camp.caption.clear();
  tmenu& post = putRow(rows, kRowDungeonMenuFirst + 3, smDungeonMenu, kDungeonExchange, "換金所を作成");
  if (g.my.owned[kExchangeKit] < 1) post.caption.clear();
  backRow(putRow(rows, kRowDungeonMenuFirst + 4, smDungeonMenu, kDungeonMenuBack, "戻る"));

  putRow(rows, kRowReturn, smReturnOnly, kOnlyRow, "帰還");
  buildOrbList(g, rows);
  buildAreaEnd(g, rows);
  tmenu& hard = putRow(rows, kRowHardBattleFirst, smHardBattle, kHardAccept, "挑戦する");
  hard.tag = "Hard";
  putRow(rows, kRowHardBattleFirst + 1, smHardBattle, kHardDecline, "挑戦しない");
  backRow(putRow(rows, kRowGhostShopBack, smGhostShop, kOnlyRow, "戻る"));
}

// The same hand card clicked twice within five frames is discarded instead of played.
AfterCommand handCommand(Game& g, const tmenu& e) {
  if (g.menu.doubleClicked && e.command >= 0 && e.command < kHandSlots) {
    const int32_t discard = g.books.play.inBattle ? kRowBattleDiscard : kRowDungeonDiscard;
    g.menu.menuTable[size_t(discard)].param = e.param;
    dispatchCommand(g, discard);
    return AfterCommand::Keep;
  }
  return commandNotBuiltYet(g);
}

AfterCommand command(Game& g, int32_t row) {
  const tmenu& e = g.menu.menuTable[size_t(row)];
  if (e.screen == smHand) return handCommand(g, e);
  // Leaving the two dungeon lists is the whole of what is playable here so far.
  if (e.command == kListBack && (e.screen == smDungeonList || e.screen == smOrbList)) {
    g.menu.dungeonListPage = 0;
    if (e.screen == smDungeonList) g.run.dungeon = 0;
    clearLog(g);
    switchScreen(g, smTown);
    return AfterCommand::Rebuild;
  }
  return commandNotBuiltYet(g);
}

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

void buildScoredDungeonRows(const Game& g, MenuTable& rows, TScreenMode screen, int32_t first,
                            int32_t back, const char* prefix, const char* suffix) {
  for (int32_t r = first; r < first + kListRows; ++r) putRow(rows, r, screen, 0, "");
  std::vector<int32_t> ds;
  for (int32_t d = 1; d < kDungeonSlots && int32_t(ds.size()) < kListRows; ++d)
    if (!dungeonName(g, d).empty() && (g.my.high_score[size_t(d)] > 0 || d == 1)) ds.push_back(d);
  sortEasiestFirst(g, ds);
  int32_t row = first;
  for (int32_t d : ds) putRow(rows, row++, screen, d, prefix + std::string(dungeonName(g, d)) + suffix);
  backRow(putRow(rows, back, screen, kCommandBack99, "戻る"));
}

void buildDiscardRow(const Game& g, MenuTable& rows, int32_t row, TScreenMode screen, int32_t command) {
  const int32_t id = rows[size_t(row)].param;
  tmenu& e = putRow(rows, row, screen, command, "");
  e.param = id;
  const titem& c = card(g, id);
  if (id <= 0 || c.name.empty()) return;
  e.caption = "【" + stars(g, id) + "】を捨てる";
  if (c.is_ability > 0) e.style = kStyleQuest;
}

const ScreenFamily kDungeonFamily = {
    .name = "dungeon",
    .screens = kScreens,
    .buildRows = buildRows,
    .command = command,
};

}  // namespace vq
