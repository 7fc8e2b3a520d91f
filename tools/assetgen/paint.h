#pragma once
// Painting helpers over vq::Bitmap for the generated art: colour arithmetic, value noise,
// gradients, soft shapes with coverage, polygons, glows and blur. Coordinates are doubles so
// that shapes can be placed between pixels and their edges anti-aliased.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "random.h"

namespace vq::assetgen {

struct Rgb {
  double r = 0, g = 0, b = 0;  // 0 … 255
};

Rgb toRgb(Colour c);
Colour toColour(const Rgb& c);
Rgb mix(const Rgb& a, const Rgb& b, double t);
Rgb scale(const Rgb& a, double k);
Rgb hsv(double hueDeg, double sat, double val);  // val 0 … 1
inline Rgb operator+(const Rgb& a, const Rgb& b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }

// Smooth 2-D value noise in 0 … 1, and its fractal sum.
class Noise2 {
 public:
  explicit Noise2(uint64_t seed) : seed_(seed) {}
  double at(double x, double y) const;
  double fbm(double x, double y, int octaves, double gain = 0.5) const;
  // Sharp creases (1 − |2n − 1|), for ridges, cracks and stone veins.
  double ridge(double x, double y, int octaves) const;

 private:
  double lattice(int x, int y) const;
  uint64_t seed_;
};

// A float picture the painters work on; converted to a Bitmap at the end.
struct Picture {
  int w = 0, h = 0;
  std::vector<Rgb> px;
  Picture(int width, int height) : w(width), h(height), px(size_t(width) * size_t(height)) {}
  Rgb& at(int x, int y) { return px[size_t(y) * size_t(w) + size_t(x)]; }
  const Rgb& at(int x, int y) const { return px[size_t(y) * size_t(w) + size_t(x)]; }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
  void blend(int x, int y, const Rgb& c, double a) {
    if (!inside(x, y) || a <= 0) return;
    Rgb& d = at(x, y);
    if (a >= 1) d = c;
    else d = mix(d, c, a);
  }
  void add(int x, int y, const Rgb& c, double a) {
    if (!inside(x, y) || a <= 0) return;
    Rgb& d = at(x, y);
    d.r += c.r * a;
    d.g += c.g * a;
    d.b += c.b * a;
  }
};

Bitmap toBitmap(const Picture& c);
Picture fromBitmap(const Bitmap& b);

void verticalGradient(Picture& c, const Rgb& top, const Rgb& bottom, int y0 = 0, int y1 = -1);
// A filled ellipse, anti-aliased; with `shade` above 0 it is lit from the upper left like a
// sphere (darker toward the lower right by that fraction).
void ellipse(Picture& c, double cx, double cy, double rx, double ry, const Rgb& col,
             double alpha = 1, double shade = 0);
void rect(Picture& c, double x0, double y0, double x1, double y1, const Rgb& col, double alpha = 1);
struct Pt {
  double x, y;
};
void polygon(Picture& c, const std::vector<Pt>& pts, const Rgb& col, double alpha = 1);
void thickLine(Picture& c, double x0, double y0, double x1, double y1, double width,
               const Rgb& col, double alpha = 1);
// Additive radial light.
void glow(Picture& c, double cx, double cy, double radius, const Rgb& col, double strength = 1);
// Multiplies toward the edges, the painted-scene vignette.
void vignette(Picture& c, double strength);
void boxBlur(Picture& c, int radius);
// Clamps every channel to 0 … 255.
void clampAll(Picture& c);

// Coverage masks: anti-aliased text of the IPA fonts, used for the logo and card captions.
struct Mask {
  int w = 0, h = 0;
  std::vector<float> a;
  float at(int x, int y) const {
    if (x < 0 || y < 0 || x >= w || y >= h) return 0;
    return a[size_t(y) * size_t(w) + size_t(x)];
  }
};
// Text at a pixel height, bold or not, as a mask just large enough to hold it (plus `pad`).
Mask textMask(std::string_view utf8, FontFace face, int px, bool bold, int pad = 0);
// Paints a mask at (x, y) in one colour.
void paintMask(Picture& c, const Mask& m, int x, int y, const Rgb& col, double alpha = 1);
Mask blurMask(const Mask& m, int radius);

// Pictures shown on black are OR-combined or keyed on black: any pixel of the artwork that
// came out black would be a hole. Lifts every pixel whose coverage is set to a dim minimum.
void liftInside(Bitmap& b, const std::vector<uint8_t>& covered, int minimum = 24);

}  // namespace vq::assetgen
