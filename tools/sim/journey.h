#pragma once
// Whole careers: a character from a new game, trip after trip, choosing where to go next as a
// player would.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "bot.h"

namespace vq::sim {

// Clears of a dungeon before a player tries the next one: a careful player farms the last
// dungeon until it is routine (and its money has bought the HP the next boss asks for).
constexpr int32_t kClearsBeforeMovingOn = 10;
// ...and the last trips there all ended in a clear: a dungeon that still sends the player home
// now and then is not routine yet.
constexpr int32_t kRoutineStreak = 3;

// A boss that has beaten the player this many times in a row has outgrown the player (a boss
// grows with its dungeon's clears)...
constexpr int32_t kBossLossesToTurnBack = 2;
// ...until the player has gained this many levels since the last loss.
constexpr int32_t kLevelsToTryAgain = 3;

// The next dungeon: the easiest open one not cleared yet, once the hardest cleared one has
// been cleared kClearsBeforeMovingOn times and either the last kRoutineStreak times in a row
// or its boss has outgrown the player (until then, that one again). After a failed try at it
// the player goes back once to the hardest dungeon already cleared to grow, then tries again.
struct Route {
  int32_t target = 0;    // the dungeon being worked towards; 0 when every open one is cleared
  int32_t ahead = 0;     // the first open dungeon not yet cleared, prepared for while growing
  int32_t failures = 0;  // failed tries at the target in a row
  int32_t streakDungeon = 0, streak = 0;  // clears in a row of the dungeon played last
  struct BossRecord {
    int32_t losses = 0;  // fights lost in a row
    int32_t level = 0;   // the player's level at the last of them
  };
  std::map<int32_t, BossRecord> bosses;  // by dungeon
};
int32_t chooseDungeon(Bot& bot, Route& route);
// Whether the boss of `dungeon` has outgrown a player of `level`: a player farming that
// dungeon goes home from its boss node.
bool bossOutgrown(const Route& route, int32_t dungeon, int32_t level);
// Notes a trip's outcome on the route.
void noteTrip(Route& route, const Trip& t);

// Plays `trips` trips from a new game (the town visit between them), calling `onTrip` after
// each; stops early when `onTrip` returns false or the bot is stuck.
void playJourney(Bot& bot, int32_t trips, const std::function<bool(int32_t trip, const Trip&)>& onTrip);

// Plays a career until the route's next choice is `dungeon` (and, when `level` is above the
// player's, grows in the hardest cleared dungeon until it is reached), then that one trip.
// False when the career never got there within `maxTrips`.
bool tripAsPlayerWould(Bot& bot, int32_t dungeon, int32_t level, int32_t maxTrips, Trip& out);

}  // namespace vq::sim
