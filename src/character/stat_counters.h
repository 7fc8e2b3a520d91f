#pragma once
#include <cstdint>

namespace vq {

// Entries of the player's `statCounters` that the code names. Counters only grow, and
// saturate at INT32_MAX instead of wrapping (character/progress.h).
constexpr int32_t kCounterBookExhausted = 105;  // the D.Book ran out and was recycled
constexpr int32_t kCounterRests = 107;          // "不死の水使用回数"
constexpr int32_t kCounterRetires = 108;        // "リタイア回数"
constexpr int32_t kCounterStrataDug = 117;      // "採掘回数"
constexpr int32_t kCounterTreesFelled = 118;    // "伐採回数"
constexpr int32_t kCounterDistance = 119;       // "歩行距離が⟨n⟩km"
constexpr int32_t kCounterFlights = 138;        // "逃亡成功 ⟨n⟩回"
constexpr int32_t kCounterTreasures = 139;      // "秘宝入手 ⟨n⟩回"
// Walking cards played since the last dimension life was restored (one per fifty).
constexpr int32_t kCounterWalksToLife = 128;

}  // namespace vq
