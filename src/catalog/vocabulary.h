#pragma once
#include <cstdint>
#include <string>

#include "platform/bitmap.h"

namespace vq {

struct Game;

// The words and pictures a card is shown with: rank label and category marks, the colour of
// its name in the dungeon information list, the outline of its detail panel, the frame of
// its list row and hand slot, its element's name, and its detail text. Pure functions of the
// catalog record and the player's per-card arrays.

std::string categoryLabel(const Game& g, int32_t id);
Colour categoryColour(const Game& g, int32_t id);

struct PanelFrame {
  int32_t marker = 0;  // 0 no extra outline; above 0: which rule won (see panelFrame)
  Colour colour = 0;
};
PanelFrame panelFrame(const Game& g, int32_t id);
// The pulse added to the panel outline's colour for a frame counter value.
int32_t panelPulse(int32_t frameCounter);

std::string framePicture(const Game& g, int32_t id);
std::string elementName(int32_t element);  // empty for 0 and unknown codes
std::string detailText(const Game& g, int32_t id);

}  // namespace vq
