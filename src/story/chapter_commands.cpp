#include "story/chapter_commands.h"

#include "game.h"
#include "shell/assets.h"
#include "shell/log.h"
#include "town/menu.h"
#include "town/menu_rows.h"

namespace vq {

AfterCommand chapterCommand(Game& g, int32_t row) {
  const tmenu& e = g.menu.menuTable[size_t(row)];
  if (e.command == kCommandBack99) {
    loadBackground(g, "1.jpg");
    clearLog(g);
    switchScreen(g, smSubMenu);
    return AfterCommand::Rebuild;
  }
  // Reading a chapter again is a story scene.
  return commandNotBuiltYet(g);
}

}  // namespace vq
