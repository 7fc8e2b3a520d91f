#pragma once
// Town operations other parts of the game call.
#include <cstdint>
#include <string>

namespace vq {

struct Game;

// The checks of both books before the dungeon list opens; true when the list may open.
bool bookCheckBeforeDungeons(Game& g);
// O owned of T titles as a whole percentage, truncated; 0 without titles.
int32_t titleRatePercent(int32_t owned, int32_t total);

// The titles owned of all titles, and the list page of the first owned title not yet looked
// at (−1 none).
struct TitleRate {
  int32_t owned = 0, total = 0;
  int32_t firstUnseenPage = -1;
};
TitleRate titleRate(const Game& g);
// "　称号取得率 ⟨owned⟩/⟨total⟩種 ⟨p⟩％"
std::string titleRateLine(const TitleRate& r);

}  // namespace vq
