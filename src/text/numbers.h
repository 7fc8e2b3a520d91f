#pragma once
#include <cstdint>

namespace vq {

// A whole number in decimal from the command line: all of the text, within lo … hi. False
// (out unchanged) for anything else: empty text, trailing characters, out of range.
bool parseWholeNumber(const char* text, long long lo, long long hi, long long& out);

}  // namespace vq
