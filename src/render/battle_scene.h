#pragma once

namespace vq {

struct Game;
struct FrameTarget;

// Stubs until the battle scene arrives: the enemy sprites, and every fighter's gauges and states.
inline void drawEnemySprites(const Game&, FrameTarget&) {}
inline void drawFighterGauges(const Game&, FrameTarget&) {}

}  // namespace vq
