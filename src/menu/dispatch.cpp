// The dispatcher: the row's screen picks its family, the family runs the row's command, and
// most commands end with the table rebuilt for the state they left.
#include "menu/dispatch.h"

#include "game.h"
#include "menu/screen_family.h"
#include "menu/unlock.h"
#include "shell/log.h"

namespace vq {

void dispatchCommand(Game& g, int32_t row) {
  if (row < 1 || row >= kMenuRows) return;
  // Input that arrives while a request to the server blocks the game is no command.
  if (g.online.busy) return;
  const tmenu& e = g.menu.menuTable[size_t(row)];
  AfterCommand after = AfterCommand::Rebuild;
  if (e.unlock != nullptr) {
    after = unlockPurchase(g, row);
  } else if (const ScreenFamily* f = familyOf(e.screen); f && f->command) {
    after = f->command(g, row);
  }
  if (after == AfterCommand::Rebuild) buildMenu(g);
}

AfterCommand commandNotBuiltYet(Game& g) {
  addLog(g, "この機能はまだ準備中です", "gray");
  return AfterCommand::Keep;
}

}  // namespace vq
