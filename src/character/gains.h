#pragma once
#include <cstdint>

namespace vq {

struct Game;

// Stubs until the gain operations arrive: money (yen in town, bullion in a dungeon),
// dimension shells, and one copy of a card.
inline void gain_money(Game&, int32_t) {}
inline void gain_shells(Game&, int32_t) {}
inline void gain_one(Game&, int32_t) {}

}  // namespace vq
