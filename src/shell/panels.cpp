/*
 * Connects the event loop to every overlay panel. Events go to the panels in a fixed order and the
 * first that takes one ends the search. Drawing runs in its own order, and the panel drawn last
 * ends up on top.
 */
#include "shell/panels.h"

#include "game.h"
#include "online/chat.h"
#include "online/ranking.h"
#include "online/colosseum.h"
#include "render/preset_panel_draw.h"
#include "shell/name_entry.h"
#include "town/presets.h"

namespace vq {

bool panelsHandleEvent(Game& g, const InputEvent& e) {
  // The name entry is asked first; while it shows it takes every event except Quit, so no other
  // panel sees input.
  if (nameEntryHandleEvent(g, e)) return true;
  if (presetPanelHandleEvent(g, e)) return true;
  if (rankingPanelHandleEvent(g, e)) return true;
  if (chatPanelHandleEvent(g, e)) return true;
  if (registrationPanelHandleEvent(g, e)) return true;
  return false;
}

void panelsDraw(Game& g, Bitmap& frame) {
  presetPanelDraw(g, frame);
  chatPanelDraw(g, frame);
  rankingPanelDraw(g, frame);
  registrationPanelDraw(g, frame);
  // The name entry is drawn last and so covers every other panel.
  nameEntryDraw(g, frame);
}

}  // namespace vq
