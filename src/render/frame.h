#pragma once
#include <cstdint>

namespace vq {

struct Game;
struct Bitmap;
struct PictureCache;

// What drawing writes to: the visible picture, the overlay OR-combined onto it, and the
// picture caches that fill as pictures are first asked for. Nothing else of the game changes
// while a frame is drawn.
struct FrameTarget {
  Bitmap& cg;
  Bitmap& bak;
  PictureCache& pictures;
  PictureCache& thumbnails;
};
FrameTarget frameTarget(Game& g);

// One playing tick of the frame: the step, then the drawing unless drawing is switched off.
void renderFrame(Game& g);
// Everything a frame changes: the composed background when stale, entry and card-list slides,
// the hovered row and card, held clicks, the ageing of effects and the event picture, log
// fades, the casting aura and the shake.
void stepFrame(Game& g);
// The composed background, the scene, the panels and lists, the log and the floating
// effects, the overlay, and the screen shake, as the step left them.
void drawFrame(const Game& g, FrameTarget& out);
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
// During story scenes each new line brightens over ten frames.
void stepLog(Game& g);
void drawLog(const Game& g, FrameTarget& out);

}  // namespace vq
