#pragma once
// God medals: the frames they are set into, the AP they use, and the clicks of the god-medal
// screen. Nothing here is stored: frames, AP and counts are read afresh from the record.
#include <cstdint>
#include <string>
#include <vector>

#include "catalog/catalog.h"

namespace vq {

struct Game;

// base_ap + ap_cost × owned copies of every item, growth item and title that adds AP.
int32_t max_ap(const Game& g);
// base_medal_frames + one per frame item owned; a frame item counts once, whatever its copies.
int32_t max_medal_frames(const Game& g);
// Frames holding any medal, and the AP those medals use (all 100 entries count).
int32_t medals_set(const Game& g);
int32_t ap_used(const Game& g);

// Why a medal cannot be set now, in the order the checks run; Ok when it can.
enum class MedalCheck { Ok, Ap, Owned, Rarity, Frames };
MedalCheck medalCheck(const Game& g, int32_t id);

// Puts the medal into the lowest empty frame, or empties the highest frame that holds it;
// each logs its line. Neither checks the limits (medalClick does).
void set_medal(Game& g, int32_t id);
void unset_medal(Game& g, int32_t id);
// Empties frame index `index` (0-based), as a click on its line in the frame panel does.
void unsetMedalFrame(Game& g, int32_t index);

// A click on a listed medal of the god-medal screen: left sets, right removes.
void medalClick(Game& g, int32_t id, bool right);

// Source 4 of a statistic: the field over every frame that holds a god medal.
int64_t medalBonus(const Game& g, int32_t titem::*field);

// A loaded record's frames made sound: entries that are not god medals are emptied, and while
// more medals are set than there are frames the highest set frame is emptied. One line per
// change, for the diagnostic log.
std::vector<std::string> cleanMedalFrames(Game& g);

}  // namespace vq
