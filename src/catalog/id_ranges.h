#pragma once
// The ranges of card ids that hold one kind of card. Every loop over a kind uses these.
#include <cstdint>

namespace vq {

constexpr int32_t kFirstBattleCard = 1000;   // battle cards: 1000–2999
constexpr int32_t kLastBattleCard = 2999;
constexpr int32_t kFirstMedalCard = 3000;    // god medals: 3000–4999
constexpr int32_t kMedalCardCount = 2000;
constexpr int32_t kFirstEquipmentCard = 5000;  // equipment: 5000–5399
constexpr int32_t kEquipmentCardCount = 400;

// Titles: ids 5500–6699. The title builder fills two blocks of it; the rest stays free.
constexpr int32_t kFirstTitleCard = 5500;
constexpr int32_t kLastTitleCard = 6699;
struct IdRange {
  int32_t first, last;  // inclusive
};
constexpr IdRange kTitleBlocks[] = {{5500, 5999}, {6499, 6698}};

}  // namespace vq
