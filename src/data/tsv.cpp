/*
 * Splits lines of the content tables into fields and reads their integer fields.
 */
#include "data/tsv.h"

#include <charconv>

namespace vq {

std::vector<std::string_view> splitFields(std::string_view line, char sep) {
  std::vector<std::string_view> out;
  size_t start = 0;
  for (;;) {
    const size_t at = line.find(sep, start);
    // A missing separator takes the rest of the line. Two adjacent separators give an empty field
    // between them, and an empty line gives one empty field.
    out.push_back(line.substr(start, at == std::string_view::npos ? at : at - start));
    if (at == std::string_view::npos) return out;
    start = at + 1;
  }
}

bool parseTableInt(std::string_view s, int32_t& out) {
  if (s.empty()) {
    out = 0;
    return true;
  }
  if (s.front() == '+') s.remove_prefix(1);
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // The whole field must be a number after the optional sign. A bare '+', trailing text or an
  // out-of-range value returns false.
  return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace vq
