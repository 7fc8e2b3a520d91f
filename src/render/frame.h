#pragma once
#include <cstdint>

namespace vq {

struct Game;

// Draws the whole frame of a playing tick into cg: the composed background, the scene, the
// panels and lists, the log and the floating effects, the overlay, and the screen shake.
void renderFrame(Game& g);
// Recomposes layer 6 from the background picture (layer 0) and its static overlays; nothing
// happens while a story picture is shown.
void rebuildBackground(Game& g);

// Where the message log goes on the current screen: `count` lines, line i at
// (x, y − step × i) in bold type of `fontSize`.
struct LogPlace {
  int32_t count = 0;
  int32_t x = 2;
  int32_t y = 290;
  int32_t step = 20;
  int32_t fontSize = 12;
};
LogPlace logPlace(const Game& g);
// Draws the message log on cg (and during story scenes settles each new line's brightness).
void drawLog(Game& g);

}  // namespace vq
