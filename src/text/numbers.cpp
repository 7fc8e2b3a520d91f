/*
 * Parses a command-line number with strtoll; errno catches overflow, and end catches empty or
 * trailing text.
 */
#include "text/numbers.h"

#include <cerrno>
#include <cstdlib>

namespace vq {

bool parseWholeNumber(const char* text, long long lo, long long hi, long long& out) {
  if (text == nullptr) return false;
  char* end = nullptr;
  errno = 0;
  const long long v = std::strtoll(text, &end, 10);
  if (errno || end == text || *end || v < lo || v > hi) return false;
  out = v;
  return true;
}

}  // namespace vq
