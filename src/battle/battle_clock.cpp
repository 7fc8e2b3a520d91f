#include "battle/battle_clock.h"

#include "game.h"

namespace vq {

bool battleOn(const Game& g) { return g.battle.battle_on != 0; }
int32_t playerCastGauge(const Game& g) { return g.battle.player.gauge; }
void cancelPlayerCast(Game&) {}
void battleClockTick(Game& g) { GaugeTick(g); }
void GaugeTick(Game&) {}
void TurnTick(Game&) {}
void StartPlayerCast(Game&, int32_t, int32_t) {}
void StartEnemyCast(Game&, int32_t, int32_t, int32_t) {}

}  // namespace vq
