#pragma once
#include <cstdint>

#include "town/dispatch.h"

namespace vq {

struct Game;

// The screen families of the town: the town menu (with its unlock purchases, the book check
// before the dungeon list and the rest), the save-and-quit question, the submenu with the
// card catalogue, the option screens and the title menu.
AfterCommand townCommand(Game& g, int32_t row);
AfterCommand quitConfirmCommand(Game& g, int32_t row);
AfterCommand submenuCommand(Game& g, int32_t row);
AfterCommand catalogueCommand(Game& g, int32_t row);
AfterCommand optionCommand(Game& g, int32_t row);
AfterCommand titleMenuCommand(Game& g, int32_t row);
// The card lists reached from the town that return to a menu (shop, synthesis, altar, god
// medals, equipment, materials, learned actions, titles) and the card edit screens.
AfterCommand listScreenCommand(Game& g, int32_t row);
AfterCommand cardEditCommand(Game& g, int32_t row);
AfterCommand chaosSlotCommand(Game& g, int32_t row);

// A priced facility row: asks, takes the price, unlocks the facility and shows its menu again.
AfterCommand unlockPurchase(Game& g, int32_t row);
// O owned of T titles as a whole percentage, truncated; 0 without titles.
int32_t titleRatePercent(int32_t owned, int32_t total);
// The checks of both books before the dungeon list opens; true when the list may open.
bool bookCheckBeforeDungeons(Game& g);

}  // namespace vq
