#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vq {

// A colour as 0xRRGGBB.
using Colour = uint32_t;

constexpr Colour rgb(int r, int g, int b) {
  return (Colour(r & 255) << 16) | (Colour(g & 255) << 8) | Colour(b & 255);
}
constexpr int redOf(Colour c) { return int((c >> 16) & 255); }
constexpr int greenOf(Colour c) { return int((c >> 8) & 255); }
constexpr int blueOf(Colour c) { return int(c & 255); }

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom are exclusive
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// A 24-bit picture. Pixels are stored one per uint32_t as 0x00RRGGBB so that copies,
// OR-combination and the upload to the window are plain word operations.
struct Bitmap {
  int w = 0;
  int h = 0;
  std::vector<uint32_t> px;

  // When `transparent` is set, draw() skips pixels of the key colour. In automatic mode the
  // key is the bottom-left pixel, as the game's sprites are painted on their key colour.
  bool transparent = false;
  bool autoTransparent = true;
  Colour transparentColour = 0;

  bool empty() const { return w <= 0 || h <= 0; }
  // Resizes and clears to black.
  void resize(int width, int height) {
    w = width > 0 ? width : 0;
    h = height > 0 ? height : 0;
    px.assign(size_t(w) * size_t(h), 0);
  }
  Colour at(int x, int y) const { return px[size_t(y) * size_t(w) + size_t(x)]; }
  void set(int x, int y, Colour c) { px[size_t(y) * size_t(w) + size_t(x)] = c & 0xFFFFFF; }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
  Colour keyColour() const {
    if (!autoTransparent) return transparentColour;
    return empty() ? 0 : at(0, h - 1);
  }
};

}  // namespace vq
