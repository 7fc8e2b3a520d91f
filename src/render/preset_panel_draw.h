#pragma once
#include "platform/bitmap.h"

namespace vq {

struct Game;

// The book-preset panel over the left part of the finished frame, while it is shown; the
// book list on the right stays in sight.
void presetPanelDraw(const Game& g, Bitmap& frame);

}  // namespace vq
