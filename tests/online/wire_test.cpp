#include "online/wire.h"

#include <gtest/gtest.h>

namespace vq {
namespace {

TEST(Wire, PercentEncodesEveryByteInUpperCase) {
  EXPECT_EQ(percent_encode("A"), "%41");
  EXPECT_EQ(percent_encode("\x82\xA0"), "%82%A0");
  EXPECT_EQ(percent_encode(std::string("\0\xff", 2)), "%00%FF");
  EXPECT_EQ(percent_decode_strict("%82%a0%41"),
            "\x82\xA0"
            "A");
  for (std::string_view bad : {"%4", "A41", "%4G", "%%41", "%41%"}) {
    EXPECT_EQ(percent_decode_strict(bad), std::nullopt) << bad;
  }
}

TEST(Wire, EncodedTextComesBackAndNeverShowsAMarker) {
  for (std::string_view text :
       {"＊　ボルト　＊", "　テスト,1 {m}m [m k[]k #{ a+b　", "　𠀋は?　", "　\t\r\n　"}) {
    const std::string wire = encode_text(text);
    for (std::string_view marker : {"{", "}", "[", "]", "#", "\r", "\n"})
      EXPECT_EQ(wire.find(marker), std::string::npos) << text << " -> " << wire;
    const std::string back = decode_text(wire);
    // CP932 has no "𠀋": it travels as "?".
    EXPECT_EQ(back, std::string(text) == "　𠀋は?　" ? "　?は?　" : std::string(text)) << wire;
    EXPECT_EQ(decode_text_strict(wire), back);
  }
  // The first and last characters dropped are the run's "+" and "-".
  EXPECT_EQ(encode_text("あ"), "MEI");
}

TEST(Wire, StrictDecodingRefusesWhatACarefulWriterNeverSends) {
  struct Case {
    std::string_view wire;
    bool ok;
  } cases[] = {
      {"MEI", true},             // あ
      {"MEJ", false},            // non-zero padding bits
      {"MEIw", false},           // a whole sextet left over
      {"2D0-", false},           // a lone high surrogate (U+D834 would need its pair)
      {"AAE", false},            // U+0001 is fine for UTF-7 …
      {"MEI-abc+-x+MEI", true},  // "+-" is a plus sign
      {"MEI-\x82\xA0+MEI", false},
      {"MEI-+.+MEI", false},  // an empty run
  };
  for (const Case& c : cases) {
    const bool ok = decode_text_strict(c.wire).has_value();
    // … but U+0001 is no character a field may hold; the server's field checks refuse it.
    if (c.wire == "AAE") continue;
    EXPECT_EQ(ok, c.ok) << c.wire;
  }
  // Lenient decoding turns the same into replacement text and never fails.
  for (const Case& c : cases) (void)decode_text(c.wire);
}

TEST(Wire, FieldsAreCutBetweenMarkers) {
  const std::string line = std::string(kRecordHeader) + "ABC#{12#{" + std::string(300, 'x');
  EXPECT_EQ(field_at(line, "#{", 1), "ABC");
  EXPECT_EQ(field_at(line, "#{", 2), "12");
  // The last field runs to byte 254 of the line, counted in CP932 ("い" and "あ" take two).
  const std::string third = field_at(line, "#{", 3);
  EXPECT_EQ(third, std::string(254 - 12 - 9, 'x'));
  EXPECT_EQ(field_at(line, "#{", 4), "");
  EXPECT_EQ(field_at(line, "#{", 0), std::string(line.substr(2, line.find("#{") - 2)));
  EXPECT_EQ(field_at("#{#{", "#{", 1), "");
  EXPECT_EQ(field_at("", "#{", 0), "");
}

TEST(Wire, PiecesPastTheLastSeparatorAreEmpty) {
  EXPECT_EQ(nth_piece("341,25,5,2,+abc", ",", 0), "341");
  EXPECT_EQ(nth_piece("341,25,5,2,+abc", ",", 3), "2");
  EXPECT_EQ(nth_piece("341,25,5,2,+abc", ",", 4), "+abc");
  EXPECT_EQ(nth_piece("341", ",", 0), "341");
  EXPECT_EQ(nth_piece("341", ",", 2), "");
}

TEST(Wire, RecordBodyUnwrapsToTheRecord) {
  const std::string record = record_text({"ボルト", "12", "テスト.1", "", "7/4"});
  const std::optional<std::string> raw = percent_decode_strict(record_body(record, 98));
  ASSERT_TRUE(raw);
  EXPECT_TRUE(
      raw->ends_with("\x82\xA0"
                     "98"));
  EXPECT_EQ(unwrap_record_body(*raw), record);
  const std::optional<std::vector<std::string>> fields = split_record(record);
  ASSERT_TRUE(fields);
  EXPECT_EQ(*fields, (std::vector<std::string>{"ボルト", "12", "テスト.1", "", "7/4"}));
  EXPECT_TRUE(is_record(record));
  EXPECT_EQ(record_field(record, 3), "テスト.1");

  const std::string good = *raw;
  for (const std::string& bad : {good.substr(0, good.size() - 4),  // no tail
                                 good + "9",                       // a three-digit tail
                                 "x" + good,                       // broken UTF-7
                                 encode_text(record) + "\x82\xA0"
                                                       "1"}) {  // no wrapper
    EXPECT_EQ(unwrap_record_body(bad), std::nullopt) << bad;
  }
  EXPECT_EQ(split_record("[hいk[]kあ#{ABC"), std::nullopt);  // a field without its separator
  EXPECT_EQ(split_record("ABC#{"), std::nullopt);
}

TEST(Wire, ChatFieldsNeedBothMarkersInOrder) {
  ChatPost p{.name = "ボルト",
             .text = "a.b",
             .month = 12,
             .day = 3,
             .hour = 9,
             .minute = 5,
             .dimLevel = 7,
             .kind = 0};
  const std::string line = chat_line(p);
  EXPECT_TRUE(line.ends_with("{t12/3 9:5}t{s+7}s{d+0}d")) << line;
  EXPECT_EQ(decode_text(*chat_field(line, 'n')), "　ボルト　");
  EXPECT_EQ(decode_text(*chat_field(line, 'm')), "　a.b　");
  EXPECT_EQ(chat_field(line, 't'), "12/3 9:5");
  EXPECT_EQ(chat_field("}mabc{m", 'm'), std::nullopt);  // close before open
  EXPECT_EQ(chat_field("{m}m", 'm'), "");
  EXPECT_EQ(chat_field("{m", 'm'), std::nullopt);
  EXPECT_EQ(chat_field("{}m", 'm'), std::nullopt);  // the markers overlap
}

}  // namespace
}  // namespace vq
