#include <gtest/gtest.h>

#include "shell/story_queue.h"
#include "shell_fixture.h"

namespace vq::test {

// One click runs the command lines up to a plain line; the "menu" line ends the story.
TEST_F(ShellTest, StoryCommandsRunUntilAPlainLine) {
  startPlaying();
  queueStoryLine(g, "se damage.wav");
  queueStoryLine(g, "最初の一行");
  queueStoryLine(g, "menu1");
  EXPECT_TRUE(storyPending(g));

  handleClick(g, 400, 300, false);
  EXPECT_EQ(soundCount("damage.wav"), 1);
  EXPECT_EQ(g.log.lines[0].text, "最初の一行");
  EXPECT_EQ(g.log.lines[0].colour, 316) << "plain lines in the scene's tag (silver)";
  EXPECT_EQ(g.shell.screenMode, smTitleMenu);
  EXPECT_EQ(g.input.clickState, kClickNone) << "the click went to the story, not the entries";

  handleClick(g, 400, 300, false);
  EXPECT_FALSE(storyPending(g));
  EXPECT_EQ(g.shell.screenMode, smTown);
}

// Command lines at the end of a queue stop with the queue: the same click must not go on to
// whatever lies at (0, 0).
TEST_F(ShellTest, StoryStopsOnAnEmptyQueue) {
  startPlaying();
  g.input.mouseX = 123;
  g.input.mouseY = 45;
  queueStoryLine(g, "nonwait 待たない行");
  queueStoryLine(g, "se damage.wav");
  handleClick(g, 400, 300, false);
  EXPECT_FALSE(storyPending(g));
  EXPECT_TRUE(logContains(g, "待たない行"));
  EXPECT_EQ(g.log.lines[0].colour, 318) << "orange";
  EXPECT_EQ(g.input.clickState, kClickNone);
  EXPECT_EQ(g.input.mouseX, 123);
  EXPECT_EQ(g.input.mouseY, 45);
}

// Numbers that are not numbers, or out of range, count as 0: screen 0, no card.
TEST_F(ShellTest, StoryNumbersOutOfRangeCountAsZero) {
  struct Case {
    const char* line;
    TScreenMode screen;
  } cases[] = {{"menu44", smNone},  {"menu-1", smNone},     {"menu99999999999", smNone},
               {"menuxyz", smNone}, {"menu 22", smSubMenu}, {"menu1", smTown}};
  startPlaying();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    switchScreen(g, smTitleMenu);
    queueStoryLine(g, c.line);
    handleClick(g, 400, 300, false);
    EXPECT_EQ(g.shell.screenMode, c.screen);
    EXPECT_FALSE(storyPending(g));
  }
  // Money and card lines take their click and wait for the next one, whatever their number.
  for (const char* line : {"item7000", "item-5", "item2.5", "gold", "jigen_gold1e9", "item12"}) {
    SCOPED_TRACE(line);
    queueStoryLine(g, line);
    queueStoryLine(g, "次");
    handleClick(g, 400, 300, false);
    EXPECT_EQ(g.story.lines[0], "次");
    handleClick(g, 400, 300, false);
    EXPECT_FALSE(storyPending(g));
  }
}

// The queue holds 200 lines; past that each new line replaces the head.
TEST_F(ShellTest, StoryQueueOverflowReplacesTheHead) {
  startPlaying();
  for (int i = 0; i < 1000; ++i) queueStoryLine(g, "line " + std::to_string(i));
  EXPECT_EQ(g.story.lines[0], "line 999");
  EXPECT_EQ(g.story.lines[1], "line 1");
  EXPECT_EQ(g.story.lines[199], "line 199");
  for (int i = 0; i < 200; ++i) handleClick(g, 1, 1, false);
  EXPECT_FALSE(storyPending(g));
  EXPECT_TRUE(logContains(g, "line 199"));
}

// A story picture shows at once and holds the background until "cgoff" or the story's end.
TEST_F(ShellTest, StoryPictureHoldsTheBackground) {
  startPlaying();
  queueStoryLine(g, "cg art01f.jpg");
  queueStoryLine(g, "絵の前で");
  queueStoryLine(g, "cgoff");
  queueStoryLine(g, "絵の後で");
  handleClick(g, 1, 1, false);
  EXPECT_EQ(g.shell.storyPictureShown, 1);
  EXPECT_TRUE(near(backgroundColour(), townColour(6)));
  loadBackground(g, "1.jpg");  // something else asks for a background meanwhile
  EXPECT_TRUE(near(backgroundColour(), townColour(6)));

  handleClick(g, 1, 1, false);
  EXPECT_EQ(g.shell.storyPictureShown, 0);
  timer1Timer(g);
  EXPECT_TRUE(near(backgroundColour(), 0x404040)) << "1.jpg, asked for meanwhile";

  // A scene that never says "cgoff" is released when the story ends.
  queueStoryLine(g, "cg art01f.jpg");
  queueStoryLine(g, "menu1");
  handleClick(g, 1, 1, false);
  EXPECT_EQ(g.shell.storyPictureShown, 0);
  EXPECT_TRUE(near(backgroundColour(), townColour(0)));

  // A picture that cannot be loaded is skipped; the story goes on.
  queueStoryLine(g, "cg missing.jpg");
  queueStoryLine(g, "続き");
  handleClick(g, 1, 1, false);
  EXPECT_EQ(g.shell.storyPictureShown, 0);
  EXPECT_TRUE(logContains(g, "続き"));
}

}  // namespace vq::test
