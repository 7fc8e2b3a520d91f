#pragma once
#include <cstdint>

#include "shell/screen_mode.h"

namespace vq {

struct Game;

// The one entry through which a clicked row changes the game: a row offered for a price is
// sold; any other row runs its family's command. Rows outside the table, rows of no screen
// and a command arriving while a request to the server runs do nothing.
void dispatchCommand(Game& g, int32_t row);

// What a command leaves behind: most commands end with the menu rebuilt; an unlock purchase,
// a refusal, a cancelled question or an opened panel leave the table as it is.
enum class AfterCommand { Rebuild, Keep };

// What a command says whose part of the game is not built yet; it changes nothing else.
AfterCommand commandNotBuiltYet(Game& g);

}  // namespace vq
