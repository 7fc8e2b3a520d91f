#pragma once
// Reading the content tables of data/: fields split at a separator, and numbers that may be
// left empty (an empty field is 0).
#include <cstdint>
#include <string_view>
#include <vector>

namespace vq {

// The fields of a line between separators, empty ones included.
std::vector<std::string_view> splitFields(std::string_view line, char sep = '\t');
// A whole number, with an optional leading '+'; an empty field reads as 0. False when the
// field holds anything else.
bool parseTableInt(std::string_view s, int32_t& out);

}  // namespace vq
