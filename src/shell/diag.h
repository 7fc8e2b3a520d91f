#pragma once
#include <string_view>

namespace vq {

struct Game;

// The game's own diagnostic log, for whoever has to find out why a picture or a sound did not
// show up. Failures that the game swallows on purpose (a missing file, a broken picture) are
// written here, never to the player's message log. The file is diag.log under the state
// folder ($XDG_STATE_HOME/velquor); VELQUOR_DIAG=stderr sends the lines to stderr instead.
void diagLog(const Game& g, std::string_view message);

}  // namespace vq
