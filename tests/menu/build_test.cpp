// The rows each screen offers, built from small player states: which entries show, in which
// order, and which one a right click takes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/support.h"
#include "text/cp932.h"
#include "menu/dispatch.h"
#include "menu/menu.h"
#include "menu/rows.h"
#include "menu/screen_family.h"
#include "character/progress_flags.h"

namespace vq {
namespace {

// The captions one screen shows, as collected by shownOn.
struct Shown {
  std::vector<std::string> grid;  // captions laid out in the grid, in row order
  std::string rightClick;         // caption of the right-click row, empty when none
};

// switchScreen builds the rows and lays them out. Only placed rows with a caption and not marked
// hint-only count as the grid, taken in table order.
Shown shownOn(Game& g, TScreenMode m) {
  switchScreen(g, m);
  Shown s;
  for (const tmenu& e : g.menu.menuTable)
    if (e.placed == 1 && !e.caption.empty() && e.hintOnly == 0) s.grid.push_back(e.caption);
  const int32_t rc = g.menu.rightClickRow;
  // Row 0 and out-of-range values count as no right-click row, leaving the caption empty.
  if (rc > 0 && rc < kMenuRows) s.rightClick = g.menu.menuTable[size_t(rc)].caption;
  return s;
}

void flag(Game& g, int32_t i, int32_t v) { g.my.progressFlags[size_t(i)] = v; }

// Each case sets up a fresh game with state, opens screen, and expects exactly grid and
// rightClick.
struct ScreenCase {
  const char* name;
  TScreenMode screen;
  std::function<void(Game&)> state;
  std::vector<std::string> grid;
  std::string rightClick;
};

const std::vector<ScreenCase>& screenCases() {
  static const std::vector<ScreenCase> cases = {
      {"title menu", smTitleMenu, [](Game&) {}, {"オープニング", "スタート"}, ""},
      {"town of a new game", smTown, [](Game&) {},
       {"ダンジョンに入る", "カード編集", "セーブして終了"}, "サブメニュー"},
      {"town with every facility", smTown,
       [](Game& g) {
         // Equipment, synthesis and altar at 2 show without a price line. At 1 they show their
         // opening price, as PricedFacilitiesCarryTheirPrice checks.
         flag(g, kFlagEquipment, 2);
         flag(g, kFlagMedals, 1);
         flag(g, kFlagMedalsBought, 1);
         flag(g, kFlagShop, 1);
         flag(g, kFlagSynthesis, 2);
         flag(g, kFlagAltar, 2);
         g.my.slot_rights = 1;
         // Owning the water and carrying an injury together make the 静養 row show. With injury 0
         // its caption empties.
         g.my.owned[kCardImmortalWater] = 2;
         g.my.injury = 30;
         g.my.orbs_held[3] = 1;
         g.my.sp_rights_1 = g.my.sp_rights_2 = g.my.sp_rights_3 = 1;
       },
       {"ダンジョンに入る", "カード編集", "装備", "神メダル", "ＳＨＯＰ", "カード合成", "祭壇",
        "★混沌スロット★", "静養", "戦いの宝珠", "★星屑ｽﾛｯﾄ★", "★ｽﾀｰﾀﾞｽﾄｽﾛｯﾄ★",
        "★☆ｽﾀｰﾀﾞﾝｽｽﾛｯﾄ★", "セーブして終了"},
       "サブメニュー"},
      {"an offered lure hides the quests", smTown,
       [](Game& g) {
         // Level 20 and the first two clears bring up the lure. The two flags below keep the
         // enlightenment and the veteran rows out of the grid.
         g.my.level = 20;
         g.my.clearCount[1] = 1;
         g.my.clearCount[2] = 1;
         flag(g, kFlagLureStep, 0);
         flag(g, kFlagChapterCounter, 9);  // no enlightenment left to read
         flag(g, kFlagVeteran, 1);         // the veteran has told his story
       },
       {"ダンジョンに入る", "カード編集", "～闇への誘い～", "セーブして終了"}, "サブメニュー"},
      {"a stranger stands beside the enlightenment", smTown,
       [](Game& g) { g.my.level = 12; },
       {"ダンジョンに入る", "カード編集", "～悟り～", "[※]負傷した老兵", "セーブして終了"},
       "サブメニュー"},
      {"Rosetti's completion", smTown,
       [](Game& g) {
         flag(g, kFlagChapterCounter, 9);
         flag(g, kFlagVeteran, 1);
         flag(g, kFlagRosettiStep, 1);
         flag(g, kFlagRosettiProgress, 1);
       },
       {"ダンジョンに入る", "カード編集", "<ロゼッティクエ完了>", "セーブして終了"}, "サブメニュー"},
      {"save-and-quit question", smQuitConfirm, [](Game&) {}, {"はい", "いいえ"}, "いいえ"},
      {"options", smOptions, [](Game&) {},
       {"カードEffect", "SOUND、BGM", "公式サイト(ﾌﾞﾗｳｻﾞ)", "攻略Wiki(ﾌﾞﾗｳｻﾞ)", "戻る"}, "戻る"},
      {"sound options", smSoundOptions, [](Game&) {},
       {"SE音量を下げる", "SE音量を上げる", "BGM ON", "BGM OFF", "戻る"}, "戻る"},
      {"card effect options", smCardEffectOptions, [](Game&) {},
       {"カード絵有り", "カード絵無し", "精霊連携ナビEffevt有り", "精霊連携ナビEffevt無し", "戻る"},
       "戻る"},
      {"submenu of a new game", smSubMenu, [](Game&) {},
       {"称号", "カード図鑑", "修得済みアクション", "RANKING", "OPTION", "メインメニューへ"},
       "メインメニューへ"},
      {"submenu with colosseum and book", smSubMenu,
       [](Game& g) {
         flag(g, kFlagVeteran, 1);
         flag(g, kFlagOldWoman, 1);
       },
       {"称号", "<コロシアム>", "カード図鑑", "修得済みアクション", "書「星屑のヨルム」", "RANKING",
        "OPTION", "メインメニューへ"},
       "メインメニューへ"},
      {"edit choice", smEditChoice, [](Game&) {},
       {"<ダンジョンカード編集>", "<バトルカード編集>", "(素材カード)"}, "戻る"},
      {"equipment", smEquipment, [](Game&) {},
       {"戻る", "全表示", "兜", "首", "肩当て", "手首", "指", "ベルト", "膝当て"}, "戻る"},
      // The sealed dungeon shows as "????" from the start, before the way to it is open.
      {"dungeon list of a new player", smDungeonList, [](Game&) {}, {"破壊構成トンネル", "????", "戻る"},
       "戻る"},
      {"dungeon list after the first clear", smDungeonList, [](Game& g) { g.my.clearCount[1] = 1; },
       {"破壊構成トンネル", "崩壊せし丘", "????", "戻る"}, "戻る"},
      {"book chapters", smChapters,
       [](Game& g) {
         flag(g, kFlagOldWoman, 1);
         g.my.clearCount[3] = 1;
       },
       {"1節", "????", "????", "????", "????", "????", "????", "????", "????", "????", "????", "????"},
       "戻る"},
      {"hand in a dungeon", smHand,
       [](Game& g) {
         // Two hand slots hold the same card. Its upgrade of 2 shows as two stars on each.
         g.books.dHand.slots[0].card = kCardFoot;
         g.books.dHand.slots[3].card = kCardFoot;
         // In the dungeon hand, MENU takes the right click.
         g.my.upgrade[kCardFoot] = 2;
       },
       {"足☆☆", "足☆☆"}, "MENU"},
      {"colosseum with the register unpaid", smColosseum,
       [](Game& g) { flag(g, kFlagColosseum, 1); },
       {"挑戦(Lv1リーグ)", "次元SHOP", "＊戦士を登録する", "CHAT", "次元RANKING", "戻る"}, "戻る"},
  };
  return cases;
}

// A fresh TestGame per case keeps one case's flags and counts from leaking into the next.
TEST(MenuBuild, EachScreenOffersItsRows) {
  for (const ScreenCase& c : screenCases()) {
    SCOPED_TRACE(c.name);
    test::TestGame t;
    Game& g = t.g();
    c.state(g);
    const Shown s = shownOn(g, c.screen);
    EXPECT_EQ(s.grid, c.grid);
    EXPECT_EQ(s.rightClick, c.rightClick);
  }
}

TEST(MenuBuild, PricedFacilitiesCarryTheirPrice) {
  test::TestGame t;
  Game& g = t.g();
  flag(g, kFlagEquipment, 1);
  flag(g, kFlagSynthesis, 1);
  flag(g, kFlagAltar, 1);
  flag(g, kFlagMedals, 1);
  switchScreen(g, smTown);
  struct Want {
    int32_t row, price;
  };
  // At flag 1 each facility row carries its price in param and in the sub text, and is styled as
  // priced.
  for (Want w : {Want{kRowTownEquipment, 300}, Want{kRowTownSynthesis, 300}, Want{kRowTownAltar, 500},
                 Want{kRowTownMedals, 30}}) {
    const tmenu& e = g.menu.menuTable[size_t(w.row)];
    SCOPED_TRACE(e.caption);
    EXPECT_EQ(e.param, w.price);
    EXPECT_EQ(e.subText, "開放費用＞" + std::to_string(w.price) + "円");
    EXPECT_EQ(e.style, kStylePriced);
  }
  // At flag 2 the synthesis row is open, and a rebuild drops its price line.
  flag(g, kFlagSynthesis, 2);
  buildMenu(g);
  EXPECT_EQ(g.menu.menuTable[kRowTownSynthesis].subText, "");
}

TEST(MenuBuild, NewMarkersOnlyOnTheirOwnScreen) {
  test::TestGame t;
  Game& g = t.g();
  g.my.owned[kCardFoot] = 1;
  g.my.seen[kCardFoot] = 1;
  switchScreen(g, smSubMenu);
  // The new-card badge is set only while the town screen is built, not on the sub menu.
  EXPECT_EQ(g.menu.menuTable[kRowTownCardEdit].badge, "");
  switchScreen(g, smTown);
  EXPECT_EQ(g.menu.menuTable[kRowTownCardEdit].badge, "＊Newカード有り");
}

TEST(MenuBuild, RestRowSaysWhatItCosts) {
  test::TestGame t;
  Game& g = t.g();
  g.my.owned[kCardImmortalWater] = 3;
  g.my.injury = 1;
  switchScreen(g, smTown);
  // rest refers into menuTable, so the later check sees the rebuild made by buildMenu.
  const tmenu& rest = g.menu.menuTable[kRowTownRest];
  EXPECT_EQ(rest.caption, "静養");
  EXPECT_EQ(rest.subText, "負傷を 12回復");
  EXPECT_EQ(rest.badge, "不死の水(3/4)-1");
  g.my.injury = 0;
  buildMenu(g);
  // With no injury left, the rebuild empties the rest row's caption.
  EXPECT_EQ(rest.caption, "");
}

TEST(MenuBuild, RebuildKeepsPlacement) {
  test::TestGame t;
  Game& g = t.g();
  switchScreen(g, smOptions);
  // A copy, so the positions from the first layout survive the rebuild.
  const tmenu before = g.menu.menuTable[61];
  buildMenu(g);
  const tmenu& after = g.menu.menuTable[61];
  EXPECT_EQ(after.placed, 1);
  EXPECT_EQ(after.x, before.x);
  EXPECT_EQ(after.y, before.y);
  // Rebuilding without switching screens keeps the row's place and does not restart its slide.
  EXPECT_EQ(after.curX, before.curX);
}

// Every row that any screen can show has a caption the save file's code page can hold, a
// screen of the game, and a command the screen's family knows.
TEST(MenuBuild, EveryRowIsRepresentable) {
  test::TestGame t;
  Game& g = t.g();
  // Setting the first 100 progress flags to 1 opens as many rows as possible on every screen.
  for (int32_t i = 0; i < 100; ++i) g.my.progressFlags[size_t(i)] = 1;
  // Every screen mode from smTown up to kScreenModeCount is switched to in turn.
  for (TScreenMode m = smTown; m < kScreenModeCount; ++m) {
    switchScreen(g, m);
    // Row 0 is skipped here and must itself stay empty, as the last check shows.
    for (int32_t r = 1; r < kMenuRows; ++r) {
      const tmenu& e = g.menu.menuTable[size_t(r)];
      if (e.caption.empty()) continue;
      SCOPED_TRACE(std::to_string(r) + " " + e.caption);
      EXPECT_TRUE(representableInCp932(e.caption));
      EXPECT_TRUE(representableInCp932(e.subText + e.tag + e.badge));
      EXPECT_TRUE(isScreenMode(e.screen));
      ASSERT_NE(familyOf(e.screen), nullptr);
      EXPECT_NE(familyOf(e.screen)->command, nullptr);
      EXPECT_NE(e.screen, smNone);
    }
  }
  EXPECT_TRUE(g.menu.menuTable[0].caption.empty());
}

}  // namespace
}  // namespace vq
