// Stands in for the battle's target prompt until the battle code provides it: the card is
// named in the log and nothing else happens.
#include "dungeon/d_cards.h"
#include "game.h"
#include "shell/log.h"

namespace vq {

void startBattleCardTarget(Game& g, int32_t) { addLog(g, "この機能はまだ準備中です（バトル）", "gray"); }

}  // namespace vq
