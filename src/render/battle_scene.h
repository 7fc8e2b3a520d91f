#pragma once
// The battle scene: the enemies as sprites with their names and small bars, the target
// marker, and every fighter's status cues (rings, orbiting spirit beasts and clones, the
// fainted letters). The step moves things and picks the looks that need chance; the drawing
// only reads what the step left.
#include <array>
#include <cstdint>

#include "battle/battle_state.h"

namespace vq {

struct Game;
struct FrameTarget;

// What the scene shows of one fighter beyond its record: the rolling copies of its numbers,
// and the looks of this frame that the cosmetic generator chose.
struct SceneFighter {
  int32_t shownHp = 0, shownMp = 0, shownTp = 0, shownGauge = 0;
  int32_t faintShift1 = 0, faintShift2 = 0;                  // flicker of the two fainted letters
  std::array<int32_t, kSpiritSlots> spiritDx{}, spiritDy{};  // a hit spirit beast's jitter
};

struct BattleSceneState {
  std::array<SceneFighter, kFighterRows> fighters{};
  // The target marker: the enemy it circles (0 none) and its countdown, 10 when it appears,
  // then 2, then 0, where it keeps turning. `markerDrawn` is the countdown this frame shows.
  int32_t markerSlot = 0;
  int32_t markerCountdown = 0;
  int32_t markerDrawn = 0;
};

// Ring geometry the drawing and the tests share.
constexpr int32_t kSpiritOrbitRadiusX = 25;
constexpr int32_t kMarkerStart = 10;

// One frame of the scene while a battle is on: shakes and slides the enemies home, rolls their
// shown numbers, orbits the spirit beasts (their positions go into the entries), counts down
// their hit flash, fires the status cues as floating effects, and turns the target marker.
void stepBattleScene(Game& g);
// The enemies: sprites, labels, bars, element chains and the target marker (before the
// status panel).
void drawEnemies(const Game& g, FrameTarget& out);
// The cues drawn every frame for each living fighter, the player included (after the status
// panel).
void drawStatusCues(const Game& g, FrameTarget& out);

// Where spirit beast u of fighter n circles its owner at (x, y) on this frame; ry is the
// orbit's vertical radius.
struct ScenePoint {
  int32_t x = 0, y = 0;
};
ScenePoint spiritOrbit(int32_t n, int32_t u, int32_t frame, int32_t x, int32_t y, int32_t ry);
// The enemy's label line: below the sprite, but never under the scene's floor.
int32_t enemyLabelLine(int32_t y, int32_t spriteHeight);
// Bar widths, each kept to 0 … 50 whatever the numbers.
int32_t hpBarWidth(int32_t shownHp, int32_t maxHp);
int32_t turnBarWidth(int32_t meter, int32_t threshold);
int32_t castBarWidth(int32_t gaugeStart, int32_t shownGauge);

}  // namespace vq
