#pragma once
// Cards and D-card families the dungeon's rules name.
#include <cstdint>

namespace vq {

constexpr int32_t kCardEscapePod = 220;         // "脱出ポッド": the bullion comes home whole
constexpr int32_t kCardStardustPod = 226;       // "星屑の脱出ポッド"
constexpr int32_t kCardCampKit = 600;           // "キャンプ場建造KIT"
constexpr int32_t kCardExchangeKit = 601;       // "換金場建造KIT"
constexpr int32_t kMedalHope = 4275;            // "シックの希望": hard battles and chests come sooner
constexpr int32_t kMedalHope2 = 4276;           // "シックの希望Ⅱ"
constexpr int32_t kFamilyTreasureKey = 9;       // opens its own dungeon's treasure chest
constexpr int32_t kFamilyEquipmentKey = 40;     // opens its own dungeon's equipment box

// Rows of one dungeon list (the dungeon list and the orb list).
constexpr int32_t kDungeonListRows = 30;

}  // namespace vq
