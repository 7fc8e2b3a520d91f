#pragma once
#include <cstdint>

namespace vq {

// The chat board and its panel (filled in by chat.cpp).
struct ChatState {
  int32_t panelVisible = 0;
};

}  // namespace vq
