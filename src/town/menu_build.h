#pragma once
// Shared by the builder's files: how a row is (re)written.
#include <cstdint>
#include <string>

#include "town/menu.h"

namespace vq {

struct Game;

// Rewrites a row's texts, keys and arguments; its placement on the screen is kept, so a
// rebuild after a command does not move what the player sees.
tmenu& putRow(Game& g, int32_t row, TScreenMode screen, int32_t command, std::string caption);
// Makes the row the screen's right-click row.
tmenu& backRow(tmenu& e);
// A facility offered but not bought: its price, "開放費用＞⟨price⟩円" and the priced style.
void setPrice(tmenu& e, int32_t price);

// buildMenu without the catalog refresh it starts with.
void buildMenuRows(Game& g);

void buildDungeonRows(Game& g);
void buildBattleRows(Game& g);
void buildOnlineRows(Game& g);
void buildSlotAndChapterRows(Game& g);

}  // namespace vq
