#pragma once
#include <cstdint>

namespace vq {

// The score boards as last read from the server (filled in by ranking.cpp).
struct RankingState {
  // 1 after a dimension ranking has been parsed; a colosseum victory sets it back to 0.
  int32_t dimension_loaded = 0;
};

}  // namespace vq
