/*
 * Converts text and records between the game's UTF-8 and the server's wire form; every function
 * here is a pure transform, with no shared state. Text goes UTF-8 → CP932 round trip → UTF-16
 * units → UTF-7 → percent-encoding. A record write runs record_text → record_body →
 * percent_encode, and the server side reverses it with percent_decode_strict → unwrap_record_body
 * → split_record. Reading a response line goes through marker_positions, then field_at,
 * record_field or chat_field, then decode_text.
 */
#include "online/wire.h"

#include <algorithm>

#include "text/cp932.h"
#include "text/utf8.h"

namespace vq {

namespace {

constexpr std::string_view kBase64 =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// −1 marks a character outside the base64 alphabet; fromUtf7 ends a run on it, "-" included.
int base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// Written as themselves; everything else goes into a base64 run. The markers' braces and
// brackets are left out on purpose.
bool direct(char32_t c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  return c == ' ' || std::u32string_view(U"'(),-./:?").find(c) != std::u32string_view::npos;
}

// The text as CP932 holds it, as code points: what CP932 lacks becomes "?".
std::u32string cp932CodePoints(std::string_view utf8) {
  // The CP932 round trip means the UTF-7 only ever encodes characters the server's CP932 can hold.
  const std::string held = cp932ToUtf8(utf8ToCp932Lossy(utf8).bytes);
  std::u32string out;
  for (size_t i = 0; i < held.size();) {
    size_t len = 1;
    out.push_back(utf8Decode(held, i, &len));
    i += len;
  }
  return out;
}

// Each UTF-16 unit adds 16 bits to the accumulator, and whole 6-bit groups are written at once.
// For "あ" (U+3042), two groups give "ME" and the 4 leftover bits, shifted left by 2 in closeRun,
// give "I", so the result is "+MEI-".
std::string utf7(std::string_view utf8) {
  std::string out;
  uint32_t bits = 0;
  int nbits = 0;
  bool inRun = false;
  auto closeRun = [&] {
    if (!inRun) return;
    if (nbits > 0) out += kBase64[(bits << (6 - nbits)) & 63];
    out += '-';
    bits = 0;
    nbits = 0;
    inRun = false;
  };
  auto putUnit = [&](uint16_t u) {
    if (!inRun) {
      out += '+';
      inRun = true;
    }
    bits = (bits << 16) | u;
    nbits += 16;
    while (nbits >= 6) {
      nbits -= 6;
      out += kBase64[(bits >> nbits) & 63];
    }
    // Keeps only the bits not yet written (at most 4 here), so the accumulator never grows past 20
    // bits.
    bits &= (1u << nbits) - 1;
  };
  for (char32_t c : cp932CodePoints(utf8)) {
    if (direct(c)) {
      closeRun();
      out += char(c);
    } else if (c >= 0x10000) {
      c -= 0x10000;
      putUnit(uint16_t(0xD800 + (c >> 10)));
      putUnit(uint16_t(0xDC00 + (c & 0x3FF)));
    } else {
      putUnit(uint16_t(c));
    }
  }
  // Closing the last run here is what gives every run its closing "-", including one at the end of
  // the text.
  closeRun();
  return out;
}

// UTF-7 to UTF-8. Strict reading refuses anything a careful writer would not produce;
// lenient reading turns it into U+FFFD and goes on.
std::optional<std::string> fromUtf7(std::string_view s, bool strict) {
  std::u16string units;
  bool bad = false;
  for (size_t i = 0; i < s.size();) {
    const char c = s[i];
    // Bytes of 0x80 and above are never valid UTF-7; each one becomes one U+FFFD.
    if (static_cast<unsigned char>(c) >= 0x80) {
      bad = true;
      units.push_back(u'\uFFFD');
      ++i;
      continue;
    }
    if (c != '+') {
      units.push_back(char16_t(c));
      ++i;
      continue;
    }
    ++i;
    if (i < s.size() && s[i] == '-') {  // "+-" is the plus sign itself
      units.push_back(u'+');
      ++i;
      continue;
    }
    uint32_t bits = 0;
    int nbits = 0;
    size_t run = 0;
    // A run lasts until the first character outside the base64 alphabet; every 16 bits gathered
    // give one UTF-16 unit.
    while (i < s.size() && base64Value(s[i]) >= 0) {
      bits = (bits << 6) | uint32_t(base64Value(s[i]));
      nbits += 6;
      ++run;
      ++i;
      if (nbits >= 16) {
        nbits -= 16;
        units.push_back(char16_t((bits >> nbits) & 0xFFFF));
        bits &= (1u << nbits) - 1;
      }
    }
    // Leftover bits must be the zero padding of the last unit.
    if (run == 0 || nbits >= 6 || bits != 0) bad = true;
    // Only "-" is consumed as the closing mark; any other character that ends a run is read again
    // as a direct character.
    if (i < s.size() && s[i] == '-') ++i;
  }

  std::string out;
  // A high surrogate counts only when a low one follows it; any other surrogate becomes the
  // replacement character.
  for (size_t k = 0; k < units.size(); ++k) {
    char32_t cp = units[k];
    if (cp >= 0xD800 && cp <= 0xDBFF && k + 1 < units.size() && units[k + 1] >= 0xDC00 &&
        units[k + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (units[k + 1] - 0xDC00);
      ++k;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      bad = true;
      cp = kReplacementChar;
    }
    if (!representableInCp932(cp)) {
      bad = true;
      cp = '?';
    }
    utf8Append(out, cp);
  }
  // The strict form rejects the whole text on any single fault; the lenient form keeps the
  // replacements.
  if (strict && bad) return std::nullopt;
  return normalizeForCp932(out);
}

bool isDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Byte offset in a UTF-8 line where its CP932 length reaches `limit` bytes, never inside a
// character.
size_t cp932Cut(std::string_view line, int limit) {
  // Each character counts at least 1 byte. For example, with a limit of 254 and a line of two-byte
  // characters, the cut falls after 127 characters.
  int used = 0;
  size_t i = 0;
  while (i < line.size()) {
    size_t len = 1;
    const int w = std::max(1, cp932CharLength(utf8Decode(line, i, &len)));
    if (used + w > limit) break;
    used += w;
    i += len;
  }
  return i;
}

}  // namespace

// Outputs shorter than 2 characters have nothing between the first and last character, so they
// give "". "あ" gives "+MEI-", and the result is "MEI".
std::string encode_text(std::string_view utf8) {
  const std::string s = utf7(utf8);
  if (s.size() < 2) return "";
  return s.substr(1, s.size() - 2);
}

// With strict false, fromUtf7 never returns nullopt, so dereferencing it here always has a value.
std::string decode_text(std::string_view wire) {
  return *fromUtf7("+" + std::string(wire) + "-", false);
}

std::optional<std::string> decode_text_strict(std::string_view wire) {
  return fromUtf7("+" + std::string(wire) + "-", true);
}

std::string percent_encode(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size() * 3);
  for (unsigned char b : bytes) {
    out += '%';
    out += kHex[b >> 4];
    out += kHex[b & 15];
  }
  return out;
}

std::optional<std::string> percent_decode_strict(std::string_view body) {
  // Checking the length against 3 first keeps i + 1 and i + 2 inside the body for every triple.
  if (body.size() % 3 != 0) return std::nullopt;
  auto hex = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  std::string out;
  out.reserve(body.size() / 3);
  for (size_t i = 0; i < body.size(); i += 3) {
    const int hi = hex(body[i + 1]), lo = hex(body[i + 2]);
    if (body[i] != '%' || hi < 0 || lo < 0) return std::nullopt;
    out += char(hi * 16 + lo);
  }
  return out;
}

// Matches may overlap. For example, "{{{" with the marker "{{" gives 0 and 1. A marker that is not
// 2 bytes long gives no positions.
std::vector<size_t> marker_positions(std::string_view line, std::string_view marker) {
  std::vector<size_t> at;
  if (marker.size() != 2) return at;
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    if (line[i] == marker[0] && line[i + 1] == marker[1]) at.push_back(i);
  }
  return at;
}

// For example, "#{a#{b" has markers at 0 and 3. k = 1 gives "a" (bytes 2 to 3), k = 2 gives "b"
// (from 5 to the CP932 cut), and k = 0 gives "" because the field would end before byte 2.
std::string field_at(std::string_view line, std::string_view marker, int k) {
  if (k < 0) return "";
  const std::vector<size_t> at = marker_positions(line, marker);
  if (k > 0 && size_t(k) > at.size()) return "";
  const size_t start = k == 0 ? 2 : at[size_t(k) - 1] + 2;
  const size_t end = size_t(k) < at.size() ? at[size_t(k)] : cp932Cut(line, 254);
  if (start >= end || start >= line.size()) return "";
  return std::string(line.substr(start, end - start));
}

// For example, "a,b" with "," gives "a" for n = 0, "b" for n = 1 and "" for n = 2. An empty
// separator makes the whole text piece 0.
std::string nth_piece(std::string_view text, std::string_view separator, int n) {
  std::string_view rest = text, piece;
  bool exhausted = false;
  for (int i = 0; i <= n; ++i) {
    if (exhausted) return "";
    const size_t p = separator.empty() ? std::string_view::npos : rest.find(separator);
    if (p == std::string_view::npos) {
      piece = rest;
      exhausted = true;
    } else {
      piece = rest.substr(0, p);
      rest = rest.substr(p + separator.size());
    }
  }
  return std::string(piece);
}

std::string record_text(const std::vector<std::string>& fields) {
  std::string r(kRecordHeader);
  for (const std::string& f : fields) {
    r += f;
    r += kFieldSeparator;
  }
  return r;
}

bool is_record(std::string_view decoded) {
  return decoded.find("k[") != std::string_view::npos &&
         decoded.find("]k") != std::string_view::npos;
}

std::string record_field(std::string_view decoded, int k) {
  return field_at(decoded, kFieldSeparator, k);
}

std::string record_body(std::string_view record, int32_t tail) {
  // The CP932 bytes of "あ" and the digits are appended after the UTF-7, not inside it, and the
  // whole body is then percent-encoded.
  std::string bytes = encode_text("＊　" + std::string(record) + "　＊");
  bytes += "\x82\xA0";  // "あ" in CP932
  bytes += std::to_string(tail);
  return percent_encode(bytes);
}

std::optional<std::string> unwrap_record_body(std::string_view decodedBody) {
  // UTF-7 output is pure ASCII, so the last 0x82 0xA0 pair can only be the appended one.
  const size_t a = decodedBody.rfind("\x82\xA0");
  if (a == std::string_view::npos) return std::nullopt;
  const std::string_view tail = decodedBody.substr(a + 2);
  // One or two digits match the tail's range of 0–98.
  if (!isDigits(tail) || tail.size() > 2) return std::nullopt;
  std::optional<std::string> text = decode_text_strict(decodedBody.substr(0, a));
  if (!text) return std::nullopt;
  constexpr std::string_view kOpen = "＊　", kClose = "　＊";
  if (text->size() < kOpen.size() + kClose.size() || !text->starts_with(kOpen) ||
      !text->ends_with(kClose))
    return std::nullopt;
  return text->substr(kOpen.size(), text->size() - kOpen.size() - kClose.size());
}

std::optional<std::vector<std::string>> split_record(std::string_view record) {
  // The header alone gives an empty field list. Text after the last separator makes the record
  // invalid.
  if (!record.starts_with(kRecordHeader)) return std::nullopt;
  std::string_view rest = record.substr(kRecordHeader.size());
  std::vector<std::string> fields;
  while (!rest.empty()) {
    const size_t p = rest.find(kFieldSeparator);
    if (p == std::string_view::npos) return std::nullopt;  // a field without its separator
    fields.emplace_back(rest.substr(0, p));
    rest = rest.substr(p + kFieldSeparator.size());
  }
  return fields;
}

// The full-width spaces make the first and last characters non-ASCII, so encode_text strips
// exactly a run's "+" and "-". Numbers are not padded: 3/7 at 9:05 is written as "{t3/7 9:5}t".
std::string chat_line(const ChatPost& p) {
  auto n = [](int32_t v) { return std::to_string(v); };
  return "{n" + encode_text("　" + p.name + "　") + "}n" + "{m" +
         encode_text("　" + p.text + "　") + "}m" + "{t" + n(p.month) + "/" + n(p.day) + " " +
         n(p.hour) + ":" + n(p.minute) + "}t" + "{s+" + n(p.dimLevel) + "}s" + "{d+" + n(p.kind) +
         "}d";
}

std::optional<std::string> chat_field(std::string_view line, char letter) {
  const char open[2] = {'{', letter}, close[2] = {'}', letter};
  const std::vector<size_t> o = marker_positions(line, std::string_view(open, 2));
  const std::vector<size_t> c = marker_positions(line, std::string_view(close, 2));
  // Only the last open and last close markers count. "{mab}m" gives "ab" (open at 0, close at 4),
  // and "{m}m" gives "".
  if (o.empty() || c.empty() || c.back() < o.back() + 2) return std::nullopt;
  return std::string(line.substr(o.back() + 2, c.back() - o.back() - 2));
}

}  // namespace vq
