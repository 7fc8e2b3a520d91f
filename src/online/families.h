#pragma once

namespace vq {

struct ScreenFamily;

// The score and ranking screens (ranking_screens.cpp).
extern const ScreenFamily kRankingFamily;
// The colosseum: its menu, the warrior registration, the opponents, the challenge and the
// dimension shop (colosseum_screens.cpp).
extern const ScreenFamily kColosseumFamily;

}  // namespace vq
