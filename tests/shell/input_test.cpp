#include <gtest/gtest.h>

#include "shell/effects.h"
#include "shell/story_queue.h"
#include "shell_fixture.h"

namespace vq::test {

// Banner → title picture ("0.jpg") → title menu; Esc has no effect from then on.
TEST_F(ShellTest, TitleSequence) {
  formCreate(g);
  EXPECT_EQ(g.shell.titleState, -2);
  cgMouseDown(g, false, 400, 300);
  cgMouseUp(g);
  EXPECT_EQ(g.shell.titleState, -1);
  EXPECT_TRUE(near(g.shell.layers[kLayerBackground].at(10, 10), 0x808000));
  EXPECT_EQ(g.shell.screenMode, smNone);
  cgMouseDown(g, true, 400, 300);
  EXPECT_EQ(g.shell.titleState, 0);
  EXPECT_EQ(g.shell.screenMode, smTitleMenu);

  formKeyDown(g, Key::Escape);
  EXPECT_TRUE(p.messageBoxes().empty());
}

// Esc before the title menu asks three times; only three yeses reset, any no ends it.
TEST_F(ShellTest, EscAsksThreeQuestions) {
  struct Case {
    std::vector<MessageBoxAnswer> answers;
    size_t asked;
  } cases[] = {
      {{MessageBoxAnswer::Yes, MessageBoxAnswer::Yes, MessageBoxAnswer::Yes}, 3},
      {{MessageBoxAnswer::Yes, MessageBoxAnswer::No}, 2},
      {{MessageBoxAnswer::No}, 1},
  };
  for (const Case& c : cases) {
    TestGame other(3);
    other.g().programDir = dir;
    formCreate(other.g());
    for (MessageBoxAnswer a : c.answers) other.platform.queueAnswer(a);
    formKeyDown(other.g(), Key::Enter);
    EXPECT_TRUE(other.platform.messageBoxes().empty()) << "only Esc";
    formKeyDown(other.g(), Key::Escape);
    ASSERT_EQ(other.platform.messageBoxes().size(), c.asked);
    EXPECT_EQ(other.platform.messageBoxes()[0], "初期化したいときは、はいを押してね");
    if (c.asked > 1) {
      EXPECT_EQ(other.platform.messageBoxes()[1], "本当にいいですか？");
    }
    if (c.asked > 2) {
      EXPECT_EQ(other.platform.messageBoxes()[2], "本当に？");
    }
    EXPECT_EQ(other.platform.pendingAnswers(), 0u);
    EXPECT_FALSE(other.platform.unansweredBox());
  }
}

// Clicks that are dropped: off the picture, while busy, during a delayed gift.
TEST_F(ShellTest, ClicksThatAreIgnored) {
  startPlaying();
  struct Case {
    const char* why;
    int x, y;
    int32_t busy, gift;
  } cases[] = {{"left of the picture", -1, 10, 0, 0},
               {"below it", 10, 600, 0, 0},
               {"far away", 100000, -100000, 0, 0},
               {"busy", 10, 10, 1, 0},
               {"gift", 10, 10, 0, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    g.online.busy = c.busy;
    g.shell.giftTicks = c.gift;
    g.input.mouseX = g.input.mouseY = 7;
    cgMouseDown(g, false, c.x, c.y);
    EXPECT_EQ(g.input.clickState, kClickNone);
    EXPECT_EQ(g.input.mouseX, 7);
  }
  g.online.busy = 0;
  g.shell.giftTicks = 0;
  cgMouseDown(g, false, 799, 599);  // the last pixel of the picture still counts
  EXPECT_EQ(g.input.mouseX, 799);
  cgMouseUp(g);
  EXPECT_EQ(g.input.clickState, kClickNone);
}

// While the entries are paused a click is dropped, so the entry pass cannot take it later.
TEST_F(ShellTest, PausedEntriesDropTheClick) {
  startPlaying();
  g.shell.menuPauseTicks = 2;
  cgMouseDown(g, false, 300, 300);
  EXPECT_EQ(g.input.clickState, kClickNone);
  timer1Timer(g);
  timer1Timer(g);
  EXPECT_EQ(g.shell.menuPauseTicks, 0);
  cgMouseDown(g, false, 300, 300);
  EXPECT_EQ(g.input.clickState, kClickLeft);
}

// An accepted click ends an award display and the effects that wait for a click.
TEST_F(ShellTest, ClickClearsAwardAndEffects) {
  startPlaying();
  g.shell.awardShown = 1;
  addEffect(g, 400, 300, 523, "称号");
  cgMouseDown(g, false, 10, 10);
  EXPECT_EQ(g.shell.awardShown, 0);
  for (const EffectSlot& s : g.fx.slots) EXPECT_LE(s.age, 0);
}

// With a story line pending a click advances the story and never reaches the entries.
TEST_F(ShellTest, StoryTakesTheClick) {
  startPlaying();
  queueStoryLine(g, "話");
  g.input.mouseX = 1;
  cgMouseDown(g, false, 300, 300);
  EXPECT_TRUE(logContains(g, "話"));
  EXPECT_EQ(g.input.clickState, kClickNone);
  EXPECT_EQ(g.input.mouseX, 1);
}

}  // namespace vq::test
