// Whatever a client sends, a bad request gets a 4xx with a reason and the stored boards stay
// exactly as they were.
#include <algorithm>

#include "server_fixture.h"

namespace vq::server::test {
namespace {

struct Bad {
  std::string label;
  std::string reason;  // what the answer says, so a row is refused for its own fault
  std::string method, path, query, body;
};

// A record with field k (from 0) replaced.
std::string with(std::vector<std::string> fields, size_t k, const std::string& value) {
  // fields is taken by value, so the caller's list stays whole.
  fields[k] = value;
  return recordBody(fields);
}

// The body of a valid ranking write whose UTF-7 has `insert` spliced in before the name
// "qzq" (the run before it is closed with "-", so the splice lands between runs).
std::string splicedName(const std::string& insert) {
  std::string wire = encode_text("＊　" + record_text(scoreFields("qzq", 1, 5)) + "　＊");
  // When the encoding puts no - right before the name, an empty body comes back.
  size_t at = wire.find("-qzq");
  if (at == std::string::npos) return "";
  // at + 1 is just past the -, in front of qzq.
  wire.insert(at + 1, insert);
  // The tail is two literals because a hex escape takes every hex digit after it; joined, 42 would
  // become part of the escape.
  return percent_encode(wire +
                        "\x82\xA0"
                        "42");
}

// Each row pairs a request with the exact reason body the server must return for it.
std::vector<Bad> badRequests() {
  const std::string R(kRankingPath), C(kColosseumPath), T(kChatPath);
  const auto score = scoreFields("アリス", 1, 100);
  const auto warrior = warriorFields("アリス", 1, "ボルト");
  // A valid ranking body, reused by the method and body-shape rows. Sent to the colosseum, it is
  // refused for its field count.
  const std::string good = recordBody(score);
  // Numbers in a query must be plain digits, so 01, +1 and an 11-digit number are bad queries, not
  // board lookups. A change is change&league&entry&a&b& with a trailing &, where a and b are 0 or
  // 1 and exactly one is 1. Raw megabyte bytes are refused as too large rather than malformed, so
  // size is checked before shape. A ranking record has ten fields and a colosseum record seven. A
  // separator inside a name splits the record, so that row fails on field count.
  std::vector<Bad> rows = {
      // Paths, methods and queries.
      {"unknown path", "not found", "GET", "/vq2/other.exe", "read&1", ""},
      {"no query", "bad query", "GET", R, "", ""},
      {"unknown verb", "bad query", "GET", R, "list&1", ""},
      {"board 0", "no such board", "GET", R, "read&0", ""},
      {"board 29", "no such board", "GET", R, "read&29", ""},
      {"board 99", "no such board", "GET", R, "read&99", ""},
      {"leading zero", "bad query", "GET", R, "read&01", ""},
      {"sign", "bad query", "GET", R, "read&+1", ""},
      {"huge board", "bad query", "GET", R, "read&99999999999", ""},
      {"extra piece", "bad query", "GET", R, "read&1&", ""},
      {"read by POST", "a read is a GET", "POST", R, "read&1", good},
      {"write by GET", "a write is a POST", "GET", R, "write&1", ""},
      {"other method", "method not allowed", "PUT", R, "write&1", good},
      {"league 2", "no such league", "GET", C, "read&2", ""},
      {"chat board 0", "no such board", "GET", T, "read&0", ""},
      {"chat board 10", "no such board", "GET", T, "read&10", ""},
      {"change on ranking", "bad query", "GET", R, "change&1&1&1&0&", ""},
      {"change without trailing &", "bad query", "GET", C, "change&1&1&1&0", ""},
      {"change with two results", "a change adds one win or one loss", "GET", C, "change&1&1&1&1&",
       ""},
      {"change with none", "a change adds one win or one loss", "GET", C, "change&1&1&0&0&", ""},
      {"change by 2", "bad query", "GET", C, "change&1&1&2&0&", ""},
      {"change negative", "bad query", "GET", C, "change&1&1&-1&0&", ""},
      {"change bad league", "no such league", "GET", C, "change&2&1&1&0&", ""},
      {"change by POST", "a change is a GET", "POST", C, "change&1&1&1&0&", ""},
      {"change missing entry", "no such entry", "GET", C, "change&1&5&1&0&", ""},
      {"SQL in the query", "bad query", "GET", R, "read&1'); DROP TABLE rankings;--", ""},
      // Bodies.
      {"empty body", "empty body", "POST", R, "write&1", ""},
      {"plain text body", "body is not made of %XX triples", "POST", R, "write&1", "hello"},
      {"truncated escape", "body is not made of %XX triples", "POST", R, "write&1",
       good.substr(0, good.size() - 1)},
      {"escape cut after %", "body is not made of %XX triples", "POST", R, "write&1", good + "%"},
      {"not hex", "body is not made of %XX triples", "POST", R, "write&1", "%4G" + good},
      {"raw byte among triples", "body is not made of %XX triples", "POST", R, "write&1",
       "A" + good},
      {"megabyte body", "body too large", "POST", R, "write&1", std::string(1 << 20, 'A')},
      {"oversized valid triples", "body too large", "POST", R, "write&1",
       [] {
         // Well-formed %41 triples just past kMaxBodyBytes, so the size limit is hit with nothing
         // else wrong.
         std::string s;
         while (s.size() <= kMaxBodyBytes) s += "%41";
         return s;
       }()},
      {"no tail", "bad record encoding", "POST", R, "write&1",
       percent_encode(encode_text("＊　" + record_text(score) + "　＊"))},
      {"no wrapper", "bad record encoding", "POST", R, "write&1",
       percent_encode(encode_text(record_text(score)) + "\x82\xA0"
                                                        "42")},
      {"broken UTF-7", "bad record encoding", "POST", R, "write&1",
       percent_encode("+AAA!!!\x82\xA0"
                      "42")},
      {"character CP932 lacks", "bad record encoding", "POST", R, "write&1",
       splicedName("+2D3eAA-")},
      {"lone surrogate", "bad record encoding", "POST", R, "write&1", splicedName("+2D0-")},
      {"padding bits set", "bad record encoding", "POST", R, "write&1", splicedName("+AGF-")},
      {"body on a read", "a read has no body", "GET", R, "read&1", good},
      // Ranking fields, each wrong in turn.
      {"9 fields", "wrong number of record fields", "POST", R, "write&1",
       recordBody({score.begin(), score.end() - 1})},
      {"11 fields", "wrong number of record fields", "POST", R, "write&1",
       [&] {
         // The ten ranking fields plus one.
         auto f = score;
         f.push_back("1");
         return recordBody(f);
       }()},
      {"empty name", "bad player name length", "POST", R, "write&1", with(score, 0, "")},
      {"name of 17", "bad player name length", "POST", R, "write&1",
       with(score, 0, "あいうえおかきくけこさしすせそたち")},
      {"control in name", "bad character in player name", "POST", R, "write&1",
       with(score, 0, "a\tb")},
      {"marker in name", "bad character in player name", "POST", R, "write&1",
       with(score, 0, "ab]k")},
      {"separator in name", "wrong number of record fields", "POST", R, "write&1",
       with(score, 0, "a#{b")},
      {"player id letters", "bad player id", "POST", R, "write&1", with(score, 1, "12a")},
      {"player id too big", "bad player id", "POST", R, "write&1", with(score, 1, "2147483648")},
      {"negative score", "bad score", "POST", R, "write&1", with(score, 2, "-5")},
      {"score too big", "bad score", "POST", R, "write&1", with(score, 2, "100000000")},
      {"spare text of 41", "bad spare text", "POST", R, "write&1",
       with(score, 3, std::string(41, 'x'))},
      {"chat marker in spare text", "bad spare text", "POST", R, "write&1",
       with(score, 3, "hi{mthere")},
      {"clear count empty", "bad count in field 5", "POST", R, "write&1", with(score, 4, "")},
      {"date 13/1", "bad date", "POST", R, "write&1", with(score, 5, "13/1")},
      {"date 2/30", "bad date", "POST", R, "write&1", with(score, 5, "2/30")},
      {"date 04/1", "bad date", "POST", R, "write&1", with(score, 5, "04/1")},
      {"date without slash", "bad date", "POST", R, "write&1", with(score, 5, "1224")},
      {"EX count spaces", "bad count in field 7", "POST", R, "write&1", with(score, 6, " 1")},
      {"level float", "bad level", "POST", R, "write&1", with(score, 7, "1.5")},
      {"treasure count", "bad count in field 9", "POST", R, "write&1", with(score, 8, "x")},
      {"dimension level", "bad dimension level", "POST", R, "write&1", with(score, 9, "")},
      // Colosseum fields.
      {"6 fields", "wrong number of record fields", "POST", C, "write&1",
       recordBody({warrior.begin(), warrior.end() - 1})},
      {"warrior name empty", "bad warrior name", "POST", C, "write&1", with(warrior, 2, "")},
      {"warrior name of 11", "bad warrior name", "POST", C, "write&1",
       with(warrior, 2, "あいうえおかきくけこさ")},
      {"comment empty", "bad comment", "POST", C, "write&1", with(warrior, 3, "")},
      {"comment of 21", "bad comment", "POST", C, "write&1",
       with(warrior, 3, std::string(21, 'c'))},
      {"stats of 34", "bad statistics", "POST", C, "write&1",
       with(warrior, 4, std::string(34, '0'))},
      {"stats with a letter", "bad statistics", "POST", C, "write&1",
       with(warrior, 4, "0412045010011012013014015050102002x")},
      {"picture 31", "bad picture", "POST", C, "write&1",
       with(warrior, 4,
            "0412045010011012013014015"
            "31"
            "01020029")},
      {"companion 30", "bad companion", "POST", C, "write&1",
       with(warrior, 4,
            "0412045010011012013014015"
            "05"
            "01300029")},
      {"cards of 39", "bad cards", "POST", C, "write&1", with(warrior, 5, std::string(39, '0'))},
      {"card 999", "bad card id", "POST", C, "write&1",
       with(warrior, 5, "0999" + std::string(36, '0'))},
      {"card 3000", "bad card id", "POST", C, "write&1",
       with(warrior, 5, std::string(36, '0') + "3000")},
      {"card 9999", "bad card id", "POST", C, "write&1",
       with(warrior, 5, "9999" + std::string(36, '0'))},
      {"warrior date", "bad date", "POST", C, "write&1", with(warrior, 6, "0/1")},
      {"ranking record to the colosseum", "wrong number of record fields", "POST", C, "write&1",
       good},
  };
  // Chat posts.
  auto chat = [](auto change) {
    // Starts from a valid post and lets the row change one member before chatBody encodes it.
    ChatPost p = chatPost("アリス", "こんにちは");
    change(p);
    return chatBody(p);
  };
  // The text of a valid post, for rows that edit the markers directly.
  const std::string line = chat_line(chatPost("アリス", "こんにちは"));
  // Percent-encodes only, skipping chatBody, so the edited line is sent as written.
  auto rawChat = [](const std::string& text) { return percent_encode(text); };
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string s = line;
    // from must appear in the line; only its first match is replaced.
    s.replace(s.find(from), from.size(), to);
    return rawChat(s);
  };
  // Moving everything from {m to the front breaks the marker order. }t{t and a trailing {d+1}d
  // repeat a marker. The unencoded-name row replaces the text between the first two characters and
  // }n with a plain ab.
  std::vector<Bad> chats = {
      {"chat name empty", "bad chat name", "POST", T, "write&1",
       chat([](ChatPost& p) { p.name = ""; })},
      {"chat name of 17", "bad chat name", "POST", T, "write&1",
       chat([](ChatPost& p) { p.name = std::string(17, 'n'); })},
      {"chat text empty", "bad chat message", "POST", T, "write&1",
       chat([](ChatPost& p) { p.text = ""; })},
      {"chat text of 121", "bad chat message", "POST", T, "write&1",
       chat([](ChatPost& p) { p.text = std::string(121, 't'); })},
      {"chat marker in text", "bad chat message", "POST", T, "write&1",
       chat([](ChatPost& p) { p.text = "a}mb"; })},
      {"chat month 13", "bad chat time", "POST", T, "write&1",
       chat([](ChatPost& p) { p.month = 13; })},
      {"chat hour 24", "bad chat time", "POST", T, "write&1",
       chat([](ChatPost& p) { p.hour = 24; })},
      {"chat minute 60", "bad chat time", "POST", T, "write&1",
       chat([](ChatPost& p) { p.minute = 60; })},
      {"chat level 100000", "bad chat level", "POST", T, "write&1",
       chat([](ChatPost& p) { p.dimLevel = 100000; })},
      {"chat kind 4", "bad chat kind", "POST", T, "write&1", chat([](ChatPost& p) { p.kind = 4; })},
      {"chat kind -1", "bad chat kind", "POST", T, "write&1",
       chat([](ChatPost& p) { p.kind = -1; })},
      {"chat markers swapped", "chat markers out of order", "POST", T, "write&1",
       rawChat(line.substr(line.find("{m")) + line.substr(0, line.find("{m")))},
      {"chat close before open", "chat markers not each once", "POST", T, "write&1",
       replaced("{t", "}t{t")},
      {"chat marker twice", "chat markers not each once", "POST", T, "write&1",
       rawChat(line + "{d+1}d")},
      {"chat without plus", "chat markers out of order", "POST", T, "write&1",
       replaced("{s+", "{s")},
      {"chat trailing text", "chat markers out of order", "POST", T, "write&1",
       rawChat(line + "x")},
      {"chat newline", "bad byte in chat post", "POST", T, "write&1", rawChat(line + "\r\n")},
      {"chat unencoded name", "bad chat name", "POST", T, "write&1",
       replaced(line.substr(2, line.find("}n") - 2), "ab")},
      {"chat time without space", "bad chat time", "POST", T, "write&1",
       replaced("12/24 23:59", "12/24_23:59")},
      {"chat SQL time", "bad chat time", "POST", T, "write&1",
       replaced("12/24 23:59", "'); DROP TABLE chat;--")},
      {"chat by GET", "a write is a POST", "GET", T, "write&1", ""},
  };
  // Chat rows go after the ranking and colosseum rows.
  rows.insert(rows.end(), chats.begin(), chats.end());
  return rows;
}

using BadInput = ServerTest;

TEST_P(BadInput, EveryMalformedRequestIsRefusedAndChangesNothing) {
  // Something on every kind of board first, so "unchanged" means something.
  ASSERT_EQ(post(kRankingPath, "write&1", recordBody(scoreFields("先客", 5, 10))).status, 200);
  ASSERT_EQ(post(kColosseumPath, "write&1", recordBody(warriorFields("先客", 5, "番人"))).status,
            200);
  ASSERT_EQ(post(kChatPath, "write&1", chatBody(chatPost("先客", "やあ"))).status, 200);
  // The splice lands where it should: with nothing spliced in, the body is a good one.
  ASSERT_EQ(post(kRankingPath, "write&2", splicedName("")).status, 200);
  // Captures every stored board after the four good writes; the final check compares against it.
  const std::string before = snapshot();
  for (const Bad& b : badRequests()) {
    SCOPED_TRACE(b.label);
    // Calls handleRequest directly with the fixture's store, limiter, address and clock.
    Response r = handleRequest(*store, *limiter,
                               RequestIn{b.method, b.path, b.query, b.body, address, nowMs});
    EXPECT_GE(r.status, 400);
    EXPECT_LT(r.status, 500);
    // Exact match, so a row that trips an earlier check than the one it targets fails here.
    EXPECT_EQ(r.body, b.reason);
  }
  EXPECT_EQ(snapshot(), before);
  // The next entry number was not used up by a refused registration.
  Response r = post(kColosseumPath, "write&1", recordBody(warriorFields("後", 6, "次")));
  // The guard warrior took entry 1, so the first comma-separated piece of the answer must be 2.
  EXPECT_EQ(nth_piece(r.body, ",", 0), "2");
}

TEST_P(BadInput, WritesAreLimitedPerAddressAndReadsAreNot) {
  // Two writes per address; from the steps below, one comes back every 30,000 ms.
  limiter = std::make_unique<RateLimiter>(2);
  const std::string body = recordBody(scoreFields("a", 1, 10));
  EXPECT_EQ(post(kRankingPath, "write&1", body).status, 200);
  // Entry 9 does not exist, yet the change still takes the second token, leaving none.
  EXPECT_EQ(get(kColosseumPath, "change&1&9&1&0&").status, 404);  // counts: it is a write
  const std::string before = snapshot();
  Response r = post(kRankingPath, "write&1", recordBody(scoreFields("b", 2, 20)));
  // The third write is refused with 429, and nothing is stored.
  EXPECT_EQ(r.status, 429);
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(get(kRankingPath, "read&1").status, 200);
  // Another address has its own bucket, so this write goes through.
  address = "192.0.2.2";
  EXPECT_EQ(post(kRankingPath, "write&1", recordBody(scoreFields("b", 2, 20))).status, 200);
  address = "192.0.2.1";
  nowMs += 30'000;  // half a minute refills one write
  EXPECT_EQ(post(kRankingPath, "write&1", recordBody(scoreFields("c", 3, 30))).status, 200);
  EXPECT_EQ(post(kRankingPath, "write&1", recordBody(scoreFields("d", 4, 40))).status, 429);
}

// Each test runs once against SQLite and once against Postgres; backendName names the instances.
INSTANTIATE_TEST_SUITE_P(Backends, BadInput, testing::Values(Backend::Sqlite, Backend::Postgres),
                         backendName);

TEST(RateLimiter, BucketRefillsSmoothlyAndZeroTurnsItOff) {
  RateLimiter off(0);
  // A limit of 0 never refuses.
  for (int i = 0; i < 1000; ++i) ASSERT_TRUE(off.allow("a", 0));
  RateLimiter three(3);
  EXPECT_TRUE(three.allow("a", 0));
  EXPECT_TRUE(three.allow("a", 0));
  EXPECT_TRUE(three.allow("a", 0));
  // Three per minute is one token per 20,000 ms. At 19,000 none has come back; at 20,000 one has,
  // and it is used at once.
  EXPECT_FALSE(three.allow("a", 19'000));
  EXPECT_TRUE(three.allow("a", 20'000));
  EXPECT_FALSE(three.allow("a", 20'000));
  // Each key has its own bucket.
  EXPECT_TRUE(three.allow("b", 20'000));
  // A long pause refills to the limit, not beyond it.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(three.allow("a", 10'000'000));
  EXPECT_FALSE(three.allow("a", 10'000'000));
}

}  // namespace
}  // namespace vq::server::test
