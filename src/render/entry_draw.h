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
// A point inside the open list's page button (step −1: back a page, +1: on a page); false when
// that button is not shown. A click there is taken by the next frame's step.
bool listPageButtonPoint(const Game& g, int32_t step, int32_t& x, int32_t& y);
void drawCardList(const Game& g, FrameTarget& out);

}  // namespace vq
