/*
 * Reads and writes progress flags, statistic counters and dungeon clear counts by index. An index
 * outside its array reads as 0 and writes nothing.
 */
#include "character/progress.h"

#include <algorithm>

#include "arith.h"
#include "game.h"

namespace vq {

namespace {

bool flagIndex(int32_t i) { return i >= 0 && i < kProgressFlagCount; }
bool counterIndex(int32_t i) { return i >= 0 && i < kStatCounterCount; }

}  // namespace

int32_t flag(const Game& g, int32_t index) {
  return flagIndex(index) ? g.my.progressFlags[size_t(index)] : 0;
}

void setFlag(Game& g, int32_t index, int32_t value) {
  // Unlike the counters, a flag takes any value, including a smaller or negative one.
  if (flagIndex(index)) g.my.progressFlags[size_t(index)] = value;
}

void raiseFlag(Game& g, int32_t index) {
  if (flagIndex(index)) {
    int32_t& f = g.my.progressFlags[size_t(index)];
    f = satAdd(f, 1);
  }
}

int32_t counter(const Game& g, int32_t index) {
  return counterIndex(index) ? g.my.statCounters[size_t(index)] : 0;
}

void addCounter(Game& g, int32_t index, int32_t n) {
  // An n of 0 or below is ignored, so counters never shrink.
  if (!counterIndex(index) || n <= 0) return;
  int32_t& c = g.my.statCounters[size_t(index)];
  c = satAdd(c, n);
}

void raiseCounterTo(Game& g, int32_t index, int32_t value) {
  if (!counterIndex(index)) return;
  int32_t& c = g.my.statCounters[size_t(index)];
  // Only raises: a counter at 50 given 30 stays at 50.
  c = std::max(c, value);
}

int32_t clears(const Game& g, int32_t dungeon) {
  return dungeon >= 0 && dungeon < kDungeonSlots ? g.my.clearCount[size_t(dungeon)] : 0;
}

}  // namespace vq
