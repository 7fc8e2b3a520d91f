/*
 * Runs the game's event loop on the platform layer. Each pass drains every pending input event
 * through dispatchInput, where the overlay panels get the first look, then reports a finished
 * music track, fires the timers that are due, presents the frame only when Timer1 ticked, and
 * sleeps until the nearer of the two timers. The shared TimerSchedule holds absolute
 * platform-clock times, and runDueTimers moves them forward itself. The loop ends when an event or
 * a handler asks to close, and formClose then runs once.
 */
#include "shell/main_loop.h"

#include <algorithm>

#include "game.h"
#include "shell/input.h"
#include "shell/panels.h"
#include "shell/shell.h"

namespace vq {

namespace {
constexpr int kTimer2Interval = 100;
}

// Both timers count from one clock reading: Timer1 uses the shell's interval, Timer2 the fixed 100
// ms.
TimerSchedule startTimers(Game& g) {
  int64_t now = nowMs(g);
  return {now + g.shell.timer1Interval, now + kTimer2Interval};
}

bool runDueTimers(Game& g, TimerSchedule& t) {
  int64_t now = nowMs(g);
  bool ticked = false;
  // Timer2 runs before Timer1, so a Timer1 frame in the same pass already sees Timer2's changes.
  if (now >= t.nextTimer2) {
    timer2Timer(g);
    // A late timer fires once, as a window-system timer does, and keeps its rhythm.
    t.nextTimer2 = std::max(t.nextTimer2 + kTimer2Interval, now + 1);
  }
  if (now >= t.nextTimer1) {
    timer1Timer(g);
    // The panels are drawn after Timer1 has built the frame, so they sit on top of it.
    panelsDraw(g, g.shell.cg);
    // On time, next 1000 and interval 100 give 1100; at now 1350 the result is max(1100, 1351) =
    // 1351, one tick and no catch-up burst.
    t.nextTimer1 = std::max(t.nextTimer1 + g.shell.timer1Interval, now + 1);
    ticked = true;
  }
  return ticked;
}

bool dispatchInput(Game& g, const InputEvent& e) {
  // Quit skips the panels so no panel can swallow it; a panel that took the event may still have
  // set quitRequested.
  if (e.type != InputEvent::Type::Quit && panelsHandleEvent(g, e)) return !g.shell.quitRequested;
  switch (e.type) {
    case InputEvent::Type::Quit:
      return false;
    case InputEvent::Type::MouseDown:
      cgMouseDown(g, e.right, e.x, e.y);
      break;
    case InputEvent::Type::MouseUp:
      cgMouseUp(g);
      break;
    case InputEvent::Type::MouseMove:
      cgMouseMove(g, e.x, e.y);
      break;
    case InputEvent::Type::Wheel:  // only the panels' lists scroll
      break;
    case InputEvent::Type::KeyDown:
      formKeyDown(g, e.key);
      break;
    case InputEvent::Type::TextInput:
    case InputEvent::Type::TextEditing:
      break;
  }
  return !g.shell.quitRequested;
}

void runMainLoop(Game& g) {
  Platform& p = *g.platform;
  TimerSchedule timers = startTimers(g);
  // The first present shows a frame before any timer has ticked.
  p.present(g.shell.cg);
  bool open = true;
  while (open) {
    InputEvent e;
    while (open && p.pollEvent(e)) open = dispatchInput(g, e);
    // A close stops the pass before music or timers run again.
    if (!open) break;
    if (p.takeMusicEnded()) onMusicEnded(g);
    if (runDueTimers(g, timers)) p.present(g.shell.cg);
    // Sleeps until the earlier of the two timers unless an event wakes it.
    p.waitUntil(std::min(timers.nextTimer1, timers.nextTimer2));
  }
  formClose(g);
}

}  // namespace vq
