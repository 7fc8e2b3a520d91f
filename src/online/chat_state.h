#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "ui/button.h"
#include "ui/edit_box.h"
#include "ui/label.h"
#include "ui/panel.h"

namespace vq {

// One line of the chat board.
struct tchat {
  int32_t notice_kind = 0;  // 0 a player's post; 1–3 the game's notices; 4–6 other colours
  int32_t dim_level = 0;
  std::string name;
  std::string message;  // as posted, with the full-width space the sender put at each end
  std::string time;     // "month/day hour:minute", as the sender wrote it
};

inline constexpr int32_t kChatEntries = 40;

// The chat panel at the bottom of the window: a status line, the text to post and its two
// buttons. Its controls live beside it and are never moved: the panel points at them.
struct ChatPanel {
  Panel bbs_box;
  Label chat_l3;  // "テキスト"
  Label chat_l2;  // what the last post did
  EditBox chat_l;
  Button bbs_b;     // "書き込み"
  Button cancel_b;  // "Cancel"

  ChatPanel();
  ChatPanel(const ChatPanel&) = delete;
  ChatPanel& operator=(const ChatPanel&) = delete;
};

// The chat board as last read, newest first as the server orders it; not saved.
struct ChatState {
  std::array<tchat, kChatEntries> chat_board;
  // Platform clock of the last chat request (a post that sent nothing counts); −1 before
  // the first, so the first visit to the colosseum menu reads the board.
  int64_t last_chat_time = -1;
  ChatPanel panel;
};

}  // namespace vq
