/*
 * Tests the message log: how colour tags become codes and codes become colours over a phase, how
 * shiftColour keeps channels in range, how long or multi-line texts split into log lines, how many
 * lines are kept, and where and how brightly lines are drawn on each screen. The colour tests need
 * no game; the rest use the fixture's game `g`.
 */
#include <gtest/gtest.h>

#include "render/frame.h"
#include "shell/colour.h"
#include "shell/log.h"
#include "shell_fixture.h"

namespace vq::test {

namespace {

// A text far wider than the 498-pixel log in any proportional face.
std::string longText(int chars) {
  // Each "あ" is three bytes in UTF-8, so longText(120) is 360 bytes; the size checks below compare
  // bytes.
  std::string s;
  for (int i = 0; i < chars; ++i) s += "あ";
  return s;
}

}  // namespace

// Each case checks both steps: tag to code, then code at a phase to colour; unknown, differently
// cased and "small" tags all fall back to code 4, grey 0xC0C0C0.
TEST(LogColour, TagsBecomeCodesAndCodesColours) {
  struct Case {
    const char* tag;
    int32_t code;
    int32_t phase;
    Colour colour;
  } cases[] = {
      {"silver", 316, 0, 0x999999},  {"green", 301, 3, 0x00B50E},    {"rainbow", 312, 13, 0xFF9900},
      {"pink2", 310, 9, 0xFFBBCC},   {"pink4", 320, 0, 0xA059A9},    {"quest", 320, 0, 0xA059A9},
      {"syougou", 333, 5, 0xFFFF99}, {"syougou2", 332, 0, 0x999955}, {"Green", 4, 0, 0xC0C0C0},
      {"small", 4, 0, 0xC0C0C0},     {"", 4, 0, 0xC0C0C0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    EXPECT_EQ(colourCodeOfTag(c.tag), c.code);
    EXPECT_EQ(colourOfCode(c.code, c.phase), c.colour);
  }
  // -3 and 7 are ten apart, so a negative phase must wrap the same way a positive one does.
  EXPECT_EQ(colourOfCode(301, -3), colourOfCode(301, 7)) << "a negative phase stays in the cycle";
}

TEST(LogColour, ShiftColourSpreadsOverflow) {
  // Red is already full, so its share of the 40 spills into green and blue, which rise by 0x3C =
  // 60 each.
  EXPECT_EQ(shiftColour(0xFF0000, 40), 0xFF3C3Cu);
  EXPECT_EQ(shiftColour(0x808080, 200), 0xFFFFFFu);
  EXPECT_EQ(shiftColour(0x101010, -40), 0x000000u);
  EXPECT_EQ(shiftColour(0x336699, 0), 0x336699u);
  // The extreme shifts must saturate to white or black rather than overflow.
  EXPECT_EQ(shiftColour(0x123456, INT32_MAX), 0xFFFFFFu);
  EXPECT_EQ(shiftColour(0x123456, INT32_MIN), 0x000000u);
}

// A text of three display lines takes two log lines: the first, then "　" and the second.
TEST_F(ShellTest, LongTextWrapsToTwoLines) {
  addLog(g, longText(120), "red");
  EXPECT_TRUE(g.log.lines[0].text.starts_with("　あ"));
  EXPECT_FALSE(g.log.lines[1].text.starts_with("　"));
  EXPECT_TRUE(g.log.lines[1].text.starts_with("あ"));
  EXPECT_LT(g.log.lines[0].text.size() + g.log.lines[1].text.size(), longText(120).size())
      << "the third display line is dropped";
  EXPECT_EQ(g.log.lines[0].colour, 307);
  EXPECT_EQ(g.log.lines[1].colour, 307);
  EXPECT_TRUE(g.log.lines[2].text.empty());

  addLog(g, longText(120), "small_yellow");
  EXPECT_EQ(g.log.lines[0].text, longText(120)) << "a \"small\" tag is never wrapped";
  EXPECT_EQ(g.log.lines[0].colour, 4);

  addLog(g, "一行目\n二行目");
  EXPECT_EQ(g.log.lines[1].text, "一行目");
  EXPECT_EQ(g.log.lines[0].text, "　二行目");
}

TEST_F(ShellTest, LogKeepsTwentyOneLines) {
  for (int i = 0; i < 30; ++i) addLog(g, "line " + std::to_string(i));
  EXPECT_EQ(g.log.lines[0].text, "line 29");
  EXPECT_EQ(g.log.lines[20].text, "line 9");
  EXPECT_TRUE(logContains(g, "line 9"));
  EXPECT_FALSE(logContains(g, "line 8"));
}

TEST_F(ShellTest, BonusShowsOnlyInADungeon) {
  // The bonus is stored only once both run.dungeon and run.active are set; in town it is 0.
  addLogLine(g, "town", "green", 5, "");
  EXPECT_EQ(g.log.lines[0].bonus, 0);
  g.run.dungeon = 2;
  g.run.active = 1;
  addLogLine(g, "dungeon", "green", 5, "");
  EXPECT_EQ(g.log.lines[0].bonus, 5);
}

TEST_F(ShellTest, IconLinesPlayTheirCue) {
  addLog(g, "ヒント", "hint", "hint.bmp");
  EXPECT_EQ(g.log.lines[0].icon, "hint.bmp");
  EXPECT_EQ(soundCount("b.wav"), 1);
  addLog(g, "クエスト", "quest", "quest.bmp");
  EXPECT_EQ(soundCount("quest_get.wav"), 1);
}

TEST_F(ShellTest, ClearLogStopsOnceClosing) {
  for (int i = 0; i < 21; ++i) addLog(g, "x" + std::to_string(i));
  clearLog(g);
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(g.log.lines[size_t(i)].text.empty());
  addLog(g, "kept");
  // With closing set to -1, clearLog leaves the log as it is.
  g.shell.closing = -1;
  clearLog(g);
  EXPECT_TRUE(logContains(g, "kept"));
}

// The log's place on the screen: count, position and size by screen.
TEST_F(ShellTest, LogPlaceByScreen) {
  struct Case {
    TScreenMode screen;
    LogPlace place;
  } cases[] = {
      {smTitleMenu, {14, 2, 290, 20, 12}},
      {smTown, {14, 2, 340, 20, 12}},
      {smShop, {5, 2, 210, 20, 12}},
      {smCatalogueDungeon, {14, 2, 480, 20, 12}},
      {smColosseumList, {6, 414, 585, 15, 10}},
      {smEquipment, {6, 230, 570, 20, 12}},
      {smDungeonList, {14, 2, 290, 20, 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    g.shell.screenMode = c.screen;
    LogPlace got = logPlace(g);
    EXPECT_EQ(got.count, c.place.count);
    EXPECT_EQ(got.x, c.place.x);
    EXPECT_EQ(got.y, c.place.y);
    EXPECT_EQ(got.step, c.place.step);
    EXPECT_EQ(got.fontSize, c.place.fontSize);
  }
}

// Lines fade from newest to oldest: the newest line is drawn brighter than the one below it.
TEST_F(ShellTest, DrawnLinesDarkenWithAge) {
  startPlaying();
  addLog(g, "■■■■", "gray");
  addLog(g, "■■■■", "gray");
  timer1Timer(g);
  // Takes the brightest red value in an 18-row band at x 2–59 of the drawn frame; rows 290 and 270
  // are one 20-pixel step apart, the newest line and the one before it.
  auto brightest = [&](int top) {
    int best = 0;
    for (int y = top; y < top + 18; ++y)
      for (int x = 2; x < 60; ++x) best = std::max(best, redOf(g.shell.cg.at(x, y)));
    return best;
  };
  const int newest = brightest(290), older = brightest(270);
  EXPECT_GT(newest, older);
  EXPECT_GT(older, 0x40);
}

}  // namespace vq::test
