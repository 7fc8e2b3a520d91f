#pragma once

namespace vq {

struct Game;

// Stubs until the chat board arrives: its panel, its cancel button, the fetch on entering the
// colosseum menu (after the cool-down), and the chat lines drawn into the background.
inline bool chatPanelVisible(const Game&) { return false; }
inline void cancelChatInput(Game&) {}
inline void fetchChatIfDue(Game&) {}
inline void drawChatLines(Game&) {}

}  // namespace vq
