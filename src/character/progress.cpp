#include "character/progress.h"

#include <limits>

#include "game.h"

namespace vq {

namespace {

bool flagIndex(int32_t i) { return i >= 0 && i < kProgressFlagCount; }
bool counterIndex(int32_t i) { return i >= 0 && i < kStatCounterCount; }

int32_t saturatingAdd(int32_t a, int32_t b) {
  const int64_t s = int64_t(a) + int64_t(b);
  if (s > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (s < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return int32_t(s);
}

}  // namespace

int32_t flag(const Game& g, int32_t index) {
  return flagIndex(index) ? g.my.progressFlags[size_t(index)] : 0;
}

void setFlag(Game& g, int32_t index, int32_t value) {
  if (flagIndex(index)) g.my.progressFlags[size_t(index)] = value;
}

void raiseFlag(Game& g, int32_t index) {
  if (flagIndex(index)) {
    int32_t& f = g.my.progressFlags[size_t(index)];
    f = saturatingAdd(f, 1);
  }
}

int32_t counter(const Game& g, int32_t index) {
  return counterIndex(index) ? g.my.statCounters[size_t(index)] : 0;
}

void addCounter(Game& g, int32_t index, int32_t n) {
  if (!counterIndex(index) || n <= 0) return;
  int32_t& c = g.my.statCounters[size_t(index)];
  c = saturatingAdd(c, n);
}

int32_t clears(const Game& g, int32_t dungeon) {
  return dungeon >= 0 && dungeon < kDungeonSlots ? g.my.clearCount[size_t(dungeon)] : 0;
}

}  // namespace vq
