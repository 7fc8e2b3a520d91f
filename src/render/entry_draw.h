#pragma once
#include <cstdint>

namespace vq {

struct Game;
struct FrameTarget;

// The command entries of the current screen. The step slides the rows, finds the hovered row,
// ages a landed card's glow and hands a held click to the entry under the pointer; the
// drawing shows boxes, pictures, marks, texts and the right-click hints.
void stepEntries(Game& g);
void drawEntries(const Game& g, FrameTarget& out);
// The open card list. The step slides the rows, finds the hovered card, marks a new card seen
// once it is pointed at and takes a click on the page buttons; the drawing shows the rows
// with their side panels and page buttons.
void stepCardList(Game& g);
void drawCardList(const Game& g, FrameTarget& out);

}  // namespace vq
