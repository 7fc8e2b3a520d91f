#pragma once
#include <cstdint>

namespace vq {

struct Game;

// The "NEW" mark of a card ends once the player has looked at it in a list. An id outside the
// card table is ignored.
void markCardSeen(Game& g, int32_t id);

}  // namespace vq
