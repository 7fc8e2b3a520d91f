#pragma once
#include <cstdint>

namespace vq {

struct Game;

// Stubs until the command table arrives. buildMenu will refill the rows from the game state
// (and refresh the card catalog); clearMenuPlacement unplaces every row and makes row 1 the
// right-click row; layoutScreen places the rows of the current screen; entryListClick hit-tests
// the rows at the pointer and dispatches the one under it; clearCardUseEntry empties the
// transient card-use row.
inline void buildMenu(Game&) {}
inline void clearMenuPlacement(Game&) {}
inline void layoutScreen(Game&) {}
inline void entryListClick(Game&) {}
inline int32_t rightClickRow(const Game&) { return 0; }
inline int32_t placedEntryCount(const Game&) { return 0; }
inline void clearCardUseEntry(Game&) {}

}  // namespace vq
