#include <gtest/gtest.h>

#include "shell/assets.h"
#include "shell/effects.h"
#include "shell_fixture.h"

namespace vq::test {

namespace {

// Runs one second of ticks at a given interval and count, and returns the new interval.
int32_t intervalAfterSecond(ShellTest& st, int32_t interval, int32_t ticks);

}  // namespace

// The retune aims at 12–13 ticks a second: too many lengthen the interval by the excess,
// too few shorten it, but never below 70 ms by shortening.
TEST_F(ShellTest, IntervalRetunesOncePerSecond) {
  struct Case {
    int32_t interval, ticks, expected;
  } cases[] = {
      {90, 16, 93}, {73, 9, 73}, {90, 12, 90}, {90, 13, 90}, {90, 14, 91},
      {90, 11, 88}, {80, 1, 80}, {82, 1, 70},  {70, 5, 70},
  };
  startPlaying();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.interval << " ms, " << c.ticks << " ticks");
    EXPECT_EQ(intervalAfterSecond(*this, c.interval, c.ticks), c.expected);
  }
}

TEST_F(ShellTest, FrameCounterWrapsAfter999) {
  startPlaying();
  g.shell.frameCounter = 998;
  timer1Timer(g);
  EXPECT_EQ(g.shell.frameCounter, 999);
  timer1Timer(g);
  EXPECT_EQ(g.shell.frameCounter, 0);
  timer1Timer(g);
  EXPECT_EQ(g.shell.frameCounter, 1);
}

// The shake halves every tick: 10 → 4 → 1 → 0.
TEST_F(ShellTest, ShakeDecays) {
  startPlaying();
  g.shell.shakeTicks = 10;
  for (int32_t expected : {4, 1, 0, 0}) {
    timer1Timer(g);
    EXPECT_EQ(g.shell.shakeTicks, expected);
  }
}

// A delayed gift closes the event picture on the second tick and blocks clicks for six.
TEST_F(ShellTest, DelayedGiftBlocksClicksForSixTicks) {
  startPlaying();
  showEventPicture(g, "title.bmp", kEventSquare);
  scheduleGift(g, 1);
  timer1Timer(g);
  EXPECT_EQ(g.assets.eventPhase, kEventShown);
  timer1Timer(g);
  EXPECT_GE(g.assets.eventPhase, kEventClosing);
  for (int i = 0; i < 4; ++i) {
    handleClick(g, 100, 100, false);
    EXPECT_EQ(g.input.clickState, kClickNone) << "tick " << i + 3;
    timer1Timer(g);
  }
  handleClick(g, 100, 100, false);
  EXPECT_EQ(g.input.clickState, kClickLeft);
}

// The screen switch plays its cue, and the town picture shows the player's injury.
TEST_F(ShellTest, SwitchToTownShowsInjuryVariant) {
  startPlaying();
  g.my.injury = 65;
  g.my.injury_max = 100;
  switchScreen(g, smTown);
  EXPECT_EQ(g.shell.screenMode, smTown);
  EXPECT_GE(soundCount("1.wav"), 1);
  EXPECT_TRUE(near(backgroundColour(), townColour(3)));  // art01c.jpg

  switchScreen(g, 44);  // not a screen: refused, the town stays
  EXPECT_EQ(g.shell.screenMode, smTown);
}

TEST_F(ShellTest, SwitchEndsAwardDisplay) {
  startPlaying();
  g.shell.awardShown = 1;
  addEffect(g, 400, 300, 523, "称号");
  switchScreen(g, smSubMenu);
  EXPECT_EQ(g.shell.awardShown, 0);
  for (const EffectSlot& s : g.fx.slots) EXPECT_LE(s.age, 0);
}

// The title screens: the banner over the title picture, then the title over "0.jpg".
TEST_F(ShellTest, TitleTicksDrawBannerThenPicture) {
  formCreate(g);
  timer1Timer(g);
  const Bitmap& cg = g.shell.cg;
  EXPECT_EQ(cg.at(400, 120), 0x2040C0u);  // the logo
  int white = 0;
  for (int y = 280; y < 320; ++y)
    for (int x = 300; x < 500; ++x) white += cg.at(x, y) == 0xFFFFFFu;
  EXPECT_GT(white, 30) << "the banner text";

  handleClick(g, 5, 5, false);
  timer1Timer(g);
  EXPECT_EQ(g.shell.titleState, -1);
  EXPECT_TRUE(near(cg.at(50, 500), 0x808000));        // 0.jpg
  EXPECT_EQ(cg.at(400, 120) & 0x2040C0u, 0x2040C0u);  // the logo OR-ed over it
  int stillWhite = 0;
  for (int y = 280; y < 320; ++y)
    for (int x = 300; x < 500; ++x) stillWhite += cg.at(x, y) == 0xFFFFFFu;
  EXPECT_EQ(stillWhite, 0) << "the banner goes with the first click";
}

// Without its title picture the game cannot start: it says so, and nothing ever runs.
TEST_F(ShellTest, MissingTitleStopsStartup) {
  std::filesystem::remove(dir + "/cg/title.bmp");
  formCreate(g);
  EXPECT_EQ(g.shell.startupFailed, 1);
  const Bitmap before = g.shell.cg;
  int dark = 0;
  for (uint32_t px : before.px) dark += px != 0xFFFFFFu;
  EXPECT_GT(dark, 100) << "the three lines of the message";

  timer1Timer(g);
  handleClick(g, 10, 10, false);
  formKeyDown(g, Key::Escape);
  EXPECT_EQ(g.shell.titleState, -2);
  EXPECT_EQ(g.shell.cg.px, before.px);
  EXPECT_TRUE(p.messageBoxes().empty());
}

// Closing inside a dungeon costs Random(5) + money div 20 + 1 yen, never more than is held.
TEST_F(ShellTest, ClosingPenaltyOnlyInsideADungeon) {
  // `active` 0 with a dungeon set: the trip is over (the score screens after the exit).
  struct Case {
    int32_t dungeon, active, yen, least, most;
  } cases[] = {{0, 0, 45, 0, 0}, {3, 1, 45, 3, 7}, {3, 1, 0, 0, 0}, {3, 1, 2, 1, 2}, {3, 0, 45, 0, 0}};
  for (const Case& c : cases) {
    TestGame other(11);
    Game& h = other.g();
    h.programDir = dir;
    formCreate(h);
    h.run.dungeon = c.dungeon;
    h.run.active = c.active;
    h.my.yen = c.yen;
    formClose(h);
    SCOPED_TRACE(testing::Message() << "dungeon " << c.dungeon << (c.active ? " (trip)" : "") << ", "
                                    << c.yen << " yen");
    EXPECT_GE(c.yen - h.my.yen, c.least);
    EXPECT_LE(c.yen - h.my.yen, c.most);
    EXPECT_EQ(h.shell.closing, -1);
    ASSERT_EQ(other.platform.messageBoxes().size(), c.active ? 1u : 0u);
    if (c.active) {
      EXPECT_EQ(other.platform.messageBoxes()[0],
                "ペナルティ > " + std::to_string(c.yen - h.my.yen) + "円をロスト");
    }
  }
}

// A save cut short can leave the injury limit at 0: the tick must go on regardless.
TEST_F(ShellTest, ZeroInjuryLimitDoesNotStopTheTick) {
  startPlaying();
  g.my.injury = 50;
  g.my.injury_max = 0;
  switchScreen(g, smTown);
  timer1Timer(g);
  EXPECT_TRUE(near(backgroundColour(), townColour(2)));  // 50 of (a limit read as) 100
}

namespace {

int32_t intervalAfterSecond(ShellTest& st, int32_t interval, int32_t ticks) {
  Game& g = st.g;
  g.shell.timer1Interval = interval;
  // Start a fresh second, then fit the ticks into it.
  g.shell.nextSecondAt = nowMs(g) + 1000;
  g.shell.ticksThisSecond = 0;
  for (int32_t i = 0; i < ticks - 1; ++i) timer1Timer(g);
  st.p.advance(1000);
  timer1Timer(g);
  return g.shell.timer1Interval;
}

}  // namespace

}  // namespace vq::test
