// The builder's rows that list things: the dungeon lists, the hand and the dungeon and battle
// menus, the ranking and colosseum screens, the chaos slot and the book's chapters.
#include <string>

#include "catalog/catalog.h"
#include "character/books.h"
#include "dungeon/dungeon_table.h"
#include "game.h"
#include "town/menu_build.h"
#include "town/menu_rows.h"
#include "town/progress_flags.h"

namespace vq {

namespace {

// Every list builder blanks and fills this many rows, so no list shows more than thirty entries.
constexpr int32_t kListRows = 30;  // dungeon rows of one list
// Pages move by fourteen dungeons but each shows thirty rows, so neighbouring pages overlap: page
// 1 lists slots 15 to 44, as far as kDungeonSlots allows.
constexpr int32_t kOrbPageStep = 14;
// Difficulties are scanned from 0 up to this value, so a dungeon with a higher difficulty is never
// listed.
constexpr int32_t kLastListedDifficulty = 19;
constexpr int32_t kSealedFromDifficulty = 17;  // listed greyed: "このverでは封印されている"
constexpr int32_t kSealedDungeon = 13;
// The two kits index g.my.owned and decide whether the camp and exchange rows get a caption.
constexpr int32_t kCampKit = 600;
constexpr int32_t kExchangeKit = 601;
// Both pods must have a book_count above zero for the area-end row to read "帰還する".
constexpr int32_t kEscapePod = 220;
constexpr int32_t kStardustPod = 226;
constexpr int32_t kDeeperFromClears = 11;
constexpr int32_t kHeartsToRegister = 3;

// No bounds check: callers pass only the named progress-flag indices.
int32_t flag(const Game& g, int32_t i) { return g.my.progressFlags[size_t(i)]; }
// An out-of-range slot reads as never cleared, so a prerequisite or chapter dungeon outside the
// table keeps its row locked.
int32_t clears(const Game& g, int32_t d) {
  return d >= 0 && d < kDungeonSlots ? g.my.clearCount[size_t(d)] : 0;
}

// The card name plus one ☆ per upgrade level, capped at 99. For example, upgrade 2 gives the name
// followed by "☆☆". An invalid id gets no stars.
std::string stars(const Game& g, int32_t id) {
  std::string s = card(g, id).name;
  const int32_t n = validCardId(id) ? g.my.upgrade[size_t(id)] : 0;
  for (int32_t i = 0; i < n && i < 99; ++i) s += "☆";
  return s;
}

// Difficulties 0 and 1, and anything lower, share the first word, and 2 and 3 share the second.
// Each level from 4 to 11 has its own word, and 12 and above fall to the default.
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

// Screen 8, built only while it is shown: the dungeons easiest first, at most thirty.
void buildDungeonList(Game& g) {
  // All thirty rows are blanked first, so a dungeon that is no longer listed leaves no old caption
  // behind. Layout skips rows with an empty caption.
  for (int32_t r = kRowDungeonListFirst; r < kRowDungeonListFirst + kListRows; ++r)
    putRow(g, r, smDungeonList, 0, "");
  int32_t row = kRowDungeonListFirst;
  // Difficulty is the outer loop and slot the inner one, so rows fill easiest first, with ties in
  // slot order. Slot 0 is never listed.
  for (int32_t diff = 0; diff <= kLastListedDifficulty; ++diff) {
    for (int32_t d = 1; d < kDungeonSlots; ++d) {
      // The break leaves only the inner loop, but once the rows are full every later inner loop
      // breaks at once.
      if (row >= kRowDungeonListFirst + kListRows) break;
      const std::string_view name = dungeonName(g, d);
      // An empty name means the slot holds no dungeon.
      if (name.empty() || dungeonDifficulty(g, d) != diff) continue;
      tmenu& e = putRow(g, row++, smDungeonList, d, std::string(name));
      e.tag = "難易度 " + std::to_string(diff) + " " + difficultyWord(diff);
      const tmy& my = g.my;
      // Each count is appended to subText only when it is positive.
      if (my.ex_count[size_t(d)] > 0) e.subText += " EX " + std::to_string(my.ex_count[size_t(d)]);
      if (my.treasure_count[size_t(d)] > 0)
        e.subText += " 秘宝 " + std::to_string(my.treasure_count[size_t(d)]);
      if (my.atma_found[size_t(d)] > 0)
        e.subText += " ｱｰﾄﾏ " + std::to_string(my.atma_found[size_t(d)]);
      if (my.high_score[size_t(d)] > 0) e.badge = "Hi: " + std::to_string(my.high_score[size_t(d)]) + "点";
      const int32_t pre = dungeonPrerequisite(g, d);
      // An uncleared prerequisite hides the row by clearing its caption, but the row still uses up
      // one of the thirty places.
      if (pre > 0 && clears(g, pre) == 0) e.caption.clear();
      // Difficulties 17 to 19 stay listed but greyed, and their tag replaces the difficulty text.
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
  // kCommandBack99 is what the layout uses to put this row after every dungeon row.
  backRow(putRow(g, kRowDungeonListBack, smDungeonList, kCommandBack99, "戻る"));
}

// The ranking and the card catalogue list the dungeons that have a high score, and the first.
void buildScoredDungeons(Game& g, TScreenMode screen, int32_t first, int32_t back,
                         const char* prefix, const char* suffix) {
  // Rows are filled in slot order; the layout later sorts them by difficulty.
  int32_t row = first;
  for (int32_t r = first; r < first + kListRows; ++r) putRow(g, r, screen, 0, "");
  for (int32_t d = 1; d < kDungeonSlots && row < first + kListRows; ++d) {
    const std::string_view name = dungeonName(g, d);
    // Dungeon 1 is listed even without a high score, so the list always has at least one entry
    // when that slot exists.
    if (name.empty() || (g.my.high_score[size_t(d)] <= 0 && d != 1)) continue;
    // The ranking passes the prefix "IR." and the catalogue passes the suffix "図鑑".
    putRow(g, row++, screen, d, prefix + std::string(name) + suffix);
  }
  backRow(putRow(g, back, screen, kCommandBack99, "戻る"));
}

void buildOrbList(Game& g) {
  for (int32_t i = 0; i < kListRows; ++i) {
    // Page 0 covers dungeons 1 to 30, and page 1 covers dungeons 15 to 44.
    const int32_t d = 1 + kOrbPageStep * g.menu.dungeonListPage + i;
    const std::string_view name = d < kDungeonSlots ? dungeonName(g, d) : std::string_view();
    // A slot with no dungeon gets command 0 and an empty caption, so it is hidden.
    tmenu& e = putRow(g, kRowOrbFirst + i, smOrbList, name.empty() ? 0 : d, "");
    if (name.empty()) continue;
    const int32_t held = g.my.orbs_held[size_t(d)];
    // Dungeons with no orb held stay visible as a disabled "--------" row that still shows wins
    // and held count.
    e.caption = held > 0 ? std::string(name) + "の宝珠戦" : "--------";
    e.disabled = held > 0 ? 0 : 1;
    e.subText = "勝利 " + std::to_string(g.my.orb_wins[size_t(d)]);
    e.tag = "宝珠所持 " + std::to_string(held) + "個";
  }
  backRow(putRow(g, kRowOrbBack, smOrbList, kCommandBack99, "戻る"));
}

// Returns true when any occupied slot of the battle hand holds a card that passes the test.
bool handHolds(const Game& g, bool (*is)(const titem&)) {
  for (const THand::Slot& s : g.books.battleHand.slots)
    if (s.card > 0 && is(card(g, s.card))) return true;
  return false;
}

void buildHand(Game& g) {
  const bool battle = g.books.play.inBattle != 0;
  const THand& hand = battle ? g.books.battleHand : g.books.dHand;
  // The captureless lambdas convert to the function pointer that handHolds takes.
  const bool bow = handHolds(g, [](const titem& c) { return c.is_bow > 0; });
  const bool gun = handHolds(g, [](const titem& c) { return c.is_gun > 0; });
  for (int32_t s = 0; s < kHandSlots; ++s) {
    const int32_t id = hand.slots[size_t(s)].card;
    const titem& c = card(g, id);
    // The command is the slot index; param carries the card id for the rows that act on it.
    tmenu& e = putRow(g, kRowHandFirst + s, smHand, s, id > 0 ? stars(g, id) : "");
    e.param = id;
    // A card with an empty name leaves the slot's row hidden.
    if (c.name.empty()) {
      e.caption.clear();
      continue;
    }
    if (c.is_ability > 0) {
      e.disabled = 1;
      e.style = kStyleQuest;
    }
    // Arrows are greyed unless a bow is held, and bullets unless a gun is.
    if ((c.is_arrow > 0 && !bow) || (c.is_bullet > 0 && !gun)) e.disabled = 1;
  }
  // Being hint-only, the MENU row takes no grid cell; it appears only as the right-click hint.
  tmenu& menu = backRow(putRow(g, kRowHandMenu, smHand, 9, "MENU"));
  menu.hintOnly = 1;
}

// The discard rows keep the card the hand selected for them.
void buildDiscard(Game& g, int32_t row, TScreenMode screen) {
  // The id is read before putRow because putRow rewrites the row's arguments; without this the
  // selected card would be lost on each rebuild.
  const int32_t id = g.menu.menuTable[size_t(row)].param;
  tmenu& e = putRow(g, row, screen, 1, "");
  e.param = id;
  const titem& c = card(g, id);
  // With no card the caption stays empty and the row is hidden.
  if (id <= 0 || c.name.empty()) return;
  e.caption = "【" + stars(g, id) + "】を捨てる";
  if (c.is_ability > 0) e.style = kStyleQuest;
}

void buildAreaEnd(Game& g) {
  const int32_t d = g.run.dungeon;
  tmenu& fight = putRow(g, kRowAreaEndFirst, smAreaEnd, 1, "挑む");
  if (clears(g, d) > 0) fight.subText = "踏破 " + std::to_string(clears(g, d));
  // The cosmic gate row follows the run's gate, which the dungeon run owns.
  putRow(g, kRowAreaEndFirst + 1, smAreaEnd, 3, "");
  tmenu& deeper = putRow(g, kRowAreaEndFirst + 2, smAreaEnd, 4, "");
  // The deeper row needs a deeper path and at least eleven clears. At depth 0 it is always
  // offered. At depth 1 it needs four depth-1 clears, and at depth 2 three depth-2 clears. For
  // example, depth 1 with three depth-1 clears leaves the row blank.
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
  // Both captions carry command 2; only the wording changes with the pods.
  putRow(g, kRowAreaEndFirst + 3, smAreaEnd, 2, pods ? "帰還する" : "リタイア");
}

}  // namespace

void buildDungeonRows(Game& g) {
  // Only the dungeon list's thirty rows are limited to the time that screen is shown; every other
  // row here is rebuilt each time.
  if (g.shell.screenMode == smDungeonList) buildDungeonList(g);
  buildHand(g);
  buildDiscard(g, kRowDungeonDiscard, smDungeonMenu);
  putRow(g, kRowDungeonMenuFirst + 1, smDungeonMenu, 2, "リタイア");
  tmenu& camp = putRow(g, kRowDungeonMenuFirst + 2, smDungeonMenu, 4, "キャンプを作成");
  // Without the kit the caption is cleared, which hides the row.
  if (g.my.owned[kCampKit] < 1) camp.caption.clear();
  tmenu& post = putRow(g, kRowDungeonMenuFirst + 3, smDungeonMenu, 5, "換金所を作成");
  if (g.my.owned[kExchangeKit] < 1) post.caption.clear();
  backRow(putRow(g, kRowDungeonMenuFirst + 4, smDungeonMenu, 3, "戻る"));

  putRow(g, kRowReturn, smReturnOnly, 1, "帰還");
  putRow(g, kRowEscape, smEscape, 1, "脱出");
  buildOrbList(g);
  buildScoredDungeons(g, smCatalogue, kRowCatalogueFirst, kRowCatalogueBack, "", "図鑑");
  buildAreaEnd(g);
  tmenu& hard = putRow(g, kRowHardBattleFirst, smHardBattle, 1, "挑戦する");
  hard.tag = "Hard";
  putRow(g, kRowHardBattleFirst + 1, smHardBattle, 2, "挑戦しない");
}

void buildBattleRows(Game& g) {
  buildDiscard(g, kRowBattleDiscard, smBattleMenu);
  // Fleeing is offered by the battle itself when this battle allows it.
  putRow(g, kRowBattleMenuFirst + 1, smBattleMenu, 4, "");
  putRow(g, kRowBattleMenuFirst + 2, smBattleMenu, 2, "リタイア(GAME OVER)");
  backRow(putRow(g, kRowBattleMenuFirst + 3, smBattleMenu, 3, "戻る"));
  // The target rows carry the names of the enemies of a running battle.
  for (int32_t i = 0; i < 8; ++i) {
    tmenu& e = putRow(g, kRowTargetFirst + i, smBattleTarget, 1, "");
    // Targets are numbered 1 to 8 in param; the captions stay empty here.
    e.param = i + 1;
  }
  tmenu& back = backRow(putRow(g, kRowTargetBack, smBattleTarget, 2, "戻る"));
  back.hintOnly = 1;
  putRow(g, kRowBattleEnd, smBattleResult, 1, "戦闘終了");
}

void buildOnlineRows(Game& g) {
  putRow(g, kRowScoreSend, smScoreSend, 1, "スコア送信");
  putRow(g, kRowScoreNoSend, smScoreSend, 2, "");  // only after a failed send
  putRow(g, kRowScoreOk, smScoreSent, 1, "OK");
  buildScoredDungeons(g, smRanking, kRowRankingFirst, kRowRankingBack, "IR.", "");

  // The colosseum menu: leagues open one after another as flag 22 counts them.
  const int32_t leagues = flag(g, kFlagColosseum);
  const tmy& my = g.my;
  putRow(g, kRowColosseumFirst, smColosseum, 2, "挑戦(Lv1リーグ)");
  struct League {
    const char* caption;
    int32_t command, dimLevel, price;
  };
  static constexpr League kLeagues[4] = {
      {"挑戦(Lv25リーグ)", 3, 15, 2500},
      {"挑戦(Lv50リーグ)", 4, 35, 5000},
      {"挑戦(Lv100リーグ)", 6, 80, 10000},
      {"挑戦(LEGENDリーグ)", 7, 175, 50000},
  };
  for (int32_t k = 1; k <= 4; ++k) {
    const League& l = kLeagues[k - 1];
    tmenu& e = putRow(g, kRowColosseumFirst + k, smColosseum, l.command, "");
    if (leagues > k && my.dim_level >= l.dimLevel) e.caption = l.caption;
    if (leagues == k + 1) setPrice(e, l.price);
  }
  tmenu& shop = putRow(g, kRowColosseumFirst + 5, smColosseum, 5, "次元SHOP");
  if (flag(g, kFlagDimensionShop) == 0) setPrice(shop, 1500);
  tmenu& reg = putRow(g, kRowColosseumFirst + 6, smColosseum, 1, "＊戦士を登録する");
  // Before the first league is opened the registration shows its price. Otherwise fewer than three
  // hearts disable it with state 2 and show the requirement.
  if (leagues == 1) {
    setPrice(reg, 1000);
  } else if (my.hearts < kHeartsToRegister) {
    // An unpaid registration is paid first; the requirement shows once it is open.
    reg.disabled = 2;
    reg.subText = "要:次元ライフ 3";
  }
  putRow(g, kRowColosseumFirst + 7, smColosseum, 10, "CHAT");
  putRow(g, kRowColosseumFirst + 8, smColosseum, 11, "次元RANKING");
  backRow(putRow(g, kRowColosseumFirst + 9, smColosseum, 9, "戻る"));

  tmenu& ok = putRow(g, kRowRegisterFirst, smWarriorRegister, 1, "<→OK>");
  ok.subText = "要:次元ライフ 3";
  backRow(putRow(g, kRowRegisterFirst + 1, smWarriorRegister, 2, "戻る"));
  struct Filter {
    int32_t filter;
    const char* caption;
  };
  static constexpr Filter kRegisterFilters[9] = {
      {0, "全表示"}, {1, "6大ｽﾃｰﾀｽ"}, {2, "近接物理"}, {3, "遠隔物理"}, {4, "魔法"},
      {5, "属性順"}, {6, "回復系"},   {11, "最近入手"}, {13, "ｺﾛｼｱﾑ専用"},
  };
  // Commands above 9 on this screen are small buttons placed by param, five to a line. For
  // example, k = 7 sits in column 2 of the second line, at x 160 and y 455.
  for (int32_t k = 0; k < 9; ++k) {
    tmenu& e = putRow(g, kRowRegisterFilterFirst + k, smWarriorRegister,
                      10 + kRegisterFilters[k].filter, kRegisterFilters[k].caption);
    e.param = k;
    e.style = kStylePriced;
  }

  static constexpr const char* kSorts[4] = {"全表示", "勝ち順", "負け順", "新着順"};
  for (int32_t k = 0; k < 4; ++k) {
    // Commands below 10 make these small buttons too; the back row's command 10 keeps it a full
    // cell.
    tmenu& e = putRow(g, kRowOpponentsFirst + k, smColosseumList, k + 1, kSorts[k]);
    e.param = k;
    e.style = kStylePriced;
  }
  backRow(putRow(g, kRowOpponentsBack, smColosseumList, 10, "戻る"));
  putRow(g, kRowChallengeFirst, smChallengeConfirm, 1, "挑む");
  putRow(g, kRowChallengeFirst + 1, smChallengeConfirm, 2, "やめとこか..");
}

void buildSlotAndChapterRows(Game& g) {
  static constexpr const char* kSlots[8] = {"火スロット", "水スロット", "風スロット", "土スロット",
                                             "氷スロット", "雷スロット", "光スロット", "闇スロット"};
  // The slots take commands 2 to 9, leaving command 1 for the back row.
  for (int32_t k = 0; k < 8; ++k) putRow(g, kRowSlotFirst + k, smChaosSlot, k + 2, kSlots[k]);
  backRow(putRow(g, kRowSlotBack, smChaosSlot, 1, "戻る"));

  // The book's chapters open one by one with the dungeons cleared; a chapter seen for the
  // first time is marked new until it is read.
  static constexpr const char* kChapters[12] = {"1節", "2節", "3節", "4節",  "5節",    "6節",
                                                "7節", "8節", "9節", "10節", "最終節", "追憶"};
  // Chapter k opens once dungeon kOpensWith[k] has been cleared at least once.
  static constexpr int32_t kOpensWith[12] = {3, 4, 5, 6, 7, 8, 10, 12, 14, 16, 18, 20};
  for (int32_t k = 0; k < 12; ++k) {
    tmenu& e = putRow(g, kRowChapterFirst + k, smChapters, 1, "????");
    e.param = 900 + k;
    // This builder only raises the mark from 0 to 1; the badge shows while it stays 1.
    int32_t& mark = g.my.progressFlags[size_t(kFlagChapterMarkFirst + k)];
    if (clears(g, kOpensWith[k]) > 0) {
      e.caption = kChapters[k];
      if (mark == 0) mark = 1;
      if (mark == 1) e.badge = "＊New";
    } else {
      e.disabled = 1;
    }
  }
  tmenu& back = backRow(putRow(g, kRowChaptersBack, smChapters, kCommandBack99, "戻る"));
  back.hintOnly = 1;
}

}  // namespace vq
