/*
 * Tests http_request, the call every online service goes through, by hooking a scripted FakeServer
 * into the headless platform in place of a real connection. Served wires the hook and a fixed
 * server address into a fresh game. Each test then builds an OnlineCall from a method, a query on
 * the ranking program and a set of service texts. The checks cover the request as it leaves (URL,
 * method, body, time-outs, size cap), the busy flag during and after the call, and how the answer
 * becomes response lines or a status text.
 */
#include "online/transport.h"

#include <gtest/gtest.h>

#include "support/support.h"

namespace vq {
namespace {

using test::TestGame;

// A scripted server: answers every request with the same response and remembers what came.
struct FakeServer {
  HttpResponse answer;
  std::vector<HttpRequest> seen;
  // Set from the game's busy flag at the moment the request arrives, which shows the transport
  // marks itself busy around the request. handle dereferences game, so game must be set before any
  // request.
  bool busyDuring = false;
  Game* game = nullptr;

  static HttpResponse handle(const HttpRequest& r, void* self) {
    auto* s = static_cast<FakeServer*>(self);
    s->seen.push_back(r);
    s->busyDuring = s->game->online.busy != 0;
    return s->answer;
  }
};

HttpResponse reply(bool ok, int status, std::string body = "") {
  HttpResponse r;
  r.ok = ok;
  r.status = status;
  r.body = std::move(body);
  return r;
}
HttpResponse noClient() {
  HttpResponse r;
  r.noClient = true;
  return r;
}
OnlineCall call(std::string_view method, std::string query, ServiceTexts texts, bool chat = false) {
  OnlineCall c;
  c.method = method;
  c.program = kRankProgram;
  c.query = std::move(query);
  c.texts = texts;
  c.chat = chat;
  return c;
}

// A read's empty failure text makes a failure show the time-out text instead, as the failure cases
// below show.
constexpr ServiceTexts kRankRead = {"RANK情報を受信中....", "RANK情報 受信完了", "", "RANK"};
constexpr ServiceTexts kRankWrite = {"RANK情報を送信中....", "RANK情報 送信完了",
                                     "RANK情報 送信失敗", "RANK"};
constexpr ServiceTexts kChatRead = {"チャットデータ受信中....", "チャットデータ受信完了", "", ""};

struct Served {
  TestGame t;
  FakeServer server;
  // t is declared before server, so the game exists when its address is stored and the hook is
  // installed.
  Served() {
    server.game = &t.g();
    t.platform.setHttpHandler(&FakeServer::handle, &server);
    t.g().server = "127.0.0.1:8710";
  }
};

TEST(Transport, ARequestGoesOutWithItsUrlBodyAndTimeouts) {
  Served s;
  // Lines split on both CRLF and a lone LF, so "a\r\nb\n\r\nc" gives a, b, an empty line and c.
  s.server.answer = reply(true, 200, "a\r\nb\n\r\nc");
  OnlineCall post = call("POST", "write&3", kRankWrite);
  post.body = "%41";
  EXPECT_EQ(http_request(s.t.g(), post), 0);
  ASSERT_EQ(s.server.seen.size(), 1u);
  const HttpRequest& r = s.server.seen[0];
  EXPECT_EQ(r.url, "http://127.0.0.1:8710/vq2/vq_rank.exe?write&3");
  EXPECT_EQ(r.method, "POST");
  EXPECT_EQ(r.body, "%41");
  // The call leaves its time-outs alone, so both come out as 10000 ms.
  EXPECT_EQ(r.timeouts.resolveMs, 10000);
  EXPECT_EQ(r.timeouts.receiveMs, 10000);
  EXPECT_EQ(r.maxBody, kMaxResponseBytes);
  EXPECT_TRUE(s.server.busyDuring);
  EXPECT_EQ(s.t.g().online.busy, 0);
  EXPECT_EQ(s.t.g().online.status, "RANK情報 送信完了");
  EXPECT_EQ(s.t.g().online.responseLines, (std::vector<std::string>{"a", "b", "", "c"}));
}

// Every failure returns -1, drops the stale "old" line and clears busy. A read or chat with an
// empty failure text shows the time-out text. A write shows its own failure text. A missing HTTP
// client has a text of its own.
TEST(Transport, FailuresSetTheStatusTheServiceShows) {
  struct Case {
    const char* what;
    HttpResponse answer;
    ServiceTexts texts;
    bool chat;
    const char* status;
  } cases[] = {
      {"status 500 on a read", reply(true, 500, "x"), kRankRead, false,
       "タイムアウトエラー しばらく待ってみましょう"},
      {"time-out on a write", reply(false, 0), kRankWrite, false, "RANK情報 送信失敗"},
      {"an oversized body is cut off", reply(false, 0), kRankRead, false,
       "タイムアウトエラー しばらく待ってみましょう"},
      {"a failed chat read keeps the time-out text", reply(false, 0), kChatRead, true,
       "タイムアウトエラー しばらく待ってみましょう"},
      {"no HTTP client on a read", noClient(), kRankRead, false, "1x.HTTP通信(libcurl)生成に失敗"},
  };
  for (const Case& c : cases) {
    Served s;
    s.server.answer = c.answer;
    s.t.g().online.responseLines = {"old"};
    EXPECT_EQ(http_request(s.t.g(), call("GET", "read&1", c.texts, c.chat)), -1) << c.what;
    EXPECT_EQ(s.t.g().online.status, c.status) << c.what;
    EXPECT_TRUE(s.t.g().online.responseLines.empty()) << c.what;
    EXPECT_EQ(s.t.g().online.busy, 0) << c.what;
  }
}

TEST(Transport, NoClientOnAWriteIsShownInABox) {
  Served s;
  s.server.answer = noClient();
  OnlineCall post = call("POST", "write&1", kRankWrite);
  post.boxWhenNoClient = true;
  EXPECT_EQ(http_request(s.t.g(), post), -1);
  ASSERT_EQ(s.t.platform.messageBoxes().size(), 1u);
  EXPECT_NE(s.t.platform.messageBoxes()[0].find("生成に失敗"), std::string::npos);
}

// Only the exact reserved name is replaced; one character more and it travels unchanged.
TEST(Transport, TheReservedNameTravelsAsGm) {
  TestGame t;
  t.g().my.name = "portal5566";
  EXPECT_EQ(wire_player_name(t.g()), "GM");
  t.g().my.name = "portal55667";
  EXPECT_EQ(wire_player_name(t.g()), "portal55667");
}

}  // namespace
}  // namespace vq
