#include "dungeon/run.h"

#include "character/holdings.h"
#include "game.h"

namespace vq {

void resetRunState(Game& g) {
  restoreForTrip(g);
  g.run.depth = 0;
}

}  // namespace vq
