// The chat board.
#include "online/chat.h"

namespace vq {

void post_notice(Game&, std::string, int32_t) {}
void open_chat_panel(Game&) {}

}  // namespace vq
