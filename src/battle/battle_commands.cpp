/*
 * Every battle-screen command, whatever its row, goes to commandNotBuiltYet.
 */
#include "battle/battle_commands.h"

namespace vq {

AfterCommand battleCommand(Game& g, int32_t) { return commandNotBuiltYet(g); }

}  // namespace vq
