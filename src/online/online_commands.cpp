/*
 * Handles the ranking screen's back row and the colosseum's purchase rows, leaving every other
 * command to commandNotBuiltYet.
 */
#include "online/online_commands.h"

#include <string_view>

#include "game.h"
#include "town/menu.h"
#include "town/menu_rows.h"
#include "town/town_commands.h"

namespace vq {

AfterCommand rankingCommand(Game& g, int32_t row) {
  const tmenu& e = g.menu.menuTable[size_t(row)];
  // Going back also returns the dungeon list to its first page.
  if (e.screen == smRanking && e.command == kCommandBack99) {
    g.menu.dungeonListPage = 0;
    switchScreen(g, smSubMenu);
    return AfterCommand::Rebuild;
  }
  return commandNotBuiltYet(g);
}

AfterCommand colosseumCommand(Game& g, int32_t row) {
  const tmenu& e = g.menu.menuTable[size_t(row)];
  // The colosseum's facilities are bought like the town's.
  if (e.screen == smColosseum && e.subText.find(kUnlockWord) != std::string::npos)
    return unlockPurchase(g, row);
  return commandNotBuiltYet(g);
}

}  // namespace vq
