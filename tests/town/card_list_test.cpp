// The card lists and the book editors: which cards a list holds and where, the filters, the
// moves of copies between the collection and a book, the checks when editing ends, and the
// altar's kept preview.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "catalog/catalog.h"
#include "character/books.h"
#include "character/progress_flags.h"
#include "game.h"
#include "menu/dispatch.h"
#include "menu/menu.h"
#include "menu/rows.h"
#include "shell/input.h"
#include "shell/log.h"
#include "support/support.h"
#include "town/card_list.h"

namespace vq {
namespace {

// Shared by the CardListModel, BookEditor and FinishingEdit suites: each test starts from the
// built catalog with the title state cleared and a player name set, so card ids and names come
// from the real catalog.
struct Fixture : ::testing::Test {
  test::TestGame t;
  Game& g = t.g();
  void SetUp() override {
    g.shell.titleState = 0;
    g.my.name = "TESTER";
    build_catalog(g);
  }
  // The first n plain D-cards after 足: named, no learned action, not the colosseum's.
  std::vector<int32_t> plainDCards(size_t n) {
    // Scans ids above kCardFoot in id order and stops at n, so it returns fewer than n when the
    // catalog has fewer such cards.
    std::vector<int32_t> ids;
    for (int32_t id = kCardFoot + 1; id < kCardCount && ids.size() < n; ++id) {
      const titem& c = card(g, id);
      if (c.kind == kKindDCard && !c.name.empty() && c.is_action == 0 &&
          c.desc.find("ｺﾛｼｱﾑ専用") == std::string::npos)
        ids.push_back(id);
    }
    return ids;
  }
  // seen is set to 2 so the card counts as already seen: in FiltersAndSkipRules only seen 1 or a
  // gain_mark of 2 puts a card under the recent filter.
  void own(int32_t id, int32_t owned, int32_t inBook = 0) {
    g.my.owned[size_t(id)] = owned;
    g.my.book_count[size_t(id)] = inBook;
    g.my.seen[size_t(id)] = 2;
  }
  // Reads the listed flag over the whole catalog, so the result is in id order, not list order,
  // and holds only the rows of the current page.
  std::vector<int32_t> listedIds() {
    std::vector<int32_t> ids;
    for (int32_t id = 0; id < kCardCount; ++id)
      if (g.catalog.cards[size_t(id)].listed == 1) ids.push_back(id);
    return ids;
  }
  // Opens the editor of a book as the choice screen does.
  void openEditor(int32_t book) {
    // The editor is reached through the choice screen's own row, so book 1 maps to
    // kRowEditChoiceFirst and later books to the rows after it.
    switchScreen(g, smEditChoice);
    dispatchCommand(g, kRowEditChoiceFirst + book - 1);
  }
};

using CardListModel = Fixture;

// A page holds 23 rows, 19 pixels apart. With 24 cards, page 0 shows 23, and the last of them sits
// at list_ty 20 + 19 * 22. The 24th card falls on page 1 at y 20. prevPage and nextPage are 0/1
// flags for whether each arrow applies.
TEST_F(CardListModel, TwentyFourCardsMakeTwoPages) {
  // 足 is always owned; 23 more D-cards make 24.
  for (int32_t id : plainDCards(23)) own(id, 1);
  g.list.filter = kFilterAll;
  g.list.page = 0;
  buildCardList(g, kListDBook);
  EXPECT_EQ(g.list.count, 24);
  EXPECT_EQ(listedIds().size(), 23u);
  EXPECT_EQ(g.list.prevPage, 0);
  EXPECT_EQ(g.list.nextPage, 1);
  const titem& first = card(g, kCardFoot);
  // The card's click box starts 10 pixels right of its text, 450 against 440; clickOn below aims
  // inside the box.
  EXPECT_EQ(first.list_x, 450);
  EXPECT_EQ(first.list_tx, 440);
  EXPECT_EQ(first.list_y, 20);
  EXPECT_EQ(first.list_ty, 20);
  EXPECT_EQ(card(g, listedIds().back()).list_ty, 20 + 19 * 22);

  g.list.page = 1;
  buildCardList(g, kListDBook);
  ASSERT_EQ(listedIds().size(), 1u);
  EXPECT_EQ(card(g, listedIds().front()).list_y, 20);
  EXPECT_EQ(g.list.prevPage, 1);
  EXPECT_EQ(g.list.nextPage, 0);
  EXPECT_TRUE(t.played("1.wav"));

  // A kept page past the end of a shorter list falls back to its last page.
  for (int32_t id : plainDCards(23)) own(id, 0);
  buildCardList(g, kListDBook);
  EXPECT_EQ(g.list.page, 0);
  EXPECT_EQ(listedIds(), std::vector<int32_t>{kCardFoot});
}

TEST_F(CardListModel, PassesRunInOrderAndCountEachCardOnce) {
  const std::vector<int32_t> ids = plainDCards(3);
  for (int32_t id : ids) own(id, 1);
  // The elements of all four cards are cleared first, so only the two set below take part in the
  // element passes.
  for (int32_t id : ids) g.catalog.cards[size_t(id)].element = kElementNone;
  g.catalog.cards[size_t(kCardFoot)].element = kElementNone;
  g.catalog.cards[size_t(ids[0])].element = kElementWater;
  g.catalog.cards[size_t(ids[2])].element = kElementJewel;
  g.list.filter = kFilterByElement;
  buildCardList(g, kListDBook);
  // Jewel (1) before water (3), then the unelemented in id order.
  EXPECT_EQ(card(g, ids[2]).list_ty, 20);
  EXPECT_EQ(card(g, ids[0]).list_ty, 39);
  EXPECT_EQ(card(g, kCardFoot).list_ty, 58);
  EXPECT_EQ(card(g, ids[1]).list_ty, 77);
  EXPECT_EQ(g.list.count, 4);

  // A card with two of the six statistics stands in the list once.
  for (int32_t id : {kCardFoot, ids[0], ids[1], ids[2]}) {
    titem& c = g.catalog.cards[size_t(id)];
    c.str_bonus = c.vit_bonus = c.int_bonus = c.mnd_bonus = c.dex_bonus = c.agi_bonus = 0;
  }
  // ids[1] matches both the strength pass and the agility pass but is counted once. The count is
  // 2, not 3, and the card takes the first row.
  g.catalog.cards[size_t(ids[1])].str_bonus = 2;
  g.catalog.cards[size_t(ids[1])].agi_bonus = 2;
  g.catalog.cards[size_t(ids[2])].vit_bonus = 1;
  g.list.filter = kFilterSixStats;
  buildCardList(g, kListDBook);
  EXPECT_EQ(g.list.count, 2);
  EXPECT_EQ(card(g, ids[1]).list_ty, 20) << "the strength pass comes first";
  EXPECT_EQ(card(g, ids[2]).list_ty, 39);
}

TEST_F(CardListModel, FiltersAndSkipRules) {
  const int32_t id = plainDCards(1).front();
  struct Case {
    const char* name;
    int32_t filter;
    std::function<void(Game&, titem&)> setup;
    bool listed;
  };
  // Each case names a filter, a setup and whether the one test card should be listed. Filter 9 has
  // no pass of its own and behaves as "all". A learned action, no owned copy, or the colosseum
  // mark outside the colosseum drop the card whatever the filter. Magic is action 299 in and 300
  // out; melee needs is_ranged clear.
  const std::vector<Case> cases = {
      {"all", kFilterAll, [](Game&, titem&) {}, true},
      {"no statistic", kFilterSixStats, [](Game&, titem&) {}, false},
      {"agility", kFilterSixStats, [](Game&, titem& c) { c.agi_bonus = 1; }, true},
      {"melee", kFilterMelee, [](Game&, titem& c) { c.action = 150; }, true},
      {"ranged is no melee", kFilterMelee, [](Game&, titem& c) { c.action = 150; c.is_ranged = 1; }, false},
      {"ranged", kFilterRanged, [](Game&, titem& c) { c.action = 150; c.is_ranged = 1; }, true},
      {"a gun among the ranged", kFilterRanged, [](Game&, titem& c) { c.is_gun = 1; }, true},
      {"magic", kFilterMagic, [](Game&, titem& c) { c.action = 299; }, true},
      {"no magic", kFilterMagic, [](Game&, titem& c) { c.action = 300; }, false},
      {"healing by text", kFilterHealing, [](Game&, titem& c) { c.desc = "HP+10"; }, true},
      {"healing by action", kFilterHealing, [](Game&, titem& c) { c.action = 13; }, true},
      {"no healing", kFilterHealing, [](Game&, titem&) {}, false},
      {"moving", kFilterMoving, [](Game&, titem& c) { c.desc = "3Km進む"; }, true},
      {"escape", kFilterMoving, [](Game&, titem& c) { c.desc = "脱出する"; }, true},
      {"searching by name", kFilterSearching, [](Game&, titem& c) { c.name = "古い鍵"; }, true},
      {"searching by action", kFilterSearching, [](Game&, titem& c) { c.action = 44; }, true},
      {"no searching", kFilterSearching, [](Game&, titem&) {}, false},
      {"ability", kFilterAbility, [](Game&, titem& c) { c.is_ability = 1; }, true},
      {"new, never counted", kFilterRecent, [id](Game& g, titem&) { g.my.seen[size_t(id)] = 1; }, true},
      {"recently obtained", kFilterRecent, [id](Game& g, titem&) { g.my.gain_mark[size_t(id)] = 2; }, true},
      {"seen and not recent", kFilterRecent, [](Game&, titem&) {}, false},
      {"in the book", kFilterInBook, [id](Game& g, titem&) { g.my.book_count[size_t(id)] = 1; }, true},
      {"not in the book", kFilterInBook, [](Game&, titem&) {}, false},
      {"no ninth filter: all", 9, [](Game&, titem&) {}, true},
      {"learned action", kFilterAll, [](Game&, titem& c) { c.is_action = 1; }, false},
      {"not owned", kFilterAll, [id](Game& g, titem&) { g.my.owned[size_t(id)] = 0; }, false},
      {"colosseum card outside", kFilterAll, [](Game&, titem& c) { c.desc = "ｺﾛｼｱﾑ専用"; }, false},
      {"colosseum card inside", kFilterColosseumOnly,
       [](Game& g, titem& c) {
         c.desc = "ｺﾛｼｱﾑ専用";
         g.online.inColosseum = 1;
       },
       true},
  };
  // The unchanged card is kept so each case starts from it; without this reset a setup such as a
  // new name or desc would carry into later cases.
  const titem saved = card(g, id);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    titem& c = g.catalog.cards[size_t(id)];
    c = saved;
    // The real catalog card may carry flags, an element or bonuses that would match other filters,
    // so all of them are zeroed before each setup.
    c.action = c.is_ranged = c.is_gun = c.is_bow = c.element = c.is_ability = c.is_action = 0;
    c.str_bonus = c.vit_bonus = c.int_bonus = c.mnd_bonus = c.dex_bonus = c.agi_bonus = 0;
    c.desc = "ふつう";
    // own sets the card back to one owned copy and seen 2. gain_mark and inColosseum are cleared
    // too, so only the case's setup decides the recent and colosseum cases.
    own(id, 1);
    g.my.gain_mark[size_t(id)] = 0;
    g.online.inColosseum = 0;
    k.setup(g, c);
    g.list.filter = k.filter;
    buildCardList(g, kListDBook);
    EXPECT_EQ(c.listed == 1, k.listed);
  }
}

TEST_F(CardListModel, TotalsAndTheEmptyList) {
  const std::vector<int32_t> ids = plainDCards(2);
  // The book totals add book_count over the list: 2 + 1 + 10 for 足 = 13. The owned total adds 4 +
  // 3 to whatever 足 starts with.
  own(ids[0], 4, 2);
  own(ids[1], 3, 1);
  g.my.book_count[kCardFoot] = 10;
  g.list.filter = kFilterAll;
  buildCardList(g, kListDBook);
  EXPECT_EQ(g.list.bookCopies, 13);
  EXPECT_EQ(g.list.ownedCopies, g.my.owned[kCardFoot] + 7);

  // A hovered row is set on the choice screen first; with it, the empty materials list gives count
  // 0 and a log line naming the materials list.
  switchScreen(g, smEditChoice);
  g.menu.hoveredRow = kRowEditChoiceFirst + 2;
  buildCardList(g, kListMaterials);
  EXPECT_EQ(g.list.count, 0);
  EXPECT_TRUE(logContains(g, "(素材カード)＞....このリストにはまだ何もない"));
}

using BookEditor = Fixture;

// 足 48 plus ids[0] 2 makes a book of 50. Opening the editor copies book_count into editSnapshot,
// and the log counts three owned D-card kinds.
TEST_F(BookEditor, OpeningSnapshotsAndFilterButtonsRebuild) {
  const std::vector<int32_t> ids = plainDCards(2);
  own(ids[0], 2, 2);
  own(ids[1], 1);
  g.my.book_count[kCardFoot] = 48;
  openEditor(kBookD);
  EXPECT_EQ(g.shell.screenMode, smBookEdit);
  EXPECT_EQ(g.list.kind, kListDBook);
  EXPECT_EQ(g.list.editSnapshot, g.my.book_count);
  EXPECT_TRUE(logContains(g, "（現在、3種類のD.カードを所持）"));

  // The filter buttons are checked once the sorted-view flag is set and the menu is rebuilt.
  // Choosing one resets the page to 0 from the 1 set here, and the in-book filter lists 足 and
  // ids[0].
  g.my.progressFlags[kFlagSortedView] = 1;
  buildMenu(g);
  g.list.page = 1;
  // The tenth button is "ﾌﾞｯｸ挿入済".
  const int32_t row = kRowBookFilterFirst + 9;
  ASSERT_EQ(g.menu.menuTable[size_t(row)].caption, "ﾌﾞｯｸ挿入済");
  dispatchCommand(g, row);
  EXPECT_EQ(g.list.filter, kFilterInBook);
  EXPECT_EQ(g.list.filterRow, row);
  EXPECT_EQ(g.list.page, 0);
  EXPECT_EQ(g.list.count, 2);
  EXPECT_TRUE(logContains(g, "＞ﾌﾞｯｸ挿入済"));
  EXPECT_TRUE(logContains(g, "　デッキ内50枚"));
}

// The manage row stays with an empty caption until kFlagBookManage is set and buildMenu runs
// again.
TEST_F(BookEditor, PresetRowShowsWithItsFlag) {
  openEditor(kBookD);
  EXPECT_EQ(g.menu.menuTable[kRowBookManage].caption, "");
  g.my.progressFlags[kFlagBookManage] = 1;
  buildMenu(g);
  EXPECT_EQ(g.menu.menuTable[kRowBookManage].caption, "＞ブック管理");
}

TEST_F(BookEditor, CardClicksSelectAddAndCancel) {
  const int32_t id = plainDCards(1).front();
  own(id, 2);
  openEditor(kBookD);
  const titem& c = card(g, id);
  ASSERT_EQ(c.listed, 1);
  // Clicks land 10 pixels right and 5 down from the card's list_x and list_y, inside the box
  // checked in the test above.
  auto clickOn = [&](int32_t cardId, int32_t button) {
    g.input.mouseX = card(g, cardId).list_x + 10;
    g.input.mouseY = card(g, cardId).list_y + 5;
    g.input.clickState = button;
    cardListClick(g);
  };
  // The first left click only selects: it switches to smCardInBook and clears clickState so
  // nothing else handles it. A left click on the selected card then adds one copy; 足 is set to 40
  // first so the book has room.
  clickOn(id, kClickLeft);
  EXPECT_EQ(g.shell.screenMode, smCardInBook);
  EXPECT_EQ(g.list.selectedCard, id);
  EXPECT_EQ(g.input.clickState, kClickNone) << "the list took the click";
  g.my.book_count[kCardFoot] = 40;
  buildMenu(g);
  clickOn(id, kClickLeft);
  EXPECT_EQ(g.my.book_count[size_t(id)], 1);
  EXPECT_TRUE(logContains(g, "このカードを1枚投入した"));
  clickOn(id, kClickRight);
  EXPECT_EQ(g.my.book_count[size_t(id)], 0);
  // A right click on a different card leaves the card screen and clears the selection.
  clickOn(kCardFoot, kClickRight);
  EXPECT_EQ(g.shell.screenMode, smBookEdit);
  EXPECT_EQ(g.list.selectedCard, 0);
}

TEST_F(BookEditor, CardMovesAndTheirRefusals) {
  const int32_t id = plainDCards(1).front();
  struct Case {
    const char* name;
    int32_t row, owned, inBook, rarity, footInBook;
    const char* line;
    int32_t after;
  };
  // Row offsets: +0 adds one, +1 removes one, +2 adds all, +3 removes all. Adding all stops at the
  // first of three limits: the 50-card book (48 leaves 2), the rarity as a copy cap (1 in, rarity
  // 3, so 2 more), and the copies owned. The after value is the count left in the book.
  const Case cases[] = {
      {"all: two places left", kRowCardInBookFirst + 2, 5, 0, 3, 48, "2枚投入した", 2},
      {"all: up to the rarity", kRowCardInBookFirst + 2, 5, 1, 3, 10, "2枚投入した", 3},
      {"all: at the rarity", kRowCardInBookFirst + 2, 5, 3, 3, 10, "このカードはこれ以上ブックには入れられません", 3},
      {"all: full book", kRowCardInBookFirst + 2, 5, 0, 3, 50, "ブックが一杯です。ブックは合計50枚までです。", 0},
      {"one: full book", kRowCardInBookFirst, 5, 0, 3, 50, "ブックが一杯です。ブックは合計50枚までです。", 0},
      {"one: at the rarity", kRowCardInBookFirst, 5, 3, 3, 10, "このカードはこれ以上ブックには入れられません", 3},
      {"one: none left", kRowCardInBookFirst, 1, 1, 3, 10, "カードがありません", 1},
      {"one", kRowCardInBookFirst, 2, 0, 3, 10, "このカードを1枚投入した", 1},
      {"remove one", kRowCardInBookFirst + 1, 2, 2, 3, 10, "このカードを1枚離脱した", 1},
      {"remove all", kRowCardInBookFirst + 3, 3, 3, 3, 10, "このカードを全て離脱した", 0},
  };
  openEditor(kBookD);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // The log is cleared per case so logContains sees only this case's line.
    clearLog(g);
    own(id, k.owned, k.inBook);
    g.my.book_count[kCardFoot] = k.footInBook;
    g.catalog.cards[size_t(id)].rarity = k.rarity;
    g.list.selectedCard = id;
    switchScreen(g, smCardInBook);
    // The rarity is written again after switchScreen, so the case's value is the one in place when
    // the row is dispatched.
    g.catalog.cards[size_t(id)].rarity = k.rarity;
    dispatchCommand(g, k.row);
    EXPECT_TRUE(logContains(g, k.line));
    EXPECT_EQ(g.my.book_count[size_t(id)], k.after);
  }
}

using FinishingEdit = Fixture;

// 47 is three short of 50. No leaves the editor, the edited book and every count as they were. Yes
// fills 足 up to 50 and clears editedBook and the list kind on the way back.
TEST_F(FinishingEdit, ShortBookAnsweredNoKeepsTheEditor) {
  openEditor(kBookD);
  g.my.book_count[kCardFoot] = 47;
  const CardCounts before = g.my.book_count;
  t.platform.queueAnswer(MessageBoxAnswer::No);
  dispatchCommand(g, kRowBookEditEnd);
  ASSERT_FALSE(t.platform.messageBoxes().empty());
  EXPECT_EQ(t.platform.messageBoxes().back(),
            "【!】ブックは50枚以上なければなりません\r\r現在 47枚\r\r"
            "ひとまず、空いたブックに初期カードを入れて、完了としますか？");
  EXPECT_EQ(g.shell.screenMode, smBookEdit);
  EXPECT_EQ(g.list.editedBook, kBookD);
  EXPECT_EQ(g.my.book_count, before);

  t.platform.queueAnswer(MessageBoxAnswer::Yes);
  dispatchCommand(g, kRowBookEditEnd);
  EXPECT_EQ(g.shell.screenMode, smEditChoice);
  EXPECT_EQ(g.my.book_count[kCardFoot], 50);
  EXPECT_EQ(g.list.editedBook, 0);
  EXPECT_EQ(g.list.kind, 0);
  EXPECT_TRUE(logContains(g, "空いたブックにひとまず【足】のカードを3枚入れておきました"));
}

TEST_F(FinishingEdit, ColosseumCardGivesWayToFingerAndExcessIsCut) {
  int32_t colo = 0, plain = 0;
  // The first named battle card above kCardFinger becomes colo and the second becomes plain; the
  // ternary picks the one still unset.
  for (int32_t id = kCardFinger + 1; id < kCardCount && (colo == 0 || plain == 0); ++id) {
    if (card(g, id).kind != kKindBattle || card(g, id).name.empty()) continue;
    (colo == 0 ? colo : plain) = id;
  }
  ASSERT_GT(plain, 0);
  openEditor(kBookBattle);
  // 42 + 3 + 5 = 50 at first. Colo's three copies go to 指 copy for copy (45), and plain is cut to
  // its rarity of 3, leaving 48. The one message box is the fill question, whose Yes adds the last
  // two.
  g.my.book_count[kCardFinger] = 42;
  own(colo, 3, 3);
  g.catalog.cards[size_t(colo)].desc = "ｺﾛｼｱﾑ専用の一枚";
  g.catalog.cards[size_t(colo)].rarity = 5;
  own(plain, 4, 5);
  g.catalog.cards[size_t(plain)].rarity = 3;
  g.catalog.cards[size_t(plain)].desc = "ふつう";
  // 50 at first; 48 once cut back, so the fill question comes after the checks.
  t.platform.queueAnswer(MessageBoxAnswer::Yes);
  dispatchCommand(g, kRowBookEditEnd);
  EXPECT_EQ(t.platform.messageBoxes().size(), 1u);
  EXPECT_EQ(g.my.book_count[size_t(colo)], 0);
  EXPECT_EQ(g.my.book_count[kCardFinger], 42 + 3 + 2) << "copy for copy, then the two to fill";
  EXPECT_EQ(g.my.book_count[size_t(plain)], 3);
  EXPECT_EQ(g.shell.screenMode, smEditChoice);
  EXPECT_TRUE(logContains(g, "コロシアム専用カードがブックに収納されていた"));
  EXPECT_TRUE(logContains(g, "【" + card(g, plain).name + "】のカードが最大ブック"));
}

TEST_F(FinishingEdit, OverTheLimitOrTooManyAbilityCardsRefuses) {
  openEditor(kBookD);
  // 51 is over the book limit at this level: the edit stays open, the limit line is logged and
  // no.wav plays.
  g.my.book_count[kCardFoot] = 51;
  dispatchCommand(g, kRowBookEditEnd);
  EXPECT_EQ(g.shell.screenMode, smBookEdit);
  EXPECT_TRUE(logContains(g, "　※ブック上限を超えています。"));
  EXPECT_TRUE(t.played("no.wav"));

  g.my.book_count[kCardFoot] = 50;
  // Rarity 99 keeps the copy cap out of the way, and level 20 lets 51 cards fit the book. The
  // refusal here comes only from the 50-card Ability limit, and no message box is shown in either
  // case.
  g.catalog.cards[size_t(kCardFoot)].is_ability = 1;
  g.catalog.cards[size_t(kCardFoot)].rarity = 99;
  g.my.level = 20;  // a bigger book: 51 Ability cards fit its limit
  g.my.book_count[kCardFoot] = 51;
  dispatchCommand(g, kRowBookEditEnd);
  EXPECT_EQ(g.shell.screenMode, smBookEdit);
  EXPECT_TRUE(logContains(g, "　※<Ability>が50枚を超えています。"));
  EXPECT_TRUE(t.platform.messageBoxes().empty());
}

TEST_F(CardListModel, AltarPreviewIsKeptUntilForgotten) {
  int32_t id = 0;
  // Takes the first battle card that has an upgrade_cap, so the altar preview has a level to show.
  for (int32_t k = 1; k < kCardCount && id == 0; ++k)
    if (card(g, k).kind == kKindBattle && card(g, k).upgrade_cap > 0) id = k;
  ASSERT_GT(id, 0);
  own(id, 1);
  g.shell.screenMode = smAltar;
  g.list.hoveredCard = id;
  const titem before = card(g, id);
  // Building the preview raises the card's level and rebuilds the catalog, then puts both back:
  // the upgrade reads 0 again and desc matches the saved card.
  refreshCardPreview(g);
  const int32_t builds = g.catalog.builds;
  ASSERT_NE(cardPreview(g, id), nullptr);
  EXPECT_EQ(g.my.upgrade[size_t(id)], 0) << "the level is restored";
  EXPECT_EQ(card(g, id).desc, before.desc) << "the catalog is built back";
  // While the preview is kept, later refreshes leave the builds counter alone. After
  // forgetCardPreview the next refresh builds again.
  refreshCardPreview(g);
  refreshCardPreview(g);
  EXPECT_EQ(g.catalog.builds, builds) << "kept, not built every frame";
  forgetCardPreview(g);
  EXPECT_EQ(cardPreview(g, id), nullptr);
  refreshCardPreview(g);
  EXPECT_GT(g.catalog.builds, builds);
}

}  // namespace
}  // namespace vq
