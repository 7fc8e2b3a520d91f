/*
 * Makes small saturating changes to the player's vitals, bullion, dimension lives and per-dungeon
 * counts. Each vital change goes through clamp_vitals, so the maxima and injury caps apply at
 * once.
 */
#include "character/trip_vitals.h"

#include <algorithm>

#include "arith.h"
#include "character/stat_counters.h"
#include "character/stats.h"
#include "game.h"

namespace vq {

namespace {

constexpr int32_t kMaxDimensionLives = 5;
constexpr int32_t kWalksPerLife = 50;

}  // namespace

void addHpQuietly(Game& g, int32_t n) {
  g.my.hp = satAdd(g.my.hp, n);
  clamp_vitals(g);
}

void addMp(Game& g, int32_t n) {
  g.my.mp = satAdd(g.my.mp, n);
  clamp_vitals(g);
}

void addTp(Game& g, int32_t n) {
  g.my.tp = satAdd(g.my.tp, n);
  clamp_vitals(g);
}

int32_t takeBullion(Game& g, int32_t n) {
  // A negative request or a negative purse takes nothing.
  const int32_t taken = std::clamp(n, 0, std::max(g.my.gold_g, 0));
  g.my.gold_g -= taken;
  return taken;
}

void restoreDimensionLife(Game& g) {
  // Adds one life up to five. A count already above five stays where it is, so 7 remains 7.
  g.my.hearts = std::min(satAdd(g.my.hearts, 1), std::max(g.my.hearts, kMaxDimensionLives));
}

void countWalkForLife(Game& g) {
  int32_t& walks = g.my.statCounters[kCounterWalksToLife];
  walks = satAdd(walks, 1);
  // The counter is reset only when it reaches fifty, and then one life is restored.
  if (walks < kWalksPerLife) return;
  walks = 0;
  restoreDimensionLife(g);
}

void gainOrb(Game& g, int32_t d) {
  // Dungeon 0 and out-of-range numbers are ignored.
  if (d > 0 && d < kDungeonSlots) g.my.orbs_held[size_t(d)] = satAdd(g.my.orbs_held[size_t(d)], 1);
}

void countTreasureChest(Game& g, int32_t d) {
  if (d > 0 && d < kDungeonSlots) g.my.treasure_count[size_t(d)] = satAdd(g.my.treasure_count[size_t(d)], 1);
}

void loseAllCopies(Game& g, int32_t id) {
  if (validCardId(id)) g.my.owned[size_t(id)] = 0;
}

}  // namespace vq
