#pragma once
#include <string_view>

namespace vq {

// The text of a content table from data/ (by bare file name, e.g. "cards.tsv"), compiled into
// the program. Empty when there is no such table.
std::string_view embeddedData(std::string_view name);

}  // namespace vq
