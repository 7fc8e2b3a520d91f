#pragma once

namespace vq {

struct Game;

// Stubs until the story scenes arrive: whether the opening, a chapter replay or any story
// scene runs, and what a screen switch ends (the music of the opening or a replay, the
// scene flag).
inline bool openingRunning(const Game&) { return false; }
inline bool chapterReplayRunning(const Game&) { return false; }
inline bool storySceneRunning(const Game&) { return false; }
inline void endSceneForScreenSwitch(Game&) {}

}  // namespace vq
