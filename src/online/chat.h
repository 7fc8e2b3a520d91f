#pragma once
// The chat board of the colosseum menu: the latest lines players and the game's notices
// posted on the game server, read on entering the menu (at most once in ten minutes) and
// after every post, and the panel the player types a line into.
#include <cstdint>
#include <string>

#include "online/chat_state.h"
#include "platform/bitmap.h"
#include "platform/platform.h"

namespace vq {

struct Game;

// The board every post of the game goes to.
inline constexpr int32_t kChatBoard = 1;
// Kinds of board lines: a player's post and the game's own notices.
enum ChatKind : int32_t {
  kChatPost = 0,
  kChatDimLevelNotice = 1,
  kChatRegistrationNotice = 2,
  kChatWinsNotice = 3,
};
// The board is read again on entering the colosseum menu once this long has passed.
inline constexpr int64_t kChatCooldownMs = 10 * 60 * 1000;
// A player's posts keep this far apart.
inline constexpr int64_t kChatPostSpacingMs = 3000;
inline constexpr int32_t kChatFirstMaxChars = 120;
inline constexpr int32_t kChatMaxChars = 116;

// Reads a board (whatever arrived is parsed: after a failure, nothing, and the board is
// empty). 0 on success, −1 when the status line holds the time-out text.
int32_t read_chat(Game& g, int32_t board);
// Posts the text of the chat line with a kind and reads the board the server answers with.
// Board 0 or an empty line only restarts the cool-down. A failed player's post puts its
// text back into the line. 0 on success (or nothing to send), −1 on failure.
int32_t post_chat(Game& g, int32_t board, int32_t kind);
// Writes a notice into the chat input and posts it to board 1 (a text the player had typed
// there is lost, as on the board itself).
void post_notice(Game& g, std::string text, int32_t kind);
// What is left of the ten minutes since the last chat request, in ms (0 before the first).
int64_t chat_cooldown_left(Game& g);
// Fills the board from the response lines.
void parse_chat(Game& g);

// Colosseum menu "CHAT": shows the chat panel at the bottom of the window.
void open_chat_panel(Game& g);
// "書き込み" and Enter in the chat line: the three-second rule, commas made full stops, the
// post, "draw.wav".
void submit_chat(Game& g);

bool chatPanelVisible(const Game& g);
// "Cancel", and a right click while the panel shows: hides it, back to the colosseum menu.
void cancelChatInput(Game& g);
// On entering the colosseum menu: reads the board when the cool-down is over.
void fetchChatIfDue(Game& g);
// The board's lines on the composed background: 40 with the panel open, else the first 15.
void drawChatLines(Game& g);
void draw_chat(const Game& g, Bitmap& dst);

// Offers an event to the panel; true when the panel took it.
bool chatPanelHandleEvent(Game& g, const InputEvent& e);
void chatPanelDraw(const Game& g, Bitmap& frame);

}  // namespace vq
