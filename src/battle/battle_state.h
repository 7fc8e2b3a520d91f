#pragma once
// The fighters of a battle. Row 0 is the player's battle record: its statuses live here from
// battle to battle and through the dungeon walk; the run reset clears them.
#include <array>
#include <cstdint>
#include <string>

#include "battle/status_set.h"

namespace vq {

constexpr int32_t kFighterRows = 20;  // 0 the player, 1–19 enemy slots

// One fighter. The enemy catalog fills in the rest of the record when battles arrive; the
// walk needs only the statuses and the position the player's numbers float from.
struct tenemy {
  std::string name;
  TStatusSet st;
  int32_t x = 0, y = 0;
};

struct BattleState {
  std::array<tenemy, kFighterRows> fighters;
};

}  // namespace vq
