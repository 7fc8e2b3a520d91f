#pragma once
#include <array>
#include <cstdint>

#include "dungeon/dungeon_table.h"

namespace vq {

struct Game;

// How the battle that runs (or last ran) on the dungeon screen came about.
enum BattleKindCode : int32_t {
  kBattleNormal = 0,
  kBattleBoss = 1,
  kBattleGate = 2,  // the cosmic gate's boss
};

// The state of the current dungeon trip. The kilometre walked is the player record's
// `km_walked` and the bullion carried its `gold_g`; neither has a second copy here.
struct TDungeonRun {
  int32_t dungeon = 0;  // id of the current (or last) dungeon; 0 before the first trip
  int32_t active = 0;   // a trip is under way: from the entry until the exit
  tdanjon def;          // the dungeon's row as entered; deeper levels raise difficulty and length
  int32_t event = 0;       // TrackEvent at the current kilometre
  int32_t eventLevel = 0;  // a pending trap's level, a pending cipher's difficulty
  int32_t depth = 0;       // 0 normal, 1 Another, 2 Holic, 3 Chaos
  int32_t inBattle = 0;    // mirrored into the books' play context (setInBattle)
  int32_t battleKind = kBattleNormal;
  int32_t gateAvailable = 0;  // the dungeon has a cosmic-gate boss
  int32_t sealedReturn = 0;   // an atma card is carried: no retreat, no flight
  int32_t atmaChest = 0;      // the pending treasure chest is an atma chest
  int32_t temporaryCard = 0;  // the atma card carried
  int64_t startTime = 0;      // nowMs at entry, for the clear time
  int32_t runScore = 0;
  int32_t ended = 0;          // the run was ended by a death: a hand click goes to screen 14
  int32_t openingHandDealt = 0;  // the battle's opening hand, once per run
  int32_t selectedSlot = -1;  // the hand slot the dungeon menu acts on; −1 none
  // The blood stain's bullion, per dungeon, until it is walked over again.
  DungeonCounts recoverable{};
  // The MP costs that strata, magic circles and teleporters set for cards 520, 283 and 284
  // (track.h: runMpCost); −1 keeps the card's own cost.
  std::array<int32_t, 3> mpCostOverride{-1, -1, -1};
};

// The run reset made on "スタート" and on entering a dungeon.
void resetRunState(Game& g);
// Enters dungeon d (1 … 99) from the dungeon list.
void enterDungeon(Game& g, int32_t d);
// The two halves every trip starts with (the dungeon list's entry and the orb battle): the
// reset at the entrance of dungeon d, then its row, its background and the dealt books.
void beginTrip(Game& g, int32_t d);
void dealTripBooks(Game& g, bool showName);
// A trip is under way: gains are bullion, draws happen, the walk can go on.
bool inDungeon(const Game& g);
// The exit of every trip: the distance counted, the bullion cashed in, back to town.
void leaveDungeon(Game& g);
void setInBattle(Game& g, int32_t on);
// A run left behind in an impossible state (an unknown dungeon, the kilometre past the end,
// an empty D.Book) ends with a line in the log instead of going on.
bool endBrokenRun(Game& g);

}  // namespace vq
