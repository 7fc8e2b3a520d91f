#include "battle/battle_entry.h"

#include "game.h"
#include "shell/log.h"

namespace vq {

void startDungeonBattle(Game& g, DungeonBattle) {
  // Battles are not built yet: the walk goes on as if the enemy had passed by.
  addLog(g, "この機能はまだ準備中です（バトル）", "gray");
}

bool hasGateBoss(int32_t d) {
  // The dungeons that the gate-boss table has a row for.
  for (int32_t with : {4, 5, 6, 7, 8, 10, 12, 14, 15, 17, 18})
    if (d == with) return true;
  return false;
}

}  // namespace vq
