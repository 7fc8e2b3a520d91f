#pragma once
#include <cstdint>

#include "platform/platform.h"

namespace vq {

struct Game;

// Click states: what kind of click is waiting to be taken by a list pass.
constexpr int32_t kClickNone = 0;
constexpr int32_t kClickLeft = 1;
constexpr int32_t kClickRight = 2;

// Mouse and key input state.
struct InputState {
  int32_t mouseX = 0, mouseY = 0;   // last pointer position on the picture
  int32_t clickState = kClickNone;  // taken by the list pass that acts on it, or at release
  int32_t effectClickClear = 0;     // a floating effect ends at the next accepted click
};

// Window event handlers, called by the event loop on the main thread.
void cgMouseDown(Game& g, bool isRight, int x, int y);
void cgMouseMove(Game& g, int x, int y);
void cgMouseUp(Game& g);
void formKeyDown(Game& g, Key key);
// The music reached its end: play it again.
void onMusicEnded(Game& g);

// The click handler: a pending story line, the command entries, the title steps.
void handleClick(Game& g, int x, int y, bool isRight);

}  // namespace vq
