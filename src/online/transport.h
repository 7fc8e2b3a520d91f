#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "online/chat_state.h"
#include "online/colosseum_state.h"
#include "online/ranking_state.h"

namespace vq {

struct Game;

// The three programs of the game server.
inline constexpr std::string_view kRankProgram = "/vq2/vq_rank.exe";
inline constexpr std::string_view kColosseumProgram = "/vq2/vq_sensi.exe";
inline constexpr std::string_view kChatProgram = "/vq2/chat/vq_chat.exe";

inline constexpr int32_t kSlowServiceTimeoutMs = 10000;  // ranking and colosseum
inline constexpr int32_t kChatTimeoutMs = 5000;
// A response larger than this is cut off and counts as a failed request.
inline constexpr size_t kMaxResponseBytes = 4u << 20;

inline constexpr std::string_view kTimeoutStatus = "タイムアウトエラー しばらく待ってみましょう";

// The texts one kind of request shows in the status line while it runs and after it. A
// request succeeded when the status line still begins with `prefix` at its end; chat
// requests have no prefix.
struct ServiceTexts {
  std::string_view inProgress, done, failed, prefix;
};

struct OnlineCall {
  std::string_view method = "GET";  // GET or POST
  std::string_view program;
  std::string query;  // after "?"
  std::string body;   // POST only, already percent-encoded
  ServiceTexts texts;
  int32_t timeoutMs = kSlowServiceTimeoutMs;
  // Whether a failure to start the HTTP client is shown in a message box (the writes and the
  // chat read) rather than in the status line (the ranking and colosseum reads).
  bool boxWhenNoClient = false;
  bool chat = false;
};

// State of the server transport and of the three services.
struct OnlineState {
  // Set while a request blocks the thread: clicks are dropped and the card panels wait.
  int32_t busy = 0;
  std::string status;                      // the status line
  std::vector<std::string> responseLines;  // the raw lines of the last response
  // From entering the colosseum until leaving it: experience and money become dimension
  // experience and shells.
  int32_t inColosseum = 0;
  // The last score send failed: the score screen offers to end without sending.
  int32_t scoreSendFailed = 0;
  RankingState ranking;
  ChatState chat;
  ColosseumState colo;
};

// One synchronous request: busy flag, status texts, time-outs, the response split into
// lines. Returns 0 on success, −1 on failure (the status line then says why).
int32_t http_request(Game& g, const OnlineCall& call);

// At most `maxBytes` of a text from the server, cut before a character, so a flood of bytes
// never reaches the log or the picture whole.
inline constexpr size_t kServerTextBytes = 254;
std::string_view clip_text(std::string_view text, size_t maxBytes = kServerTextBytes);
// A line from the server that starts with "[m" is a message for the player: logged in
// "pink2", clipped, and no more than 20 of one answer (`logged` counts them), since a flood
// would only push each other out of the log. The colosseum's lists also mark a message with
// "m[" (`orReversed`). Returns whether the line was such a message.
bool log_server_message(Game& g, std::string_view raw, int32_t& logged, bool orReversed = false);

// The player's name as the server sees it: the reserved name travels as "GM".
std::string wire_player_name(const Game& g);

}  // namespace vq
