#pragma once
#include <cstdint>
#include <string>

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

// Writes a notice into the chat input and posts it to board 1 (a text the player had typed
// there is lost, as on the board itself).
void post_notice(Game& g, std::string text, int32_t kind);
// Colosseum menu "CHAT": shows the chat panel at the bottom of the window.
void open_chat_panel(Game& g);

// Stubs until the chat board arrives: its panel, its cancel button, the fetch on entering the
// colosseum menu (after the cool-down), and the chat lines drawn into the background.
inline bool chatPanelVisible(const Game&) {
  return false;
}
inline void cancelChatInput(Game&) {}
inline void fetchChatIfDue(Game&) {}
inline void drawChatLines(Game&) {}

}  // namespace vq
