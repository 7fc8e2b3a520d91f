#pragma once
// The painter's toolbox for the 800 × 600 backgrounds: a scene with its own noise and
// generator (both seeded from the picture's name), and the strokes the places share.
#include <string>

#include "paint.h"
#include "random.h"
#include "shell/asset_list.h"

namespace vq::assetgen {

constexpr double kPi = 3.14159265358979;

struct Scene {
  Picture p{kScreenWidth, kScreenHeight};
  Noise2 n;
  Rng r;
  explicit Scene(uint64_t seed) : n(seed), r(seed ^ 0xABCDEF) {}
};

// Sky from the top to the horizon through a middle colour.
void sky(Scene& s, Rgb top, Rgb mid, Rgb bottom, int horizon);
void stars(Scene& s, int count, int maxY, double bright = 1);
void nebula(Scene& s, Rgb a, Rgb b, double strength, int y1 = 600);
void clouds(Scene& s, Rgb c, int y0, int y1, double density, double alpha = 0.8);
// A mountain or hill line: everything below a noisy height is filled, lighter near its crest.
void ridge(Scene& s, double baseY, double amp, Rgb c, double roughness, double salt);
// Textured ground from y0 to the bottom, `far` at the horizon and `near` at the bottom.
void groundTexture(Scene& s, int y0, Rgb near, Rgb far, double grain);
// A band of mist, thickest halfway between y0 and y1.
void fog(Scene& s, Rgb c, int y0, int y1, double amount);
// Houses with pitched roofs and lit windows; damage removes lights, breaks roofs, adds fires.
void skyline(Scene& s, double baseY, Rgb wall, Rgb window, double lit, int damage);
void smoke(Scene& s, double x0, double baseY, Rgb c, double alpha);
// Simple fir trees, for distant rows.
void trees(Scene& s, double baseY, Rgb c, int count, double size);
void particles(Scene& s, Rgb c, int count, int y0, int y1, double size);

// The dungeons' own places, chosen by the picture's name.
void paintDungeon(Scene& s, const std::string& pictureName);

}  // namespace vq::assetgen
