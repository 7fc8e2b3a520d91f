#include "shell/input.h"

#include "game.h"

namespace vq {

// Placeholders until the click handler, keys and music loop are written.
void cgMouseDown(Game&, bool, int, int) {}
void cgMouseMove(Game&, int, int) {}
void cgMouseUp(Game&) {}
void formKeyDown(Game&, Key) {}
void onMusicEnded(Game&) {}

}  // namespace vq
