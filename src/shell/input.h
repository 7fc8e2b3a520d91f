#pragma once
#include "platform/platform.h"

namespace vq {

struct Game;

// Mouse and key input state (filled in by the shell).
struct InputState {};

// Window event handlers, called by the event loop on the main thread.
void cgMouseDown(Game& g, bool isRight, int x, int y);
void cgMouseMove(Game& g, int x, int y);
void cgMouseUp(Game& g);
void formKeyDown(Game& g, Key key);
// The music reached its end: play it again.
void onMusicEnded(Game& g);

}  // namespace vq
