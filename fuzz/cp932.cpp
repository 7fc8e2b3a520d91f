// Arbitrary bytes through the CP932 and UTF-8 helpers: save files, server answers and the
// clipboard all bring bytes the game did not write. Nothing may crash, and the conversions
// must agree with each other.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "text/cp932.h"
#include "text/utf8.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

// The bytes read as CP932 (a save file or a server answer).
void asCp932(std::string_view bytes) {
  std::string utf8 = vq::cp932ToUtf8(bytes);
  check(vq::utf8Valid(utf8));
  // Every decoded character that is not a replacement encodes again, to bytes that read the
  // same (twin codes of the NEC and IBM rows may swap).
  std::string clean;
  for (size_t i = 0; i < utf8.size(); i = vq::utf8Next(utf8, i)) {
    if (vq::utf8Decode(utf8, i) != vq::kReplacementChar) {
      clean.append(utf8, i, vq::utf8Next(utf8, i) - i);
    }
  }
  auto again = vq::utf8ToCp932(clean);
  check(again.has_value());
  check(vq::cp932ToUtf8(*again) == clean);
  check(int(again->size()) == vq::cp932Length(clean));
  check(vq::roundTripsCp932(clean));
}

// The bytes read as UTF-8 (typed or pasted text, a data table).
void asUtf8(std::string_view text, int cut) {
  // Boundaries agree forwards and backwards.
  size_t count = 0;
  for (size_t i = 0; i < text.size(); i = vq::utf8Next(text, i)) {
    check(vq::utf8IsBoundary(text, i));
    check(vq::utf8Next(text, i) > i);
    check(vq::utf8Prev(text, vq::utf8Next(text, i)) == i);
    ++count;
  }
  check(count == vq::utf8Length(text));
  std::string sane = vq::utf8Sanitize(text);
  check(vq::utf8Valid(sane));
  check(vq::utf8Length(sane) == count);
  check(vq::utf8Valid(text) == (sane == text));

  auto strict = vq::utf8ToCp932(text);
  vq::Cp932Lossy lossy = vq::utf8ToCp932Lossy(text);
  const int length = vq::cp932Length(text);
  check(strict.has_value() == vq::representableInCp932(text));
  check(strict.has_value() == (lossy.replacedCount == 0));
  check(strict.has_value() == vq::unrepresentableInCp932(text).empty());
  check(int(lossy.bytes.size()) == length);
  if (strict) {
    check(*strict == lossy.bytes);
    // What a save gives back is the normalised text, and that is stable.
    std::string back = vq::cp932ToUtf8(*strict);
    check(back == vq::normalizeForCp932(text));
    check(vq::roundTripsCp932(back));
    check(vq::utf8ToCp932(back) == vq::utf8ToCp932(text));
  }
  check(vq::utf8Valid(lossy.replaced));

  // A cut is a leading part, whole characters only, within the limit, and as long as it can be.
  std::string part = vq::cutCp932(text, cut);
  check(text.substr(0, part.size()) == part);
  check(vq::utf8IsBoundary(text, part.size()));
  const int used = vq::cp932Length(part);
  check(used <= (cut > 0 ? cut : 0));
  if (part.size() < text.size()) {
    size_t next = vq::utf8Next(text, part.size());
    check(vq::cp932Length(text.substr(0, next)) > cut);
  } else {
    check(used == length);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  int cut = size > 0 ? int(data[0] % 40) - 2 : 0;
  asCp932(bytes);
  asUtf8(bytes, cut);
  return 0;
}
