// Where rows are placed, how they slide in, and which one a point hits.
#include <gtest/gtest.h>

#include <string>

#include "support/support.h"
#include "menu/menu.h"
#include "menu/rows.h"
#include "character/progress_flags.h"

namespace vq {
namespace {

// Read-only access to one menu row by index.
const tmenu& row(const Game& g, int32_t r) { return g.menu.menuTable[size_t(r)]; }

// Opens every town facility: shop and medals at 1, and equipment, synthesis and altar at 2, which
// shows them without a price.
void everyTownFacility(Game& g) {
  for (int32_t f : {kFlagShop, kFlagMedals, kFlagMedalsBought}) g.my.progressFlags[size_t(f)] = 1;
  for (int32_t f : {kFlagEquipment, kFlagSynthesis, kFlagAltar}) g.my.progressFlags[size_t(f)] = 2;
}

TEST(MenuLayout, FewTownEntriesKeepTheirColumnsByOrder) {
  test::TestGame t;
  Game& g = t.g();
  switchScreen(g, smTown);
  // With few entries, rows are 100 high and laid out by order. The second entry sits at x 200 on
  // the line at y 400.
  EXPECT_EQ(row(g, kRowTownFirst).x, 0);
  EXPECT_EQ(row(g, kRowTownCardEdit).x, 200);
  EXPECT_EQ(row(g, kRowTownCardEdit).y, 400);
  EXPECT_EQ(row(g, kRowTownCardEdit).height, 100);
  EXPECT_EQ(row(g, kRowTownCardEdit).curX, 100) << "slides in from 100 pixels to the left";
  EXPECT_EQ(row(g, kRowTownSubmenu).placed, 1) << "the hint-only row is placed for its hint";
}

TEST(MenuLayout, NineTownEntriesMakeShortRows) {
  test::TestGame t;
  Game& g = t.g();
  everyTownFacility(g);
  g.my.slot_rights = 1;
  switchScreen(g, smTown);  // nine entries, "セーブして終了" the last
  EXPECT_EQ(row(g, kRowTownFirst).height, 66);
  // The ninth entry starts the third line.
  EXPECT_EQ(row(g, kRowTownQuit).y, 400 + 2 * 65);
}

// A busy town (every facility, slots, rest, orbs, a story row) needs four lines of rows.
TEST(MenuLayout, ABusyTownStaysOnThePicture) {
  test::TestGame t;
  Game& g = t.g();
  everyTownFacility(g);
  g.my.slot_rights = g.my.sp_rights_1 = g.my.sp_rights_2 = g.my.sp_rights_3 = 1;
  g.my.owned[kCardImmortalWater] = 1;
  g.my.injury = 10;
  g.my.orbs_held[2] = 1;
  g.my.level = 12;
  switchScreen(g, smTown);
  // At least 13 grid rows must show, and each must fit between y 0 and 600.
  int32_t shown = 0;
  for (const tmenu& e : g.menu.menuTable) {
    if (e.placed != 1 || e.caption.empty() || e.hintOnly) continue;
    ++shown;
    EXPECT_GE(e.y, 0) << e.caption;
    EXPECT_LE(e.y + e.height, 600) << e.caption;
  }
  EXPECT_GE(shown, 13);
}

// The dungeon lists come from the dungeon table; these cases put their rows in directly.
int32_t layDungeonList(Game& g, int32_t dungeons) {
  g.shell.screenMode = smDungeonList;
  for (int32_t i = 0; i < 30; ++i) {
    tmenu& e = g.menu.menuTable[size_t(kRowDungeonListFirst + i)];
    e.caption = i < dungeons ? "D" + std::to_string(i + 1) : "";
    e.screen = smDungeonList;
    e.command = i + 1;
    e.hintOnly = 0;
  }
  tmenu& back = g.menu.menuTable[kRowDungeonListBack];
  back.caption = "戻る";
  back.screen = smDungeonList;
  back.command = kCommandBack99;
  back.rightClickDefault = 1;
  clearMenuPlacement(g);
  layoutScreen(g);
  int32_t top = 600;
  for (const tmenu& e : g.menu.menuTable) {
    if (e.placed != 1 || e.screen != smDungeonList) continue;
    EXPECT_GE(e.y, 0) << e.caption;
    EXPECT_LE(e.y + e.height, 600) << e.caption;
    top = std::min(top, e.y);
  }
  return top;
}

TEST(MenuLayout, LongDungeonListsStayOnThePicture) {
  // Each count is laid out fresh, and every placed row must stay within the 600-pixel picture.
  for (int32_t n : {1, 7, 8, 11, 12, 15, 16, 19, 20, 23, 24, 28, 30}) {
    SCOPED_TRACE(std::to_string(n) + " dungeons");
    test::TestGame t;
    layDungeonList(t.g(), n);
  }
  test::TestGame t;
  // The same game is reused: each call rewrites all 30 rows and clears placement first.
  EXPECT_EQ(layDungeonList(t.g(), 7), 400);
  // Twenty dungeons push the list up to y 3. Back then sits at 400 + 495 - 397 = 498.
  EXPECT_EQ(layDungeonList(t.g(), 20), 400 - 397);
  EXPECT_EQ(row(t.g(), kRowDungeonListBack).y, 400 + 5 * 99 - 397) << "戻る comes last";
}

TEST(MenuLayout, FilterButtonsAreSmall) {
  test::TestGame t;
  Game& g = t.g();
  switchScreen(g, smEquipment);
  const tmenu& back = row(g, kRowEquipmentBack);
  EXPECT_EQ(back.y, 500) << "list screens put their rows a line lower";
  // The sixth filter button is 80 wide, so it sits at x 80 on the second line. These buttons are
  // only 30 high.
  const tmenu& shoulder = row(g, 1343);  // "肩当て", sixth button
  EXPECT_EQ(shoulder.width, 80);
  EXPECT_EQ(shoulder.height, 30);
  EXPECT_EQ(shoulder.x, 80);
  EXPECT_EQ(shoulder.y, 455);
}

TEST(MenuLayout, EntriesSlideIntoPlace) {
  test::TestGame t;
  Game& g = t.g();
  switchScreen(g, smOptions);
  tmenu& e = g.menu.menuTable[61];
  ASSERT_EQ(e.curX, e.x - 100);
  stepEntry(g, 61);
  // The slide starts 100 left of x. A step covers half the gap plus one, 100 / 2 + 1 = 51, leaving
  // 49. Twenty more steps close the gap exactly.
  EXPECT_EQ(e.curX, e.x - 49);  // 100 div 2 + 1
  for (int i = 0; i < 20; ++i) stepEntry(g, 61);
  EXPECT_EQ(e.curX, e.x);
  // Stepping a disabled row turns it off.
  e.disabled = 1;
  stepEntry(g, 61);
  EXPECT_EQ(e.enabled, 0);
}

TEST(MenuLayout, HitTestTakesTheLastRowAndLeavesTheBottomLine) {
  test::TestGame t;
  Game& g = t.g();
  switchScreen(g, smOptions);
  for (int32_t r : {60, 61, 62, 63, 69}) {
    tmenu& e = g.menu.menuTable[size_t(r)];
    e.curX = e.x;
    e.curY = e.y;
  }
  EXPECT_EQ(entryAt(g, 0, 400), 60);
  EXPECT_EQ(entryAt(g, 250, 498), 61);
  // Row 61 spans y 400 to 498. A box of height 100 ends before its last pixel line, 499.
  EXPECT_EQ(entryAt(g, 250, 499), 0) << "the last pixel line of a box is not part of it";
  EXPECT_EQ(entryAt(g, 200, 450), 61);
  EXPECT_EQ(entryAt(g, 100, 520), 69);
  EXPECT_EQ(entryAt(g, 100, 300), 0);
  // Overlapping boxes: the later row wins.
  g.menu.menuTable[61].curX = 0;
  EXPECT_EQ(entryAt(g, 10, 410), 61);
}

TEST(MenuLayout, RightClickHintSitsBottomRight) {
  test::TestGame t;
  Game& g = t.g();
  switchScreen(g, smTown);
  const HintBox b = rightClickHintBox(g, kRowTownSubmenu);
  // The hint box ends at x 798 with its top at 385. A point just inside hits the sub menu row, and
  // a point left of the box hits nothing.
  EXPECT_EQ(b.right, 798);
  EXPECT_EQ(b.top, 385);
  EXPECT_GT(b.right - b.left, 20);
  EXPECT_EQ(hintAt(g, b.left + 2, b.top + 2), kRowTownSubmenu);
  EXPECT_EQ(hintAt(g, b.left - 2, b.top + 2), 0);
}

TEST(MenuLayout, ClearScreenCommandsHidesEverything) {
  test::TestGame t;
  Game& g = t.g();
  switchScreen(g, smTown);
  // Clearing resets the screen to smNone, drops the right-click row and leaves no row placed.
  clearScreenCommands(g);
  EXPECT_EQ(g.shell.screenMode, smNone);
  EXPECT_EQ(rightClickRow(g), 0);
  EXPECT_EQ(placedEntryCount(g), 0);
}

}  // namespace
}  // namespace vq
