// Backgrounds and card faces are JPEG files a player can replace; none may crash the game.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/image_io.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  std::string why;
  auto b = vq::decodeJpeg(bytes, &why);
  if (b && (b->w <= 0 || b->h <= 0 || b->px.size() != size_t(b->w) * size_t(b->h))) __builtin_trap();
  if (!b && why.empty()) __builtin_trap();
  // Whatever the signature says, the dispatcher must be as safe.
  vq::decodeImage(bytes);
  return 0;
}
