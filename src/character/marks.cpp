/*
 * Stores 2 in the card's seen entry, the "no longer new" state.
 */
#include "character/marks.h"

#include "game.h"

namespace vq {

void markCardSeen(Game& g, int32_t id) {
  if (!validCardId(id)) return;
  g.my.seen[size_t(id)] = 2;
}

}  // namespace vq
