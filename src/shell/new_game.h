#pragma once
// A new game: the reset of every persistent value, and the name entry that starts it.
#include "character/new_record.h"
#include "shell/name_entry.h"

namespace vq {

struct Game;

// Puts every persistent value of the player back to its starting value: a new game at the
// current save version, with the options at their defaults.
void newGameReset(Game& g);

// Logs the call for a name and shows the name-entry panel (the start command, when the
// player has no name yet).
void showNameEntry(Game& g);

// The panel's OK button: cleans the name, asks, and starts the game under it.
void confirmName(Game& g);

// Whether the record holds anything a reset would lose.
bool hasProgress(const Game& g);

}  // namespace vq
