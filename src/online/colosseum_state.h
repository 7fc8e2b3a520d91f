#pragma once
#include <cstdint>

namespace vq {

// The colosseum's globals that are not saved (filled in by colosseum.cpp).
struct ColosseumState {
  int32_t colo_league = 1;    // level of the current league: 1, 25, 50, 100 or 200
  int32_t loaded_league = 0;  // league whose list was last read; 0 = none
};

}  // namespace vq
