/*
 * Draws the preset panel's macro box through the shared panel drawer.
 */
#include "render/preset_panel_draw.h"

#include "game.h"
#include "ui/panel.h"

namespace vq {

void presetPanelDraw(const Game& g, Bitmap& frame) { drawPanel(frame, g.presets.macro_box); }

}  // namespace vq
