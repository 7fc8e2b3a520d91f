// The chat board.
#include "online/chat.h"

namespace vq {

void post_notice(Game&, std::string, int32_t) {}

}  // namespace vq
