#pragma once
#include <cstdint>

namespace vq {

struct Game;

// The element chain of the running battle: the element played in a row and how long the row
// is. Stub until the magic and spirit beasts arrive: no chain.
struct ElementChain {
  int32_t element = 0;
  int32_t length = 0;
};
inline ElementChain elementChain(const Game&) { return {}; }

}  // namespace vq
