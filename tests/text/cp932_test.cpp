/*
 * Table-driven tests of the CP932 conversions and the UTF-8 helpers, each case named through
 * SCOPED_TRACE. Encoded bytes are compared as uppercase hex built by hex and parsed back by unhex.
 * Encoding cases require representableInCp932, utf8ToCp932 and cp932Length to agree; decoding
 * cases require broken bytes to become U+FFFD and the output to stay valid UTF-8. A sweep over
 * every two-byte pair checks round trips, and further tables cover byte lengths, cuts at a byte
 * limit, lossy replacement, normalisation and walking UTF-8 boundaries in both directions.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "text/cp932.h"
#include "text/utf8.h"

namespace vq {
namespace {

std::string hex(std::string_view bytes) {
  // High nibble first, so byte 0x5C gives "5C", in the uppercase the tables use.
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

std::string unhex(std::string_view h) {
  std::string out;
  // Reads whole pairs only, so an odd trailing digit is dropped; a non-hex pair makes std::stoi
  // throw.
  for (size_t i = 0; i + 1 < h.size(); i += 2) {
    out += char(std::stoi(std::string(h.substr(i, 2)), nullptr, 16));
  }
  return out;
}

TEST(Cp932, AvailableOnThisSystem) {
  ASSERT_TRUE(cp932Available());
}

// The characters where CP932 and plain Shift-JIS disagree are the reason the game insists on
// CP932: a save written on the player's old machine holds 0x8160 for "～", not "〜".
TEST(Cp932, EncodesAsCodePage932) {
  struct Case {
    const char* name;
    std::string utf8;
    std::optional<std::string> cp932hex;
  };
  const Case cases[] = {
      {"empty", "", ""},
      {"ascii", "Abc 09~\\", "4162632030397E5C"},
      {"fullwidth tilde", "～", "8160"},
      {"wave dash look-alike", "〜", "8160"},
      {"fullwidth hyphen-minus", "－", "817C"},
      {"minus sign look-alike", "−", "817C"},
      {"not sign", "¬", "81CA"},
      {"fullwidth not sign", "￢", "81CA"},
      {"parallel to", "∥", "8161"},
      {"double vertical line look-alike", "‖", "8161"},
      {"half-width katakana is one byte", "ｱｲｳﾟ", "B1B2B3DF"},
      {"kanji are two bytes", "漢字", "8ABF8E9A"},
      {"trail byte that is a backslash", "ソ表", "835C955C"},
      {"NEC special", "①㈱", "8740878A"},
      {"IBM extension", "髙", "FBFC"},
      {"user-defined area", "\xEE\x80\x80", "F040"},
      {"long ascii run around kanji", "0123456789abcdef漢0123456789",
       "30313233343536373839616263646566"
       "8ABF"
       "30313233343536373839"},
      {"euro sign", "€", std::nullopt},
      {"emoji", "a😀b", std::nullopt},
      {"latin with accent", "é", std::nullopt},
      {"tag character that glibc would drop", "a\xF3\xA0\x80\x81z", std::nullopt},
      {"truncated UTF-8", "あ\xE3\x81", std::nullopt},
      {"overlong NUL", "\xC0\x80", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto got = utf8ToCp932(c.utf8);
    // Checked for failing cases too, so the predicate and the converter cannot disagree.
    EXPECT_EQ(representableInCp932(c.utf8), got.has_value());
    if (!c.cp932hex) {
      EXPECT_FALSE(got.has_value());
      continue;
    }
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(hex(*got), *c.cp932hex);
    // The length is the byte count of the actual encoding.
    EXPECT_EQ(cp932Length(c.utf8), int(got->size()));
  }
}

TEST(Cp932, DecodesAndReplacesBrokenBytes) {
  struct Case {
    const char* name;
    std::string cp932hex;
    std::string utf8;
  };
  const Case cases[] = {
      {"fullwidth tilde", "8160", "～"},
      {"fullwidth hyphen-minus", "817C", "－"},
      {"not sign comes back fullwidth", "81CA", "￢"},
      {"parallel to", "8161", "∥"},
      {"backslash and tilde stay ASCII", "5C7E", "\\~"},
      {"so followed by ASCII", "835C41", "ソA"},
      {"half-width katakana", "B1DF", "ｱﾟ"},
      {"user-defined area", "F040", "\xEE\x80\x80"},
      {"NEC-selected IBM extension", "ED40", "纊"},
      {"lone lead byte at the end", "4181", "A\xEF\xBF\xBD"},
      {"lead byte before a space keeps the space", "8120", "\xEF\xBF\xBD "},
      {"unassigned pair with ASCII trail keeps the ASCII", "8540", "\xEF\xBF\xBD@"},
      {"unassigned pair is one character", "859F41",
       "\xEF\xBF\xBD"
       "A"},
      {"bytes that are never CP932", "80A0FDFEFF",
       "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string got = cp932ToUtf8(unhex(c.cp932hex));
    EXPECT_EQ(got, c.utf8);
    // Replacement must never leave invalid UTF-8 behind.
    EXPECT_TRUE(utf8Valid(got));
  }
}

// Every code CP932 assigns survives decode → encode → decode; codes that CP932 defines
// twice (NEC and IBM rows) may come back as the other twin but must read the same.
TEST(Cp932, EveryAssignedCodeRoundTrips) {
  int assigned = 0;
  // 124 lead values by 189 trail values, 23,436 pairs; any pair whose decoding holds U+FFFD is
  // skipped as unassigned.
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      std::string bytes{char(lead), char(trail)};
      std::string utf8 = cp932ToUtf8(bytes);
      if (utf8.find("\xEF\xBF\xBD") != std::string::npos) continue;
      ++assigned;
      auto back = utf8ToCp932(utf8);
      ASSERT_TRUE(back.has_value()) << hex(bytes);
      // An assigned code must come back as exactly two bytes, never one or three.
      ASSERT_EQ(back->size(), 2u) << hex(bytes);
      // Text is compared, not bytes, which lets a code defined twice return as its twin.
      ASSERT_EQ(cp932ToUtf8(*back), utf8) << hex(bytes);
      ASSERT_TRUE(roundTripsCp932(utf8)) << hex(bytes);
    }
  }
  // 7,915 codes of the standard rows and extensions plus 1,880 user-defined ones.
  EXPECT_GT(assigned, 9000);
}

TEST(Cp932, LengthsAndCuts) {
  struct Case {
    std::string text;
    int length;
    int cutAt;
    std::string cut;
  };
  // Lengths are bytes, and a cut never splits a character: "漢字かな" is 8 bytes, and a limit of 5
  // keeps "漢字" because "か" would end at byte 6; limits of 0 or below give "".
  const Case cases[] = {
      {"", 0, 5, ""},
      {"abc", 3, 100, "abc"},
      {"ｱｲｳ", 3, 2, "ｱｲ"},
      {"漢字かな", 8, 5, "漢字"},
      {"a漢", 3, 2, "a"},
      {"a漢", 3, 3, "a漢"},
      {"ｱｲ漢", 4, 3, "ｱｲ"},
      {"漢字", 4, 0, ""},
      {"漢字", 4, -3, ""},
      {"a😀b", 3, 2, "a😀"},  // no code: counted as the one byte written in its place
      {"\xFFz", 2, 1, "\xFF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " / " + std::to_string(c.cutAt));
    EXPECT_EQ(cp932Length(c.text), c.length);
    // Ties cp932Length to the lossy output, where each unencodable character takes one byte.
    EXPECT_EQ(cp932Length(c.text), int(utf8ToCp932Lossy(c.text).bytes.size()));
    EXPECT_EQ(cutCp932(c.text, c.cutAt), c.cut);
  }
}

TEST(Cp932, LossyConversionSaysWhatItReplaced) {
  Cp932Lossy r = utf8ToCp932Lossy("a😀b€😀漢\xFF");
  // The count is 4 (two emoji, the euro sign, the stray byte), while replaced lists each distinct
  // character once in first-seen order, the stray byte as U+FFFD.
  EXPECT_EQ(r.bytes, "a?b??\x8A\xBF?");
  EXPECT_EQ(r.replacedCount, 4);
  EXPECT_EQ(r.replaced, "😀€\xEF\xBF\xBD");
  EXPECT_EQ(unrepresentableInCp932("名前😀と€"), "😀€");
  EXPECT_EQ(unrepresentableInCp932("名前"), "");

  // The second argument picks the replacement byte; nothing here needs one.
  Cp932Lossy clean = utf8ToCp932Lossy("名前", '*');
  EXPECT_EQ(clean.replacedCount, 0);
  EXPECT_TRUE(clean.replaced.empty());
}

TEST(Cp932, NormalizeShowsWhatASaveGivesBack) {
  // Look-alikes are mapped to the form a save decodes back to; characters with no code pass
  // unchanged.
  EXPECT_EQ(normalizeForCp932("10〜20"), "10～20");
  EXPECT_EQ(normalizeForCp932("¬−‖"), "￢－∥");
  EXPECT_EQ(normalizeForCp932("¥"), "\\");
  EXPECT_EQ(normalizeForCp932("そのまま😀"), "そのまま😀");
  EXPECT_TRUE(roundTripsCp932("～－￢∥ｱ漢"));
  // "〜" encodes, but decodes as "～", so it does not round-trip.
  EXPECT_FALSE(roundTripsCp932("〜"));
  EXPECT_FALSE(roundTripsCp932("😀"));
}

TEST(Utf8, BoundariesForwardAndBack) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<size_t> starts;  // where each character begins
    bool valid;
  };
  const Case cases[] = {
      {"mixed", "aあ😀", {0, 1, 4}, true},
      {"broken lead then ASCII",
       "\xE3\x81"
       "A",
       {0, 1, 2},
       false},
      {"overlong", "\xC0\x80", {0, 1}, false},
      {"surrogate", "\xED\xA0\x80", {0, 1, 2}, false},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", {0, 1, 2, 3}, false},
      {"stray continuation after a character", "あ\x82", {0, 3}, false},
      {"broken lead before a good character", "\xE3\xE3\x81\x82", {0, 1}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<size_t> fwd;
    // Each invalid byte steps as one character, so "\xE3\x81A" gives starts 0, 1, 2; walking back
    // with utf8Prev must find the same starts.
    for (size_t i = 0; i < c.text.size(); i = utf8Next(c.text, i)) fwd.push_back(i);
    EXPECT_EQ(fwd, c.starts);
    std::vector<size_t> back;
    for (size_t i = c.text.size(); i > 0;) {
      i = utf8Prev(c.text, i);
      back.insert(back.begin(), i);
    }
    EXPECT_EQ(back, c.starts);
    EXPECT_EQ(utf8Length(c.text), c.starts.size());
    EXPECT_EQ(utf8Valid(c.text), c.valid);
    EXPECT_TRUE(utf8Valid(utf8Sanitize(c.text)));
    // Sanitising replaces each invalid unit with exactly one character, so the count is unchanged.
    EXPECT_EQ(utf8Length(utf8Sanitize(c.text)), c.starts.size());
    for (size_t k = 0; k < c.starts.size(); ++k) EXPECT_EQ(utf8Offset(c.text, k), c.starts[k]);
    // An index past the end is clamped to the text's size.
    EXPECT_EQ(utf8Offset(c.text, c.starts.size() + 3), c.text.size());
  }
  EXPECT_TRUE(utf8IsBoundary("aあ", 1));
  EXPECT_FALSE(utf8IsBoundary("aあ", 2));
  EXPECT_EQ(utf8Encode(0x1F600), "😀");
  // A surrogate code point is not encoded; U+FFFD is written in its place.
  EXPECT_EQ(utf8Encode(0xD800), "\xEF\xBF\xBD");
  size_t len = 0;
  EXPECT_EQ(utf8Decode("あ", 0, &len), char32_t(0x3042));
  EXPECT_EQ(len, 3u);
}

}  // namespace
}  // namespace vq
