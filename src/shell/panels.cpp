#include "shell/panels.h"

#include "game.h"

namespace vq {

bool panelsHandleEvent(Game&, const InputEvent&) { return false; }

void panelsDraw(Game&, Bitmap&) {}

}  // namespace vq
