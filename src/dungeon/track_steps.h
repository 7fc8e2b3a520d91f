#pragma once
// Shared by the two halves of the track: the events met at random and the helpers both use.
#include <cstdint>
#include <string_view>

namespace vq {

struct Game;

namespace track {

// The cards whose MP cost the track sets per run, in the order of TDungeonRun::mpCostOverride.
constexpr int32_t kPick = 520;
constexpr int32_t kSpellCard = 283;
constexpr int32_t kTeleportCard = 284;

bool owns(const Game& g, int32_t id);
// A card of that name is in one of the books.
bool inBook(const Game& g, std::string_view name);
bool medalSet(const Game& g, int32_t id);
// The event met: its code and its picture.
void meet(Game& g, int32_t event, std::string_view picture);
// The tool that answers the event: offered when owned, else the hint that names it.
void offerTool(Game& g, int32_t tool);
void setMpCost(Game& g, int32_t cardId, int32_t cost);

// Step D: one roll of the event table.
void randomEvent(Game& g);

}  // namespace track
}  // namespace vq
