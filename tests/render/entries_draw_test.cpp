// The entry and card-list passes: what they draw and what they change as they draw.
#include <gtest/gtest.h>

#include <string>

#include "catalog/catalog.h"
#include "render/entry_draw.h"
#include "render/frame.h"
#include "support/support.h"
#include "menu/menu.h"
#include "menu/rows.h"

namespace vq {
namespace {

// Each frame() clears both layers, runs the step before the draw and then advances the counter, so
// hovering and clicking are settled before the pixels are drawn. listFrame neither clears the
// layers nor advances the counter.
struct Drawn : ::testing::Test {
  test::TestGame t;
  Game& g = t.g();
  void SetUp() override {
    g.shell.titleState = 0;
    g.shell.cg.resize(800, 600);
    g.shell.bak.resize(800, 600);
  }
  void frame() {
    clear(g.shell.cg);
    clear(g.shell.bak);
    stepEntries(g);
    FrameTarget out = frameTarget(g);
    drawEntries(g, out);
    g.shell.frameCounter += 1;
  }
  void listFrame() {
    stepCardList(g);
    FrameTarget out = frameTarget(g);
    drawCardList(g, out);
  }
  // Twenty frames let the entries settle before a test points at them.
  void settle() {
    for (int i = 0; i < 20; ++i) frame();
  }
  // Scans the entry's drawn box (curX/curY and its size), not its x/y, and skips any pixels that
  // fall outside the bitmap.
  bool anyIn(const Bitmap& b, const tmenu& e, bool (*test)(Colour)) {
    for (int32_t y = e.curY; y < e.curY + e.height; ++y)
      for (int32_t x = e.curX; x < e.curX + e.width; ++x)
        if (b.inside(x, y) && test(b.at(x, y))) return true;
    return false;
  }
};

bool white(Colour c) { return c == 0xFFFFFF; }
bool lit(Colour c) { return c != 0; }

// The first plain battle card with a cost.
int32_t cardWithCost(const Game& g) {
  // Scans ids 1000–2999 for a battle card that has an MP or TP cost, a TP cost of 100 or less,
  // none of the ability or weapon flags and a name. It returns 0 when none exists, which the test
  // rejects.
  for (int32_t id = 1000; id < 3000; ++id) {
    const titem& c = card(g, id);
    if (c.kind == kKindBattle && (c.mp_cost > 0 || c.tp_cost > 0) && c.tp_cost <= 100 &&
        c.is_ability == 0 && c.is_gun == 0 && c.is_bow == 0 && c.is_arrow == 0 &&
        c.is_bullet == 0 && !c.name.empty())
      return id;
  }
  return 0;
}

// The pointer sits 5 px inside entry 61. Once it is hovered, the overlay must show light in the
// entry's box, and moving the pointer to the empty corner at (790, 10) resets the hovered row to
// 0.
TEST_F(Drawn, HoverFollowsTheDrawnBoxAndIsOutlinedOnTheOverlay) {
  switchScreen(g, smOptions);
  settle();
  const tmenu& e = g.menu.menuTable[61];
  g.input.mouseX = e.x + 5;
  g.input.mouseY = e.y + 5;
  frame();
  EXPECT_EQ(g.menu.hoveredRow, 61);
  g.shell.frameCounter = 0;  // the grey pulse's brightest phase
  frame();
  EXPECT_TRUE(anyIn(g.shell.bak, e, lit));
  g.input.mouseX = 790;
  g.input.mouseY = 10;
  frame();
  EXPECT_EQ(g.menu.hoveredRow, 0);
}

TEST_F(Drawn, NothingWhileAStoryLineWaits) {
  switchScreen(g, smOptions);
  queueStoryLine(g, "....");
  frame();
  for (uint32_t p : g.shell.cg.px) ASSERT_EQ(p, 0u);
}

// The arrival starts at 32 and has run down to 0 within the 40 frames; the test counts only the
// frames where the box glows while it is not hovered.
TEST_F(Drawn, ACardThatLandsGlowsFor31Frames) {
  g.books.dHand.slots[2].card = kCardFoot;
  g.books.dHand.slots[2].arrival = 32;
  switchScreen(g, smHand);
  const tmenu& e = g.menu.menuTable[kRowHandFirst + 2];
  int32_t glowing = 0;
  for (int i = 0; i < 40; ++i) {
    frame();
    if (g.menu.hoveredRow != kRowHandFirst + 2 && anyIn(g.shell.bak, e, lit)) ++glowing;
  }
  EXPECT_EQ(glowing, 31);
  EXPECT_EQ(g.books.dHand.slots[2].arrival, 0);
}

// Holding exactly the card's costs makes its text white. One less of the resource it charges (MP
// if it has an MP cost, otherwise TP) removes the white, so exact payment counts as payable.
TEST_F(Drawn, ACardThatCannotBePaidIsGreyed) {
  build_catalog(g);
  const int32_t id = cardWithCost(g);
  ASSERT_NE(id, 0);
  g.books.play.inBattle = 1;
  g.books.battleHand.slots[0].card = id;
  switchScreen(g, smHand);
  settle();
  const tmenu& e = g.menu.menuTable[kRowHandFirst];
  g.my.mp = card(g, id).mp_cost;
  g.my.tp = card(g, id).tp_cost;
  frame();
  EXPECT_TRUE(anyIn(g.shell.cg, e, white));
  (card(g, id).mp_cost > 0 ? g.my.mp : g.my.tp) -= 1;
  frame();
  EXPECT_FALSE(anyIn(g.shell.cg, e, white));
}

// A click held over empty space leaves the screen alone. When the pointer then moves onto the
// option entry, the entry takes the click, switches the screen and clears the click.
TEST_F(Drawn, AHeldClickIsTakenByTheEntryThePointerMovesOnto) {
  switchScreen(g, smSubMenu);
  settle();
  g.input.clickState = kClickLeft;
  g.input.mouseX = 790;
  g.input.mouseY = 10;
  frame();
  EXPECT_EQ(g.shell.screenMode, smSubMenu);
  const tmenu& option = g.menu.menuTable[kRowSubOption];
  g.input.mouseX = option.x + 50;
  g.input.mouseY = option.y + 50;
  frame();
  EXPECT_EQ(g.shell.screenMode, smOptions);
  EXPECT_EQ(g.input.clickState, kClickNone);
}

// With the pointer at x = 800 nothing is hovered and the card keeps its mark of 1. Hovering it at
// (450, 25) raises the mark to 2.
TEST_F(Drawn, HoveringANewCardInAListEndsItsMark) {
  switchScreen(g, smEditChoice);
  test::showNewCardInList(g, kCardFoot);
  g.input.mouseX = 800;
  listFrame();
  EXPECT_EQ(g.my.seen[kCardFoot], 1);
  EXPECT_EQ(g.list.hoveredCard, -1);
  g.input.mouseX = 450;
  g.input.mouseY = 25;
  listFrame();
  EXPECT_EQ(g.list.hoveredCard, kCardFoot);
  EXPECT_EQ(g.my.seen[kCardFoot], 2);
}

// On list kind 60, page 0 with a next page, a click at (720, 485) turns to page 1 and clears the
// click.
TEST_F(Drawn, PageButtonTakesAClickAndTurnsThePage) {
  g.list.kind = 60;
  g.list.page = 0;
  g.list.nextPage = 1;
  g.input.mouseX = 720;
  g.input.mouseY = 485;
  g.input.clickState = kClickLeft;
  listFrame();
  EXPECT_EQ(g.list.page, 1);
  EXPECT_EQ(g.input.clickState, kClickNone);
}

}  // namespace
}  // namespace vq
