// Arbitrary bytes as a save file: the reader must never crash or read out of bounds, and
// whatever it accepted must survive being written and read again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "character/player.h"
#include "save/save_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto my = std::make_unique<vq::tmy>();
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  vq::SaveReadResult r = vq::decodeSave(bytes, *my);
  if (r.ok()) {
    std::string again = vq::encodeSave(*my);
    auto back = std::make_unique<vq::tmy>();
    if (!vq::decodeSave(again, *back).ok()) std::abort();
    if (vq::encodeSave(*back) != again) std::abort();
  }
  return 0;
}
