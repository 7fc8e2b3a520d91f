#pragma once
#include <cstdint>
#include <string>

#include "platform/bitmap.h"
#include "shell/screen_mode.h"

namespace vq {

struct Game;

constexpr int kLayerCount = 50;
constexpr int kScreenW = 800;
constexpr int kScreenH = 600;

// The window-level state of the game: the frame surfaces, the tick and the current screen.
struct ShellState {
  int32_t startupFailed = 0;
  int32_t titleState = -2;  // −2 banner, −1 title picture, 0 playing
  TScreenMode screenMode = smNone;
  int32_t frameCounter = 0;
  int32_t ticksThisSecond = 0;
  int64_t nextSecondAt = 0;  // ms on the platform clock
  int32_t timer1Interval = 90;
  int32_t shakeTicks = 0;
  int32_t backgroundDirty = 0;
  int32_t storyPictureShown = 0;
  int32_t menuPauseTicks = 0;
  int32_t giftCardId = 0;
  int32_t giftTicks = 0;
  int32_t awardShown = 0;
  int32_t closing = 0;
  bool quitRequested = false;  // the window is to close after the current event

  Bitmap cg;   // the visible picture
  Bitmap bak;  // overlay, OR-combined onto cg at the end of every frame
  Bitmap haikei;  // holder that pictures are loaded into before they are drawn elsewhere
  Bitmap layers[kLayerCount];
};

// Window creation: seeds the generator, loads the title picture and builds the catalogs.
void formCreate(Game& g);
// Window close: the in-dungeon penalty and the save.
void formClose(Game& g);
// Timer1: one main tick. Timer2: the 100 ms refresh.
void timer1Timer(Game& g);
void timer2Timer(Game& g);
void switchScreen(Game& g, TScreenMode mode);

}  // namespace vq
