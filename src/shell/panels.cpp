#include "shell/panels.h"

#include "game.h"
#include "shell/name_entry.h"

namespace vq {

bool panelsHandleEvent(Game& g, const InputEvent& e) {
  if (nameEntryHandleEvent(g, e)) return true;
  return false;
}

void panelsDraw(Game& g, Bitmap& frame) { nameEntryDraw(g, frame); }

}  // namespace vq
