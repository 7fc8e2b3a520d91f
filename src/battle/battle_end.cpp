#include "battle/battle_end.h"

#include "game.h"

namespace vq {

void EnemyDown(Game&, int32_t) {}
void Victory(Game&) {}
void EndBattle(Game&) {}

}  // namespace vq
