// The status panel: its rolling numbers, where its right block sits, when it hides, the colours
// its rules pick, and golden frames of the panel in town, on a walk and in a busy battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/statuses.h"
#include "battle/status_set.h"
#include "character/books.h"
#include "character/stats.h"
#include "platform/fs.h"
#include "platform/image_io.h"
#include "render/composition.h"
#include "render/frame.h"
#include "render/status_panel.h"
#include "shell/colour.h"
#include "shell/screen_mode.h"
#include "support/support.h"

namespace vq {
namespace {

// Sizes both the drawn picture and its backing bitmap to 800 by 600 before each draw, so every
// pixel count and golden compares frames of one size.
void blankFrame(Game& g) {
  g.shell.cg.resize(800, 600);
  g.shell.bak.resize(800, 600);
}

// Steps the panel until its numbers settle, on a frame where nothing blinks, then draws it.
void settleAndDraw(Game& g, int32_t frame = 2) {
  // Eighty steps settle every number these tests set: a quarter-step roll brings 12345 yen from
  // zero to its real value in about 33 steps.
  for (int i = 0; i < 80; ++i) stepStatusPanel(g);
  // The counter is set only after the stepping, so just the draw sees the chosen frame.
  g.shell.frameCounter = frame;
  blankFrame(g);
  // The tests read what the panel drew from g.shell.cg.
  FrameTarget out = frameTarget(g);
  drawStatusPanel(g, out);
}

// Counts the pixels of exactly colour c across the whole width of row y; the experience bar test
// reads row 8 with it.
int32_t countOnRow(const Bitmap& b, int32_t y, Colour c) {
  int32_t n = 0;
  for (int32_t x = 0; x < b.w; ++x) n += b.at(x, y) == c;
  return n;
}

// The rectangle is half-open: top and left are included, right and bottom are not.
int32_t countIn(const Bitmap& b, Rect r, Colour c) {
  int32_t n = 0;
  for (int32_t y = r.top; y < r.bottom; ++y)
    for (int32_t x = r.left; x < r.right; ++x) n += b.at(x, y) == c;
  return n;
}

// A player with something in every number.
void typicalPlayer(Game& g) {
  // Every field is nonzero, so each rolled number has to move away from zero and shows up in the
  // goldens.
  tmy& my = g.my;
  my.level = 3;
  my.exp = 12;
  my.yen = 12345;
  my.base_maxhp = 40;
  my.base_maxmp = 20;
  my.hp = 25;
  my.mp = 12;
  my.tp = 60;
  my.hunger = 80;
  my.injury = 50;
  my.base_str = 7;
  my.base_vit = 5;
  my.base_int = 9;
  my.base_mnd = 4;
  my.base_dex = 6;
  my.base_agi = 3;
}

// An active run in dungeon 1 of length 20 with 18 km walked; the camp and exchange distances are
// set at index 1, the dungeon in use.
void walking(Game& g) {
  g.shell.screenMode = smHand;
  g.run.active = 1;
  g.run.dungeon = 1;
  g.run.def.length = 20;
  g.run.runScore = 40;
  g.my.km_walked = 18;
  g.my.camp_km[1] = 5;
  g.my.exchange_km[1] = 12;
  g.my.gold_g = 250;
  g.books.dBook.count = 3;
}


TEST(StatusPanelRoll, StepsTowardTheRealValue) {
  struct Case {
    int32_t shown, real, rate, want;
  };
  // Each expected value is the gap divided by the rate, truncated toward zero, plus one toward the
  // real value: 1000/4+1 = 251, then 749/4+1 = 188 gives 439, and -30/8+1 down gives -4.
  const Case cases[] = {
      {0, 1000, 4, 251},   {251, 1000, 4, 439},  // a money gain: steps of 251, 188, …
      {1000, 0, 4, 749},   {7, 7, 4, 7},         // down as up; settled stays
      {0, 1, 10, 1},       {99, 100, 2, 100},    // the last step lands exactly
      {0, 100, 10, 11},    {0, 100, 7, 15},      // injury and experience roll slower
      {0, 100, 2, 51},     {0, -30, 8, -4},      // MP faster; a negative real value
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.shown) + "→" + std::to_string(c.real) + " at " +
                 std::to_string(c.rate));
    EXPECT_EQ(rollToward(c.shown, c.real, c.rate), c.want);
  }
  // Every rate must carry zero to a target near INT32_MAX, rising each frame and never past it, so
  // neither the division nor the extra one overflows or stalls.
  for (int32_t rate : {kRollInjury, kRollExp, kRollDistance, kRollMp, kRollOther}) {
    int32_t shown = 0, frames = 0;
    // The cap of 1000 frames keeps a stalled roll from hanging the test; the check after the loop
    // then fails.
    while (shown != 2'000'000'000 && frames < 1000) {
      const int32_t next = rollToward(shown, 2'000'000'000, rate);
      ASSERT_LE(next, 2'000'000'000) << "never past the real value";
      ASSERT_GT(next, shown);
      shown = next;
      ++frames;
    }
    EXPECT_EQ(shown, 2'000'000'000) << "rate " << rate << " settles";
  }
}

TEST(StatusPanelRoll, TheStepRollsEveryNumberFromZero) {
  test::TestGame t;
  Game& g = t.g();
  typicalPlayer(g);
  g.my.yen = 1000;
  stepStatusPanel(g);
  // A reference, so it shows the values after the later steps too.
  const PanelShown& s = g.render.panel.shown;
  EXPECT_EQ(s.yen, 251);
  EXPECT_EQ(s.injury, 6);  // 50 div 10 + 1
  EXPECT_EQ(s.mp, 7);      // 12 div 2 + 1
  // Sixty more steps reach hp 25 and exp 12 as well as the 1000 yen.
  for (int i = 0; i < 60; ++i) stepStatusPanel(g);
  EXPECT_EQ(s.yen, 1000);
  EXPECT_EQ(s.hp, 25);
  EXPECT_EQ(s.exp, 12);
}

TEST(StatusPanelAnchor, MovesUpForBookEditingAndListScreens) {
  test::TestGame t;
  Game& g = t.g();
  // Modes are given by number; every mode not listed expects the block at the lower right.
  const std::vector<TScreenMode> above = {15, 16, 23, 28, 31, 32, 33, 37, 38, 39, 40};
  for (TScreenMode m = 0; m < kScreenModeCount; ++m) {
    SCOPED_TRACE(kScreenModeNames[size_t(m)].name);
    g.shell.screenMode = m;
    const bool up = std::find(above.begin(), above.end(), m) != above.end();
    const PanelAnchor a = panelAnchor(g);
    EXPECT_EQ(a.right, up ? 400 : 800);
    EXPECT_EQ(a.top, up ? 30 : 307);
  }
  g.shell.screenMode = smBookEdit;
  g.list.editedBook = kBookBattle;
  // smBookEdit is already in the list, so this checks that a battle book being edited keeps the
  // block up.
  EXPECT_EQ(panelAnchor(g).top, 30) << "a book being edited";
}

TEST(StatusPanel, HiddenOnTheTitleMenu) {
  test::TestGame t;
  Game& g = t.g();
  typicalPlayer(g);
  g.shell.screenMode = smTitleMenu;
  settleAndDraw(g);
  // 800 × 600 = 480000 pixels, all still colour 0, means the panel drew nothing.
  EXPECT_EQ(countIn(g.shell.cg, Rect{0, 0, 800, 600}, 0), 800 * 600);
  g.shell.screenMode = smTown;
  settleAndDraw(g);
  EXPECT_LT(countIn(g.shell.cg, Rect{0, 0, 800, 600}, 0), 800 * 600);
}

TEST(StatusPanel, ExperienceBarFillsAtMost110Pixels) {
  struct Case {
    int32_t exp, width;
  };
  // Level 1 needs 15: 7 × 110 / 15 = 51.3, truncated to 51; 15 fills all 110, and 30 is held at
  // 110.
  for (const Case c : {Case{0, 0}, Case{7, 51}, Case{15, 110}, Case{30, 110}}) {
    SCOPED_TRACE(c.exp);
    test::TestGame t;
    Game& g = t.g();
    g.shell.screenMode = smTown;
    g.my.level = 1;  // 15 to the next level
    g.my.exp = c.exp;
    settleAndDraw(g);
    EXPECT_EQ(countOnRow(g.shell.cg, 8, 0x99CCAA), c.width);
  }
}

TEST(StatusPanel, InjuryColourFollowsThePercentage) {
  struct Case {
    int32_t injury;
    Colour colour;
  };
  for (const Case c : {Case{30, 0xC0C0C0}, Case{50, 0xCCBBBB}, Case{95, 0xCC3333},
                       Case{100, 0x990000}}) {
    SCOPED_TRACE(c.injury);
    test::TestGame t;
    Game& g = t.g();
    g.shell.screenMode = smTown;
    g.my.injury = c.injury;
    settleAndDraw(g);
    // More than ten pixels of the expected colour in this strip is enough to tell one colour from
    // another.
    EXPECT_GT(countIn(g.shell.cg, Rect{0, 374, 160, 389}, c.colour), 10);
  }
}

TEST(StatusPanel, AnEmptyingDBookBlinksRed) {
  test::TestGame t;
  Game& g = t.g();
  walking(g);
  const PanelAnchor a = panelAnchor(g);
  // Each call sets the card count and settles and redraws the whole panel before reading the
  // pixel.
  auto background = [&](int32_t cards, int32_t frame) {
    g.books.dBook.count = cards;
    settleAndDraw(g, frame);
    return g.shell.cg.at(a.right - 12, a.top + 83);  // the bar's background, past its fill
  };
  // One card left: red on even frames, its other colours between.
  EXPECT_EQ(background(1, 2), shiftColour(0xFF0000, -80));
  EXPECT_EQ(background(1, 1), shiftColour(0x669966, -80));
  EXPECT_EQ(background(1, 3), shiftColour(0xCC3333, -80));
  for (int32_t frame : {1, 2, 3, 4}) EXPECT_EQ(background(0, frame), shiftColour(0xFF0000, -80));
  EXPECT_EQ(background(30, 4), shiftColour(0x669966, -80));
}

TEST(StatusPanel, DimensionScoreWeighsTheLeagues) {
  test::TestGame t;
  Game& g = t.g();
  // For this record the expected score is 19.
  g.my.league_record = {3, 9, 0, 0, 0, 0, 0, 0, 1, 5};  // wins and losses, league by league
  EXPECT_EQ(dimension_score(g), 19);
}

TEST(StatusPanel, TheClampKeepsTheInjuryUnderItsLimit) {
  struct Case {
    int32_t injury, limit, wantInjury, wantLimit;
  };
  // A zero limit becomes 100 and leaves 40 alone; a limit of 80 holds 150 at 80 while the limit
  // reads 100 afterwards; a limit above 100 stays and caps the injury.
  for (const Case c : {Case{150, 80, 80, 100}, Case{130, 120, 120, 120}, Case{40, 0, 40, 100},
                       Case{40, 100, 40, 100}}) {
    SCOPED_TRACE(std::to_string(c.injury) + "/" + std::to_string(c.limit));
    test::TestGame t;
    Game& g = t.g();
    g.my.injury = c.injury;
    g.my.injury_max = c.limit;
    clamp_vitals(g);
    EXPECT_EQ(g.my.injury, c.wantInjury);
    EXPECT_EQ(g.my.injury_max, c.wantLimit);
  }
}

TEST(StatusPanelGolden, Town) {
  test::TestGame t;
  Game& g = t.g();
  typicalPlayer(g);
  g.shell.screenMode = smTown;
  settleAndDraw(g);
  test::expectGolden(g.shell.cg, "render/panel_town", 40, 60);
}

TEST(StatusPanelGolden, DungeonWalkNearTheEnd) {
  test::TestGame t;
  Game& g = t.g();
  typicalPlayer(g);
  walking(g);
  // These steps run before titleLineWidth is set; settleAndDraw steps another 80.
  for (int i = 0; i < 80; ++i) stepStatusPanel(g);
  g.render.titleLineWidth = 150;  // what the title line leaves for the elapsed time
  settleAndDraw(g);
  test::expectGolden(g.shell.cg, "render/panel_dungeon", 40, 60);
}

TEST(StatusPanelGolden, BattleWithManyStatuses) {
  test::TestGame t;
  Game& g = t.g();
  typicalPlayer(g);
  walking(g);
  // An injury of 95 is the case the colour test expects to draw in 0xCC3333.
  g.my.injury = 95;
  g.run.depth = 3;
  g.battle.battle_on = 1;
  g.books.battleBook.count = 12;
  // statusesOf returns a reference, so these writes reach the set the panel reads.
  TStatusSet& st = statusesOf(g, kPlayerRow);
  st.poison = {5, 3};
  st.str_down = {3, 2};
  st.regen = {4, 2};
  st.str_up = {3, 5};
  st.ward = 1;
  PlayerClock& p = g.battle.player;
  p.turn_meter = 70;
  p.gauge_start = 100;
  p.gauge = 60;
  p.combo_element = 2;
  p.combo_count = 4;
  g.render.titleLineWidth = 150;
  settleAndDraw(g);
  test::expectGolden(g.shell.cg, "render/panel_battle", 40, 60);
}

}  // namespace
}  // namespace vq

namespace vq {
namespace {

// One pass gives the picture the layer-by-layer way gives, with layers of every size and more
// layers than one group holds.
TEST(ComposeLayers, SameAsCopyThenOrCombine) {
  uint32_t seed = 99;
  auto layer = [&](int w, int h) {
    Bitmap b;
    b.resize(w, h);
    // A linear congruential generator with a fixed seed gives the same layers on every run; the
    // mask keeps only the low four bits of each of three bytes.
    for (auto& p : b.px) p = (seed = seed * 1664525u + 1013904223u) >> 8 & 0x0F0F0F;
    return b;
  };
  struct Case {
    const char* name;
    int baseW, baseH;
    std::vector<std::pair<int, int>> sizes;
  };
  const Case cases[] = {
      {"eight full layers", 64, 48, {{64, 48}, {64, 48}, {64, 48}, {64, 48}, {64, 48}, {64, 48}, {64, 48}}},
      {"more than a group", 64, 48, std::vector<std::pair<int, int>>(12, {64, 48})},
      {"narrow and short layers", 40, 30, {{64, 48}, {20, 48}, {64, 10}, {80, 60}, {64, 48}}},
      {"no overlays", 64, 48, {}},
      {"an empty base", 0, 0, {{64, 48}, {30, 20}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bitmap base = layer(c.baseW, c.baseH);
    std::vector<Bitmap> layers;
    for (auto [w, h] : c.sizes) layers.push_back(layer(w, h));
    std::vector<const Bitmap*> overlays;
    for (const Bitmap& l : layers) overlays.push_back(&l);
    // The expected picture ORs only the real layers, so the trailing null must add nothing.
    overlays.push_back(nullptr);
    // Both destinations start as the same random 64 × 48 picture, so pixels the composition leaves
    // alone must match what copyAll leaves alone.
    Bitmap want = layer(64, 48), got = want;
    copyAll(want, base);
    for (const Bitmap& l : layers) orCombine(want, l);
    composeLayers(got, base, overlays);
    EXPECT_EQ(got.px, want.px);
  }
}

}  // namespace
}  // namespace vq
