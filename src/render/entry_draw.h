#pragma once
#include <cstdint>

namespace vq {

struct Game;

// The command entries of the current screen: boxes, pictures, marks, texts, the right-click
// hints; sets the hovered row and takes a pending click for it.
void drawEntries(Game& g);
// The rows of the open card list with their side panels and page buttons.
void drawCardList(Game& g);

}  // namespace vq
