#pragma once

namespace vq {

struct Game;
struct FrameTarget;

// Stubs until the colosseum arrives: the registration panel refresh of Timer2, the warrior
// list's right click, and the list and detail drawn on the opponents and challenge screens.
inline void refreshRegistrationPanel(Game&) {}
inline void colosseumListClick(Game&) {}
inline void drawColosseumList(const Game&, FrameTarget&) {}
inline void drawColosseumDetail(const Game&, FrameTarget&) {}

}  // namespace vq
