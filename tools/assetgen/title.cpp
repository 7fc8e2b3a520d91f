// The title picture: the logo on black. The game OR-combines it over the title background,
// so everything here is light added to the scene; the middle band (y 285–315) stays dark
// for the "V E L Q U O R" banner the game writes there before the first click.
#include <algorithm>
#include <cmath>

#include "art.h"
#include "paint.h"

namespace vq::assetgen {

namespace {

void sparkle(Picture& p, double x, double y, double len, const Rgb& c, double strength) {
  for (int k = -int(len); k <= int(len); ++k) {
    double f = 1 - std::abs(k) / len;
    p.add(int(x) + k, int(y), c, strength * f * f);
    p.add(int(x), int(y) + k, c, strength * f * f);
  }
  glow(p, x, y, len * 0.4, c, strength * 0.6);
}

}  // namespace

Bitmap renderTitle(const AssetSpec& asset) {
  Picture p(asset.w, asset.h);
  Rng rng(nameHash(asset.name, 0x717));
  const double cx = asset.w / 2.0, logoY = 165;

  // The starburst behind the name.
  for (int k = 0; k < 48; ++k) {
    double a = k * 3.14159265 / 24 + rng.uniform(-0.04, 0.04);
    double len = rng.uniform(120, 330);
    for (int t = 0; t < int(len); t += 1) {
      double f = 1 - t / len;
      p.add(int(cx + std::cos(a) * t), int(logoY + std::sin(a) * t * 0.45), {90, 110, 200},
            0.35 * f * f);
    }
  }
  glow(p, cx, logoY, 260, {40, 30, 90}, 0.9);

  Mask logo = textMask("VELQUOR", FontFace::PMincho, 118, true, 24);
  int lx = int(cx - logo.w / 2.0), ly = int(logoY - logo.h / 2.0);
  Mask halo = blurMask(logo, 9);
  for (int y = 0; y < halo.h; ++y) {
    for (int x = 0; x < halo.w; ++x) p.add(lx + x, ly + y, {110, 90, 255}, halo.at(x, y) * 1.4);
  }
  // Rim: the letters grown by two pixels, in deep blue.
  for (int y = 0; y < logo.h; ++y) {
    for (int x = 0; x < logo.w; ++x) {
      float m = 0;
      for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) m = std::max(m, logo.at(x + dx, y + dy));
      }
      p.blend(lx + x, ly + y, {40, 50, 130}, m);
    }
  }
  // Gold letters lit from above, with a bevel on their upper-left edges.
  int top = logo.h, bottom = 0;
  for (int y = 0; y < logo.h; ++y) {
    for (int x = 0; x < logo.w; ++x) {
      if (logo.at(x, y) > 0.5f) top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  for (int y = 0; y < logo.h; ++y) {
    double t = bottom > top ? std::clamp(double(y - top) / (bottom - top), 0.0, 1.0) : 0.5;
    Rgb fill = t < 0.48 ? mix({255, 250, 215}, {240, 195, 90}, t / 0.48)
                        : mix({200, 120, 40}, {120, 50, 30}, (t - 0.48) / 0.52);
    for (int x = 0; x < logo.w; ++x) {
      float m = logo.at(x, y);
      if (m <= 0) continue;
      double bevel = logo.at(x - 2, y - 2) - logo.at(x + 2, y + 2);
      Rgb c = bevel > 0.3 ? mix(fill, {255, 255, 255}, 0.35) : bevel < -0.3 ? scale(fill, 0.7) : fill;
      p.blend(lx + x, ly + y, c, m);
    }
  }

  // The subtitle: the book that starts the story.
  Mask sub = textMask("～ 混沌の星芒 ～", FontFace::PMincho, 34, true, 8);
  int sx = int(cx - sub.w / 2.0), sy = 236;
  Mask subGlow = blurMask(sub, 4);
  for (int y = 0; y < sub.h; ++y) {
    for (int x = 0; x < sub.w; ++x) p.add(sx + x, sy + y, {90, 120, 220}, subGlow.at(x, y) * 0.9);
  }
  paintMask(p, sub, sx, sy, {225, 230, 245});

  for (int k = 0; k < 14; ++k) {
    double x = rng.uniform(60, 740), y = rng.uniform(40, 270);
    if (std::abs(y - logoY) < 60 && std::abs(x - cx) < 260) continue;
    sparkle(p, x, y, rng.uniform(6, 16), {200, 210, 255}, rng.uniform(0.4, 0.9));
  }
  sparkle(p, lx + logo.w - 40, ly + 38, 34, {255, 245, 220}, 1.0);
  // Keep the banner's band dark, whatever the glows spread into it.
  for (int y = 250; y < 350 && y < p.h; ++y) {
    double d = std::abs(y - 300) / 50.0;  // 0 in the band's middle, 1 at its edges
    double k = 0.15 + 0.85 * d * d * (3 - 2 * d);
    for (int x = 0; x < p.w; ++x) {
      if (y < 285 && p.at(x, y).r > 120) continue;  // the subtitle itself stays bright
      p.at(x, y) = scale(p.at(x, y), k);
    }
  }
  clampAll(p);
  Bitmap b = toBitmap(p);
  keyCorner(b);
  return b;
}

}  // namespace vq::assetgen
