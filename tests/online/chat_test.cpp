// The chat board: the spacing of posts, what a post carries, reading the board (from a
// friendly server and a hostile one), the cool-down, the lines drawn and the game's notice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/catalog.h"
#include "character/gains.h"
#include "character/new_record.h"
#include "game.h"
#include "online/chat.h"
#include "online/fake_server.h"
#include "online/transport.h"
#include "platform/canvas.h"
#include "save/save_format.h"
#include "shell/shell.h"
#include "support/support.h"
#include "ui/edit_box.h"

namespace vq {
namespace {

using test::FakeServer;

// The time is fixed at 12/1 9:5, so parsed entries can be compared with "12/1 9:5". With the
// defaults, the dim level is written as "{s+5}s", which one parse case rewrites; kind 0 is the
// default notice kind.
std::string boardLine(std::string name, std::string text, int32_t kind = 0, int32_t dim = 5) {
  ChatPost p;
  p.name = std::move(name);
  p.text = std::move(text);
  p.month = 12;
  p.day = 1;
  p.hour = 9;
  p.minute = 5;
  p.dimLevel = dim;
  p.kind = kind;
  return chat_line(p);
}

// The raw line of the last post, as the server would read it.
std::string postedLine(const FakeServer& s) {
  // The posted body must percent-decode strictly. A body that does not decode fails the
  // expectation, and the function returns an empty string.
  const auto line = percent_decode_strict(s.requests.back().body);
  EXPECT_TRUE(line);
  return line.value_or("");
}

// Only GET requests for the board read URL are counted, so the POSTs made by submitting are left
// out.
int32_t reads(const FakeServer& s) {
  int32_t n = 0;
  for (const HttpRequest& r : s.requests)
    if (r.method == "GET" && r.url.ends_with("/vq2/chat/vq_chat.exe?read&1")) ++n;
  return n;
}

// lineDrawn treats every non-zero pixel as drawn, so the tests rely on a freshly resized 800x600
// bitmap being all zero.
Bitmap blackScreen() {
  Bitmap b;
  b.resize(800, 600);
  return b;
}

struct Chat : ::testing::Test {
  test::TestGame t;
  Game& g = t.g();
  FakeServer server{t.platform};
  ChatPanel& panel = g.online.chat.panel;

  void SetUp() override {
    build_catalog(g);
    startNewRecord(g, kSaveVersion);
    g.shell.titleState = 0;
    g.my.name = "ボルト";
    server.body = boardLine("ボルト", "hello") + "\r\n";
    t.platform.setNow(1'000'000);
  }
  void type(std::string_view text) { editBoxSetText(panel.chat_l, text); }
  void parse(std::vector<std::string> lines) {
    g.online.responseLines = std::move(lines);
    parse_chat(g);
  }
};

// A comma is sent as a full stop, the message is wrapped in full-width spaces, and an ordinary
// post carries the "d" field "+0".
TEST_F(Chat, PostsKeepThreeSecondsApartAndCarryFullStops) {
  open_chat_panel(g);
  type("a,b");
  submit_chat(g);
  ASSERT_EQ(server.requests.size(), 1u);
  EXPECT_NE(server.requests[0].url.find("/vq2/chat/vq_chat.exe?write&1"), std::string::npos);
  const std::string line = postedLine(server);
  EXPECT_EQ(decode_text(chat_field(line, 'm').value_or("")), "　a.b　");
  EXPECT_EQ(chat_field(line, 'd'), "+0");
  EXPECT_EQ(panel.chat_l2.text, "done");
  EXPECT_EQ(panel.chat_l.edit.text, "");
  EXPECT_EQ(panel.chat_l.edit.maxChars, kChatMaxChars);
  EXPECT_TRUE(t.played("draw.wav"));
  EXPECT_EQ(g.online.chat.chat_board[0].message, "　hello　");

  // After only 2000 ms the post is refused with the three-second notice, nothing is sent, and the
  // typed text stays in the box.
  t.platform.advance(2000);
  type("again");
  submit_chat(g);
  EXPECT_EQ(server.requests.size(), 1u);
  EXPECT_EQ(panel.chat_l2.text, "3秒間隔を開けて書き込みして下さい");
  EXPECT_EQ(panel.chat_l.edit.text, "again");

  // After a further 59000 ms the same text goes out as a second request.
  t.platform.advance(59000);
  submit_chat(g);
  EXPECT_EQ(server.requests.size(), 2u);

  type("");
  t.platform.advance(10000);
  submit_chat(g);  // nothing typed: nothing happens
  EXPECT_EQ(server.requests.size(), 2u);
}

// Status 500 counts as a failure. The status and the label both show kTimeoutStatus, the text is
// kept, and both the input and the board button are enabled again.
TEST_F(Chat, AFailedPostSaysSoAndGivesTheTextBack) {
  open_chat_panel(g);
  server.status = 500;
  type("こんにちは");
  submit_chat(g);
  EXPECT_EQ(g.online.status, kTimeoutStatus);
  EXPECT_EQ(panel.chat_l2.text, kTimeoutStatus);
  EXPECT_EQ(panel.chat_l.edit.text, "こんにちは");
  EXPECT_TRUE(panel.chat_l.enabled);
  EXPECT_TRUE(panel.bbs_b.enabled);
}

// Five lines are parsed. The first has no time field, two carry altered dim fields, and the last
// has its message markers in the wrong order. The first line's slot is reused by the next line, so
// only four entries are filled.
TEST_F(Chat, ParsingTakesEachFieldOnlyWhenItsMarkersAreInOrder) {
  std::string noTime = boardLine("甲", "first");
  // The erase runs from "{t" through the closing "}t"; the +2 takes in the two marker characters.
  noTime.erase(noTime.find("{t"), noTime.find("}t") + 2 - noTime.find("{t"));
  std::string plus = boardLine("乙", "x", 0, 0);
  plus.replace(plus.find("{s+0}s"), 6, "{s+12}s");
  std::string noDigits = boardLine("丙", "y", 2);
  // A "+" with no digits after it leaves the dim level at 0, while the kind 2 is still read.
  noDigits.replace(noDigits.find("{s+5}s"), 6, "{s+}s");
  // The line gets a leading "}m", loses its own "{m" and its trailing "}m", and has a new "{m" put
  // in front of "{t". Its only "}m" then comes before its only "{m", so the name is read but the
  // message is not.
  std::string reversed = "}m" + boardLine("丁", "z");
  reversed.erase(reversed.find("{m"), 2);  // the only "{m" now stands after the "}m"
  reversed.erase(reversed.rfind("}m"), 2);
  reversed.insert(reversed.find("{t"), "{m");
  parse({noTime, boardLine("戊", "second"), plus, noDigits, reversed});
  const auto& b = g.online.chat.chat_board;
  EXPECT_EQ(b[0].name, "　戊　");  // the line without a time was overwritten
  EXPECT_EQ(b[0].message, "　second　");
  EXPECT_EQ(b[0].time, "12/1 9:5");
  EXPECT_EQ(b[1].dim_level, 12);
  EXPECT_EQ(b[2].dim_level, 0);
  EXPECT_EQ(b[2].notice_kind, 2);
  EXPECT_EQ(b[3].name, "　丁　");
  EXPECT_EQ(b[3].message, "");
  EXPECT_EQ(b[4].name, "");
}

// Every case parses into the same board and is then drawn onto a fresh screen. A 41st post or
// message beyond the 40 slots is not stored, and marker-only lines are kept only when they carry a
// time.
TEST_F(Chat, AHostileBoardIsBoundedAndClamped) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    int32_t filled;  // entries with a time
  } cases[] = {
      {"41 posts on a board of 40", std::vector<std::string>(41, boardLine("a", "b")), 40},
      {"41 server messages", std::vector<std::string>(41, "[mメンテナンス中"), 0},
      {"a message of two bytes", {"{nab}n{mxy}m{t1/1 0:0}t"}, 1},
      {"empty markers", {"{n}n{m}m{s}s{d}d{t1}t"}, 1},
      {"a line of 4 MB", {std::string(kMaxResponseBytes, '{')}, 0},
      {"a huge number", {"{s+99999999999}s{d-3}d{t1}t"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    parse(c.lines);
    int32_t filled = 0;
    // An entry counts as filled when its time text is non-empty.
    for (const tchat& e : g.online.chat.chat_board) filled += e.time.empty() ? 0 : 1;
    EXPECT_EQ(filled, c.filled);
    Bitmap b = blackScreen();
    draw_chat(g, b);
  }
  // These values come from the last case. "{d-3}d" gives notice kind -3, and the overflowing
  // "{s+99999999999}s" leaves the dim level at 0.
  EXPECT_EQ(g.online.chat.chat_board[0].notice_kind, -3);
  EXPECT_EQ(g.online.chat.chat_board[0].dim_level, 0);
}

// Each case first fills the board, so the test can see that a failed read_chat empties it. The
// read returns -1 and sets kTimeoutStatus.
TEST_F(Chat, AFailedReadShowsTheTimeOutAndEmptiesTheBoard) {
  struct Case {
    const char* what;
    int status;
    bool silent;
    size_t bodyBytes;
  } cases[] = {
      {"status 500", 500, false, 0},
      {"no answer", 200, true, 0},
      {"a 50 MB body", 200, false, 50u << 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    parse({boardLine("a", "b")});
    server.status = c.status;
    server.silent = c.silent;
    // 50u << 20 is 50 × 1,048,576 bytes, well over the 4 MB kMaxResponseBytes used by the parse
    // case.
    server.body = c.bodyBytes ? std::string(c.bodyBytes, 'x') : boardLine("a", "b");
    EXPECT_EQ(read_chat(g, kChatBoard), -1);
    EXPECT_EQ(g.online.status, kTimeoutStatus);
    EXPECT_EQ(g.online.chat.chat_board[0].message, "");
  }
}

// Entering the colosseum reads the board and starts the cool-down. Re-entering 5 minutes later
// reads nothing. After 11 minutes in total the cool-down is 0 and the next entry reads again.
TEST_F(Chat, TheColosseumMenuReadsTheBoardOnceInTenMinutes) {
  g.online.inColosseum = 1;
  switchScreen(g, smColosseum);
  EXPECT_EQ(reads(server), 1);
  EXPECT_GT(chat_cooldown_left(g), 0);
  t.platform.advance(5 * 60 * 1000);
  switchScreen(g, smColosseum);
  EXPECT_EQ(reads(server), 1);
  t.platform.advance(6 * 60 * 1000);
  EXPECT_EQ(chat_cooldown_left(g), 0);
  switchScreen(g, smColosseum);
  EXPECT_EQ(reads(server), 2);
}

// Whether anything but black was drawn in the middle of board line j, left of x 400 (the
// glyphs of one line reach a little into the next).
bool lineDrawn(const Bitmap& b, int j) {
  for (int y = 20 + 13 * j + 5; y < 20 + 13 * j + 10; ++y)
    for (int x = 0; x < 400; ++x)
      if (b.at(x, y) != 0) return true;
  return false;
}

TEST_F(Chat, FifteenLinesOverTheMenuAndFortyWithThePanel) {
  parse(std::vector<std::string>(40, boardLine("名前", "本文")));
  Bitmap over = blackScreen(), with = blackScreen();
  draw_chat(g, over);
  g.online.chat.panel.bbs_box.visible = true;
  draw_chat(g, with);
  EXPECT_TRUE(lineDrawn(over, 14));
  EXPECT_FALSE(lineDrawn(over, 15));
  EXPECT_TRUE(lineDrawn(with, 39));
}

// Reaching dimension level 10 posts a notice in the player's name with the "d" field "+1". The
// half-typed text in the box is not what gets sent.
TEST_F(Chat, EveryTenthDimensionLevelIsPostedAsANotice) {
  g.online.inColosseum = 1;
  type("打ちかけの文");
  g.my.dim_level = 9;
  gain_dim_exp(g, 100);
  ASSERT_EQ(server.requests.size(), 1u);
  const std::string line = postedLine(server);
  EXPECT_EQ(decode_text(chat_field(line, 'm').value_or("")), "　ボルトが、次元Lv 10 になった!　");
  EXPECT_EQ(chat_field(line, 'd'), "+1");
  gain_dim_exp(g, 100);  // level 11: nothing to tell
  EXPECT_EQ(server.requests.size(), 1u);
}

}  // namespace
}  // namespace vq
