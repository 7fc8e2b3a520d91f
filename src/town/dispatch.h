#pragma once
#include <cstdint>

#include "shell/screen_mode.h"

namespace vq {

struct Game;

// The one entry through which a clicked row changes the game: looks up the handler of the
// row's screen and runs the row's command. Rows outside the table, rows of no screen and a
// command arriving while another one runs do nothing.
void dispatchCommand(Game& g, int32_t row);

// What a command leaves behind: most commands end with the menu rebuilt; an unlock purchase,
// a refusal, a cancelled question or an opened panel leave the table as it is.
enum class AfterCommand { Rebuild, Keep };

// One screen family's commands, run with the row that was clicked.
using CommandHandler = AfterCommand (*)(Game& g, int32_t row);
// The handler of a screen; nullptr for a screen without commands.
CommandHandler commandHandlerFor(TScreenMode m);

// What a command says whose part of the game is not built yet; it changes nothing else.
AfterCommand commandNotBuiltYet(Game& g);

// The common "戻る" of a list screen: clears the log and the list, shows the menu screen.
AfterCommand backToMenu(Game& g, TScreenMode menu);

}  // namespace vq
