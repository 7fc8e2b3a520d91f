#pragma once
// The story scenes: a scene sets its picture and music, applies what it does to the player's
// progress, and fills the story-line queue, which the player reads a click at a time.
#include <cstdint>

namespace vq {

struct Game;

// Numbers of the scene series (the town rows, the chapter list and the callers pass them).
constexpr int32_t kSceneEnlightenmentLast = 8;  // "～悟り～" 0–8, by the chapter counter
constexpr int32_t kSceneBookFirst = 900;        // "1節" … "追憶": 900–911

// Starts scene n. A number the table does not hold (a damaged progress flag) is written to
// the diagnostic log and the player is put back in the town, never left without a way out.
void startScene(Game& g, int32_t n);

// Whether the opening, a chapter replay or any story scene runs.
bool openingRunning(const Game& g);
bool chapterReplayRunning(const Game& g);
bool storySceneRunning(const Game& g);
// The screen switch ends them: the opening's and a replay's music stop with it.
void endSceneForScreenSwitch(Game& g);
// The opening's music is playing: the next screen switch stops it.
void markOpeningMusic(Game& g);
// A chapter of the book is read again: its music stops when the reader leaves, and a right
// click ends the replay.
void markChapterReplay(Game& g);

// True while a story scene or a slot spin holds the town's story rows back; set by them and
// cleared when the next run starts.
bool sceneBusy(const Game& g);
void setSceneBusy(Game& g, bool busy);

// Picks the town's music when the player comes back from a trip; the higher the level, the
// more pieces there are, and often the music already playing simply goes on.
void playTownMusic(Game& g);

}  // namespace vq
