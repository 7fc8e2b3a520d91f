#pragma once
#include <cstdint>

namespace vq {

struct Game;

// Stubs until the story scenes arrive: whether the opening, a chapter replay or any story
// scene runs, and what a screen switch ends (the music of the opening or a replay, the
// scene flag).
inline bool openingRunning(const Game&) { return false; }
inline bool chapterReplayRunning(const Game&) { return false; }
inline bool storySceneRunning(const Game&) { return false; }
inline void endSceneForScreenSwitch(Game&) {}
// True while a story scene or a slot spin holds the town's story rows back; set by them and
// cleared when the next run starts.
bool sceneBusy(const Game& g);
void setSceneBusy(Game& g, bool busy);
// The opening's music is playing: the next screen switch stops it.
inline void markOpeningMusic(Game&) {}
// Plays story scene n; false while the story scenes are not in the game.
inline bool playStoryScene(Game&, int32_t) { return false; }

}  // namespace vq
