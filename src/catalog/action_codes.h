#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vq {

// The effect routines a card's `action` can name: the D-card families that the dungeon plays
// (1–57) and the battle actions that the battle resolves. A code is implemented once its
// routine exists; until then it is known but pending, and a card may carry it. Any other code
// is a mistake in the card table.
enum class ActionState { Unknown, Pending, Implemented };

ActionState dCardActionState(int32_t family);
ActionState battleActionState(int32_t code);

// "D 1–57" style summary of the codes still pending, for the start-up check's log.
std::vector<std::string> pendingActionSummary();

// Families 13 and 14 (the building kits) are never played; they enable dungeon commands.
constexpr int32_t kFamilyCampKit = 13;
constexpr int32_t kFamilyExchangeKit = 14;

}  // namespace vq
