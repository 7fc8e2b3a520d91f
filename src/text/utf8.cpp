/*
 * Decodes, encodes and steps through UTF-8 with utf8Decode as the one place that judges a
 * sequence. utf8Next, utf8Prev, utf8Length, utf8Valid and utf8Sanitize all build on the length it
 * reports, which is 1 for any broken byte.
 */
#include "text/utf8.h"

#include <cstdint>

namespace vq {

namespace {

inline bool isContinuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

}  // namespace

char32_t utf8Decode(std::string_view s, size_t i, size_t* len) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data()) + i;
  const size_t left = s.size() - i;
  auto fail = [&]() {
    if (len) *len = 1;
    return kReplacementChar;
  };
  const unsigned char c = p[0];
  if (c < 0x80) {
    if (len) *len = 1;
    return c;
  }
  size_t n;
  char32_t cp, min;
  // The lead byte fixes the length and the payload bits, and min catches overlong forms: C3 A9
  // gives (0x03 << 6) | 0x29 = 0xE9, which is above 0x80, while E0 80 80 gives 0, which is below
  // 0x800.
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2, cp = c & 0x1F, min = 0x80;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3, cp = c & 0x0F, min = 0x800;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4, cp = c & 0x07, min = 0x10000;
  } else {
    return fail();  // continuation byte, overlong lead C0/C1, or F5…FF
  }
  // A sequence cut off by the end of the text fails the same way, as one broken byte.
  if (left < n) return fail();
  for (size_t k = 1; k < n; ++k) {
    if (!isContinuation(p[k])) return fail();
    cp = (cp << 6) | (p[k] & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return fail();
  if (len) *len = n;
  return cp;
}

void utf8Append(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacementChar;
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

std::string utf8Encode(char32_t cp) {
  std::string s;
  utf8Append(s, cp);
  return s;
}

size_t utf8Next(std::string_view s, size_t i) {
  if (i >= s.size()) return s.size();
  size_t len = 1;
  utf8Decode(s, i, &len);
  return i + len;
}

size_t utf8Prev(std::string_view s, size_t i) {
  if (i == 0) return 0;
  if (i > s.size()) return s.size();
  // A well-formed sequence ending at i starts at most three bytes earlier; anything else
  // means the byte just before i stands alone.
  for (size_t back = 2; back <= 4 && back <= i; ++back) {
    // Tries starts two, three and four bytes back. A start counts only if its decoded length ends
    // exactly at i, and a non-continuation byte that did not reach i stops the search.
    if (!isContinuation(static_cast<unsigned char>(s[i - back + 1]))) break;
    size_t start = i - back;
    size_t len = 1;
    utf8Decode(s, start, &len);
    if (len == back) return start;
    if (!isContinuation(static_cast<unsigned char>(s[start]))) break;
  }
  return i - 1;
}

size_t utf8Length(std::string_view s) {
  size_t n = 0;
  for (size_t i = 0; i < s.size(); i = utf8Next(s, i)) ++n;
  return n;
}

size_t utf8Offset(std::string_view s, size_t n) {
  size_t i = 0;
  while (n > 0 && i < s.size()) {
    i = utf8Next(s, i);
    --n;
  }
  return i;
}

bool utf8IsBoundary(std::string_view s, size_t i) {
  if (i == 0 || i == s.size()) return true;
  if (i > s.size()) return false;
  return utf8Next(s, utf8Prev(s, i)) == i;
}

bool utf8Valid(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    if (static_cast<unsigned char>(s[i]) < 0x80) {
      ++i;
      continue;
    }
    size_t len = 1;
    // U+FFFD written out in the text decodes with length 3, so only a length of 1 marks a broken
    // byte.
    if (utf8Decode(s, i, &len) == kReplacementChar && len == 1) return false;
    i += len;
  }
  return true;
}

std::string utf8Sanitize(std::string_view s) {
  if (utf8Valid(s)) return std::string(s);
  std::string out;
  out.reserve(s.size() + 8);
  for (size_t i = 0; i < s.size();) {
    size_t len = 1;
    utf8Decode(s, i, &len);
    // Well-formed sequences and ASCII are copied as they stand, and each broken byte becomes the
    // three bytes of U+FFFD.
    if (len == 1 && static_cast<unsigned char>(s[i]) >= 0x80) {
      utf8Append(out, kReplacementChar);
    } else {
      out.append(s.substr(i, len));
    }
    i += len;
  }
  return out;
}

}  // namespace vq
