#pragma once

namespace vq {

struct Game;

// Stubs until the book presets arrive: whether their panel is shown, opening it from the
// editor, and its back button.
inline bool presetPanelVisible(const Game&) { return false; }
inline void openPresetPanel(Game&) {}
inline void pressPresetBack(Game&) {}

}  // namespace vq
