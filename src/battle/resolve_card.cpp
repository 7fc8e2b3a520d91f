#include "battle/resolve_card.h"

#include "game.h"

namespace vq {

void ResolveCard(Game&, int32_t, int32_t, int32_t) {}
void PromptTarget(Game&, int32_t, int32_t) {}

}  // namespace vq
