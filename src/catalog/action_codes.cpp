#include "catalog/action_codes.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace vq {

namespace {

// Whether the routines behind each group exist yet. Every D-card family is played by the
// dungeon (13 and 14, the building kits, by its menu); the battle card actions turn theirs
// on when they land.
constexpr bool kDCardFamiliesBuilt = true;
// Battle actions that still wait for what they call (none left: every one resolves).
constexpr std::array<int32_t, 0> kBattleActionsPending{};

// Battle actions the battle resolves, grouped as the card table uses them.
constexpr int32_t kBattleActions[] = {
    // physical
    100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112,
    // magic
    200, 201, 202, 203, 204, 205, 206, 207, 208, 209,
    // heals and restores
    600, 601, 602, 603, 604, 605, 606, 607, 608, 609,
    // statuses on oneself
    700, 701, 702, 705, 706, 707, 708, 709, 710, 711, 712, 713, 714, 715, 716, 717, 718, 719,
    720, 721, 722, 723, 724, 725, 726, 727, 728, 729, 730, 731, 732, 733, 734, 735, 736, 737,
    738, 739,
    // statuses on the enemy
    800, 801, 802, 803, 804, 805, 806, 807, 808, 809, 810, 811, 812, 813, 814, 815, 816, 817,
    818, 819,
    // everything else
    900, 901, 902, 903, 904, 920, 921, 922, 923, 924, 925,
};

}  // namespace

ActionState dCardActionState(int32_t family) {
  if (family < 1 || family > 57) return ActionState::Unknown;
  return kDCardFamiliesBuilt ? ActionState::Implemented : ActionState::Pending;
}

ActionState battleActionState(int32_t code) {
  if (std::find(std::begin(kBattleActions), std::end(kBattleActions), code) ==
      std::end(kBattleActions)) {
    return ActionState::Unknown;
  }
  const bool pending = std::find(std::begin(kBattleActionsPending), std::end(kBattleActionsPending),
                                 code) != std::end(kBattleActionsPending);
  return pending ? ActionState::Pending : ActionState::Implemented;
}

std::vector<std::string> pendingActionSummary() {
  std::vector<std::string> out;
  if (!kDCardFamiliesBuilt) out.push_back("D-card families 1–57 (dungeon D-card use)");
  std::string codes;
  for (const int32_t code : kBattleActionsPending) {
    codes += (codes.empty() ? "" : ", ") + std::to_string(code);
  }
  if (!codes.empty()) out.push_back("battle actions " + codes + " (battle card actions)");
  return out;
}

}  // namespace vq
