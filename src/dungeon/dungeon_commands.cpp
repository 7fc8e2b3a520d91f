#include "dungeon/dungeon_commands.h"

#include "game.h"
#include "shell/log.h"
#include "town/menu.h"
#include "town/menu_rows.h"

namespace vq {

AfterCommand dungeonCommand(Game& g, int32_t row) {
  const tmenu& e = g.menu.menuTable[size_t(row)];
  // Leaving the two dungeon lists is the whole of what is playable here so far.
  if (e.command == kCommandBack99 && (e.screen == smDungeonList || e.screen == smOrbList)) {
    g.menu.dungeonListPage = 0;
    if (e.screen == smDungeonList) g.run.dungeon = 0;
    clearLog(g);
    switchScreen(g, smTown);
    return AfterCommand::Rebuild;
  }
  return commandNotBuiltYet(g);
}

}  // namespace vq
