#include "battle/elements.h"

namespace vq {

int32_t ElementalModifier(Game&, int32_t, int32_t, int32_t amount) { return amount; }
int32_t SpiritElementModifier(Game&, int32_t, int32_t amount) { return amount; }

}  // namespace vq
