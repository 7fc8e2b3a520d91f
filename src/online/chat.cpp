// The chat board: reading it, posting to it, and what the lines say.
#include "online/chat.h"

#include <algorithm>

#include "game.h"
#include "online/ranking.h"
#include "online/transport.h"
#include "online/wire.h"
#include "shell/assets.h"
#include "shell/log.h"

namespace vq {

namespace {

// Only the in-progress and done texts are read in this file: read_chat and post_chat set the
// status line from them, and the time-out text, themselves.
constexpr ServiceTexts kChatRead{"チャットデータ受信中....", "チャットデータ受信完了", "", ""};
constexpr ServiceTexts kChatWrite{"チャットデータ送信中....", "チャットデータ送信完了", "", ""};

// Every text of a line is held to a length the picture can show.
constexpr size_t kFieldBytes = kServerTextBytes;

}  // namespace

// Milliseconds left of kChatCooldownMs since the last request, never below 0; e.g. a request four
// minutes ago leaves 600000 − 240000 = 360000.
int64_t chat_cooldown_left(Game& g) {
  const int64_t last = g.online.chat.last_chat_time;
  if (last < 0) return 0;
  return std::max<int64_t>(kChatCooldownMs - (nowMs(g) - last), 0);
}

int32_t read_chat(Game& g, int32_t board) {
  // The clock is taken before the request, so a failed read also starts the cool-down.
  g.online.chat.last_chat_time = nowMs(g);
  OnlineCall call;
  call.program = kChatProgram;
  call.query = "read&" + std::to_string(board);
  call.texts = kChatRead;
  call.timeoutMs = kChatTimeoutMs;
  call.boxWhenNoClient = true;
  call.chat = true;
  const int32_t r = http_request(g, call);
  // A failed read says so, whatever the transport left in the status line.
  g.online.status = std::string(r == 0 ? kChatRead.done : kTimeoutStatus);
  // The failure shows in the panel's status label while the panel is open, otherwise in the log.
  if (r != 0) {
    if (chatPanelVisible(g))
      g.online.chat.panel.chat_l2.text = g.online.status;
    else
      addLog(g, g.online.status, "gray");
  }
  parse_chat(g);
  return r;
}

int32_t post_chat(Game& g, int32_t board, int32_t kind) {
  ChatState& c = g.online.chat;
  c.last_chat_time = nowMs(g);
  EditBox& line = c.panel.chat_l;
  if (board == 0 || line.edit.text.empty()) return 0;
  g.online.status = std::string(kChatWrite.inProgress);
  // A frame is drawn at once so the in-progress status is seen before http_request returns its
  // result.
  showFrameNow(g);
  const std::string text = line.edit.text;
  // The line is emptied before sending; text keeps the words so a failed player's post can restore
  // them.
  editBoxSetText(line, "");

  const LocalDateTime t = g.platform->localTime();
  ChatPost p;
  p.name = g.my.name;
  p.text = text;
  p.month = t.month;
  p.day = t.day;
  p.hour = t.hour;
  p.minute = t.minute;
  p.dimLevel = g.my.dim_level;
  p.kind = kind;
  OnlineCall call;
  call.method = "POST";
  call.program = kChatProgram;
  call.query = "write&" + std::to_string(board);
  // The post is encoded by chat_line and then percent-encoded as the POST body.
  call.body = percent_encode(chat_line(p));
  call.texts = kChatWrite;
  call.timeoutMs = kChatTimeoutMs;
  call.boxWhenNoClient = true;
  call.chat = true;
  const int32_t r = http_request(g, call);
  if (r == 0) {
    g.online.status = std::string(kChatWrite.done);
  } else {
    g.online.status = std::string(kTimeoutStatus);
    // The player's words are not lost to a server that did not answer; a notice is.
    if (kind == kChatPost) editBoxSetText(line, text);
  }
  parse_chat(g);
  return r;
}

void post_notice(Game& g, std::string text, int32_t kind) {
  // Overwrites whatever the player had typed; post_chat then sends and empties the line.
  editBoxSetText(g.online.chat.panel.chat_l, text);
  post_chat(g, kChatBoard, kind);
}

void fetchChatIfDue(Game& g) {
  if (chat_cooldown_left(g) == 0) read_chat(g, kChatBoard);
}

void parse_chat(Game& g) {
  ChatState& c = g.online.chat;
  // Every entry is reset first, so entries past the lines received stay empty.
  std::fill(c.chat_board.begin(), c.chat_board.end(), tchat{});
  size_t i = 0;
  int32_t messages = 0;
  // A line fills entry i field by field, and only a 't' field moves on to the next entry, so one
  // entry can gather its fields from several response lines.
  for (std::string_view line : g.online.responseLines) {
    if (i >= c.chat_board.size()) break;
    log_server_message(g, line, messages);
    tchat& e = c.chat_board[i];
    // Name and message are clipped before decoding and again after, which bounds both what is
    // decoded and what is stored.
    if (auto f = chat_field(line, 'n'))
      e.name = clip_text(decode_text(clip_text(*f, kFieldBytes)), kFieldBytes);
    if (auto f = chat_field(line, 'm'))
      e.message = clip_text(decode_text(clip_text(*f, kFieldBytes)), kFieldBytes);
    if (auto f = chat_field(line, 's'))
      if (auto v = wire_number(*f)) e.dim_level = *v;
    if (auto f = chat_field(line, 'd'))
      if (auto v = wire_number(*f)) e.notice_kind = *v;
    if (auto f = chat_field(line, 't')) {
      e.time = clip_text(*f, kFieldBytes);
      ++i;
    }
    // A line holding "[m" is also stored raw, clipped, as the message of entry i, which is already
    // the next entry when the same line carried a 't' field.
    if (line.find("[m") != std::string_view::npos && i < c.chat_board.size())
      c.chat_board[i].message = clip_text(line, kFieldBytes);
  }
  // The board's lines are drawn into the background, so it is marked for redrawing.
  g.shell.backgroundDirty = 1;
}

void submit_chat(Game& g) {
  ChatPanel& p = g.online.chat.panel;
  std::string& text = p.chat_l.edit.text;
  if (text.empty()) return;
  const int64_t last = g.online.chat.last_chat_time;
  // Measured from the last request of any kind, so a recent board read also delays a post.
  if (last >= 0 && nowMs(g) - last < kChatPostSpacingMs) {
    p.chat_l2.text = "3秒間隔を開けて書き込みして下さい";
    return;
  }
  // The board's store keeps its fields apart with commas: a typed one becomes a full stop.
  std::replace(text.begin(), text.end(), ',', '.');
  // The button and the line take no input while the post runs and are enabled again after it.
  p.bbs_b.enabled = false;
  p.chat_l.enabled = false;
  // After a post the line allows kChatMaxChars instead of the kChatFirstMaxChars it starts with.
  p.chat_l.edit.maxChars = kChatMaxChars;
  const int32_t r = post_chat(g, kChatBoard, kChatPost);
  p.chat_l2.text = r == 0 ? std::string("done") : g.online.status;
  playSound(g, "draw.wav");
  p.bbs_b.enabled = true;
  p.chat_l.enabled = true;
}

}  // namespace vq
