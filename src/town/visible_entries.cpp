#include "town/visible_entries.h"

#include "game.h"

namespace vq {

// The command table arrives with the town screens; until then no row is visible.
std::vector<VisibleEntry> visibleEntries(const Game&) { return {}; }

}  // namespace vq
