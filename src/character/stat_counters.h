#pragma once
#include <cstdint>

namespace vq {

// Entries of the player's `statCounters` that the code names. Counters only grow, and
// saturate at INT32_MAX instead of wrapping (character/progress.h).
constexpr int32_t kCounterBookExhausted = 105;  // the D.Book ran out and was recycled
constexpr int32_t kCounterRests = 107;          // "不死の水使用回数"

}  // namespace vq
