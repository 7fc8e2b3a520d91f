// The shops' lists and clicks.
#include "town/shop.h"

#include "game.h"

namespace vq {

int32_t shopListPasses(const Game&, int32_t) { return 0; }

bool shopListed(const Game&, int32_t, int32_t, int32_t) { return false; }

void shopClick(Game&, int32_t) {}

}  // namespace vq
