// Pictures come from files a player can replace; no BMP may crash the game.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/image_io.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  std::string why;
  auto b = vq::decodeBmp(bytes, &why);
  if (b && (b->w <= 0 || b->h <= 0 || b->px.size() != size_t(b->w) * size_t(b->h))) __builtin_trap();
  if (!b && why.empty()) __builtin_trap();
  return 0;
}
