#pragma once
// The dungeons: one row each in data/dungeons.tsv, compiled in and read once.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "character/player.h"

namespace vq {

struct Game;

// One dungeon. A dungeon without a name does not exist.
struct tdanjon {
  std::string picture;  // background of the walk; empty keeps the current one
  std::string name;
  int32_t cipher_a = 0, cipher_b = 0, cipher_c = 0;  // cards a decoded cipher gives
  int32_t strata = 0;        // > 0: strata events may occur
  int32_t prerequisite = 0;  // dungeon that must have a clear before this one is listed
  int32_t tree = 0;          // > 0: tree events may occur
  int32_t treasure = 0;      // given by the treasure chest
  int32_t atma = 0;          // given by the atma chest
  int32_t key = 0;           // opens the treasure and atma chests
  std::array<int32_t, 6> prizes{};  // chest prizes 1–6
  int32_t iron_chest = 0;    // given by iron chests; > 0 allows them
  int32_t equipment = 0;     // the key of the dungeon's equipment box
  int32_t trap_prize = 0;    // sometimes given by disarming a trap
  int32_t difficulty = 0;    // 0–99: orders the lists and scales the events
  int32_t length = 0;        // the boss's kilometre
  int32_t deeper = 0;        // > 0: deeper levels open after enough clears
  int32_t clear_prize = 0;   // sometimes given by crystals and chests
};

// Dungeon ids are 1 … 99: the per-dungeon progress of the save has 100 entries.
struct DungeonTable {
  std::array<tdanjon, kDungeonSlots> rows;
  std::vector<std::string> errors;  // what the file itself got wrong, by line
};

const DungeonTable& dungeonTable();
// The row of dungeon d; a blank row (no name) for an id outside the table.
const tdanjon& dungeonDef(int32_t d);
bool dungeonExists(int32_t d);

// Problems of the table against the card catalog: a referenced card that does not exist or
// is of the wrong kind, a gate beyond the track, a prerequisite that is no dungeon.
std::vector<std::string> checkDungeonTable(const Game& g);
// The same for any table text (the tests' fixtures): reading, then checking.
DungeonTable readDungeonTable(std::string_view text);
std::vector<std::string> checkDungeonRows(const Game& g, const DungeonTable& table);

// The few columns the town's lists read.
inline std::string_view dungeonName(const Game&, int32_t d) { return dungeonDef(d).name; }
inline int32_t dungeonDifficulty(const Game&, int32_t d) { return dungeonDef(d).difficulty; }
inline int32_t dungeonPrerequisite(const Game&, int32_t d) { return dungeonDef(d).prerequisite; }
inline int32_t dungeonDeeperPath(const Game&, int32_t d) { return dungeonDef(d).deeper; }

}  // namespace vq
