#pragma once
// The commands of the dungeon screens; rows and handlers agree through these names.
#include <cstdint>

#include "menu/rows.h"

namespace vq {

// Screen 9: commands 0–7 are the hand's slots.
enum HandCommand : int32_t { kHandMenu = 9, kHandToolCommand = 10 };
// Screen 10.
enum DungeonMenuCommand : int32_t {
  kDungeonDiscard = 1,
  kDungeonRetire = 2,
  kDungeonMenuBack = 3,
  kDungeonCamp = 4,
  kDungeonExchange = 5,
};
// Screen 29.
enum AreaEndCommand : int32_t {
  kAreaFight = 1,
  kAreaLeave = 2,
  kAreaGate = 3,
  kAreaDeeper = 4,
};
// Screen 35.
enum HardBattleCommand : int32_t { kHardAccept = 1, kHardDecline = 2 };
// Screens 14 and 34: "帰還", the ghost shop's "戻る".
enum SingleCommand : int32_t { kOnlyRow = 1 };
// Screens 8 and 21: the commands are dungeon ids, and 99 leaves.
constexpr int32_t kListBack = kCommandBack99;

}  // namespace vq
