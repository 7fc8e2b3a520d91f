// What the three programs answer, and the rules the game leaves to the server: which entry a
// score belongs to, the order of equal scores, entry numbers, what is kept.
#include <climits>
#include <set>
#include <thread>

#include "server_fixture.h"

namespace vq::server::test {
namespace {

using Boards = ServerTest;

// The names of a ranking answer, in order.
std::vector<std::string> rankNames(const Response& r) {
  // Field 1 of each decoded record is the player name; fields are counted from 1, so
  // record_field(r, n) reads what scoreFields put at index n - 1.
  std::vector<std::string> names;
  for (const auto& line : splitLines(r.body)) names.push_back(record_field(decode_text(line), 1));
  return names;
}

// Each step posts one score to board 7 and compares the whole answer, which is the board after the
// write, best first. An entry is keyed by name and id together, so アリス/9 is a new entry beside
// アリス/1. Among equal scores the one that reached it first ranks higher, and sending an equal score
// again is not a new arrival, so カイ/3 stays below アリス/1 until it rises to 150.
TEST_P(Boards, RankingKeepsEachPlayersBestScoreAndOrdersTiesByArrival) {
  struct Step {
    const char* name;
    int32_t id;
    int64_t score;
    std::vector<std::string> expected;  // "name/id" best first after the step
  };
  const Step steps[] = {
      {"アリス", 1, 100, {"アリス/1"}},
      {"ボルト", 2, 200, {"ボルト/2", "アリス/1"}},
      {"カイ", 3, 100, {"ボルト/2", "アリス/1", "カイ/3"}},   // reached 100 after アリス
      {"アリス", 1, 50, {"ボルト/2", "アリス/1", "カイ/3"}},  // a lower score changes nothing
      {"アリス",
       9,
       300,
       {"アリス/9", "ボルト/2", "アリス/1", "カイ/3"}},                  // same name, other player
      {"カイ", 3, 100, {"アリス/9", "ボルト/2", "アリス/1", "カイ/3"}},  // equal: keeps its place
      {"カイ", 3, 150, {"アリス/9", "ボルト/2", "カイ/3", "アリス/1"}},
      {"ボルト", 2, 150, {"アリス/9", "ボルト/2", "カイ/3", "アリス/1"}},  // lower again
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.name) + " " + std::to_string(s.score));
    // The write answer already carries the ranking, so each step needs no separate read.
    Response r = post(kRankingPath, "write&7", recordBody(scoreFields(s.name, s.id, s.score)));
    ASSERT_EQ(r.status, 200) << r.body;
    std::vector<std::string> got;
    for (const auto& line : splitLines(r.body)) {
      std::string record = decode_text(line);
      // Name and id together, so the two entries called アリス can be told apart.
      got.push_back(record_field(record, 1) + "/" + record_field(record, 2));
    }
    EXPECT_EQ(got, s.expected);
  }
  // A lower score left the stored record as it was: アリス/1 still says 100.
  for (const auto& line : splitLines(get(kRankingPath, "read&7").body)) {
    std::string record = decode_text(line);
    // Only アリス/1 is checked here; アリス/9 holds 300.
    if (record_field(record, 1) == "アリス" && record_field(record, 2) == "1") {
      EXPECT_EQ(record_field(record, 3), "100");
    }
  }
  EXPECT_EQ(get(kRankingPath, "read&8").body, "");  // boards are separate
}

// The raw line must equal the encoding of the record exactly as sent, while decoding it gives back
// the mapped character, so field 4 is compared with ～ rather than the 〜 that was posted.
TEST_P(Boards, RankingLineDecodesToTheRecordAsSent) {
  std::vector<std::string> fields = scoreFields("ボルト", 12345, 99'999'999);
  fields[3] = "ソ表示、テスト〜";  // trail bytes 5C and 7C, and a character CP932 maps
  Response r = post(kRankingPath, "write&28", recordBody(fields));
  ASSERT_EQ(r.status, 200) << r.body;
  std::vector<std::string> lines = splitLines(r.body);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], encode_text(record_text(fields)));
  // The trail bytes in the message must not stop the decoded line from passing as a record.
  EXPECT_TRUE(is_record(decode_text(lines[0])));
  EXPECT_EQ(record_field(decode_text(lines[0]), 4), "ソ表示、テスト～");
}

// Board 100 takes at most 99,999 and a win rate of at most 100; board 1 refuses 100,000,000,
// though board 28 took 99,999,999 above. Refused writes leave nothing behind: only "a" is listed.
TEST_P(Boards, DimensionBoardTakesItsOwnCaps) {
  EXPECT_EQ(post(kRankingPath, "write&100", recordBody(scoreFields("a", 1, 99'999))).status, 200);
  EXPECT_EQ(post(kRankingPath, "write&100", recordBody(scoreFields("b", 2, 100'000))).status, 400);
  std::vector<std::string> rate = scoreFields("c", 3, 5);
  rate[6] = "101";  // a win rate above 100 %
  EXPECT_EQ(post(kRankingPath, "write&100", recordBody(rate)).status, 400);
  EXPECT_EQ(post(kRankingPath, "write&1", recordBody(scoreFields("d", 4, 100'000'000))).status,
            400);
  EXPECT_EQ(rankNames(get(kRankingPath, "read&100")), std::vector<std::string>{"a"});
}

// kRankingListed + 5 players post scores 10 + i, so p0 to p4 hold the five lowest and fall off;
// with 2000 listed the list runs from p2004 (score 2014) down to p5 (score 15). Posting p0 again
// with 10 is still below every kept score, so it stays out.
TEST_P(Boards, RankingListsAndKeepsTheBest2000) {
  for (int32_t i = 0; i < kRankingListed + 5; ++i)
    ASSERT_EQ(
        post(kRankingPath, "write&3", recordBody(scoreFields("p" + std::to_string(i), i, 10 + i)))
            .status,
        200);
  std::vector<std::string> names = rankNames(get(kRankingPath, "read&3"));
  ASSERT_EQ(names.size(), size_t(kRankingListed));
  EXPECT_EQ(names.front(), "p2004");
  EXPECT_EQ(names.back(), "p5");
  // The ones pushed out are gone: coming back with the old score does not list them.
  ASSERT_EQ(post(kRankingPath, "write&3", recordBody(scoreFields("p0", 0, 10))).status, 200);
  EXPECT_EQ(rankNames(get(kRankingPath, "read&3")).back(), "p5");
}

// A warrior line starts with comma pieces: piece 0 is the entry number, piece 2 the wins and piece
// 3 the losses, and the record text is found inside the same line.
TEST_P(Boards, WarriorLinesCarryNumberWinsLossesAndTheRecord) {
  std::vector<std::string> fields = warriorFields("ボルト", 77, "テスト.1");
  Response r = post(kColosseumPath, "write&25", recordBody(fields));
  ASSERT_EQ(r.status, 200) << r.body;
  std::vector<std::string> lines = splitLines(r.body);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(nth_piece(lines[0], ",", 0), "1");
  EXPECT_EQ(nth_piece(lines[0], ",", 2), "0");
  EXPECT_EQ(nth_piece(lines[0], ",", 3), "0");
  // The game reads the whole raw line as encoded text; the record must come out of it whole.
  const std::string decoded = decode_text(lines[0]);
  EXPECT_NE(decoded.find(record_text(fields)), std::string::npos) << decoded;
  EXPECT_EQ(record_field(decoded, 3), "テスト.1");
  // Field 7 of the decoded line is the last field warriorFields sends.
  EXPECT_EQ(record_field(decoded, 7), "3/1");

  // B loses to it: (a, b) = (1, 0) adds a win to the warrior.
  r = get(kColosseumPath, "change&25&1&1&0&");
  ASSERT_EQ(r.status, 200) << r.body;
  // A change answer is the updated warrior line, so its pieces read as in the write answer.
  EXPECT_EQ(nth_piece(r.body, ",", 2), "1");
  EXPECT_EQ(nth_piece(r.body, ",", 3), "0");
  // (0, 1) adds a loss, and the earlier win stays.
  r = get(kColosseumPath, "change&25&1&0&1&");
  EXPECT_EQ(nth_piece(r.body, ",", 3), "1");
}

TEST_P(Boards, EntryNumbersArePerLeagueAndNeverReused) {
  auto registerIn = [&](int league, const std::string& warrior) {
    Response r = post(kColosseumPath, "write&" + std::to_string(league),
                      recordBody(warriorFields("ボルト", 77, warrior)));
    EXPECT_EQ(r.status, 200) << r.body;
    // The write answer lists the league newest first, so its first piece is the number just given.
    return std::stoi(nth_piece(r.body, ",", 0));  // the newest is listed first
  };
  EXPECT_EQ(registerIn(1, "a"), 1);
  EXPECT_EQ(registerIn(1, "b"), 2);
  EXPECT_EQ(registerIn(50, "c"), 1);
  // Refused requests use no number.
  EXPECT_EQ(post(kColosseumPath, "write&1", "%41").status, 400);
  EXPECT_EQ(registerIn(1, "d"), 3);
  // A restarted server goes on where it left off.
  store = reopen();
  ASSERT_TRUE(store);
  EXPECT_EQ(registerIn(1, "e"), 4);
  std::vector<std::string> entries;
  for (const auto& line : splitLines(get(kColosseumPath, "read&1").body))
    entries.push_back(nth_piece(line, ",", 0));
  // Numbers 1 to 4, newest first; the entry in league 50 does not appear.
  EXPECT_EQ(entries, (std::vector<std::string>{"4", "3", "2", "1"}));
}

// Each server keeps its own AnswerCache; after every write through the other one, this fixture's
// answer must show the change, for all three programs.
TEST_P(Boards, CachedAnswersFollowWritesMadeThroughAnotherServer) {
  // A second server on the same database, with a cache of its own.
  std::unique_ptr<Store> otherStore = reopen();
  ASSERT_TRUE(otherStore);
  AnswerCache otherCache;
  // Same request as get and post, but through the second store and cache, with the fixture's
  // address and time.
  auto other = [&](std::string_view method, std::string_view path, std::string_view query,
                   std::string_view body = "") {
    return handleRequest(*otherStore, *limiter, RequestIn{method, path, query, body, address, nowMs},
                         &otherCache);
  };
  // Each program is read here before the other server writes, so a cached answer exists that could
  // go stale.
  EXPECT_EQ(get(kRankingPath, "read&4").body, "");
  ASSERT_EQ(other("POST", kRankingPath, "write&4", recordBody(scoreFields("a", 1, 10))).status, 200);
  EXPECT_EQ(splitLines(get(kRankingPath, "read&4").body).size(), 1u);
  // The same score again refreshes the texts: that is a change too.
  std::vector<std::string> refreshed = scoreFields("a", 1, 10);
  // Field 8 of the record changes while the score stays 10.
  refreshed[7] = "56";
  ASSERT_EQ(other("POST", kRankingPath, "write&4", recordBody(refreshed)).status, 200);
  EXPECT_EQ(record_field(decode_text(get(kRankingPath, "read&4").body), 8), "56");

  ASSERT_EQ(post(kColosseumPath, "write&25", recordBody(warriorFields("a", 1, "w"))).status, 200);
  EXPECT_EQ(nth_piece(get(kColosseumPath, "read&25").body, ",", 2), "0");
  ASSERT_EQ(other("GET", kColosseumPath, "change&25&1&1&0&").status, 200);
  EXPECT_EQ(nth_piece(get(kColosseumPath, "read&25").body, ",", 2), "1");

  EXPECT_EQ(get(kChatPath, "read&1").body, "");
  ASSERT_EQ(other("POST", kChatPath, "write&1", chatBody(chatPost("a", "b"))).status, 200);
  EXPECT_EQ(get(kChatPath, "read&1").body, chat_line(chatPost("a", "b")));
}

// 8 threads post 25 registrations each to league 50; 200 distinct numbers running from 1 to 200
// mean none was given twice or skipped.
TEST_P(Boards, ConcurrentRegistrationsGetDistinctNumbers) {
  constexpr int kThreads = 8, kEach = 25;
  std::vector<std::thread> threads;
  // One counter per thread, so no two threads write the same int.
  std::vector<int> failures(kThreads, 0);
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      const std::string body = recordBody(warriorFields("p" + std::to_string(t), t, "w"));
      for (int i = 0; i < kEach; ++i) {
        Response r = handleRequest(*store, *limiter,
                                   RequestIn{"POST", kColosseumPath, "write&50", body, "a", 0});
        if (r.status != 200) ++failures[t];
      }
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(failures, std::vector<int>(kThreads, 0));
  std::set<int> entries;
  // 200 entries fit within the league listing, so the read shows them all.
  for (const auto& line : splitLines(get(kColosseumPath, "read&50").body))
    entries.insert(std::stoi(nth_piece(line, ",", 0)));
  EXPECT_EQ(entries.size(), size_t(kThreads * kEach));
  EXPECT_EQ(*entries.begin(), 1);
  EXPECT_EQ(*entries.rbegin(), kThreads * kEach);
}

// kWarriorsListed + 2 registrations in league 200: entries 1002 down to 3 are listed and entries 1
// and 2 are gone, so a result for entry 1 gets 404 while entry 3 can still change.
TEST_P(Boards, LeagueListsTheNewest1000AndForgetsOlderOnes) {
  for (int32_t i = 0; i < kWarriorsListed + 2; ++i)
    ASSERT_EQ(post(kColosseumPath, "write&200", recordBody(warriorFields("n", i, "w"))).status,
              200);
  std::vector<std::string> lines = splitLines(get(kColosseumPath, "read&200").body);
  ASSERT_EQ(lines.size(), size_t(kWarriorsListed));
  EXPECT_EQ(nth_piece(lines.front(), ",", 0), "1002");
  EXPECT_EQ(nth_piece(lines.back(), ",", 0), "3");
  EXPECT_EQ(get(kColosseumPath, "change&200&1&1&0&").status, 404);
  EXPECT_EQ(get(kColosseumPath, "change&200&3&1&0&").status, 200);
}

TEST_P(Boards, ResultCountsStopAtTheLargestNumber) {
  ASSERT_EQ(post(kColosseumPath, "write&1", recordBody(warriorFields("a", 1, "w"))).status, 200);
  // Sets every warrior row straight in the database, wins one below INT32_MAX and losses at it.
  execRaw("UPDATE warriors SET wins = 2147483646, losses = 2147483647");
  // 2147483646 + 1 reaches INT32_MAX; the second win and the loss must stay there instead of
  // wrapping.
  Response r = get(kColosseumPath, "change&1&1&1&0&");
  EXPECT_EQ(nth_piece(r.body, ",", 2), std::to_string(INT32_MAX));
  r = get(kColosseumPath, "change&1&1&1&0&");
  EXPECT_EQ(nth_piece(r.body, ",", 2), std::to_string(INT32_MAX));
  r = get(kColosseumPath, "change&1&1&0&1&");
  EXPECT_EQ(nth_piece(r.body, ",", 3), std::to_string(INT32_MAX));
}

// kChatListed + 1 posts with kinds cycling 0 to 3: the read holds the 40 newest, post 40 first
// down to post 1, and post 0 is dropped. Each line must equal the chat line sent.
TEST_P(Boards, ChatAnswersPostsAsSentNewestFirstAtMost40) {
  std::vector<std::string> sent;
  for (int i = 0; i < kChatListed + 1; ++i) {
    ChatPost p = chatPost("アリス", "こんにちは " + std::to_string(i));
    p.kind = i % 4;
    sent.push_back(chat_line(p));
    Response r = post(kChatPath, "write&1", chatBody(p));
    ASSERT_EQ(r.status, 200) << r.body;
  }
  std::vector<std::string> lines = splitLines(get(kChatPath, "read&1").body);
  ASSERT_EQ(lines.size(), size_t(kChatListed));
  EXPECT_EQ(lines.front(), sent.back());
  EXPECT_EQ(lines.back(), sent[1]);
  // The 'm' field of the newest line decodes to its text between two full-width spaces.
  EXPECT_EQ(decode_text(*chat_field(lines.front(), 'm')), "　こんにちは 40　");
  // Board 2 got nothing.
  EXPECT_EQ(get(kChatPath, "read&2").body, "");
}

// Quotes and SQL keywords in a name, a message and a chat text come back unchanged, and the later
// ranking write and chat read show the tables still work: the chat board holds exactly its one
// post.
TEST_P(Boards, SqlLookingTextIsStoredAsText) {
  const std::string evil = "'); DROP TABLE rankings;--";
  std::vector<std::string> fields = scoreFields("x'--", 1, 10);
  fields[3] = evil;
  Response r = post(kRankingPath, "write&1", recordBody(fields));
  ASSERT_EQ(r.status, 200) << r.body;
  EXPECT_EQ(record_field(decode_text(splitLines(r.body).at(0)), 4), evil);
  ASSERT_EQ(post(kChatPath, "write&1", chatBody(chatPost("x", "'; DELETE FROM chat; --"))).status,
            200);
  EXPECT_EQ(post(kRankingPath, "write&2", recordBody(scoreFields("y", 2, 5))).status, 200);
  EXPECT_EQ(splitLines(get(kChatPath, "read&1").body).size(), 1u);
}

// Every test runs once per back end; backendName names the instances.
INSTANTIATE_TEST_SUITE_P(Backends, Boards, testing::Values(Backend::Sqlite, Backend::Postgres),
                         backendName);

}  // namespace
}  // namespace vq::server::test
