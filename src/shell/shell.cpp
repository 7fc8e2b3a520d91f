#include "shell/shell.h"

#include "game.h"

namespace vq {

void formCreate(Game& g) { g.shell.titleState = -2; }
void formClose(Game& g) { g.shell.closing = -1; }
void timer1Timer(Game& g) {
  if (g.shell.startupFailed) return;
  g.shell.ticksThisSecond += 1;
  g.shell.frameCounter = g.shell.frameCounter >= 999 ? 0 : g.shell.frameCounter + 1;
}
void timer2Timer(Game&) {}
void switchScreen(Game& g, TScreenMode mode) { g.shell.screenMode = mode; }

}  // namespace vq
