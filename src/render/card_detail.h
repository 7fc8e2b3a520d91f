#pragma once
#include <cstdint>

namespace vq {

struct Game;
struct FrameTarget;

// The card detail panel at the left of the picture: name and upgrade stars, book and owned
// copies, costs, marks, category and element, the description, and on the altar the card as
// its next upgrade makes it (the preview the list's step keeps).
void drawCardDetail(const Game& g, FrameTarget& out, int32_t id);
// The panel for the open list: the editor's selected card, else the hovered one.
void drawListCardDetail(const Game& g, FrameTarget& out);
// The panel for the hand entry under the pointer, on the hand screen of a dungeon trip.
void drawHoveredHandDetail(const Game& g, FrameTarget& out);

}  // namespace vq
