// The score boards: reading both forms of a board, the player's own place, the padded lines,
// what a send carries, and the score screens' counters and failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/catalog.h"
#include "character/new_record.h"
#include "character/stat_counters.h"
#include "character/stats.h"
#include "game.h"
#include "menu/dispatch.h"
#include "menu/rows.h"
#include "online/fake_server.h"
#include "online/ranking.h"
#include "online/transport.h"
#include "save/save_format.h"
#include "shell/log.h"
#include "shell/shell.h"
#include "support/support.h"

namespace vq {
namespace {

using test::FakeServer;
using test::rankingWireLine;

// True when any log line contains text as a substring, not only when a line equals it.
bool logHas(const Game& g, std::string_view text) {
  for (const tmoji_efe& l : g.log.lines)
    if (l.text.find(text) != std::string::npos) return true;
  return false;
}

// Each test gets a fresh game with the catalog built, a new record, and the player ボルト with ID
// 4242. Board entries use that name and ID to mark the player's own line. g and server are built
// from t, so t must stay declared first. Until a test changes it, the server answers 200 with an
// empty body.
struct Ranking : ::testing::Test {
  test::TestGame t;
  Game& g = t.g();
  FakeServer server{t.platform};

  void SetUp() override {
    build_catalog(g);
    startNewRecord(g, kSaveVersion);
    g.shell.titleState = 0;
    g.my.name = "ボルト";
    g.my.player_id = 4242;
  }
  void answerWith(const std::vector<std::string>& lines) { server.body = test::joinLines(lines); }
  // The placed row of the board list that opens board d.
  int32_t boardRow(int32_t d) {
    // Scans the ranking rows from kRowRankingFirst up to, but not including, kRowRankingBack. It
    // returns the first placed row on smRanking whose command is the board. When none matches, it
    // records a failure and returns kRowRankingBack so the test can go on.
    for (int32_t row = kRowRankingFirst; row < kRowRankingBack; ++row) {
      const tmenu& e = g.menu.menuTable[size_t(row)];
      if (e.placed != 0 && e.screen == smRanking && e.command == d) return row;
    }
    ADD_FAILURE() << "no row for board " << d;
    return kRowRankingBack;
  }
  // The fields of the record the last request posted.
  std::vector<std::string> postedFields() {
    // Peels the last posted body layer by layer: strict percent decoding, then the record wrapper,
    // then the field split. Each layer's failure is reported as a test failure.
    const auto body = percent_decode_strict(server.requests.back().body);
    EXPECT_TRUE(body);
    const auto record = unwrap_record_body(*body);
    EXPECT_TRUE(record);
    const auto fields = split_record(*record);
    EXPECT_TRUE(fields);
    return fields.value_or(std::vector<std::string>{});
  }
};

TEST_F(Ranking, ParsesBothFormsAndKeepsWhatAConvertingPrefixGave) {
  // A mix of a full record, a notice line, junk, a nine-field record, a record whose score does
  // not convert, and a two-field record. The notice goes to the log, and the junk line takes no
  // place, so C lands at r[2]. Parsing stops at the first field that does not convert and keeps
  // the earlier ones. Places after the last record stay empty.
  g.online.responseLines = {
      rankingWireLine({"A", "7", "5000", "よろしく", "3", "12/1", "2", "40", "1", "9"}),
      "[mサーバーからのお知らせ",
      "not a record",
      rankingWireLine({"B", "8", "4000", "", "1", "12/2", "0", "30", "0"}),  // no tenth field
      rankingWireLine({"C", "9", "lots", "x", "1", "12/3", "0", "1", "0", "1"}),
      rankingWireLine({"D", "10"}),  // every later field missing
  };
  parse_ranking(g, 3);
  const auto& r = g.online.ranking.ranking;
  EXPECT_EQ(g.online.ranking.board, 3);
  EXPECT_EQ(r[0].name, "A");
  EXPECT_EQ(r[0].player_id, 7);
  EXPECT_EQ(r[0].score, 5000);
  EXPECT_EQ(r[0].spare_text, "よろしく");
  EXPECT_EQ(r[0].clear_count, 3);
  EXPECT_EQ(r[0].date, "12/1");
  EXPECT_EQ(r[0].ex_count, 2);
  EXPECT_EQ(r[0].level, 40);
  EXPECT_EQ(r[0].treasure_count, 1);
  EXPECT_EQ(r[0].dim_level, 9);
  EXPECT_TRUE(logHas(g, "[mサーバーからのお知らせ"));
  EXPECT_EQ(r[1].name, "B");
  EXPECT_EQ(r[1].level, 30);
  EXPECT_EQ(r[1].dim_level, 0);
  EXPECT_EQ(r[2].name, "C");  // the score does not convert: the rest stays empty
  EXPECT_EQ(r[2].player_id, 9);
  EXPECT_EQ(r[2].score, 0);
  EXPECT_EQ(r[2].date, "");
  EXPECT_EQ(r[3].name, "D");
  EXPECT_EQ(r[3].player_id, 10);
  EXPECT_EQ(r[3].spare_text, "");
  EXPECT_EQ(r[4].name, "");
  EXPECT_EQ(g.online.ranking.dimension_loaded, 0);

  g.online.responseLines = {
      rankingWireLine({"A", "7", "19", "", "4", "12/1", "66", "40", "2", "9"})};
  // On the dimension board, fields 4, 6 and 8 fill the wins, win rate and losses instead of the
  // clear, EX and treasure counts. A new parse empties the entries left by the previous board.
  parse_ranking(g, kDimensionBoard);
  EXPECT_EQ(r[0].wins_total, 4);
  EXPECT_EQ(r[0].win_rate, 66);
  EXPECT_EQ(r[0].losses_total, 2);
  EXPECT_EQ(r[0].clear_count, 0);
  EXPECT_EQ(r[1].name, "");  // the earlier board is gone
  EXPECT_EQ(g.online.ranking.dimension_loaded, 1);
}

// own_rank gives the 1-based place of the last entry matching both the name and the ID, or 0 if
// none does. In the first case places 1 and 3 match, so the answer is 3. The reserved name is sent
// as "GM", so the GM entry at place 2 counts as the player's.
TEST_F(Ranking, OwnRankIsTheLastPlaceWithTheNameAndNumber) {
  struct Case {
    const char* what;
    std::string playerName;
    std::vector<std::vector<std::string>> entries;
    int32_t rank;
  } cases[] = {
      {"two matches", "ボルト", {{"ボルト", "4242"}, {"X", "1"}, {"ボルト", "4242"}}, 3},
      {"same name, other player", "ボルト", {{"ボルト", "1"}}, 0},
      {"reserved name travels as GM", "portal5566", {{"Y", "1"}, {"GM", "4242"}}, 2},
      {"empty board", "ボルト", {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.my.name = c.playerName;
    g.online.responseLines.clear();
    for (const auto& e : c.entries) g.online.responseLines.push_back(rankingWireLine(e));
    parse_ranking(g, 1);
    EXPECT_EQ(own_rank(g), c.rank);
  }
}

// Columns are padded by counting CP932 bytes, so the UTF-8 lines below look wider than their
// columns. An empty place is right-aligned in five characters and followed by dashes. The EX and
// treasure columns are blank when their counts are zero.
TEST(RankingLine, ColumnsArePaddedByCp932Bytes) {
  trank d;
  d.name = "ボルト";  // 6 bytes in CP932, 9 in UTF-8
  d.score = 12345;
  d.level = 40;
  d.dim_level = 3;
  d.clear_count = 2;
  d.date = "12/1";
  d.spare_text = "やあ";
  // x and m copy d and add only the counters their layouts show.
  trank x = d;
  x.ex_count = 5;
  x.treasure_count = 1;
  trank m = d;
  m.wins_total = 4;
  m.win_rate = 80;
  m.losses_total = 1;
  struct Case {
    const char* what;
    trank e;
    int32_t place;
    bool dimension;
    std::string line;
  } cases[] = {
      {"empty place", trank{}, 1, false, "    1--------"},
      {"empty place 2000", trank{}, 2000, true, " 2000--------"},
      {"dungeon, no EX or treasure", d, 1, false,
       "1    12345     ボルト            Lv40    (次元Lv3)   踏破 2回    "
       "                      12/1 やあ"},
      {"dungeon with EX and treasure", x, 12, false,
       "12   12345     ボルト            Lv40    (次元Lv3)   踏破 2回    EX 5回    "
       "秘宝 1回    12/1 やあ"},
      {"dimension", m, 3, true,
       "3    12345     ボルト            次元Lv3 (Lv40)      撃波 4人    勝率 80％   "
       "敗北 1回    12/1 やあ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ranking_line(c.e, c.place, c.dimension), c.line);
  }
}

TEST_F(Ranking, SendsCarryCappedScoresAndTheColosseumRecord) {
  // 123456789 is over the board's cap, so the posted score is 99999999. The dimension record below
  // is capped at 99999.
  g.my.high_score[1] = 123456789;
  g.my.clearCount[1] = 4;
  ASSERT_EQ(send_dungeon_score(g, 1, g.my.high_score[1]), 0);
  std::vector<std::string> f = postedFields();
  ASSERT_EQ(f.size(), 10u);
  EXPECT_EQ(f[0], "ボルト");
  EXPECT_EQ(f[1], "4242");
  EXPECT_EQ(f[2], "99999999");
  EXPECT_EQ(f[4], "4");
  EXPECT_EQ(f[5], "12/12");
  EXPECT_NE(server.requests.back().url.find("/vq2/vq_rank.exe?write&1"), std::string::npos);

  ASSERT_EQ(send_dimension_record(g, kDimensionBoard, 150000), 0);
  EXPECT_EQ(postedFields()[2], "99999");
  EXPECT_EQ(postedFields()[6], "0");  // no fights: a win rate of 0

  // These records give 3 + 1 = 4 wins and 1 loss, so the posted win rate is 4 × 100 / (4 + 1) =
  // 80. Resetting dimension_loaded makes open_dimension_ranking post the record before it shows
  // the board.
  g.my.league_record[0] = 3;  // league 1 wins
  g.my.league_record[1] = 1;  // league 1 losses
  g.my.league_record[8] = 1;  // LEGEND wins
  EXPECT_EQ(dimension_score(g), 19);
  g.online.ranking.dimension_loaded = 0;
  open_dimension_ranking(g);
  f = postedFields();
  EXPECT_EQ(f[2], "19");
  EXPECT_EQ(f[4], "4");
  EXPECT_EQ(f[6], "80");
  EXPECT_EQ(f[8], "1");
  EXPECT_TRUE(rankingPanelVisible(g));

  // Board 0 sends fail before any request, so only the three posts above reached the server.
  EXPECT_EQ(send_dungeon_score(g, 0, 1), -1);
  EXPECT_EQ(send_dimension_record(g, 0, 1), -1);
  EXPECT_EQ(server.requests.size(), 3u);  // the board 0 sends went nowhere
}

// Twelve lines are read, with the player at the case's place. Confirming on the sent screen opens
// the panel with place − 1 selected, which is −1 off the board. It then moves the two counters as
// the case lists. The counters are reset every round so the cases do not add up.
TEST_F(Ranking, TheNewRecordBoardCountsTheRank) {
  struct Case {
    const char* what;
    int32_t place;  // 0: not on the board
    int32_t first, topTen;
  } cases[] = {
      {"first", 1, 1, 1}, {"fifth", 5, 0, 1}, {"eleventh", 11, 0, 0}, {"off the board", 0, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.my.statCounters[kCounterRankFirst] = 0;
    g.my.statCounters[kCounterRankTopTen] = 0;
    g.online.responseLines.clear();
    for (int32_t p = 1; p <= 12; ++p)
      g.online.responseLines.push_back(
          rankingWireLine({p == c.place ? "ボルト" : "X", p == c.place ? "4242" : "1", "1"}));
    parse_ranking(g, 1);
    switchScreen(g, smScoreSent);
    dispatchCommand(g, kRowScoreOk);
    EXPECT_TRUE(rankingPanelVisible(g));
    EXPECT_EQ(g.online.ranking.panel.rank_list.selected, c.place - 1);
    EXPECT_EQ(g.my.statCounters[kCounterRankFirst], c.first);
    EXPECT_EQ(g.my.statCounters[kCounterRankTopTen], c.topTen);
    close_ranking_panel(g);
  }
}

// A status 500 keeps the score screen, logs the error, changes the way-out row's caption and shows
// the write failure text. The same command, once the server answers 200, moves on to smScoreSent.
TEST_F(Ranking, AFailedSendStaysOnTheScoreScreenWithAWayOut) {
  g.run.dungeon = 1;
  g.my.high_score[1] = 500;
  server.status = 500;
  switchScreen(g, smScoreSend);
  dispatchCommand(g, kRowScoreSend);
  EXPECT_EQ(g.shell.screenMode, smScoreSend);
  EXPECT_TRUE(logHas(g, "エラー　しばらく待って再度お試し下さい"));
  EXPECT_EQ(g.menu.menuTable[kRowScoreNoSend].caption, "送信せずに終了");
  EXPECT_EQ(g.online.status, "RANK情報 送信失敗");

  server.status = 200;
  answerWith({rankingWireLine({"ボルト", "4242", "500"})});
  dispatchCommand(g, kRowScoreSend);
  EXPECT_EQ(g.shell.screenMode, smScoreSent);
  EXPECT_TRUE(logHas(g, "送信OK"));
}

// After board 1 is read, a failing read of board 2 must not relabel board 1's list as board 2's.
TEST_F(Ranking, AFailedReadNeverShowsAnotherBoard) {
  answerWith({rankingWireLine({"A", "1", "900"})});
  ASSERT_EQ(read_ranking(g, 1), 0);
  server.status = 500;
  switchScreen(g, smRanking);
  const int32_t other = 2;
  ASSERT_EQ(read_ranking(g, other), -1);
  EXPECT_EQ(g.online.ranking.board, 1);  // the old list stays, and stays board 1's

  // Through the board list: the failure is told, and board 1's own older list may show.
  clearLog(g);
  dispatchCommand(g, boardRow(1));
  EXPECT_TRUE(logHas(g, kTimeoutStatus));
  EXPECT_FALSE(logHas(g, "受信OK"));
  EXPECT_TRUE(rankingPanelVisible(g));
  close_ranking_panel(g);
  EXPECT_EQ(g.shell.screenMode, smRanking);

  // With no board read, nothing older can be shown, so the panel stays hidden after the failure.
  g.online.ranking.board = 0;  // as if nothing had ever been read
  dispatchCommand(g, boardRow(1));
  EXPECT_FALSE(rankingPanelVisible(g));
  EXPECT_EQ(g.shell.screenMode, smRanking);
}

}  // namespace
}  // namespace vq
