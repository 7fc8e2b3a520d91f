#pragma once

namespace vq {

struct Game;

// Stubs until the battle scene arrives: the enemy sprites, and every fighter's gauges and states.
inline void drawEnemySprites(Game&) {}
inline void drawFighterGauges(Game&) {}

}  // namespace vq
