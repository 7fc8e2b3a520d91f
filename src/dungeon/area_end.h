#pragma once
// The boss node (screen 29), camps and exchange posts, orb battles, and the extra enemy.
#include <cstdint>

#include "dungeon/commands.h"
#include "menu/menu.h"

namespace vq {

struct Game;

// Rows 55–58 of the boss node and rows 1000–1030 of the orb list.
void buildAreaEndRows(const Game& g, MenuTable& rows);
void buildOrbList(const Game& g, MenuTable& rows);
void areaEndCommand(Game& g, int32_t command);
// Screen 10, commands 4 and 5.
void buildCamp(Game& g);
void buildExchangePost(Game& g);
// Screen 21: the orb battle of dungeon d.
void startOrbBattle(Game& g, int32_t d);
// Screen 35.
void acceptExtraEnemy(Game& g);
void declineExtraEnemy(Game& g);
// Arrival at the end of the track: the boss node's question.
void reachAreaEnd(Game& g);
// The cosmic gate's step at a dungeon clear: it appears, counts down a clear, opens, or (when
// the clear was its battle) is beaten and gives its reward. One step per clear.
void cosmicGateOnClear(Game& g);

}  // namespace vq
