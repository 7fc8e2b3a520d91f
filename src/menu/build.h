#pragma once
// How a family's row builder writes its rows into the command table.
#include <cstdint>
#include <string>

#include "menu/menu.h"
#include "shell/screen_mode.h"

namespace vq {

// Rewrites a row's texts, keys and arguments; its placement on the screen is kept, so a
// rebuild after a command does not move what the player sees.
tmenu& putRow(MenuTable& rows, int32_t row, TScreenMode screen, int32_t command, std::string caption);
// Makes the row the screen's right-click row.
tmenu& backRow(tmenu& e);
// A filter button of the strip under a list, in cell `cell` (five to a line).
tmenu& smallButton(tmenu& e, int32_t cell);

// The rows of every family, without the catalog refresh that buildMenu starts with.
void buildMenuRows(Game& g);

}  // namespace vq
