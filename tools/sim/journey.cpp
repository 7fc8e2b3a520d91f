#include "journey.h"

#include <algorithm>

namespace vq::sim {

int32_t chooseDungeon(Bot& bot, Route& route) {
  const std::vector<int32_t> open = bot.openDungeons();
  int32_t next = 0, hardestCleared = 0;
  for (int32_t d : open) {
    if (bot.clears(d) == 0 && next == 0) next = d;
    if (bot.clears(d) > 0) hardestCleared = d;
  }
  route.ahead = next;
  // A player moves on once the last dungeon has become routine: cleared often enough, and
  // the last trips there all clears, or its boss grown too strong to be worth fighting.
  if (hardestCleared != 0 &&
      (bot.clears(hardestCleared) < kClearsBeforeMovingOn ||
       (route.streakDungeon == hardestCleared && route.streak < kRoutineStreak &&
        !bossOutgrown(route, hardestCleared, bot.level()))))
    return hardestCleared;
  if (next != route.target) {
    route.target = next;
    route.failures = 0;
  }
  if (next == 0) return hardestCleared;
  // A D.Book that runs out before the boss ends the trip: walking cards are bought first.
  if (hardestCleared != 0 && !bot.readyFor(next)) return hardestCleared;
  if (route.failures % 2 == 1 && hardestCleared != 0) return hardestCleared;
  return next;
}

bool bossOutgrown(const Route& route, int32_t dungeon, int32_t level) {
  const auto it = route.bosses.find(dungeon);
  return it != route.bosses.end() && it->second.losses >= kBossLossesToTurnBack &&
         level < it->second.level + kLevelsToTryAgain;
}

void noteTrip(Route& route, const Trip& t) {
  if (t.bossFought) {
    Route::BossRecord& b = route.bosses[t.dungeon];
    if (t.outcome == Outcome::Cleared) b.losses = 0;
    if (t.outcome == Outcome::Died) {
      ++b.losses;
      b.level = t.level;
    }
  }
  if (t.dungeon != route.streakDungeon) route.streak = 0;
  route.streakDungeon = t.dungeon;
  route.streak = t.outcome == Outcome::Cleared ? route.streak + 1 : 0;
  if (t.dungeon != route.target) {
    // A growing trip: the next one tries the target again.
    if (route.failures % 2 == 1) ++route.failures;
    return;
  }
  if (t.outcome == Outcome::Cleared) route.failures = 0;
  else ++route.failures;
}

namespace {

// One trip to `d` as the route plays it: the town first, and the boss left alone when it has
// outgrown the player.
Trip routeTrip(Bot& bot, const Route& route, int32_t d) {
  bot.visitTown(d, route.ahead);
  bot.setBossShy(bossOutgrown(route, d, bot.level()));
  return bot.trip(d);
}

}  // namespace

void playJourney(Bot& bot, int32_t trips, const std::function<bool(int32_t, const Trip&)>& onTrip) {
  Route route;
  for (int32_t n = 1; n <= trips; ++n) {
    const int32_t d = chooseDungeon(bot, route);
    if (d == 0) return;
    const Trip t = routeTrip(bot, route, d);
    noteTrip(route, t);
    if (!onTrip(n, t) || t.outcome == Outcome::Stuck) return;
  }
}

bool tripAsPlayerWould(Bot& bot, int32_t dungeon, int32_t level, int32_t maxTrips, Trip& out) {
  Route route;
  for (int32_t n = 0; n < maxTrips; ++n) {
    int32_t d = chooseDungeon(bot, route);
    if (d == 0) return false;
    // A player of this career has got this far: the route chooses the dungeon (it is next,
    // the last one is routine and the D.Book can walk it), or it was cleared already.
    const bool ready = d == dungeon || bot.clears(dungeon) > 0;
    if (ready) {
      d = dungeon;
      if (bot.level() < level) {
        // Grow first, in the hardest dungeon cleared so far.
        for (int32_t o : bot.openDungeons())
          if (bot.clears(o) > 0 && o != dungeon) d = o;
      }
    }
    const Trip t = routeTrip(bot, route, d);
    if (t.outcome == Outcome::Stuck || (ready && d == dungeon && t.level >= level)) {
      out = t;
      return true;
    }
    noteTrip(route, t);
  }
  return false;
}

}  // namespace vq::sim
