#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace vq {

// UTF-8 as the game keeps it in memory. Text comes from files, the clipboard, the input
// method and the network, so every helper here accepts broken bytes: a byte that does not
// start a well-formed sequence counts as one character of its own and decodes to U+FFFD.
// Overlong forms, surrogates and values above U+10FFFF are broken bytes too.

constexpr char32_t kReplacementChar = 0xFFFD;

// The code point starting at byte offset i (i < s.size()); *len receives its length in bytes.
char32_t utf8Decode(std::string_view s, size_t i, size_t* len = nullptr);
void utf8Append(std::string& out, char32_t cp);  // cp outside Unicode appends U+FFFD
std::string utf8Encode(char32_t cp);

// Start of the next character after offset i (i < s.size()), and of the one before i (i > 0).
// Stepping forward and back visit the same boundaries, broken bytes included.
size_t utf8Next(std::string_view s, size_t i);
size_t utf8Prev(std::string_view s, size_t i);

// Number of characters.
size_t utf8Length(std::string_view s);
// Byte offset of the n-th character; s.size() when the text has n characters or fewer.
size_t utf8Offset(std::string_view s, size_t n);
// Whether offset i falls between two characters (0 and s.size() included).
bool utf8IsBoundary(std::string_view s, size_t i);

bool utf8Valid(std::string_view s);
// The text with every broken byte replaced by U+FFFD.
std::string utf8Sanitize(std::string_view s);

// Whether `part` occurs in `s` (byte-wise; UTF-8 never matches inside a character).
inline bool contains(std::string_view s, std::string_view part) {
  return s.find(part) != std::string_view::npos;
}

}  // namespace vq
