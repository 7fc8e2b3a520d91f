/*
 * Starts story scenes from the scene table and keeps the story's run marks. A scene's picture,
 * music, progress effects and name-filled lines are all applied in one call, and the screen switch
 * clears the marks. Town music is also chosen here.
 */
#include "story/scenes.h"

#include <string>

#include "character/progress.h"
#include "game.h"
#include "shell/assets.h"
#include "shell/diag.h"
#include "shell/log.h"
#include "shell/story_queue.h"
#include "story/scene_table.h"

namespace vq {

namespace {

std::string withPlayerName(const Game& g, const std::string& line) {
  std::string out = line;
  for (size_t at = out.find(kPlayerNameMark); at != std::string::npos;
       at = out.find(kPlayerNameMark, at + g.my.name.size())) {
    out.replace(at, kPlayerNameMark.size(), g.my.name);
  }
  return out;
}

void applyEffect(Game& g, const SceneEffect& e) {
  switch (e.op) {
    case SceneEffect::Op::Set:
      setFlag(g, e.flag, e.value);
      break;
    case SceneEffect::Op::AddOne:
      raiseFlag(g, e.flag);
      break;
    case SceneEffect::Op::AtLeast:
      // A facility a chapter teaches may already be bought (2): learning it again must not
      // put the price back on it.
      if (flag(g, e.flag) < e.value) setFlag(g, e.flag, e.value);
      break;
  }
}

}  // namespace

void startScene(Game& g, int32_t n) {
  const Scene* scene = findScene(n);
  if (scene == nullptr) {
    diagLog(g, "story scene " + std::to_string(n) + " is not in the scene table");
    switchScreen(g, smTown);
    return;
  }
  clearLog(g);
  addLog(g, "....");
  g.story.sceneRunning = 1;
  setSceneBusy(g, true);
  g.story.storyTag = "silver";
  g.assets.currentMusic.clear();  // the scene's music always starts from its beginning

  loadBackground(g, scene->background);
  playMusic(g, scene->music);
  g.story.storyTag = scene->tag;
  // What a scene gives is given now: a player who closes the window halfway keeps it.
  for (const SceneEffect& e : scene->effects) applyEffect(g, e);
  for (const std::string& line : scene->lines) queueStoryLine(g, withPlayerName(g, line));

  // Only the series 0 to kSceneEnlightenmentLast moves the chapter counter, and only upward:
  // starting scene 3 with the counter at 2 sets it to 4, while a counter at 5 stays at 5.
  if (n >= 0 && n <= kSceneEnlightenmentLast && flag(g, kFlagChapterCounter) < n + 1)
    setFlag(g, kFlagChapterCounter, n + 1);
}

bool openingRunning(const Game& g) {
  return g.story.openingRunning != 0;
}
bool chapterReplayRunning(const Game& g) {
  return g.story.replayRunning != 0;
}
bool storySceneRunning(const Game& g) {
  return g.story.sceneRunning != 0;
}

void endSceneForScreenSwitch(Game& g) {
  if (g.story.openingRunning || g.story.replayRunning) {
    playMusic(g, "not");
    g.story.openingRunning = 0;
    g.story.replayRunning = 0;
  }
  // The scene mark is cleared on every switch; sceneBusy is left for its own setter.
  g.story.sceneRunning = 0;
}

void markOpeningMusic(Game& g) {
  g.story.openingRunning = 1;
}
void markChapterReplay(Game& g) {
  g.story.replayRunning = 1;
}

void playTownMusic(Game& g) {
  const int32_t lv = g.my.level;
  // The bound is 4 plus one for each of levels 20, 40 and 60 that has been reached, for example 6
  // at level 45. A draw of 0 always plays a piece, 1 to 3 play only once their level is reached,
  // and any other draw leaves the current music playing.
  const int32_t r = Random(g, 4 + (lv > 19) + (lv > 39) + (lv > 59));
  if (r == 0) {
    playMusic(g, "星々-6.mp3");
  } else if (r == 1 && lv >= 20) {
    playMusic(g, "ふさがる星芒の濁流-6.mp3");
  } else if (r == 2 && lv >= 40) {
    playMusic(g, "星村-6.mp3");
  } else if (r == 3 && lv >= 60) {
    playMusic(g, "大いなる伝説-6.mp3");
  }
}

}  // namespace vq
