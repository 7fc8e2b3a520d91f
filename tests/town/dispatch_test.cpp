// What the town's commands do: buying facilities, the book check before the dungeons, the
// rest, the options, the title menu, saving and quitting, and what a click cannot do.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "catalog/catalog.h"
#include "catalog/id_ranges.h"
#include "character/books.h"
#include "support/support.h"
#include "menu/dispatch.h"
#include "menu/menu.h"
#include "menu/rows.h"
#include "character/progress_flags.h"
#include "character/stat_counters.h"
#include "town/town.h"
#include "town/web_pages.h"

namespace vq {
namespace {

// The rows of the screen slid into place, as they are a few frames after a switch.
void settle(Game& g) {
  // Row 0 is never stepped; twenty steps per row is what these tests rely on for every other row
  // to stand in its place before a click.
  for (int32_t r = 1; r < kMenuRows; ++r)
    for (int i = 0; i < 20; ++i) stepEntry(g, r);
}

// A click on a row as the player makes it: the rows settled, the pointer over the row.
void clickRow(test::TestGame& t, int32_t r) {
  Game& g = t.g();
  settle(g);
  // The pointer goes to the middle of the row's target box (x, y, width, height), which after
  // settle is where the row is taken to stand.
  const tmenu& e = g.menu.menuTable[size_t(r)];
  g.input.mouseX = e.x + e.width / 2;
  g.input.mouseY = e.y + e.height / 2;
  g.input.clickState = kClickLeft;
  entryListClick(g);
  // The 1000 ms pause keeps two clickRow calls apart. DoubleClickRestsOnce shows that a second
  // click 120 ms after the first is not acted on.
  t.platform.advance(1000);
}

struct Fixture : ::testing::Test {
  test::TestGame t;
  Game& g = t.g();
  void SetUp() override {
    // A non-empty name lets the title's start command go straight to the town.
    // StartWithoutANameAsksForOne clears it to take the other path.
    g.shell.titleState = 0;
    g.my.name = "TESTER";
  }
};

using TownCommands = Fixture;

TEST_F(TownCommands, UnlockPurchaseAskedAndPaid) {
  // Flag value 1 is the state in which the facility is offered for a price; the purchase moves it
  // to 2, as the expectations below check.
  g.my.progressFlags[kFlagEquipment] = 1;
  g.my.yen = 1000;
  switchScreen(g, smTown);
  // The queued Yes answers the price question that the click raises.
  t.platform.queueAnswer(MessageBoxAnswer::Yes);
  clickRow(t, kRowTownEquipment);
  ASSERT_FALSE(t.platform.messageBoxes().empty());
  EXPECT_EQ(t.platform.messageBoxes().back(), "300円を支払い、開放しますか？");
  // 1000 − 300 = 700 is left after paying the price the question names.
  EXPECT_EQ(g.my.yen, 700);
  EXPECT_EQ(g.my.progressFlags[kFlagEquipment], 2);
  EXPECT_EQ(g.shell.screenMode, smTown);
  EXPECT_TRUE(logContains(g, "＜装備＞が開放されました！"));
  EXPECT_TRUE(t.played("kaihou.wav"));
  EXPECT_EQ(g.menu.menuTable[kRowTownEquipment].subText, "") << "bought: no price any more";
}

TEST_F(TownCommands, UnlockRefusedOrUnaffordableChangesNothing) {
  // Each pass builds its own TestGame, so no state carries from one case to the other. These games
  // do not run the fixture's SetUp.
  for (bool answerYes : {false, true}) {
    SCOPED_TRACE(answerYes ? "too poor" : "answered no");
    test::TestGame t2;
    Game& g2 = t2.g();
    g2.my.progressFlags[kFlagAltar] = 1;
    // With Yes, a purse of 499 is too small. With No, a purse of 5000 shows that the refusal alone
    // changes nothing.
    g2.my.yen = answerYes ? 499 : 5000;
    switchScreen(g2, smTown);
    t2.platform.queueAnswer(answerYes ? MessageBoxAnswer::Yes : MessageBoxAnswer::No);
    clickRow(t2, kRowTownAltar);
    EXPECT_EQ(g2.my.yen, answerYes ? 499 : 5000);
    EXPECT_EQ(g2.my.progressFlags[kFlagAltar], 1);
    EXPECT_EQ(g2.shell.screenMode, smTown);
    // Only the too-poor case logs the shortage line; a plain No logs nothing of the kind.
    EXPECT_EQ(logContains(g2, "....お金が足りません"), answerYes);
  }
}

TEST_F(TownCommands, BattleBookIsCheckedFirst) {
  // Both counts are over book_capacity. The log holds the battle book's warning and no D.ブック line,
  // so that check stops the command before the D book is looked at; no.wav marks the refusal.
  const int32_t limit = book_capacity(g);
  g.my.book_count[kCardFoot] = limit + 1;
  g.my.book_count[kCardFinger] = limit + 1;
  switchScreen(g, smTown);
  clickRow(t, kRowTownFirst);
  EXPECT_EQ(g.shell.screenMode, smTown);
  EXPECT_TRUE(logContains(g, "　※バトルブックが上限を超えています。"));
  EXPECT_TRUE(logContains(g, "　　カード編集よりバトルカードを減らして下さい"));
  EXPECT_FALSE(logContains(g, "D.ブック"));
  EXPECT_TRUE(t.played("no.wav"));
}

TEST_F(TownCommands, ShortDBookFilledOnYes) {
  const int32_t limit = book_capacity(g);
  // The foot count is the one the D.ブック question reports. At limit − 1 it is one short, and the
  // Yes tops it up to limit, a shortfall of 1. The finger count at limit passes.
  g.my.book_count[kCardFoot] = limit - 1;
  g.my.book_count[kCardFinger] = limit;
  switchScreen(g, smTown);
  t.platform.queueAnswer(MessageBoxAnswer::Yes);
  clickRow(t, kRowTownFirst);
  // Exactly one question is asked: a battle book at its limit raises none.
  ASSERT_EQ(t.platform.messageBoxes().size(), 1u);
  EXPECT_EQ(t.platform.messageBoxes()[0],
            "【!】Ｄ.ブックは" + std::to_string(limit) + "枚以上なければなりません\r\r現在Ｄ.ブック " +
                std::to_string(limit - 1) + "枚\r\rひとまず、空いたブックに初期カードを入れて、完了としますか？");
  EXPECT_EQ(g.my.book_count[kCardFoot], limit);
  EXPECT_TRUE(logContains(g, "※Ｄ.ブックが不足していたため、不足分 1枚"));
  EXPECT_EQ(g.shell.screenMode, smDungeonList);
  EXPECT_TRUE(logContains(g, "ダンジョンを選択して下さい"));
}

TEST_F(TownCommands, ShortBookRefusedStaysInTown) {
  switchScreen(g, smTown);
  t.platform.queueAnswer(MessageBoxAnswer::No);
  // With no counts set the D book holds 0, so the shortage question comes. No leaves the player in
  // town with nothing added.
  clickRow(t, kRowTownFirst);
  EXPECT_EQ(g.shell.screenMode, smTown);
  EXPECT_EQ(g.my.book_count[kCardFoot], 0);
}

TEST_F(TownCommands, RestUsesOneWaterAndStopsAtZero) {
  g.my.owned[kCardImmortalWater] = 2;
  g.my.injury = 5;
  switchScreen(g, smTown);
  // With two waters and injury 5, one water is used. The log line still names 12 while injury
  // stops at 0 rather than going negative.
  clickRow(t, kRowTownRest);
  EXPECT_EQ(g.my.injury, 0);
  EXPECT_EQ(g.my.owned[kCardImmortalWater], 1);
  EXPECT_EQ(g.my.statCounters[kCounterRests], 1);
  EXPECT_TRUE(logContains(g, "　負傷が 12回復した!"));
  EXPECT_TRUE(t.played("sleep.wav"));
}

TEST_F(TownCommands, DoubleClickRestsOnce) {
  g.my.owned[kCardImmortalWater] = 3;
  g.my.injury = 50;
  switchScreen(g, smTown);
  // Two clicks are made only 120 ms apart, without clickRow's longer pause. One rest is expected:
  // injury 50 − 12 = 38, and one water used out of three.
  for (int i = 0; i < 2; ++i) {
    settle(g);
    const tmenu& e = g.menu.menuTable[kRowTownRest];
    // The pointer goes just inside the row's top-left corner rather than at its centre.
    g.input.mouseX = e.x + 10;
    g.input.mouseY = e.y + 10;
    g.input.clickState = kClickLeft;
    entryListClick(g);
    t.platform.advance(120);
  }
  EXPECT_EQ(g.my.owned[kCardImmortalWater], 2);
  EXPECT_EQ(g.my.injury, 38);
}

TEST_F(TownCommands, SaveAndQuit) {
  switchScreen(g, smTown);
  // No returns to the town without quitting. Yes sets quitRequested and leaves the save file under
  // dataDir.
  clickRow(t, kRowTownQuit);
  EXPECT_EQ(g.shell.screenMode, smQuitConfirm);
  clickRow(t, kRowQuitNo);
  EXPECT_EQ(g.shell.screenMode, smTown);
  EXPECT_FALSE(g.shell.quitRequested);
  clickRow(t, kRowTownQuit);
  clickRow(t, kRowQuitYes);
  EXPECT_TRUE(g.shell.quitRequested);
  EXPECT_TRUE(std::filesystem::exists(t.dataDir + "/dat2/my.dat"));
}

using OptionCommands = Fixture;

TEST_F(OptionCommands, VolumeStaysInRange) {
  switchScreen(g, smSoundOptions);
  // The test expects -4000 after fourteen presses of row 100 and 0 after fourteen of row 101: the
  // two ends of the volume range.
  for (int i = 0; i < 14; ++i) dispatchCommand(g, 100);
  EXPECT_EQ(g.my.se_volume, -4000);
  EXPECT_TRUE(logContains(g, "音量＝-4000"));
  for (int i = 0; i < 14; ++i) dispatchCommand(g, 101);
  EXPECT_EQ(g.my.se_volume, 0);
}

TEST_F(OptionCommands, MusicOffStopsAndOnPlaysAgain) {
  switchScreen(g, smSoundOptions);
  // Music is started first, so there is a track for OFF to stop and for ON to start again.
  playMusic(g, "町-3.mp3");
  ASSERT_TRUE(t.platform.musicPlaying());
  dispatchCommand(g, 103);
  EXPECT_FALSE(t.platform.musicPlaying());
  EXPECT_EQ(g.my.bgm_off, 1);
  EXPECT_TRUE(logContains(g, "BGM = OFF"));
  dispatchCommand(g, 102);
  EXPECT_TRUE(t.platform.musicPlaying());
  // ON plays the same track again, which is checked by the end of the last path played.
  EXPECT_TRUE(t.platform.musicPlayed().back().ends_with("町-3.mp3"));
  EXPECT_EQ(g.my.bgm_off, 0);
  EXPECT_TRUE(logContains(g, "BGM = ON"));
}

TEST_F(OptionCommands, DisplaySwitchesSayWhatTheyDid) {
  switchScreen(g, smCardEffectOptions);
  struct Case {
    int32_t row;
    const char* log;
  };
  // The order turns card art on, then off, then the effect off, then on. The last state is art off
  // (card_art 0) and the effect on (spirit_fx_off 0), as checked after the loop.
  for (Case c : {Case{105, "カード絵　有り"}, Case{106, "カード絵　無し"},
                 Case{108, "精霊連携ナビEffect　無し"}, Case{107, "精霊連携ナビEffect　有り"}}) {
    dispatchCommand(g, c.row);
    EXPECT_TRUE(logContains(g, c.log)) << c.log;
  }
  EXPECT_EQ(g.my.card_art, 0);
  EXPECT_EQ(g.my.spirit_fx_off, 0);
}

TEST_F(OptionCommands, WebPagesOpenOnlyOnYes) {
  switchScreen(g, smOptions);
  // No to the browser question opens nothing. Each Yes opens one page, in the order of the
  // commands.
  t.platform.queueAnswer(MessageBoxAnswer::No);
  dispatchCommand(g, 62);
  EXPECT_TRUE(t.platform.urlsOpened().empty());
  t.platform.queueAnswer(MessageBoxAnswer::Yes);
  dispatchCommand(g, 62);
  t.platform.queueAnswer(MessageBoxAnswer::Yes);
  dispatchCommand(g, 63);
  ASSERT_EQ(t.platform.urlsOpened().size(), 2u);
  EXPECT_EQ(t.platform.urlsOpened()[0], kOfficialSiteUrl);
  EXPECT_EQ(t.platform.urlsOpened()[1], kStrategyWikiUrl);
  // The first box recorded is the question of the refused first command.
  EXPECT_EQ(t.platform.messageBoxes()[0],
            "設定されているブラウザで『公式サイト』を開きますか？\r(最新verはこちらからDLして下さい)");
}

using TitleCommands = Fixture;

TEST_F(TitleCommands, StartWithANameOpensTheTown) {
  switchScreen(g, smTitleMenu);
  // Starting with a name goes straight to the town and sets hunger to 100 on the way.
  dispatchCommand(g, kRowTitleStart);
  EXPECT_EQ(g.shell.screenMode, smTown);
  EXPECT_TRUE(logContains(g, "旅の再開です...."));
  EXPECT_EQ(g.my.hunger, 100);
}

TEST_F(TitleCommands, StartWithoutANameAsksForOne) {
  g.my.name.clear();
  switchScreen(g, smTitleMenu);
  // An empty name keeps the title menu and shows name entry instead of opening the town.
  dispatchCommand(g, kRowTitleStart);
  EXPECT_EQ(g.shell.screenMode, smTitleMenu);
  EXPECT_TRUE(nameEntryVisible(g));
  EXPECT_TRUE(logContains(g, "この波動空間に突入するあなたの誇りある名前を入力せよ"));
}

TEST_F(TitleCommands, OpeningQueuesTheStory) {
  switchScreen(g, smTitleMenu);
  dispatchCommand(g, kRowTitleOpening);
  // The opening leaves no screen mode while the story is queued, and the opening music plays.
  EXPECT_EQ(g.shell.screenMode, smNone);
  EXPECT_TRUE(storyPending(g));
  EXPECT_TRUE(t.platform.musicPlayed().back().ends_with("始まりの調べ-3.mp3"));
}

using SubmenuCommands = Fixture;

TEST(TitleRate, Truncates) {
  // 3 × 100 / 7 = 42.86, truncated to 42. 0 of 0 gives 0.
  EXPECT_EQ(titleRatePercent(3, 7), 42);
  EXPECT_EQ(titleRatePercent(7, 7), 100);
  EXPECT_EQ(titleRatePercent(0, 0), 0) << "no titles: no division by zero";
}

// A catalog of 25 titles, 3 owned: the rate line rounds down, and the list opens at the page
// of the first owned title not yet looked at (the 25th listed is on page 1).
TEST(TitleRate, LineAndFirstUnseenPage) {
  test::TestGame t;
  Game& g = t.g();
  // Titles come from their own builder; the fixture writes them into the catalog directly.
  build_catalog(g);
  // Title cards already in the range are blanked, so only the 25 test titles below are counted.
  for (int32_t id = kFirstTitleCard; id <= kLastTitleCard; ++id)
    if (g.catalog.cards[size_t(id)].kind == kKindTitle) g.catalog.cards[size_t(id)] = titem{};
  for (int32_t k = 0; k < 25; ++k) {
    titem& c = g.catalog.cards[size_t(kFirstTitleCard + k)];
    c.name = "試しの称号" + std::to_string(k);
    c.kind = kKindTitle;
  }
  // Titles 0, 1 and 24 are owned. Seen 2 on the first two and 1 on the 24th makes the 24th the
  // only owned title not yet looked at.
  for (int32_t k : {0, 1, 24}) g.my.owned[size_t(kFirstTitleCard + k)] = 1;
  g.my.seen[size_t(kFirstTitleCard)] = g.my.seen[size_t(kFirstTitleCard + 1)] = 2;
  g.my.seen[size_t(kFirstTitleCard + 24)] = 1;

  const TitleRate r = titleRate(g);
  EXPECT_EQ(r.owned, 3);
  EXPECT_EQ(r.total, 25);
  EXPECT_EQ(r.firstUnseenPage, 1);
  // 3 × 100 / 25 = 12 exactly.
  EXPECT_EQ(titleRateLine(r), "　称号取得率 3/25種 12％");

  g.my.seen[size_t(kFirstTitleCard + 24)] = 2;
  EXPECT_EQ(titleRate(g).firstUnseenPage, -1) << "every owned title looked at";
}

TEST_F(SubmenuCommands, EveryTownScreenHasAWayBack) {
  // The screens reachable from the town with what is built so far, and the right click that
  // leads back from each of them.
  struct Path {
    TScreenMode screen, back;
  };
  for (Path p : {Path{smSubMenu, smTown}, Path{smOptions, smSubMenu}, Path{smSoundOptions, smOptions},
                 Path{smCardEffectOptions, smOptions}, Path{smEditChoice, smTown},
                 Path{smDungeonList, smTown}, Path{smCatalogue, smSubMenu}, Path{smRanking, smSubMenu},
                 Path{smTitles, smSubMenu}, Path{smLearnedActions, smSubMenu}, Path{smShop, smTown},
                 Path{smEquipment, smTown}, Path{smChapters, smSubMenu}, Path{smQuitConfirm, smTown}}) {
    SCOPED_TRACE(p.screen);
    switchScreen(g, p.screen);
    // rightClickRow gives 1 for a screen with no back row (see
    // RightClickWithoutARightClickRowDoesNothing), so each of these screens must give more than 1.
    ASSERT_GT(rightClickRow(g), 1);
    dispatchCommand(g, rightClickRow(g));
    EXPECT_EQ(g.shell.screenMode, p.back);
  }
}

using BadInput = Fixture;

TEST_F(BadInput, RowsOutsideTheTableDoNothing) {
  switchScreen(g, smTown);
  // Negative rows, rows 0 and 1, and rows at or past kMenuRows are all ignored, and the town
  // stays.
  for (int32_t r : {-5, 0, 1, kMenuRows, kMenuRows + 100}) dispatchCommand(g, r);
  EXPECT_EQ(g.shell.screenMode, smTown);
}

TEST_F(BadInput, ClicksBetweenOrOnDisabledRowsDoNothing) {
  switchScreen(g, smTown);
  // The test takes this point to lie between rows: the click finds nothing and returns false.
  g.input.mouseX = 500;
  g.input.mouseY = 100;
  g.input.clickState = kClickLeft;
  EXPECT_FALSE(entryListClick(g));
  // Disabled by a rebuild, before any frame has recomputed `enabled`.
  g.menu.menuTable[kRowTownCardEdit].disabled = 1;
  g.menu.menuTable[kRowTownCardEdit].enabled = 1;
  const tmenu& e = g.menu.menuTable[kRowTownCardEdit];
  g.input.mouseX = e.curX + 10;
  g.input.mouseY = e.curY + 10;
  g.input.clickState = kClickLeft;
  EXPECT_TRUE(entryListClick(g)) << "the click is swallowed";
  EXPECT_EQ(g.shell.screenMode, smTown);
  // A settled click on the same disabled row does not act either.
  clickRow(t, kRowTownCardEdit);
  EXPECT_EQ(g.shell.screenMode, smTown);
}

TEST_F(BadInput, NotBuiltCommandSaysSoAndChangesNothing) {
  // The card editors are built now; the answer itself is what every unbuilt command gives.
  switchScreen(g, smEditChoice);
  // This snapshot proves that the not-built answer touches no book counts.
  const CardCounts before = g.my.book_count;
  EXPECT_EQ(commandNotBuiltYet(g), AfterCommand::Keep);
  EXPECT_EQ(g.shell.screenMode, smEditChoice);
  EXPECT_TRUE(logContains(g, "この機能はまだ準備中です"));
  EXPECT_EQ(g.my.book_count, before);
}

TEST_F(BadInput, RightClickWithoutARightClickRowDoesNothing) {
  switchScreen(g, smTitleMenu);
  // With no back row, a right click neither acts nor gives the not-built answer.
  ASSERT_EQ(rightClickRow(g), 1) << "row 1 is never filled";
  g.input.clickState = kClickRight;
  entryListRightClick(g);
  EXPECT_EQ(g.shell.screenMode, smTitleMenu);
  EXPECT_FALSE(logContains(g, "この機能はまだ準備中です"));
}

TEST_F(BadInput, NothingWhileTheServerIsBusy) {
  switchScreen(g, smTown);
  // While busy is set, dispatchCommand acts on no row, even a valid town row.
  g.online.busy = 1;
  dispatchCommand(g, kRowTownSubmenu);
  EXPECT_EQ(g.shell.screenMode, smTown);
}

}  // namespace
}  // namespace vq
