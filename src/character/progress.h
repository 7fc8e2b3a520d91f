#pragma once
// The player's progress flags and statistic counters: read anywhere, written only here, so
// range checks and saturation live in one place.
#include <cstdint>

#include "character/progress_flags.h"
#include "character/stat_counters.h"

namespace vq {

struct Game;

// The flag's value; 0 for an index outside the record.
int32_t flag(const Game& g, int32_t index);
void setFlag(Game& g, int32_t index, int32_t value);
// One more on the flag (a step counter), saturating.
void raiseFlag(Game& g, int32_t index);

int32_t counter(const Game& g, int32_t index);
// Adds n ≥ 0 to a statistic counter, saturating at INT32_MAX.
void addCounter(Game& g, int32_t index, int32_t n = 1);
// A record counter (the largest of something) raised to value when value is larger.
void raiseCounterTo(Game& g, int32_t index, int32_t value);

// Times the dungeon was cleared; 0 for an id outside the table.
int32_t clears(const Game& g, int32_t dungeon);

}  // namespace vq
