#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace vq {

struct Game;
struct TitleRow;

// Rebuilds the title part of the catalog (the blocks of kTitleBlocks) from the title table:
// names, thresholds (`power`), bonuses and condition texts, each title's counter copied into
// its `value2`, the collectibles' "????" while not owned, and kind 9 with rarity 1 for every
// named card of the blocks. The card builder runs it in the middle of every build. A build that
// keeps the rest of the catalog runs it too, on the two ranges blanked: it must write nothing
// outside them.
void build_titles(Game& g);

// The collection rate of each element (index = element code, 0 for the battle cards without
// element): the whole per cent of the table's cards of that element the player owns. Worked
// out from the owned counts as they are now, so a card gained anywhere counts at the next check.
std::array<int32_t, 11> collectionRates(const Game& g);

// The value a title watches; `rates` as collectionRates gives them.
int32_t titleCounterValue(const Game& g, const TitleRow& t, const std::array<int32_t, 11>& rates);

// What the title cards are built from: each title's counter value (whether it is owned, for a
// collectible). Two builds from equal inputs make equal title cards.
std::vector<int32_t> titleInputs(const Game& g);
// When only counters moved between two such inputs (every collectible as it was), writes the
// new counter values into the title cards, which is all a build would change; false, changing
// nothing, when the titles need building.
bool refreshTitleCounters(Game& g, const std::vector<int32_t>& was, const std::vector<int32_t>& now);

}  // namespace vq
