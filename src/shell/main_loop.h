#pragma once
#include <cstdint>

#include "platform/platform.h"

namespace vq {

struct Game;

// When the two timers fire next, on the platform clock.
struct TimerSchedule {
  int64_t nextTimer1 = 0;
  int64_t nextTimer2 = 0;
};

// Starts the timers from now.
TimerSchedule startTimers(Game& g);
// Fires whatever timers are due at the current clock; true when Timer1 ticked.
bool runDueTimers(Game& g, TimerSchedule& t);
// Routes one input event to the game's handlers (mouse, keys, text for the open panel).
// Returns false when the event asks the window to close.
bool dispatchInput(Game& g, const InputEvent& e);
// Runs the game in its window until it closes; the frame is presented after every tick.
void runMainLoop(Game& g);

}  // namespace vq
