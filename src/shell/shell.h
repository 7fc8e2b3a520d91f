#pragma once
#include <cstdint>
#include <string>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "shell/screen_mode.h"
#include "shell/layers.h"

namespace vq {

struct Game;

constexpr int kScreenW = 800;
constexpr int kScreenH = 600;

// Timer1 starts at 90 ms and retunes itself once a second to 12–13 ticks a second, never
// going below 70 ms by shortening.
constexpr int32_t kTimer1StartMs = 90;
constexpr int32_t kTimer1FloorMs = 70;
constexpr int32_t kTicksWantedLow = 12;
constexpr int32_t kTicksWantedHigh = 13;
constexpr int32_t kFrameCounterMax = 999;
// A delayed gift is given two ticks after it was scheduled; clicks wait for all six.
constexpr int32_t kGiftTicks = 6;
constexpr int32_t kGiftGivenAt = 4;

// The window-level state of the game: the frame surfaces, the tick and the current screen.
struct ShellState {
  int32_t startupFailed = 0;  // the title picture did not load: no tick, no click, no save
  int32_t titleState = -2;    // −2 banner, −1 title picture, 0 playing
  TScreenMode screenMode = smNone;
  int32_t frameCounter = 0;  // 0…999, drives every blink and colour cycle
  int32_t ticksThisSecond = 0;
  int64_t nextSecondAt = 0;  // ms on the platform clock
  int32_t timer1Interval = kTimer1StartMs;
  int32_t shakeTicks = 0;
  int32_t backgroundDirty = 0;
  int32_t storyPictureShown = 0;
  int32_t menuPauseTicks = 0;  // while above 0 the command entries are neither drawn nor clickable
  int32_t giftCardId = 0;
  int32_t giftTicks = 0;
  int32_t awardShown = 0;
  int32_t closing = 0;         // −1 once the window has started to close
  bool quitRequested = false;  // the window is to close after the current event

  Bitmap cg;      // the visible picture
  Bitmap bak;     // overlay, OR-combined onto cg at the end of every frame
  Bitmap haikei;  // holder that pictures are loaded into before they are drawn elsewhere
  Bitmap title;   // the title picture, kept for the title screens after haikei is reused
  Bitmap layers[kLayerCount];
};

// "ＭＳ Ｐゴシック" bold at 15 pixels: the window's font, and the font log lines wrap in.
Font windowDefaultFont();

// Window creation: the title picture, the layers, the catalogs and the save. The random
// generator is seeded before this, by the program entry (from the clock, or --seed).
void formCreate(Game& g);
// Window close: the in-dungeon penalty and the save.
void formClose(Game& g);
// Timer1: one main tick. Timer2: the 100 ms refresh.
void timer1Timer(Game& g);
void timer2Timer(Game& g);
// The per-tick work of Timer1: counting, drawing, clamping, the delayed gift, the slots.
void tickWork(Game& g);
// Makes `mode` the current screen: rebuilds and lays out its entries, its background and hints.
void switchScreen(Game& g, TScreenMode mode);
// Gives one copy of a card two ticks from now; clicks are ignored meanwhile.
void scheduleGift(Game& g, int32_t cardId);

}  // namespace vq
