#include "text/cp932.h"

#include <iconv.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "text/utf8.h"

namespace vq {

namespace {

constexpr uint16_t kNoCode = 0xFFFF;  // 0xFF is never a CP932 trail byte

inline bool isLeadByte(unsigned c) {
  return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}
inline bool isTrailByte(unsigned c) {
  return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC);
}

// Converting one character at a time through iconv costs a call per character and an
// iconv_t that may not be shared between threads; the game converts whole save files.
// So iconv is asked once about every BMP code point and every byte pair, and the answers
// are kept. CP932 has nothing outside the BMP (glibc silently drops the tag characters
// U+E0000… there; the table refuses them instead).
struct Cp932Tables {
  bool ok = false;
  std::array<uint16_t, 0x10000> encode;  // code point → CP932 code (< 0x100: one byte)
  std::array<char16_t, 0x10000> decode;  // CP932 code → code point; 0 = none (0x00 is ASCII)

  Cp932Tables() {
    encode.fill(kNoCode);
    decode.fill(0);
    iconv_t toCp = iconv_open("CP932", "UTF-32LE");
    iconv_t fromCp = iconv_open("UTF-32LE", "CP932");
    if (toCp == iconv_t(-1) || fromCp == iconv_t(-1)) {
      std::fprintf(stderr, "velquor: iconv has no CP932; Japanese text cannot be saved\n");
      if (toCp != iconv_t(-1)) iconv_close(toCp);
      if (fromCp != iconv_t(-1)) iconv_close(fromCp);
      for (unsigned c = 0; c < 0x80; ++c) encode[c] = uint16_t(c);
      return;
    }
    for (uint32_t cp = 0; cp < 0x10000; ++cp) {
      if (cp >= 0xD800 && cp <= 0xDFFF) continue;
      unsigned char in[4] = {uint8_t(cp), uint8_t(cp >> 8), 0, 0};
      unsigned char out[8];
      size_t n = convert(toCp, in, 4, out, sizeof out);
      if (n == 1) encode[cp] = out[0];
      if (n == 2) encode[cp] = uint16_t(out[0] << 8 | out[1]);
    }
    for (unsigned code = 0; code < 0x10000; ++code) {
      unsigned char in[2] = {uint8_t(code >> 8), uint8_t(code)};
      size_t inLen = 2;
      if (code < 0x100) {
        in[0] = uint8_t(code);
        inLen = 1;
      } else if (!isLeadByte(code >> 8) || !isTrailByte(code & 0xFF)) {
        continue;
      }
      unsigned char out[8];
      if (convert(fromCp, in, inLen, out, sizeof out) != 4) continue;
      uint32_t cp = out[0] | out[1] << 8 | out[2] << 16 | uint32_t(out[3]) << 24;
      if (cp == 0 && code != 0) continue;
      if (cp > 0xFFFF) continue;
      decode[code] = char16_t(cp);
    }
    iconv_close(toCp);
    iconv_close(fromCp);
    ok = true;
  }

  // Bytes written for one whole input, or 0 when iconv refuses it.
  static size_t convert(iconv_t cd, unsigned char* in, size_t inLen, unsigned char* out,
                        size_t outCap) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* ip = reinterpret_cast<char*>(in);
    char* op = reinterpret_cast<char*>(out);
    size_t il = inLen, ol = outCap;
    if (iconv(cd, &ip, &il, &op, &ol) == size_t(-1) || il != 0) return 0;
    if (iconv(cd, nullptr, nullptr, &op, &ol) == size_t(-1)) return 0;
    return outCap - ol;
  }
};

const Cp932Tables& tables() {
  static const Cp932Tables t;
  return t;
}

// Length of the run of ASCII bytes starting at i: most of the game's text (numbers, keys,
// markers) is ASCII and is copied through without a table look-up.
size_t asciiRun(std::string_view s, size_t i) {
  size_t j = i;
  while (j + 8 <= s.size()) {
    uint64_t w;
    std::memcpy(&w, s.data() + j, 8);
    if (w & 0x8080808080808080ull) break;
    j += 8;
  }
  while (j < s.size() && static_cast<unsigned char>(s[j]) < 0x80) ++j;
  return j - i;
}

inline void appendCode(std::string& out, uint16_t code) {
  if (code >= 0x100) out += char(code >> 8);
  out += char(code & 0xFF);
}

inline uint16_t codeOf(const Cp932Tables& t, char32_t cp) {
  return cp < 0x10000 ? t.encode[cp] : kNoCode;
}

constexpr uint16_t kAsciiRun = 0xFFFE;  // not a CP932 code either

// Walks the UTF-8 text and calls f(piece, code) for each character: `piece` its bytes and
// `code` its CP932 code, kNoCode when it has none (broken bytes included). Runs of ASCII
// come whole, with the code kAsciiRun.
template <class F>
void forEachChar(std::string_view s, F&& f) {
  const Cp932Tables& t = tables();
  for (size_t i = 0; i < s.size();) {
    size_t run = asciiRun(s, i);
    if (run > 0) {
      f(s.substr(i, run), kAsciiRun);
      i += run;
      continue;
    }
    size_t len = 1;
    char32_t cp = utf8Decode(s, i, &len);
    f(s.substr(i, len), len == 1 ? kNoCode : codeOf(t, cp));
    i += len;
  }
}

void addUnique(std::string& list, std::string_view ch) {
  for (size_t i = 0; i < list.size(); i = utf8Next(list, i)) {
    if (std::string_view(list).substr(i, utf8Next(list, i) - i) == ch) return;
  }
  list.append(ch);
}

}  // namespace

bool cp932Available() {
  return tables().ok;
}

std::optional<std::string> utf8ToCp932(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  bool ok = true;
  forEachChar(utf8, [&](std::string_view piece, uint16_t code) {
    if (code == kAsciiRun) {
      out.append(piece);
    } else if (code == kNoCode) {
      ok = false;
    } else {
      appendCode(out, code);
    }
  });
  if (!ok) return std::nullopt;
  return out;
}

Cp932Lossy utf8ToCp932Lossy(std::string_view utf8, char replacement) {
  Cp932Lossy r;
  r.bytes.reserve(utf8.size());
  forEachChar(utf8, [&](std::string_view piece, uint16_t code) {
    if (code == kAsciiRun) {
      r.bytes.append(piece);
    } else if (code != kNoCode) {
      appendCode(r.bytes, code);
    } else {
      r.bytes += replacement;
      ++r.replacedCount;
      addUnique(r.replaced, utf8Valid(piece) ? piece : std::string_view("\xEF\xBF\xBD"));
    }
  });
  return r;
}

std::string cp932ToUtf8(std::string_view cp932) {
  const Cp932Tables& t = tables();
  std::string out;
  out.reserve(cp932.size() + cp932.size() / 2);
  const auto* b = reinterpret_cast<const unsigned char*>(cp932.data());
  const size_t n = cp932.size();
  for (size_t i = 0; i < n;) {
    size_t run = asciiRun(cp932, i);
    if (run > 0) {
      out.append(cp932.substr(i, run));
      i += run;
      continue;
    }
    const unsigned c = b[i];
    if (!isLeadByte(c)) {
      char16_t cp = t.decode[c];
      utf8Append(out, cp ? cp : kReplacementChar);
      ++i;
      continue;
    }
    if (i + 1 < n) {
      const unsigned trail = b[i + 1];
      char16_t cp = t.decode[c << 8 | trail];
      if (cp) {
        utf8Append(out, cp);
        i += 2;
        continue;
      }
      utf8Append(out, kReplacementChar);
      // An unassigned pair is one broken character; a lead byte followed by ASCII or by a
      // byte that can never be a trail loses only itself.
      i += (trail >= 0x80 && trail <= 0xFC) ? 2 : 1;
      continue;
    }
    utf8Append(out, kReplacementChar);
    ++i;
  }
  return out;
}

int cp932CharLength(char32_t cp) {
  uint16_t code = codeOf(tables(), cp);
  if (code == kNoCode) return 0;
  return code >= 0x100 ? 2 : 1;
}

int cp932Length(std::string_view utf8) {
  size_t total = 0;
  forEachChar(utf8, [&](std::string_view piece, uint16_t code) {
    if (code == kAsciiRun) {
      total += piece.size();
    } else {
      total += (code != kNoCode && code >= 0x100) ? 2 : 1;
    }
  });
  return int(total);
}

std::string cutCp932(std::string_view utf8, int maxBytes) {
  if (maxBytes <= 0) return std::string();
  const Cp932Tables& t = tables();
  size_t used = 0, i = 0;
  while (i < utf8.size()) {
    size_t len = 1;
    char32_t cp = utf8Decode(utf8, i, &len);
    uint16_t code = (len == 1 && cp == kReplacementChar) ? kNoCode : codeOf(t, cp);
    size_t bytes = (code != kNoCode && code >= 0x100) ? 2 : 1;
    if (used + bytes > size_t(maxBytes)) break;
    used += bytes;
    i += len;
  }
  return std::string(utf8.substr(0, i));
}

bool representableInCp932(char32_t cp) {
  return codeOf(tables(), cp) != kNoCode;
}

bool representableInCp932(std::string_view utf8) {
  bool ok = true;
  forEachChar(utf8, [&](std::string_view, uint16_t code) {
    if (code == kNoCode) ok = false;
  });
  return ok;
}

std::string unrepresentableInCp932(std::string_view utf8) {
  return utf8ToCp932Lossy(utf8).replaced;
}

std::string normalizeForCp932(std::string_view utf8) {
  const Cp932Tables& t = tables();
  std::string out;
  out.reserve(utf8.size());
  forEachChar(utf8, [&](std::string_view piece, uint16_t code) {
    char16_t back = (code == kAsciiRun || code == kNoCode) ? 0 : t.decode[code];
    if (back == 0) {
      out.append(piece);
    } else {
      utf8Append(out, back);
    }
  });
  return out;
}

bool roundTripsCp932(std::string_view utf8) {
  return representableInCp932(utf8) && normalizeForCp932(utf8) == utf8;
}

}  // namespace vq
