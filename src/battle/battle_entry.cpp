#include "battle/battle_entry.h"

#include <string>

#include "battle/enemy_catalog.h"
#include "battle/spawn.h"
#include "dungeon/run.h"
#include "game.h"
#include "shell/diag.h"
#include "shell/log.h"

namespace vq {

namespace {

// The scripted battle a kind starts, if any.
bool scripted(DungeonBattle kind, SpecialKind& out) {
  switch (kind) {
    case DungeonBattle::Boss: out = SpecialKind::Boss; return true;
    case DungeonBattle::Gate: out = SpecialKind::Gate; return true;
    case DungeonBattle::Extra: out = SpecialKind::Ex; return true;
    case DungeonBattle::Orb: out = SpecialKind::Extreme; return true;
    case DungeonBattle::Encounter:
    case DungeonBattle::Mimic: return false;
  }
  return false;
}

}  // namespace

void startDungeonBattle(Game& g, DungeonBattle kind) {
  const int32_t d = g.run.dungeon;
  SpecialKind special{};
  // A dungeon without the row of this battle offers none: the walk goes on.
  if (scripted(kind, special) && specialRow(special, d).name.empty()) {
    diagLog(g, "no scripted battle of kind " + std::to_string(int32_t(special)) +
                   " for dungeon " + std::to_string(d));
    addLog(g, "....しかし何も現れなかった", "gray");
    return;
  }
  // Where every battle of the walk starts: the hand turns into the battle hand first, so the
  // screen the spawn returns to already shows it. The end of the battle clears both.
  setInBattle(g, 1);
  switch (kind) {
    case DungeonBattle::Encounter: SpawnEncounter(g, 0); break;
    case DungeonBattle::Mimic: SpawnEncounter(g, 1); break;
    case DungeonBattle::Boss: StartBossBattle(g, d); break;
    case DungeonBattle::Gate: StartGateBattle(g, d); break;
    case DungeonBattle::Extra: StartExBattle(g, d); break;
    case DungeonBattle::Orb: StartExtremeBattle(g, d); break;
  }
  g.run.battleKind = g.battle.boss_battle;
}

bool hasGateBoss(int32_t d) { return !specialRow(SpecialKind::Gate, d).name.empty(); }

}  // namespace vq
