#pragma once
// Where the dungeon hands over to the battle: every battle the walk can start goes through
// this one call.
#include <cstdint>

namespace vq {

struct Game;

enum class DungeonBattle : int32_t {
  Encounter,  // one move in six
  Mimic,      // a chest that bites
  Boss,       // the boss node's "挑む"
  Gate,       // the cosmic gate's boss
  Extra,      // the extra enemy of screen 35
  Orb,        // an orb battle
};

void startDungeonBattle(Game& g, DungeonBattle kind);
// Whether dungeon d has a cosmic-gate boss.
bool hasGateBoss(int32_t d);

}  // namespace vq
