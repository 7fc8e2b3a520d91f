#pragma once
#include <cstdint>

namespace vq {

struct Game;

// Stubs until the battle clock arrives: it will say whether a battle runs, own the player's
// cast gauge and step the turn meters and cast gauges every 200 ms.
inline bool battleOn(const Game&) { return false; }
inline int32_t playerCastGauge(const Game&) { return 0; }
inline void cancelPlayerCast(Game&) {}
inline void battleClockTick(Game&) {}

}  // namespace vq
