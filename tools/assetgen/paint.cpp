/*
 * Provides the drawing layer that pictures are built with: colour conversion and mixing, value
 * noise, antialiased shapes, blurs, vignettes and text masks. Pictures hold unclamped double RGB,
 * so additive effects such as glow can overshoot 255. Overshoot is cut when the picture is
 * quantised to a Bitmap or passed through clampAll. Shapes blend a fractional coverage times alpha
 * per pixel. Text is turned into a float Mask first, which can be blurred and then painted.
 */
#include "paint.h"

#include <algorithm>
#include <cmath>

#include "platform/font.h"

namespace vq::assetgen {

Rgb toRgb(Colour c) { return {double(redOf(c)), double(greenOf(c)), double(blueOf(c))}; }

Colour toColour(const Rgb& c) {
  // Each channel is clamped to 0..255 and rounded to the nearest integer, so 254.6 becomes 255 and
  // -3 becomes 0.
  auto q = [](double v) { return int(std::lround(std::clamp(v, 0.0, 255.0))); };
  return rgb(q(c.r), q(c.g), q(c.b));
}

Rgb mix(const Rgb& a, const Rgb& b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb scale(const Rgb& a, double k) { return {a.r * k, a.g * k, a.b * k}; }

Rgb hsv(double h, double s, double v) {
  // The double fmod wraps any hue, negative ones included, into 0..360 before it is split into six
  // 60° sectors, so -30 acts as 330.
  h = std::fmod(std::fmod(h, 360.0) + 360.0, 360.0) / 60.0;
  int i = int(h);
  double f = h - i, p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  double r, g, b;
  switch (i) {
    case 0: r = v, g = t, b = p; break;
    case 1: r = q, g = v, b = p; break;
    case 2: r = p, g = v, b = t; break;
    case 3: r = p, g = q, b = v; break;
    case 4: r = t, g = p, b = v; break;
    default: r = v, g = p, b = q; break;
  }
  return {r * 255, g * 255, b * 255};
}

double Noise2::lattice(int x, int y) const {
  uint64_t h = seed_ ^ (uint64_t(uint32_t(x)) * 0x9E3779B97F4A7C15ull) ^
               (uint64_t(uint32_t(y)) * 0xC2B2AE3D27D4EB4Full);
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  // Keeps the top 53 bits of the mixed hash and scales them, so each lattice value lies in [0, 1)
  // and depends only on the seed and the integer corner.
  return double(h >> 11) * (1.0 / 9007199254740992.0);
}

double Noise2::at(double x, double y) const {
  int xi = int(std::floor(x)), yi = int(std::floor(y));
  double fx = x - xi, fy = y - yi;
  // Smoothstep weights make the bilinear blend of the four corner values flat at the cell edges,
  // so the noise has no visible creases along the grid lines.
  double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  double a = lattice(xi, yi), b = lattice(xi + 1, yi);
  double c = lattice(xi, yi + 1), d = lattice(xi + 1, yi + 1);
  return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

double Noise2::fbm(double x, double y, int octaves, double gain) const {
  double sum = 0, amp = 1, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += amp * at(x, y);
    norm += amp;
    amp *= gain;
    // Each octave doubles the frequency (slightly more than 2) and shifts the coordinates, so the
    // octaves' lattice points do not line up at the origin. Dividing by the summed amplitudes
    // keeps the result in the 0..1 range of at().
    x = x * 2.03 + 17.1;
    y = y * 2.03 + 5.3;
  }
  return sum / norm;
}

double Noise2::ridge(double x, double y, int octaves) const {
  double sum = 0, amp = 1, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    // 1 - |2n - 1| peaks at 1 where n = 0.5 and falls to 0 at n = 0 or 1, turning mid-level noise
    // into sharp ridges.
    sum += amp * (1 - std::fabs(2 * at(x, y) - 1));
    norm += amp;
    amp *= 0.5;
    x = x * 2.1 + 3.7;
    y = y * 2.1 + 9.2;
  }
  return sum / norm;
}

Bitmap toBitmap(const Picture& c) {
  Bitmap b;
  b.resize(c.w, c.h);
  for (size_t i = 0; i < c.px.size(); ++i) b.px[i] = toColour(c.px[i]);
  return b;
}

Picture fromBitmap(const Bitmap& b) {
  Picture c(b.w, b.h);
  for (size_t i = 0; i < b.px.size(); ++i) c.px[i] = toRgb(b.px[i]);
  return c;
}

void verticalGradient(Picture& c, const Rgb& top, const Rgb& bottom, int y0, int y1) {
  // A negative y1 means the full height. The mix factor runs from 0 on row y0 to 1 on row y1 - 1.
  // For rows 0 to 4 it is 0, 0.25, 0.5, 0.75 and 1. A single row gets the top colour.
  if (y1 < 0) y1 = c.h;
  y0 = std::max(0, y0);
  y1 = std::min(c.h, y1);
  for (int y = y0; y < y1; ++y) {
    Rgb col = mix(top, bottom, y1 - y0 > 1 ? double(y - y0) / (y1 - y0 - 1) : 0);
    for (int x = 0; x < c.w; ++x) c.at(x, y) = col;
  }
}

void ellipse(Picture& c, double cx, double cy, double rx, double ry, const Rgb& col, double alpha,
             double shade) {
  if (rx <= 0 || ry <= 0) return;
  int x0 = std::max(0, int(cx - rx - 1)), x1 = std::min(c.w - 1, int(cx + rx + 1));
  int y0 = std::max(0, int(cy - ry - 1)), y1 = std::min(c.h - 1, int(cy + ry + 1));
  double edge = 1.0 / std::min(rx, ry);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      double d = std::sqrt(dx * dx + dy * dy);
      // The coverage ramps over about one pixel across the rim. With rx = ry = 10, d = 1 gives 0.5
      // and d = 0.95 gives 0.05·10 + 0.5 = 1.
      double cov = std::clamp((1 - d) / edge + 0.5, 0.0, 1.0);
      if (cov <= 0) continue;
      Rgb p = col;
      if (shade > 0) {
        // The light comes from the upper left, where dx and dy are negative, and is 0.5 at the
        // centre. Pixels brighter than 0.78 and inside d < 0.55 are pushed toward white as a
        // highlight.
        double light = std::clamp(0.5 - 0.5 * (dx * 0.6 + dy * 0.8) * 1.2, 0.0, 1.0);
        double rim = d * d;
        p = scale(col, 1 - shade + shade * (0.35 + 0.9 * light - 0.25 * rim));
        if (light > 0.78 && d < 0.55) p = mix(p, {255, 255, 255}, (light - 0.78) * 1.4 * shade);
      }
      c.blend(x, y, p, cov * alpha);
    }
  }
}

void rect(Picture& c, double x0, double y0, double x1, double y1, const Rgb& col, double alpha) {
  int ix0 = std::max(0, int(std::floor(x0))), ix1 = std::min(c.w, int(std::ceil(x1)));
  int iy0 = std::max(0, int(std::floor(y0))), iy1 = std::min(c.h, int(std::ceil(y1)));
  for (int y = iy0; y < iy1; ++y) {
    // The coverage of an edge pixel is the overlap of the pixel with the rectangle. With x0 = 2.5,
    // pixel 2 gets 0.5 and pixel 3 gets 1.
    double cy = std::clamp(std::min(y + 1.0, y1) - std::max(double(y), y0), 0.0, 1.0);
    for (int x = ix0; x < ix1; ++x) {
      double cx = std::clamp(std::min(x + 1.0, x1) - std::max(double(x), x0), 0.0, 1.0);
      c.blend(x, y, col, cx * cy * alpha);
    }
  }
}

void polygon(Picture& c, const std::vector<Pt>& pts, const Rgb& col, double alpha) {
  if (pts.size() < 3) return;
  double minY = pts[0].y, maxY = pts[0].y, minX = pts[0].x, maxX = pts[0].x;
  for (const Pt& p : pts) {
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
  }
  int y0 = std::max(0, int(minY)), y1 = std::min(c.h - 1, int(maxY) + 1);
  int x0 = std::max(0, int(minX)), x1 = std::min(c.w - 1, int(maxX) + 1);
  if (x0 > x1 || y0 > y1) return;
  // 4 × 4 supersampling of the even-odd rule: cheap enough for the few polygons a picture has.
  constexpr int kSub = 4;
  std::vector<double> xs;
  std::vector<float> cover(size_t(x1 - x0 + 2), 0.0f);
  for (int y = y0; y <= y1; ++y) {
    std::fill(cover.begin(), cover.end(), 0.0f);
    for (int sy = 0; sy < kSub; ++sy) {
      double yy = y + (sy + 0.5) / kSub;
      xs.clear();
      for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Pt &a = pts[i], &b = pts[j];
        // The half-open test counts a vertex shared by two edges once, so the crossings pair up
        // into inside spans under the even-odd rule.
        if ((a.y > yy) != (b.y > yy)) xs.push_back(a.x + (yy - a.y) / (b.y - a.y) * (b.x - a.x));
      }
      std::sort(xs.begin(), xs.end());
      const int subs = (x1 - x0 + 1) * kSub;
      for (size_t k = 0; k + 1 < xs.size(); k += 2) {
        // Subsample sx has its centre at x0 + (sx + 0.5)/kSub. The ceil of (x - x0)·kSub - 0.5 is
        // the first subsample whose centre lies at or right of the crossing. Each subsample inside
        // adds 1/16 to its pixel.
        int a = std::max(0, int(std::ceil((xs[k] - x0) * kSub - 0.5)));
        int b = std::min(subs, int(std::ceil((xs[k + 1] - x0) * kSub - 0.5)));
        for (int sx = a; sx < b; ++sx) cover[size_t(sx / kSub)] += 1.0f / (kSub * kSub);
      }
    }
    for (int x = x0; x <= x1; ++x) c.blend(x, y, col, cover[size_t(x - x0)] * alpha);
  }
}

void thickLine(Picture& c, double x0, double y0, double x1, double y1, double width,
               const Rgb& col, double alpha) {
  double dx = x1 - x0, dy = y1 - y0;
  double len = std::sqrt(dx * dx + dy * dy);
  // A zero-length segment has no direction, so it is drawn as a round dot of the same width.
  // Otherwise the line is a rectangle offset half the width along the normal, with square ends.
  if (len < 1e-6) {
    ellipse(c, x0, y0, width / 2, width / 2, col, alpha);
    return;
  }
  double nx = -dy / len * width / 2, ny = dx / len * width / 2;
  polygon(c, {{x0 + nx, y0 + ny}, {x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x0 - nx, y0 - ny}},
          col, alpha);
}

void glow(Picture& c, double cx, double cy, double radius, const Rgb& col, double strength) {
  int x0 = std::max(0, int(cx - radius)), x1 = std::min(c.w - 1, int(cx + radius));
  int y0 = std::max(0, int(cy - radius)), y1 = std::min(c.h - 1, int(cy + radius));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / radius;
      if (d >= 1) continue;
      // The falloff is quadratic and reaches zero at the radius. The colour is added rather than
      // blended, so overlapping glows brighten past the base.
      double k = (1 - d) * (1 - d);
      c.add(x, y, col, k * strength);
    }
  }
}

void vignette(Picture& c, double strength) {
  for (int y = 0; y < c.h; ++y) {
    for (int x = 0; x < c.w; ++x) {
      double dx = (x + 0.5) / c.w - 0.5, dy = (y + 0.5) / c.h - 0.5;
      // k is 1 at the centre and falls to 1 - strength once dx² + dy² reaches 1/2.2. The corners,
      // at 0.5, are clamped to that floor.
      double k = 1 - strength * std::min(1.0, (dx * dx + dy * dy) * 2.2);
      c.at(x, y) = scale(c.at(x, y), k);
    }
  }
}

void boxBlur(Picture& c, int radius) {
  if (radius < 1) return;
  std::vector<Rgb> tmp(c.px.size());
  auto pass = [&](bool horizontal) {
    int n = horizontal ? c.w : c.h, lines = horizontal ? c.h : c.w;
    for (int l = 0; l < lines; ++l) {
      auto idx = [&](int i) {
        i = std::clamp(i, 0, n - 1);
        return horizontal ? size_t(l) * size_t(c.w) + size_t(i) : size_t(i) * size_t(c.w) + size_t(l);
      };
      Rgb sum;
      // A running window sum with clamped indices repeats the edge pixels. Each step adds the
      // pixel entering on the right and drops the one leaving on the left, so the cost does not
      // grow with the radius. Radius 1 averages three pixels.
      for (int i = -radius; i <= radius; ++i) sum = sum + c.px[idx(i)];
      double k = 1.0 / (2 * radius + 1);
      for (int i = 0; i < n; ++i) {
        tmp[idx(i)] = scale(sum, k);
        Rgb out = c.px[idx(i - radius)], in = c.px[idx(i + radius + 1)];
        sum = {sum.r - out.r + in.r, sum.g - out.g + in.g, sum.b - out.b + in.b};
      }
    }
    // After the swap, the vertical pass reads the horizontal result. The old pixels left in tmp
    // are all overwritten by that pass.
    c.px.swap(tmp);
  };
  pass(true);
  pass(false);
}

void clampAll(Picture& c) {
  for (Rgb& p : c.px) {
    p.r = std::clamp(p.r, 0.0, 255.0);
    p.g = std::clamp(p.g, 0.0, 255.0);
    p.b = std::clamp(p.b, 0.0, 255.0);
  }
}

Mask textMask(std::string_view utf8, FontFace face, int px, bool bold, int pad) {
  font::Instance& inst = font::instance(face, px, bold);
  int width = 0;
  // The first pass only sums the advances to size the mask. The extra 4 columns and the pen
  // starting at pad + 2 leave 2 pixels each side for glyphs that overhang their advance.
  for (size_t i = 0; i < utf8.size();) width += font::glyph(inst, font::nextCodePoint(utf8, i)).advance;
  Mask m;
  m.w = width + 2 * pad + 4;
  m.h = font::lineHeight(inst) + 2 * pad;
  m.a.assign(size_t(m.w) * size_t(m.h), 0.0f);
  int pen = pad + 2;
  for (size_t i = 0; i < utf8.size();) {
    const font::Glyph& g = font::glyph(inst, font::nextCodePoint(utf8, i));
    for (int y = 0; y < g.h; ++y) {
      for (int x = 0; x < g.w; ++x) {
        int tx = pen + g.left + x, ty = pad + g.top + y;
        if (tx < 0 || ty < 0 || tx >= m.w || ty >= m.h) continue;
        float v = g.alpha[size_t(y) * size_t(g.w) + size_t(x)] / 255.0f;
        float& d = m.a[size_t(ty) * size_t(m.w) + size_t(tx)];
        // Where glyphs overlap, taking the maximum rather than the sum keeps the alpha at or below
        // 1.
        d = std::max(d, v);
      }
    }
    pen += g.advance;
  }
  return m;
}

void paintMask(Picture& c, const Mask& m, int x, int y, const Rgb& col, double alpha) {
  for (int j = 0; j < m.h; ++j) {
    for (int i = 0; i < m.w; ++i) c.blend(x + i, y + j, col, m.at(i, j) * alpha);
  }
}

Mask blurMask(const Mask& m, int radius) {
  Mask out = m;
  std::vector<float> tmp(m.a.size());
  for (int pass = 0; pass < 2; ++pass) {
    bool horizontal = pass == 0;
    int n = horizontal ? m.w : m.h, lines = horizontal ? m.h : m.w;
    for (int l = 0; l < lines; ++l) {
      auto idx = [&](int i) {
        return horizontal ? size_t(l) * size_t(m.w) + size_t(i) : size_t(i) * size_t(m.w) + size_t(l);
      };
      for (int i = 0; i < n; ++i) {
        float sum = 0;
        for (int k = -radius; k <= radius; ++k) {
          int j = i + k;
          // Samples beyond the edge count as zero while the divisor stays the full window, so the
          // blurred text fades near the mask border instead of repeating edge values.
          if (j >= 0 && j < n) sum += out.a[idx(j)];
        }
        tmp[idx(i)] = sum / float(2 * radius + 1);
      }
    }
    out.a.swap(tmp);
  }
  return out;
}

// Only pixels flagged in covered are changed, and only those whose brightest channel is below
// minimum.
void liftInside(Bitmap& b, const std::vector<uint8_t>& covered, int minimum) {
  for (size_t i = 0; i < b.px.size() && i < covered.size(); ++i) {
    if (!covered[i]) continue;
    Colour c = b.px[i];
    int r = redOf(c), g = greenOf(c), bl = blueOf(c);
    int top = std::max({r, g, bl});
    if (top >= minimum) continue;
    // Raise toward the pixel's own hue, so a dark blue stays blue rather than turning grey.
    if (top == 0) {
      b.px[i] = rgb(minimum, minimum, minimum);
    } else {
      double k = double(minimum) / top;
      // All channels are scaled so the brightest reaches minimum while the ratios are kept. With
      // (10, 20, 40) and minimum 80, k = 2 gives (20, 40, 80). Truncation can leave a channel
      // slightly below the exact product.
      b.px[i] = rgb(int(r * k), int(g * k), int(bl * k));
    }
  }
}

}  // namespace vq::assetgen
