// Whatever a client sends, a bad request gets a 4xx with a reason and the stored boards stay
// exactly as they were.
#include <algorithm>

#include "server_fixture.h"

namespace vq::server::test {
namespace {

struct Bad {
  std::string label;
  std::string method, path, query, body;
};

// A record with field k (from 0) replaced.
std::string with(std::vector<std::string> fields, size_t k, const std::string& value) {
  fields[k] = value;
  return recordBody(fields);
}

// The body of a valid ranking write whose UTF-7 has `insert` spliced in before the name
// "qzq" (the run before it is closed with "-", so the splice lands between runs).
std::string splicedName(const std::string& insert) {
  std::string wire = encode_text("＊　" + record_text(scoreFields("qzq", 1, 5)) + "　＊");
  size_t at = wire.find("-qzq");
  if (at == std::string::npos) return "";
  wire.insert(at + 1, insert);
  return percent_encode(wire + "\x82\xA0" "42");
}

std::vector<Bad> badRequests() {
  const std::string R(kRankingPath), C(kColosseumPath), T(kChatPath);
  const auto score = scoreFields("アリス", 1, 100);
  const auto warrior = warriorFields("アリス", 1, "ボルト");
  const std::string good = recordBody(score);
  std::vector<Bad> rows = {
      // Paths, methods and queries.
      {"unknown path", "GET", "/vq2/other.exe", "read&1", ""},
      {"no query", "GET", R, "", ""},
      {"unknown verb", "GET", R, "list&1", ""},
      {"board 0", "GET", R, "read&0", ""},
      {"board 29", "GET", R, "read&29", ""},
      {"board 99", "GET", R, "read&99", ""},
      {"leading zero", "GET", R, "read&01", ""},
      {"sign", "GET", R, "read&+1", ""},
      {"huge board", "GET", R, "read&99999999999", ""},
      {"extra piece", "GET", R, "read&1&", ""},
      {"read by POST", "POST", R, "read&1", good},
      {"write by GET", "GET", R, "write&1", ""},
      {"other method", "PUT", R, "write&1", good},
      {"league 2", "GET", C, "read&2", ""},
      {"chat board 0", "GET", T, "read&0", ""},
      {"chat board 10", "GET", T, "read&10", ""},
      {"change on ranking", "GET", R, "change&1&1&1&0&", ""},
      {"change without trailing &", "GET", C, "change&1&1&1&0", ""},
      {"change with two results", "GET", C, "change&1&1&1&1&", ""},
      {"change with none", "GET", C, "change&1&1&0&0&", ""},
      {"change by 2", "GET", C, "change&1&1&2&0&", ""},
      {"change negative", "GET", C, "change&1&1&-1&0&", ""},
      {"change bad league", "GET", C, "change&2&1&1&0&", ""},
      {"change by POST", "POST", C, "change&1&1&1&0&", ""},
      {"change missing entry", "GET", C, "change&1&5&1&0&", ""},
      {"SQL in the query", "GET", R, "read&1'); DROP TABLE rankings;--", ""},
      // Bodies.
      {"empty body", "POST", R, "write&1", ""},
      {"plain text body", "POST", R, "write&1", "hello"},
      {"truncated escape", "POST", R, "write&1", good.substr(0, good.size() - 1)},
      {"escape cut after %", "POST", R, "write&1", good + "%"},
      {"not hex", "POST", R, "write&1", "%4G" + good},
      {"raw byte among triples", "POST", R, "write&1", "A" + good},
      {"megabyte body", "POST", R, "write&1", std::string(1 << 20, 'A')},
      {"oversized valid triples", "POST", R, "write&1", [] {
         std::string s;
         while (s.size() <= kMaxBodyBytes) s += "%41";
         return s;
       }()},
      {"no tail", "POST", R, "write&1", percent_encode(encode_text("＊　" + record_text(score) + "　＊"))},
      {"no wrapper", "POST", R, "write&1", percent_encode(encode_text(record_text(score)) + "\x82\xA0" "42")},
      {"broken UTF-7", "POST", R, "write&1", percent_encode("+AAA!!!\x82\xA0" "42")},
      {"character CP932 lacks", "POST", R, "write&1", splicedName("+2D3eAA-")},
      {"lone surrogate", "POST", R, "write&1", splicedName("+2D0-")},
      {"padding bits set", "POST", R, "write&1", splicedName("+AGF-")},
      {"body on a read", "GET", R, "read&1", good},
      // Ranking fields, each wrong in turn.
      {"9 fields", "POST", R, "write&1", recordBody({score.begin(), score.end() - 1})},
      {"11 fields", "POST", R, "write&1", [&] { auto f = score; f.push_back("1"); return recordBody(f); }()},
      {"empty name", "POST", R, "write&1", with(score, 0, "")},
      {"name of 17", "POST", R, "write&1", with(score, 0, "あいうえおかきくけこさしすせそたち")},
      {"control in name", "POST", R, "write&1", with(score, 0, "a\tb")},
      {"marker in name", "POST", R, "write&1", with(score, 0, "ab]k")},
      {"separator in name", "POST", R, "write&1", with(score, 0, "a#{b")},
      {"player id letters", "POST", R, "write&1", with(score, 1, "12a")},
      {"player id too big", "POST", R, "write&1", with(score, 1, "2147483648")},
      {"negative score", "POST", R, "write&1", with(score, 2, "-5")},
      {"score too big", "POST", R, "write&1", with(score, 2, "100000000")},
      {"spare text of 41", "POST", R, "write&1", with(score, 3, std::string(41, 'x'))},
      {"chat marker in spare text", "POST", R, "write&1", with(score, 3, "hi{mthere")},
      {"clear count empty", "POST", R, "write&1", with(score, 4, "")},
      {"date 13/1", "POST", R, "write&1", with(score, 5, "13/1")},
      {"date 2/30", "POST", R, "write&1", with(score, 5, "2/30")},
      {"date 04/1", "POST", R, "write&1", with(score, 5, "04/1")},
      {"date without slash", "POST", R, "write&1", with(score, 5, "1224")},
      {"EX count spaces", "POST", R, "write&1", with(score, 6, " 1")},
      {"level float", "POST", R, "write&1", with(score, 7, "1.5")},
      {"treasure count", "POST", R, "write&1", with(score, 8, "x")},
      {"dimension level", "POST", R, "write&1", with(score, 9, "")},
      // Colosseum fields.
      {"6 fields", "POST", C, "write&1", recordBody({warrior.begin(), warrior.end() - 1})},
      {"warrior name empty", "POST", C, "write&1", with(warrior, 2, "")},
      {"warrior name of 11", "POST", C, "write&1", with(warrior, 2, "あいうえおかきくけこさ")},
      {"comment empty", "POST", C, "write&1", with(warrior, 3, "")},
      {"comment of 21", "POST", C, "write&1", with(warrior, 3, std::string(21, 'c'))},
      {"stats of 34", "POST", C, "write&1", with(warrior, 4, std::string(34, '0'))},
      {"stats with a letter", "POST", C, "write&1", with(warrior, 4, "0412045010011012013014015050102002x")},
      {"picture 31", "POST", C, "write&1", with(warrior, 4, "0412045010011012013014015" "31" "01020029")},
      {"companion 30", "POST", C, "write&1", with(warrior, 4, "0412045010011012013014015" "05" "01300029")},
      {"cards of 39", "POST", C, "write&1", with(warrior, 5, std::string(39, '0'))},
      {"card 999", "POST", C, "write&1", with(warrior, 5, "0999" + std::string(36, '0'))},
      {"card 3000", "POST", C, "write&1", with(warrior, 5, std::string(36, '0') + "3000")},
      {"card 9999", "POST", C, "write&1", with(warrior, 5, "9999" + std::string(36, '0'))},
      {"warrior date", "POST", C, "write&1", with(warrior, 6, "0/1")},
      {"ranking record to the colosseum", "POST", C, "write&1", good},
  };
  // Chat posts.
  auto chat = [](auto change) {
    ChatPost p = chatPost("アリス", "こんにちは");
    change(p);
    return chatBody(p);
  };
  const std::string line = chat_line(chatPost("アリス", "こんにちは"));
  auto rawChat = [](const std::string& text) { return percent_encode(text); };
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string s = line;
    s.replace(s.find(from), from.size(), to);
    return rawChat(s);
  };
  std::vector<Bad> chats = {
      {"chat name empty", "POST", T, "write&1", chat([](ChatPost& p) { p.name = ""; })},
      {"chat name of 17", "POST", T, "write&1", chat([](ChatPost& p) { p.name = std::string(17, 'n'); })},
      {"chat text empty", "POST", T, "write&1", chat([](ChatPost& p) { p.text = ""; })},
      {"chat text of 121", "POST", T, "write&1", chat([](ChatPost& p) { p.text = std::string(121, 't'); })},
      {"chat marker in text", "POST", T, "write&1", chat([](ChatPost& p) { p.text = "a}mb"; })},
      {"chat month 13", "POST", T, "write&1", chat([](ChatPost& p) { p.month = 13; })},
      {"chat hour 24", "POST", T, "write&1", chat([](ChatPost& p) { p.hour = 24; })},
      {"chat minute 60", "POST", T, "write&1", chat([](ChatPost& p) { p.minute = 60; })},
      {"chat level 100000", "POST", T, "write&1", chat([](ChatPost& p) { p.dimLevel = 100000; })},
      {"chat kind 4", "POST", T, "write&1", chat([](ChatPost& p) { p.kind = 4; })},
      {"chat kind -1", "POST", T, "write&1", chat([](ChatPost& p) { p.kind = -1; })},
      {"chat markers swapped", "POST", T, "write&1", rawChat(line.substr(line.find("{m")) + line.substr(0, line.find("{m")))},
      {"chat close before open", "POST", T, "write&1", replaced("{t", "}t{t")},
      {"chat marker twice", "POST", T, "write&1", rawChat(line + "{d+1}d")},
      {"chat without plus", "POST", T, "write&1", replaced("{s+", "{s")},
      {"chat trailing text", "POST", T, "write&1", rawChat(line + "x")},
      {"chat newline", "POST", T, "write&1", rawChat(line + "\r\n")},
      {"chat unencoded name", "POST", T, "write&1", replaced(line.substr(2, line.find("}n") - 2), "ab")},
      {"chat time without space", "POST", T, "write&1", replaced("12/24 23:59", "12/24_23:59")},
      {"chat SQL time", "POST", T, "write&1", replaced("12/24 23:59", "'); DROP TABLE chat;--")},
      {"chat by GET", "GET", T, "write&1", ""},
  };
  rows.insert(rows.end(), chats.begin(), chats.end());
  return rows;
}

using BadInput = ServerTest;

TEST_P(BadInput, EveryMalformedRequestIsRefusedAndChangesNothing) {
  // Something on every kind of board first, so "unchanged" means something.
  ASSERT_EQ(post(kRankingPath, "write&1", recordBody(scoreFields("先客", 5, 10))).status, 200);
  ASSERT_EQ(post(kColosseumPath, "write&1", recordBody(warriorFields("先客", 5, "番人"))).status, 200);
  ASSERT_EQ(post(kChatPath, "write&1", chatBody(chatPost("先客", "やあ"))).status, 200);
  // The splice lands where it should: with nothing spliced in, the body is a good one.
  ASSERT_EQ(post(kRankingPath, "write&2", splicedName("")).status, 200);
  const std::string before = snapshot();
  for (const Bad& b : badRequests()) {
    SCOPED_TRACE(b.label);
    Response r = handleRequest(*store, *limiter, RequestIn{b.method, b.path, b.query, b.body, address, nowMs});
    EXPECT_GE(r.status, 400);
    EXPECT_LT(r.status, 500);
    EXPECT_FALSE(r.body.empty());
  }
  EXPECT_EQ(snapshot(), before);
  // The next entry number was not used up by a refused registration.
  Response r = post(kColosseumPath, "write&1", recordBody(warriorFields("後", 6, "次")));
  EXPECT_EQ(nth_piece(r.body, ",", 0), "2");
}

TEST_P(BadInput, WritesAreLimitedPerAddressAndReadsAreNot) {
  limiter = std::make_unique<RateLimiter>(2);
  const std::string body = recordBody(scoreFields("a", 1, 10));
  EXPECT_EQ(post(kRankingPath, "write&1", body).status, 200);
  EXPECT_EQ(get(kColosseumPath, "change&1&9&1&0&").status, 404);  // counts: it is a write
  const std::string before = snapshot();
  Response r = post(kRankingPath, "write&1", recordBody(scoreFields("b", 2, 20)));
  EXPECT_EQ(r.status, 429);
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(get(kRankingPath, "read&1").status, 200);
  address = "192.0.2.2";
  EXPECT_EQ(post(kRankingPath, "write&1", recordBody(scoreFields("b", 2, 20))).status, 200);
  address = "192.0.2.1";
  nowMs += 30'000;  // half a minute refills one write
  EXPECT_EQ(post(kRankingPath, "write&1", recordBody(scoreFields("c", 3, 30))).status, 200);
  EXPECT_EQ(post(kRankingPath, "write&1", recordBody(scoreFields("d", 4, 40))).status, 429);
}

INSTANTIATE_TEST_SUITE_P(Backends, BadInput, testing::Values(Backend::Sqlite, Backend::Postgres), backendName);

TEST(RateLimiter, BucketRefillsSmoothlyAndZeroTurnsItOff) {
  RateLimiter off(0);
  for (int i = 0; i < 1000; ++i) ASSERT_TRUE(off.allow("a", 0));
  RateLimiter three(3);
  EXPECT_TRUE(three.allow("a", 0));
  EXPECT_TRUE(three.allow("a", 0));
  EXPECT_TRUE(three.allow("a", 0));
  EXPECT_FALSE(three.allow("a", 19'000));
  EXPECT_TRUE(three.allow("a", 20'000));
  EXPECT_FALSE(three.allow("a", 20'000));
  EXPECT_TRUE(three.allow("b", 20'000));
  // A long pause refills to the limit, not beyond it.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(three.allow("a", 10'000'000));
  EXPECT_FALSE(three.allow("a", 10'000'000));
}

}  // namespace
}  // namespace vq::server::test
