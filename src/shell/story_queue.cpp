#include "shell/story_queue.h"

#include <algorithm>
#include <charconv>

#include "character/gains.h"
#include "game.h"
#include "shell/assets.h"
#include "shell/log.h"
#include "story/scenes.h"

namespace vq {

namespace {

// The number of a "menu", "gold", "jigen_gold" or "item" line: surrounding blanks allowed,
// anything else (or a number out of the 32-bit range) counts as 0, as the scenes expect.
int32_t numberOrZero(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  int32_t v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return 0;
  return v;
}

void removeHead(StoryQueue& q) {
  std::move(q.lines.begin() + 1, q.lines.end(), q.lines.begin());
  q.lines.back().clear();
}

// A story picture replaces the background at once and holds it until "cgoff" or the end of
// the story: while it shows, nothing else may recompose the background under it.
void showStoryPicture(Game& g, std::string_view name) {
  g.shell.storyPictureShown = 0;
  if (loadBackground(g, name)) g.shell.storyPictureShown = 1;
}

// Gives what a "gold", "jigen_gold" or "item" line announces; false for any other line.
bool payRewardLine(Game& g, std::string_view v) {
  if (v.starts_with("gold")) {
    gain_money(g, numberOrZero(v.substr(4)));
  } else if (v.starts_with("jigen_gold")) {
    gain_shells(g, numberOrZero(v.substr(10)));  // pays only in the colosseum
  } else if (v.starts_with("item")) {
    int32_t id = numberOrZero(v.substr(4));
    if (!validCardId(id)) id = 0;  // the per-card arrays end at 6999
    if (id != 0) gain_one(g, id);
  } else {
    return false;
  }
  return true;
}

}  // namespace

void queueStoryLine(Game& g, std::string_view text) {
  auto& lines = g.story.lines;
  auto free =
      std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.empty(); });
  if (free == lines.end()) free = lines.begin();
  free->assign(text);
}

void clearStoryQueue(Game& g) {
  // Without this a scene that opens a picture and never says "cgoff" would freeze the
  // background for the rest of the run.
  g.shell.storyPictureShown = 0;
  loadBackground(g, "1.jpg");
  for (std::string& l : g.story.lines) l.clear();
}

bool storyPending(const Game& g) {
  return !g.story.lines[0].empty();
}

void advanceStory(Game& g, bool isRightClick) {
  if (isRightClick && openingRunning(g)) {
    clearStoryQueue(g);
    clearLog(g);
    loadBackground(g, "0.jpg");
    switchScreen(g, smTitleMenu);
    return;
  }
  if (isRightClick && chapterReplayRunning(g)) {
    clearStoryQueue(g);
    clearLog(g);
    loadBackground(g, "1.jpg");
    switchScreen(g, smChapters);
    return;
  }

  // Command lines run on within the same click until a line waits for the next one. Each
  // pass removes the head, so the loop ends with the queue at the latest.
  while (storyPending(g)) {
    playSound(g, "1.wav");
    const std::string s = g.story.lines[0];
    std::string_view v = s;

    if (v.starts_with("cg ")) {
      showStoryPicture(g, v.substr(3));
    } else if (v == "cgoff") {
      g.shell.storyPictureShown = 0;
      g.shell.backgroundDirty = 1;
    } else if (v.starts_with("menu")) {
      int32_t mode = numberOrZero(v.substr(4));
      if (!isScreenMode(mode)) mode = 0;  // a screen that does not exist would have no way out
      clearStoryQueue(g);
      switchScreen(g, mode);
      return;
    } else if (v.starts_with("gold") || v.starts_with("jigen_gold") || v.starts_with("item")) {
      removeHead(g.story);
      payRewardLine(g, v);
      return;
    } else if (v.starts_with("se ")) {
      playSound(g, v.substr(3));
    } else if (v.starts_with("mp3 ")) {
      playMusic(g, v.substr(4));
    } else if (v.starts_with("nonwait ")) {
      addLog(g, v.substr(8), "orange");
    } else {
      removeHead(g.story);
      addLog(g, v, g.story.storyTag);
      return;
    }
    removeHead(g.story);
  }
}

void payPendingStoryRewards(Game& g) {
  auto& lines = g.story.lines;
  // Paid lines leave the queue, so a second call gives nothing twice.
  auto kept = lines.begin();
  for (std::string& l : lines) {
    if (l.empty() || payRewardLine(g, l)) continue;
    if (&*kept != &l) *kept = std::move(l);
    ++kept;
  }
  for (; kept != lines.end(); ++kept) kept->clear();
}

}  // namespace vq
