#pragma once
#include "platform/bitmap.h"
#include "platform/platform.h"

namespace vq {

struct Game;

// The panels that sit over the picture like child windows (name entry, ranking, book presets,
// colosseum registration, chat). Each owner folder implements its panel; this is where the
// event loop reaches all of them.

// Offers an event to the visible panels first; true when one of them took it.
bool panelsHandleEvent(Game& g, const InputEvent& e);
// Draws the visible panels over the finished frame.
void panelsDraw(Game& g, Bitmap& frame);

}  // namespace vq
