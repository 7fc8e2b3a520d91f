// The dungeons' backgrounds: corridors seen from inside for the tunnels, sewers and mines,
// painted landscapes for the places under the sky, one look per dungeon.
#include <algorithm>
#include <cmath>
#include <string>

#include "scene.h"

namespace vq::assetgen {

namespace {

// A tunnel seen from inside: walls, ceiling and floor converge on a vanishing point.
enum class Wall { Stone, Brick, Cave };
void corridor(Scene& s, Wall kind, Rgb wallCol, Rgb floorCol, bool water) {
  const double vx = 400, vy = 270;
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 800; ++x) {
      double dx = x - vx, dy = y - vy;
      // Which surface the pixel sees, and how far away it is along the tunnel.
      double ax = std::abs(dx) / 400, ay = std::abs(dy) / 300;
      bool side = ax > ay;
      double depth = 1.0 / std::max(0.04, side ? ax : ay);
      // The vanishing point itself has no direction: take the middle of the texture.
      double u = side ? dy / std::abs(dx) * 2 : (dy != 0 ? dx / std::abs(dy) * 2 : 0.0);
      Rgb base = side || dy < 0 ? wallCol : floorCol;
      double tex;
      if (kind == Wall::Cave) {
        tex = s.n.fbm(u * 2 + (side ? 0 : 50), depth * 1.5, 5);
      } else {
        double bw = kind == Wall::Brick ? 0.5 : 1.0, bh = kind == Wall::Brick ? 0.25 : 0.5;
        double row = std::floor(u / bh);
        double col = depth / bw + (int(row) % 2 ? 0.5 : 0);
        double fu = u / bh - row, fc = col - std::floor(col);
        bool mortar = fu < 0.08 || fc < 0.06;
        tex = mortar ? 0.25 : 0.6 + 0.35 * s.n.at(row * 3.1, std::floor(col) * 1.7);
        tex += 0.15 * (s.n.fbm(u * 4, depth * 4, 3) - 0.5);
      }
      double light = std::pow(std::clamp(1.3 / depth, 0.0, 1.0), 1.4);  // nearer is brighter
      // Damp and moss creep over the stones, more of it low down.
      double damp = s.n.fbm(u * 1.5 + 20, depth * 0.8, 4);
      base =
          mix(base, {60, 80, 50}, std::clamp((damp - 0.55) * 2.0, 0.0, 0.6) * (dy > 0 ? 1 : 0.4));
      Rgb c = scale(base, 0.2 + 0.75 * tex);
      c = scale(c, 0.15 + 0.85 * light);
      if (water && !side && dy > 0 && std::abs(u) < 0.9) {
        double ripple = 0.5 + 0.5 * std::sin(depth * 9 + s.n.at(u * 5, depth * 3) * 4);
        c = mix(scale({30, 80, 120}, 0.4 + 0.6 * light), {120, 190, 230}, ripple * 0.25 * light);
      }
      s.p.at(x, y) = c;
    }
  }
  glow(s.p, vx, vy, 180, {40, 40, 60}, 0.6);
}

void torches(Scene& s, Rgb flame) {
  for (double side : {-1.0, 1.0}) {
    for (int k = 0; k < 2; ++k) {
      double x = 400 + side * (330 - k * 150), y = 200 + k * 35;
      rect(s.p, x - 3, y, x + 3, y + 26 - k * 8, {80, 60, 40});
      glow(s.p, x, y + 20, 220 - k * 90, scale(flame, 0.35), 1.0);
      glow(s.p, x, y - 4, 70 - k * 25, scale(flame, 0.9), 1.0);
      ellipse(s.p, x, y - 6, 5 - k, 9 - k * 2, {255, 230, 150});
    }
  }
}

// Perspective: the depth of a screen row below the horizon (1 at the bottom edge, growing
// toward the horizon) and the sideways position it maps to.
double rowDepth(double y, double horizon) {
  return (600 - horizon) / std::max(1.0, y - horizon);
}

// A broad-leaved tree: a tapering trunk, a few limbs, and a crown of shaded leaf clumps lit
// from the upper left. A dead one keeps only its bare limbs.
void broadleaf(Scene& s, double x, double baseY, double h, Rgb leaf, Rgb bark, bool dead) {
  const double w = h * 0.055;
  polygon(s.p,
          {{x - w * 1.8, baseY},
           {x - w * 0.6, baseY - h * 0.62},
           {x + w * 0.6, baseY - h * 0.62},
           {x + w * 1.8, baseY}},
          bark);
  polygon(s.p,
          {{x, baseY},
           {x + w * 0.1, baseY - h * 0.62},
           {x + w * 0.6, baseY - h * 0.62},
           {x + w * 1.8, baseY}},
          scale(bark, 0.6));
  const int limbs = dead ? 7 : 4;
  for (int k = 0; k < limbs; ++k) {
    double side = k % 2 ? 1 : -1, y0 = baseY - h * s.r.uniform(0.45, 0.62);
    double x1 = x + side * h * s.r.uniform(0.15, 0.35), y1 = y0 - h * s.r.uniform(0.12, 0.3);
    thickLine(s.p, x, y0, x1, y1, w * 0.7, bark);
    if (dead)
      thickLine(s.p, x1, y1, x1 + side * h * 0.08, y1 - h * s.r.uniform(0.05, 0.12), w * 0.3, bark);
  }
  if (dead) return;
  for (int k = 0; k < 22; ++k) {
    double cx = x + h * s.r.uniform(-0.36, 0.36), cy = baseY - h * (0.66 + s.r.uniform(-0.1, 0.3));
    double r = h * s.r.uniform(0.09, 0.17);
    ellipse(s.p, cx, cy, r * 1.15, r, scale(leaf, s.r.uniform(0.7, 1.05)), 1, 0.55);
    ellipse(s.p, cx - r * 0.3, cy - r * 0.35, r * 0.45, r * 0.35, scale(leaf, 1.35), 0.35);
  }
}

// Slanting beams of light falling through a canopy or a broken roof.
void lightShafts(Scene& s, Rgb c, int count, double slant, double strength) {
  for (int k = 0; k < count; ++k) {
    double x = s.r.uniform(80, 760), w = s.r.uniform(12, 40);
    polygon(s.p, {{x, 0}, {x + w, 0}, {x + w * 2.5 + slant, 600}, {x + slant, 600}}, c,
            strength * s.r.uniform(0.5, 1));
  }
}

void grassBlades(Scene& s, int count, int y0, int y1, Rgb c, double height) {
  for (int k = 0; k < count; ++k) {
    double x = s.r.uniform(-10, 810), y = s.r.uniform(y0, y1);
    double h = height * (0.4 + (y - y0) / std::max(1, y1 - y0)) * s.r.uniform(0.6, 1.3);
    double lean = s.r.uniform(-0.5, 0.5) * h;
    polygon(s.p, {{x - 2, y}, {x + lean, y - h}, {x + 2, y}}, scale(c, s.r.uniform(0.7, 1.2)));
  }
}

// 滅びの森: an old forest going to ruin — deep layers of broad crowns in mist, shafts of
// light, dead grey trunks among the living, a fallen log and ferns in front.
void forest(Scene& s) {
  sky(s, {20, 45, 40}, {60, 100, 80}, {130, 160, 110}, 420);
  glow(s.p, 520, 110, 320, {200, 210, 130}, 0.6);
  ridge(s, 330, 90, {45, 80, 60}, 0.012, 5);
  fog(s, {140, 180, 150}, 250, 420, 0.45);
  for (int k = 0; k < 9; ++k) {
    double x = 20 + k * 95 + s.r.uniform(-30, 30);
    bool dead = s.r.chance(0.3);
    broadleaf(s, x, 400 + s.r.uniform(-10, 10), s.r.uniform(190, 250), {55, 95, 60},
              dead ? Rgb{95, 95, 90} : Rgb{60, 50, 40}, dead);
  }
  fog(s, {120, 160, 130}, 330, 470, 0.35);
  groundTexture(s, 440, {45, 60, 30}, {55, 75, 45}, 0.3);
  lightShafts(s, {230, 230, 160}, 6, -120, 0.12);
  for (int k = 0; k < 4; ++k) {
    double x = 60 + k * 220 + s.r.uniform(-40, 40);
    broadleaf(s, x, 470 + s.r.uniform(0, 20), s.r.uniform(300, 360), {35, 70, 40}, {45, 35, 28},
              k == 2);
  }
  // The fallen trunk across the path, and ferns.
  polygon(s.p, {{-10, 540}, {520, 500}, {530, 530}, {-10, 580}}, {55, 45, 35});
  polygon(s.p, {{-10, 540}, {520, 500}, {522, 508}, {-10, 550}}, {85, 75, 55});
  ellipse(s.p, 525, 515, 10, 16, {110, 90, 60}, 1, 0.4);
  grassBlades(s, 260, 470, 600, {50, 90, 40}, 28);
  // Framing trunks whose crowns are above the picture.
  polygon(s.p, {{-10, 600}, {-10, 0}, {60, 0}, {90, 600}}, {22, 20, 16});
  polygon(s.p, {{720, 600}, {760, 0}, {810, 0}, {810, 600}}, {25, 22, 18});
  particles(s, {220, 255, 170}, 50, 120, 520, 2.5);
}

// 有象無象の岸壁: a sheer, banded sea cliff at dusk, its ledges crowded with small shapes
// that watch with glowing eyes; the sea breaks white at its foot.
void seaCliff(Scene& s) {
  const int horizon = 330;
  sky(s, {50, 50, 95}, {165, 115, 130}, {245, 185, 130}, horizon);
  clouds(s, {235, 170, 150}, 60, 230, 0.35, 0.6);
  glow(s.p, 650, horizon - 10, 220, {255, 170, 90}, 0.7);
  for (int y = horizon; y < 600; ++y) {
    const double d = rowDepth(y, horizon);
    const double t = double(y - horizon) / (600 - horizon);
    for (int x = 0; x < 800; ++x) {
      double wave = s.n.fbm(x * 0.012 * d * 0.3 + 7, d * 2.2, 4);
      Rgb c = mix({110, 100, 130}, {20, 35, 60}, std::sqrt(t));
      c = scale(c, 0.75 + 0.5 * wave);
      // The sun's path on the water.
      double path = std::exp(-std::pow((x - 650) / (40 + 160 * t), 2));
      if (wave > 0.55) c = mix(c, {255, 200, 140}, path * 0.8);
      s.p.at(x, y) = c;
    }
  }
  for (double x : {560.0, 720.0}) {  // sea stacks on the horizon
    polygon(s.p,
            {{x - 25, horizon + 4},
             {x - 14, horizon - 48},
             {x + 6, horizon - 60},
             {x + 22, horizon + 4}},
            {60, 50, 65});
  }
  // The cliff: bands of rock, creased by cracks, lit toward its edge.
  auto edgeAt = [&](int y) {
    return 430 + 70 * s.n.fbm(y * 0.006, 3.3, 4) - (y < 90 ? (90 - y) * 0.4 : 0);
  };
  for (int y = 40; y < 600; ++y) {
    double edge = edgeAt(y);
    for (int x = 0; x < int(edge); ++x) {
      double band = std::sin(y * 0.11 + 4 * s.n.fbm(x * 0.004, y * 0.004, 3));
      Rgb rock = band > 0.35 ? Rgb{140, 110, 85} : band > -0.3 ? Rgb{110, 85, 70} : Rgb{85, 70, 62};
      double crack = s.n.ridge(x * 0.012, y * 0.02, 4);
      double v = 0.55 + 0.45 * s.n.fbm(x * 0.03, y * 0.03, 3);
      if (crack > 0.86) v *= 0.45;
      if (std::abs(band - 0.35) < 0.06) v *= 1.35;  // a ledge catches the light
      double lit = 0.55 + 0.45 * std::clamp(1 - (edge - x) / 260, 0.0, 1.0);
      s.p.at(x, y) = scale(rock, v * lit);
    }
    // Spray where the waves break.
    if (y > 470) {
      for (int x = int(edge) - 4; x < int(edge) + 40; ++x)
        s.p.blend(x, y, {235, 235, 240},
                  std::max(0.0, s.n.fbm(x * 0.08, y * 0.08, 3) - 0.45) * 2 * (1 - (x - edge) / 44));
    }
  }
  // Grass and the crowd along the top.
  for (int x = 0; x < 470; ++x) {
    double top = 40 + 10 * s.n.at(x * 0.05, 1);
    rect(s.p, x, top - 6, x + 1, top + 4, {70, 90, 50});
  }
  for (int k = 0; k < 26; ++k) {
    double y = s.r.uniform(70, 560);
    double x = edgeAt(int(y)) - s.r.uniform(10, 160);
    double r = s.r.uniform(6, 12);
    ellipse(s.p, x, y, r, r * 1.2, {25, 20, 28});
    ellipse(s.p, x, y - r * 1.3, r * 0.7, r * 0.7, {25, 20, 28});
    for (double e : {-0.3, 0.3}) glow(s.p, x + e * r, y - r * 1.4, 3, {255, 220, 90}, 1.0);
  }
  for (int k = 0; k < 7; ++k) {  // gulls
    double x = s.r.uniform(500, 780), y = s.r.uniform(80, 260), w = s.r.uniform(6, 12);
    thickLine(s.p, x - w, y - w * 0.4, x, y, 1.5, {40, 35, 50});
    thickLine(s.p, x, y, x + w, y - w * 0.4, 1.5, {40, 35, 50});
  }
  fog(s, {210, 180, 190}, 420, 600, 0.2);
}

// 無秩序の廃道: a highway long abandoned — cracked lanes running to the horizon, grass in
// the seams, bent rails, leaning lamps and a fallen sign under a dull green sky.
void ruinedHighway(Scene& s) {
  const int horizon = 300;
  sky(s, {70, 80, 80}, {135, 145, 130}, {185, 185, 160}, horizon);
  clouds(s, {120, 125, 115}, 20, 220, 0.5, 0.7);
  for (int k = 0; k < 8; ++k) {  // dead towers on the skyline
    double x = k * 110 + s.r.uniform(-20, 20), h = s.r.uniform(30, 110), w = s.r.uniform(25, 60);
    polygon(s.p,
            {{x, horizon + 2},
             {x, horizon - h},
             {x + w * 0.6, horizon - h - s.r.uniform(-10, 15)},
             {x + w, horizon - h * 0.8},
             {x + w, horizon + 2}},
            {95, 105, 100});
  }
  // A broken overpass across the distance.
  rect(s.p, 0, horizon - 55, 330, horizon - 42, {85, 92, 88});
  polygon(s.p, {{330, horizon - 55}, {360, horizon - 30}, {345, horizon - 42}}, {85, 92, 88});
  for (double x : {60.0, 200.0}) rect(s.p, x, horizon - 42, x + 12, horizon + 2, {80, 88, 84});
  fog(s, {150, 160, 140}, horizon - 80, horizon + 60, 0.5);
  for (int y = horizon + 1; y < 600; ++y) {
    const double d = rowDepth(y, horizon);
    const double half = (y - horizon) * 1.5;
    for (int x = 0; x < 800; ++x) {
      double u = (x - 400) / std::max(1.0, half);  // −1 … 1 across the road
      double grass = s.n.fbm(x * 0.02 / d * 4 + 3, d * 1.5, 4);
      Rgb c;
      if (std::abs(u) < 1) {
        double v = 0.6 + 0.4 * s.n.fbm(u * 6, d * 3, 4);
        c = scale({95, 95, 92}, v);
        if (s.n.ridge(u * 3 + 9, d * 1.2, 4) > 0.9) c = scale(c, 0.45);  // cracks
        bool dash = std::abs(u) < 0.025 && std::fmod(d * 3, 1.0) < 0.5;
        bool edgeLine = std::abs(std::abs(u) - 0.9) < 0.02;
        if (dash || edgeLine)
          c = mix(c, {210, 200, 150}, 0.6 * (0.5 + 0.5 * s.n.at(u * 40, d * 8)));
        if (grass > 0.62) c = mix(c, {80, 110, 50}, std::min(1.0, (grass - 0.62) * 6));
      } else {
        c = scale(mix({110, 125, 75}, {70, 95, 45}, std::min(1.0, 1.0 / d)), 0.6 + 0.6 * grass);
      }
      s.p.at(x, y) = c;
    }
  }
  // Guard rails and lamp posts along both sides, spaced evenly along the road.
  for (double side : {-1.0, 1.0}) {
    double prevX = 0, prevY = 0;
    for (int k = 0; k < 9; ++k) {
      double d = 1.0 + k * 0.9, y = horizon + (600 - horizon) / d,
             x = 400 + side * (y - horizon) * 1.62;
      double post = 40 / d;
      bool bent = s.r.chance(0.3);
      rect(s.p, x - 3 / d, y - post, x + 3 / d, y, {120, 120, 115});
      if (k > 0 && !bent)
        thickLine(s.p, prevX, prevY - post * 1.8, x, y - post * 0.9, 5 / d + 1, {150, 150, 140});
      prevX = x;
      prevY = y;
      if (k % 3 == 1) {  // a lamp, leaning
        double lean = side * s.r.uniform(5, 40) / d, top = y - 260 / d;
        thickLine(s.p, x, y, x + lean, top, 5 / d + 1, {70, 75, 72});
        thickLine(s.p, x + lean, top, x + lean - side * 40 / d, top + 8 / d, 4 / d + 1,
                  {70, 75, 72});
        for (int v = 0; v < 10; ++v)
          ellipse(s.p, x + lean * v / 10.0, y - (y - top) * v / 10.0, 6 / d + 2, 5 / d + 2,
                  {60, 100, 45}, 0.9);
      }
    }
  }
  // The fallen sign.
  polygon(s.p, {{470, 560}, {700, 500}, {720, 570}, {490, 612}}, {40, 95, 60});
  polygon(s.p, {{480, 562}, {695, 507}, {710, 565}, {497, 603}}, {50, 120, 75});
  for (int k = 0; k < 3; ++k)
    thickLine(s.p, 520 + k * 55, 566 - k * 14, 560 + k * 55, 556 - k * 14, 3, {220, 225, 215});
  grassBlades(s, 320, 420, 600, {90, 120, 55}, 36);
}

// 未練の河: a broad, still river in mist, its banks of reeds and bare trees; paper lanterns
// drift on the water, each with its reflection.
void mistyRiver(Scene& s) {
  const int horizon = 290;
  sky(s, {60, 70, 90}, {120, 130, 150}, {175, 180, 190}, horizon);
  glow(s.p, 300, 200, 200, {220, 220, 230}, 0.4);
  ridge(s, 285, 40, {70, 80, 95}, 0.005, 14);
  for (int y = horizon; y < 600; ++y) {
    const double d = rowDepth(y, horizon);
    const double half = 60 + (y - horizon) * 1.7;
    const double t = double(y - horizon) / (600 - horizon);
    for (int x = 0; x < 800; ++x) {
      double bank = std::abs(x - 400 + 60 * std::sin(d * 0.8)) - half;
      if (bank < 0) {
        double ripple = s.n.fbm(x * 0.004 * d + 2, d * 6, 3);
        Rgb mirror = mix({165, 170, 185}, {40, 50, 70}, std::sqrt(t));
        s.p.at(x, y) = scale(mirror, 0.8 + 0.35 * ripple);
      } else {
        double v = 0.6 + 0.5 * s.n.fbm(x * 0.03, y * 0.05, 3);
        s.p.at(x, y) = scale(mix({85, 90, 80}, {40, 45, 35}, t), v);
      }
    }
  }
  for (int k = 0; k < 10; ++k) {  // bare trees on both banks
    double x = k < 5 ? s.r.uniform(-20, 200) : s.r.uniform(600, 820);
    broadleaf(s, x, 330 + s.r.uniform(0, 80), s.r.uniform(130, 220), {}, {50, 55, 62}, true);
  }
  grassBlades(s, 180, 380, 600, {70, 80, 60}, 50);
  fog(s, {200, 205, 215}, 230, 420, 0.55);
  for (int k = 0; k < 9; ++k) {
    double y = s.r.uniform(330, 580);
    double x = 400 + s.r.uniform(-0.8, 0.8) * (60 + (y - horizon) * 1.5);
    double r = 3 + (y - horizon) * 0.04;
    for (int i = 1; i < 12; ++i)
      glow(s.p, x + s.r.uniform(-1, 1), y + r * 1.4 * i, r * 2.2, {255, 160, 70},
           0.12 * (1 - i / 12.0));
    glow(s.p, x, y, r * 5, {255, 150, 60}, 0.6);
    ellipse(s.p, x, y, r, r * 1.3, {255, 205, 120});
  }
  fog(s, {190, 195, 210}, 420, 620, 0.2);
}

// ファントム: a violet otherworld — a swirling sky, rocks floating above a mirror floor,
// and ghosts drifting between them.
void phantomRealm(Scene& s) {
  verticalGradient(s.p, {20, 8, 40}, {80, 35, 110});
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 800; ++x) {
      double dx = x - 400, dy = (y - 230) * 1.4;
      double a = std::atan2(dy, dx), r = std::hypot(dx, dy);
      double v = s.n.fbm(a * 1.6 + r * 0.012, r * 0.006, 4);
      s.p.add(x, y, mix({160, 60, 200}, {80, 180, 220}, s.n.at(x * 0.004, y * 0.004)),
              std::max(0.0, v - 0.45) * 1.4);
    }
  }
  stars(s, 120, 420, 0.7);
  // The mirror floor with its faint grid.
  for (int y = 440; y < 600; ++y) {
    double d = rowDepth(y, 400);
    for (int x = 0; x < 800; ++x) {
      Rgb c = scale(s.p.at(x, 880 - y), 0.55);
      double u = (x - 400) / double(y - 400);
      if (std::fmod(std::abs(u) * 3, 1.0) < 0.05 || std::fmod(d, 1.0) < 0.06)
        c = mix(c, {200, 140, 255}, 0.35);
      s.p.at(x, y) = c;
    }
  }
  for (int k = 0; k < 6; ++k) {  // floating rocks, glowing underneath
    double x = 70 + k * 130 + s.r.uniform(-30, 30), y = s.r.uniform(150, 380),
           w = s.r.uniform(40, 90);
    glow(s.p, x, y + w * 0.5, w * 1.4, {180, 90, 255}, 0.5);
    polygon(s.p,
            {{x - w, y},
             {x + w, y},
             {x + w * 0.3, y + w * 0.9},
             {x - w * 0.1, y + w * 1.2},
             {x - w * 0.5, y + w * 0.6}},
            {45, 25, 65});
    rect(s.p, x - w, y - 6, x + w, y + 2, {110, 80, 140});
    if (s.r.chance(0.5))
      rect(s.p, x - w * 0.3, y - w * 0.9, x - w * 0.05, y - 5, {90, 70, 120});  // a broken pillar
  }
  for (int k = 0; k < 11; ++k) {  // ghosts
    double x = s.r.uniform(40, 760), y = s.r.uniform(120, 460), r = s.r.uniform(10, 22);
    glow(s.p, x, y, r * 3, {200, 170, 255}, 0.35);
    ellipse(s.p, x, y, r, r * 1.1, {225, 210, 255}, 0.55);
    polygon(s.p, {{x - r, y}, {x + r, y}, {x + r * 0.2 + s.r.uniform(-10, 10), y + r * 3}},
            {210, 190, 255}, 0.35);
    for (double e : {-0.35, 0.35})
      ellipse(s.p, x + e * r, y - r * 0.1, r * 0.16, r * 0.26, {40, 20, 60});
  }
}

// 精霊寺院跡: the steps and broken columns of a spirit temple in a dusk forest; the spirit
// still burns over the altar and motes rise from it.
void spiritTemple(Scene& s) {
  sky(s, {15, 35, 50}, {50, 100, 105}, {150, 170, 140}, 380);
  stars(s, 80, 180, 0.6);
  ridge(s, 300, 80, {35, 65, 60}, 0.01, 22);
  trees(s, 360, {25, 55, 50}, 16, 150);
  fog(s, {120, 170, 160}, 260, 420, 0.35);
  groundTexture(s, 420, {50, 65, 45}, {60, 80, 65}, 0.3);
  auto stone = [&](double x0, double y0, double x1, double y1, double shade) {
    for (int y = int(y0); y < int(y1); ++y)
      for (int x = int(x0); x < int(x1); ++x) {
        if (!s.p.inside(x, y)) continue;
        double v = 0.7 + 0.3 * s.n.fbm(x * 0.05, y * 0.05, 3);
        Rgb c = scale({150, 150, 140}, v * shade);
        double moss = s.n.fbm(x * 0.02 + 40, y * 0.03, 3);
        if (moss > 0.55) c = mix(c, {70, 110, 60}, std::min(0.8, (moss - 0.55) * 4));
        s.p.at(x, y) = c;
      }
  };
  for (int k = 0; k < 5; ++k)
    stone(200 + k * 25, 520 - k * 22, 600 - k * 25, 542 - k * 22, 0.75 + k * 0.05);
  stone(260, 380, 540, 432, 0.85);  // the platform
  for (int k = 0; k < 6; ++k) {
    double x = 150 + k * 100, h = s.r.uniform(80, 240);
    if (k == 2 || k == 3) continue;
    stone(x, 400 - h, x + 26, 400, 0.9);
    stone(x - 6, 400 - h - 10, x + 32, 400 - h, 1.0);
  }
  polygon(s.p, {{90, 150}, {320, 110}, {300, 140}, {120, 200}},
          {90, 80, 75});            // a roof beam, fallen
  stone(370, 330, 430, 385, 0.95);  // the altar
  glow(s.p, 400, 300, 200, {90, 230, 220}, 0.9);
  glow(s.p, 400, 300, 50, {200, 255, 250}, 1.0);
  for (int k = 0; k < 40; ++k)
    glow(s.p, 400 + s.r.uniform(-150, 150), s.r.uniform(40, 320), s.r.uniform(2, 5),
         {150, 255, 240}, 0.9);
  for (double x : {130.0, 670.0}) {  // stone lanterns
    stone(x - 10, 470, x + 10, 530, 0.8);
    stone(x - 22, 440, x + 22, 470, 0.9);
    glow(s.p, x, 455, 30, {120, 240, 230}, 0.6);
  }
}

// 豪傑: a fortress on its hill under a burning sky, and before it the old battlefield, a
// field of swords and spears left standing in the earth.
void heroesField(Scene& s) {
  sky(s, {50, 15, 20}, {170, 60, 30}, {245, 160, 80}, 400);
  clouds(s, {120, 40, 30}, 30, 230, 0.45, 0.7);
  glow(s.p, 600, 380, 250, {255, 140, 50}, 0.6);
  ridge(s, 360, 70, {70, 35, 30}, 0.004, 18);
  const Rgb wall{60, 35, 35};
  rect(s.p, 230, 220, 570, 340, wall);
  for (double x = 230; x < 570; x += 24) rect(s.p, x, 206, x + 13, 222, wall);
  for (double x : {210.0, 550.0}) {
    rect(s.p, x, 150, x + 60, 340, scale(wall, 0.9));
    polygon(s.p, {{x - 8, 152}, {x + 30, 90}, {x + 68, 152}}, {45, 25, 30});
    thickLine(s.p, x + 30, 90, x + 30, 50, 2, {40, 30, 30});
    polygon(s.p, {{x + 31, 50}, {x + 70, 58}, {x + 31, 68}}, {200, 30, 30});
    for (double wy = 180; wy < 320; wy += 40)
      rect(s.p, x + 26, wy, x + 34, wy + 14, {255, 170, 70});
  }
  ellipse(s.p, 400, 340, 40, 50, {20, 10, 12});  // the gate
  for (int k = 0; k < 3; ++k) smoke(s, 150 + k * 250, 330, {60, 40, 40}, 0.4);
  groundTexture(s, 400, {95, 70, 50}, {70, 45, 40}, 0.3);
  // Weapons in the earth: longer and thicker toward the viewer.
  for (int k = 0; k < 45; ++k) {
    double y = s.r.uniform(420, 600), t = (y - 400) / 200.0;
    double x = s.r.uniform(-10, 810), len = 30 + 110 * t, lean = s.r.uniform(-0.35, 0.35) * len;
    Rgb steel = scale({170, 165, 160}, 0.6 + 0.4 * t);
    if (s.r.chance(0.6)) {
      thickLine(s.p, x, y, x + lean, y - len, 2 + 4 * t, steel);
      thickLine(s.p, x + lean * 0.75 - 10 * t - 4, y - len * 0.75, x + lean * 0.75 + 10 * t + 4,
                y - len * 0.75, 2 + 2 * t, {90, 70, 40});
    } else {
      thickLine(s.p, x, y, x + lean, y - len * 1.5, 1 + 2 * t, {100, 75, 45});
      polygon(s.p,
              {{x + lean - 4 * t - 2, y - len * 1.5},
               {x + lean * 1.05, y - len * 1.5 - 16 * t - 6},
               {x + lean + 4 * t + 2, y - len * 1.5}},
              steel);
    }
    if (s.r.chance(0.15))
      ellipse(s.p, x + 20, y + 4, 14 * t + 6, 10 * t + 4, {110, 70, 40}, 1, 0.5);
  }
  particles(s, {255, 160, 60}, 120, 0, 600, 2.5);
}

// 黄昏: a plain at the end of the day — the sun half-sunk, the sky from indigo to fire,
// standing stones throwing their shadows all the way to the viewer.
void twilight(Scene& s) {
  const int horizon = 400;
  verticalGradient(s.p, {15, 15, 55}, {120, 50, 110}, 0, 240);
  verticalGradient(s.p, {120, 50, 110}, {250, 150, 70}, 240, horizon);
  stars(s, 90, 150, 0.8);
  clouds(s, {240, 120, 90}, 150, 340, 0.3, 0.55);
  glow(s.p, 400, horizon, 340, {255, 140, 60}, 0.8);
  ellipse(s.p, 400, horizon, 72, 72, {255, 220, 150});
  for (int y = horizon; y < 600; ++y) {
    double t = double(y - horizon) / (600 - horizon);
    for (int x = 0; x < 800; ++x) {
      double v = 0.7 + 0.3 * s.n.fbm(x * 0.02 / (0.2 + t), y * 0.05, 3);
      double sheen = std::exp(-std::pow((x - 400) / (30 + 200 * t), 2)) * (1 - t);
      s.p.at(x, y) = mix(scale(mix({90, 55, 75}, {35, 25, 45}, t), v), {230, 130, 80}, sheen * 0.5);
    }
  }
  for (int k = 0; k < 7; ++k) {
    double x = 40 + k * 120 + s.r.uniform(-30, 30);
    if (std::abs(x - 400) < 60) x += 120;
    double y = horizon + s.r.uniform(6, 80), t = (y - horizon) / 200.0, h = 40 + 220 * t,
           w = 8 + 22 * t;
    // The shadow runs away from the sun, toward the bottom of the picture.
    double dx = (x - 400) * 1.6;
    polygon(s.p, {{x - w, y}, {x + w, y}, {x + w + dx, 620}, {x - w + dx, 620}}, {25, 15, 30},
            0.55);
    polygon(s.p, {{x - w, y}, {x - w * 0.8, y - h}, {x + w * 0.6, y - h - 6}, {x + w, y}},
            {40, 25, 40});
  }
  polygon(s.p, {{385, horizon}, {415, horizon}, {520, 600}, {280, 600}}, {150, 100, 90}, 0.35);
}

// 彼女達: a chamber out of a dream — a checkered floor running off into pink haze, curtains,
// a great window on a huge moon, doors and clocks floating in the air, bubbles.
void dreamChamber(Scene& s) {
  verticalGradient(s.p, {120, 80, 140}, {230, 170, 200}, 0, 380);
  for (int y = 0; y < 380; ++y)
    for (int x = 0; x < 800; ++x)
      if ((x / 40 + y / 40) % 2 == 0 && x % 40 > 16 && x % 40 < 24 && y % 40 > 16 && y % 40 < 24)
        s.p.blend(x, y, {255, 230, 240}, 0.35);
  for (int y = 380; y < 600; ++y) {
    double d = rowDepth(y, 330);
    for (int x = 0; x < 800; ++x) {
      double u = (x - 400) / double(y - 330) * 2.5;
      bool dark = (int(std::floor(u)) + int(std::floor(d * 2))) % 2 != 0;
      Rgb c = dark ? Rgb{110, 60, 120} : Rgb{245, 215, 235};
      s.p.at(x, y) = mix(c, {235, 180, 215}, std::clamp((d - 1) / 5, 0.0, 0.85));
    }
  }
  // The window and its moon.
  rect(s.p, 300, 80, 500, 330, {25, 20, 60});
  ellipse(s.p, 400, 80, 100, 60, {25, 20, 60});
  glow(s.p, 420, 170, 130, {255, 240, 220}, 0.5);
  ellipse(s.p, 420, 170, 70, 70, {250, 240, 220}, 1, 0.3);
  rect(s.p, 396, 40, 404, 330, {240, 220, 235});
  rect(s.p, 300, 200, 500, 207, {240, 220, 235});
  for (double side : {-1.0, 1.0}) {  // curtains
    for (int x = 0; x < 130; ++x) {
      double fold = 0.65 + 0.35 * std::sin(x * 0.25);
      double px = side < 0 ? x : 799 - x;
      rect(s.p, px, 0, px + 1, 420 - 60 * std::sin(x / 130.0 * kPi / 2),
           scale({180, 40, 90}, fold));
    }
  }
  for (int k = 0; k < 4; ++k) {  // floating doors, tilted
    double x = 140 + k * 170 + s.r.uniform(-20, 20), y = s.r.uniform(200, 330),
           a = s.r.uniform(-0.5, 0.5);
    auto rot = [&](double dx, double dy) {
      return Pt{x + dx * std::cos(a) - dy * std::sin(a), y + dx * std::sin(a) + dy * std::cos(a)};
    };
    polygon(s.p, {rot(-24, -45), rot(24, -45), rot(24, 45), rot(-24, 45)}, {120, 70, 60});
    polygon(s.p, {rot(-19, -40), rot(19, -40), rot(19, 40), rot(-19, 40)},
            hsv(300 + k * 20, 0.3, 0.9));
    ellipse(s.p, rot(12, 4).x, rot(12, 4).y, 3, 3, {240, 200, 80});
  }
  for (int k = 0; k < 3; ++k) {  // clocks
    double x = 120 + k * 280, y = 90 + k * 35, r = 24;
    ellipse(s.p, x, y, r + 4, r + 4, {200, 160, 70});
    ellipse(s.p, x, y, r, r, {250, 245, 235});
    double a = s.r.uniform(0, 2 * kPi);
    thickLine(s.p, x, y, x + r * 0.8 * std::cos(a), y + r * 0.8 * std::sin(a), 2, {60, 40, 60});
    thickLine(s.p, x, y, x + r * 0.5 * std::cos(a * 3), y + r * 0.5 * std::sin(a * 3), 3,
              {60, 40, 60});
  }
  for (int k = 0; k < 30; ++k) {  // bubbles
    double x = s.r.uniform(0, 800), y = s.r.uniform(0, 560), r = s.r.uniform(5, 22);
    ellipse(s.p, x, y, r, r, {255, 240, 255}, 0.15);
    ellipse(s.p, x - r * 0.35, y - r * 0.35, r * 0.25, r * 0.2, {255, 255, 255}, 0.7);
  }
  glow(s.p, 400, 300, 420, {255, 200, 230}, 0.25);
  for (Rgb& px : s.p.px) px = scale(px, 0.85);  // pale, but the log must still read over it
}

// 呪封門: a huge stone gate, its doors bound by chains and a burning red seal, paper charms
// hanging from the lintel, all of it in a dark red mist.
void cursedGate(Scene& s) {
  verticalGradient(s.p, {12, 4, 8}, {55, 12, 20});
  nebula(s, {120, 20, 30}, {60, 10, 50}, 0.5, 440);
  for (int y = 430; y < 600; ++y) {  // flagstones
    double d = rowDepth(y, 300);
    for (int x = 0; x < 800; ++x) {
      double u = (x - 400) / double(y - 300) * 3;
      bool joint = std::fmod(std::abs(u), 1.0) < 0.04 || std::fmod(d * 1.5, 1.0) < 0.06;
      double v = 0.6 + 0.4 * s.n.fbm(u * 2, d * 2, 3);
      s.p.at(x, y) = scale({70, 55, 55}, joint ? 0.4 : v * (0.4 + 0.6 / d));
    }
  }
  auto carved = [&](double x0, double y0, double x1, double y1, Rgb c) {
    for (int y = int(y0); y < int(y1); ++y)
      for (int x = int(x0); x < int(x1); ++x) {
        double v = 0.55 + 0.45 * s.n.fbm(x * 0.04, y * 0.04, 4);
        if (s.n.ridge(x * 0.015, y * 0.015, 3) > 0.9) v *= 0.6;
        s.p.at(x, y) = scale(c, v);
      }
  };
  carved(150, 60, 230, 440, {110, 100, 100});  // pillars
  carved(570, 60, 650, 440, {110, 100, 100});
  carved(120, 30, 680, 90, {125, 115, 110});  // lintel
  carved(230, 90, 570, 440, {70, 55, 55});    // the doors
  rect(s.p, 397, 90, 403, 440, {20, 10, 10});
  // The seal: rings and a star in red light.
  glow(s.p, 400, 260, 200, {255, 40, 30}, 0.8);
  for (double r : {110.0, 96.0}) {
    for (int a = 0; a < 720; ++a) {
      double t = a * kPi / 360;
      glow(s.p, 400 + r * std::cos(t), 260 + r * std::sin(t), 3, {255, 70, 50}, 0.35);
    }
  }
  for (int k = 0; k < 5; ++k) {
    double a0 = -kPi / 2 + k * 4 * kPi / 5, a1 = -kPi / 2 + (k + 1) * 4 * kPi / 5;
    thickLine(s.p, 400 + 96 * std::cos(a0), 260 + 96 * std::sin(a0), 400 + 96 * std::cos(a1),
              260 + 96 * std::sin(a1), 3, {255, 90, 60});
  }
  // Chains across the doors: links along two diagonals.
  for (double dir : {-1.0, 1.0}) {
    for (int k = 0; k < 26; ++k) {
      double t = k / 25.0, x = 235 + 330 * t,
             y = 120 + 280 * (dir > 0 ? t : 1 - t) + 25 * std::sin(t * kPi);
      bool flat = k % 2 == 0;
      ellipse(s.p, x, y, flat ? 9 : 4, flat ? 5 : 8, {150, 140, 135}, 1, 0.6);
      if (flat) ellipse(s.p, x, y, 5, 2, {40, 25, 25});
    }
  }
  for (int k = 0; k < 9; ++k) {  // charms
    double x = 170 + k * 58, len = s.r.uniform(60, 110), tilt = s.r.uniform(-6, 6);
    polygon(s.p, {{x, 90}, {x + 16, 90}, {x + 16 + tilt, 90 + len}, {x + tilt, 90 + len}},
            {225, 210, 160});
    for (int m = 0; m < 3; ++m)
      rect(s.p, x + 5 + tilt * (m + 1) / 4, 100 + m * len / 3.5, x + 11 + tilt * (m + 1) / 4,
           110 + m * len / 3.5, {170, 30, 30});
  }
  fog(s, {140, 20, 30}, 380, 600, 0.35);
  particles(s, {255, 80, 60}, 60, 100, 580, 2);
}

// 乱雪原: a snowfield in a blizzard — the distance gone white, drifts combed by the wind,
// a half-buried signpost, and snow driving across everything.
void blizzard(Scene& s) {
  sky(s, {150, 160, 175}, {195, 200, 210}, {225, 228, 232}, 360);
  ridge(s, 300, 70, {185, 192, 205}, 0.004, 31);
  for (int y = 340; y < 600; ++y) {
    double d = rowDepth(y, 330);
    for (int x = 0; x < 800; ++x) {
      double drift = std::sin(x * 0.01 / d * 6 + d * 3 + 4 * s.n.fbm(x * 0.004, d, 3));
      double v = 0.88 + 0.08 * drift + 0.06 * s.n.fbm(x * 0.02, y * 0.05, 3);
      s.p.at(x, y) = scale(mix({235, 238, 245}, {175, 190, 215}, (drift + 1) * 0.25), v);
    }
  }
  for (int k = 0; k < 7; ++k) {  // rocks breaking the snow, capped with it
    double x = s.r.uniform(0, 800), y = s.r.uniform(380, 580), t = (y - 340) / 260.0,
           r = 6 + 26 * t;
    polygon(s.p,
            {{x - r * 1.5, y}, {x - r * 0.8, y - r}, {x + r * 0.3, y - r * 1.2}, {x + r * 1.4, y}},
            {105, 110, 125});
    polygon(s.p,
            {{x - r * 0.9, y - r * 0.9},
             {x + r * 0.3, y - r * 1.2},
             {x + r * 0.9, y - r * 0.6},
             {x - r * 0.2, y - r * 0.7}},
            {235, 238, 245});
  }
  thickLine(s.p, 590, 560, 610, 400, 7, {70, 55, 45});  // the signpost
  polygon(s.p, {{600, 420}, {690, 440}, {700, 462}, {603, 446}}, {90, 70, 55});
  polygon(s.p, {{598, 420}, {690, 440}, {692, 446}, {598, 427}}, {240, 242, 248});
  fog(s, {235, 238, 245}, 200, 520, 0.55);
  for (int k = 0; k < 1400; ++k) {  // the storm, blowing from the right
    double x = s.r.uniform(-50, 850), y = s.r.uniform(-20, 600), len = s.r.uniform(8, 30);
    thickLine(s.p, x, y, x - len, y + len * 0.45, s.r.uniform(0.8, 2.2), {250, 252, 255},
              s.r.uniform(0.25, 0.7));
  }
  particles(s, {255, 255, 255}, 120, 0, 600, 3);
  // White text sits over this picture: take the glare off the snow.
  for (Rgb& px : s.p.px) px = scale(px, 0.78);
}

// 絶望門: a field of broken columns before a ruined gate, under a grey sky.
void ruins(Scene& s, bool gate) {
  sky(s, {40, 50, 70}, {110, 110, 120}, {170, 160, 140}, 420);
  clouds(s, {150, 150, 160}, 40, 240, 0.45);
  if (gate) {  // the gate of despair, far off and dark
    polygon(s.p, {{300, 422}, {300, 180}, {330, 150}, {470, 150}, {500, 180}, {500, 422}},
            {60, 55, 65});
    ellipse(s.p, 400, 280, 60, 80, {15, 12, 20});
    rect(s.p, 340, 280, 460, 422, {15, 12, 20});
    glow(s.p, 400, 330, 120, {120, 60, 160}, 0.35);
  }
  for (int k = 0; k < 9; ++k) {
    double x = 40 + k * 95 + s.r.uniform(-20, 20), h = s.r.uniform(80, 260);
    if (gate && x > 280 && x < 520) continue;
    rect(s.p, x, 420 - h, x + 34, 422, scale({140, 130, 120}, s.r.uniform(0.7, 1.0)));
    if (s.r.chance(0.4)) rect(s.p, x - 8, 420 - h - 14, x + 120, 420 - h, {120, 112, 105});
  }
  groundTexture(s, 420, {110, 100, 85}, {80, 75, 70}, 0.3);
  fog(s, {160, 160, 170}, 360, 520, 0.25);
}

void outdoor(Scene& s, const std::string& theme) {
  if (theme == "hill") {
    sky(s, {60, 110, 190}, {130, 170, 220}, {220, 220, 200}, 360);
    clouds(s, {250, 250, 255}, 30, 220, 0.4);
    ridge(s, 300, 90, {110, 140, 160}, 0.003, 1);
    ridge(s, 380, 110, {80, 130, 70}, 0.004, 7);
    ridge(s, 470, 90, {60, 110, 50}, 0.005, 13);
    trees(s, 470, {40, 80, 40}, 6, 80);
  } else if (theme == "space") {
    verticalGradient(s.p, {5, 5, 20}, {20, 10, 40});
    nebula(s, {120, 40, 160}, {30, 120, 200}, 0.8);
    stars(s, 700, 600, 1.2);
    ellipse(s.p, 620, 470, 170, 170, {90, 120, 170}, 1, 0.8);
    glow(s.p, 620, 470, 260, {60, 100, 200}, 0.4);
  } else if (theme == "snow") {
    sky(s, {120, 140, 170}, {190, 200, 215}, {230, 235, 240}, 360);
    ridge(s, 330, 120, {200, 210, 225}, 0.004, 4);
    ridge(s, 420, 80, {225, 230, 240}, 0.005, 9);
    trees(s, 420, {60, 80, 90}, 10, 110);
    particles(s, {255, 255, 255}, 260, 0, 600, 2.5);
  } else if (theme == "fire") {
    sky(s, {30, 5, 5}, {110, 30, 10}, {220, 90, 30}, 360);
    ridge(s, 340, 140, {60, 25, 20}, 0.004, 2);
    groundTexture(s, 430, {70, 30, 20}, {40, 20, 15}, 0.3);
    for (int k = 0; k < 5; ++k) {
      double x = s.r.uniform(0, 800);
      thickLine(s.p, x, 600, x + s.r.uniform(-80, 80), 430, 6, {255, 120, 20});
      glow(s.p, x, 520, 120, {255, 80, 10}, 0.6);
    }
    particles(s, {255, 150, 40}, 200, 0, 600, 3);
  } else if (theme == "sky") {
    sky(s, {40, 90, 180}, {110, 170, 230}, {210, 230, 245}, 600);
    clouds(s, {255, 255, 255}, 300, 600, 0.55);
    clouds(s, {240, 245, 255}, 40, 200, 0.3);
  } else if (theme == "ruined_town") {
    sky(s, {40, 50, 70}, {110, 110, 120}, {170, 160, 140}, 420);
    clouds(s, {150, 150, 160}, 40, 240, 0.45);
    skyline(s, 420, {70, 65, 70}, {255, 200, 120}, 0.04, 4);
    groundTexture(s, 420, {110, 100, 85}, {80, 75, 70}, 0.3);
    fog(s, {160, 160, 170}, 360, 520, 0.25);
  } else if (theme == "ruins" || theme == "gate") {
    ruins(s, theme == "gate");
  } else if (theme == "forest") {
    forest(s);
  } else if (theme == "cliff") {
    seaCliff(s);
  } else if (theme == "highway") {
    ruinedHighway(s);
  } else if (theme == "river") {
    mistyRiver(s);
  } else if (theme == "phantom") {
    phantomRealm(s);
  } else if (theme == "temple") {
    spiritTemple(s);
  } else if (theme == "heroes") {
    heroesField(s);
  } else if (theme == "twilight") {
    twilight(s);
  } else if (theme == "dream") {
    dreamChamber(s);
  } else if (theme == "sealed_gate") {
    cursedGate(s);
  } else if (theme == "blizzard") {
    blizzard(s);
  }
}

// Which scene a dungeon picture shows: the known names, then words in the name, then a hash.
std::string dungeonTheme(const std::string& n) {
  struct Known {
    const char* name;
    const char* theme;
  };
  constexpr Known known[] = {
      {"kabe.jpg", "stone"},        {"hill.jpg", "hill"},         {"block.jpg", "gate"},
      {"renga.jpg", "brick"},       {"town.jpg", "ruined_town"},  {"suiro.jpg", "waterway"},
      {"jungle.jpg", "forest"},     {"gake.jpg", "cliff"},        {"haidou.jpg", "highway"},
      {"danjon.jpg", "cave"},       {"kawa.jpg", "river"},        {"suiro2.jpg", "waterway2"},
      {"genei.jpg", "phantom"},     {"renga2.jpg", "brick2"},     {"jiin.jpg", "temple"},
      {"gouketsu.jpg", "heroes"},   {"tasogare.jpg", "twilight"}, {"kanojo.jpg", "dream"},
      {"jufuu.jpg", "sealed_gate"}, {"utyu.jpg", "space"},        {"yuki.jpg", "blizzard"},
  };
  for (const Known& k : known) {
    if (n == k.name) return k.theme;
  }
  constexpr Known words[] = {
      {"mori", "forest"},    {"jungle", "forest"}, {"yuki", "snow"},   {"snow", "snow"},
      {"hi", "fire"},        {"kazan", "fire"},    {"sora", "sky"},    {"utyu", "space"},
      {"suiro", "waterway"}, {"mizu", "waterway"}, {"renga", "brick"}, {"iseki", "ruins"},
  };
  for (const Known& k : words) {
    if (n.find(k.name) != std::string::npos) return k.theme;
  }
  constexpr const char* themes[] = {"forest", "cave", "waterway", "ruins", "snow",
                                    "fire",   "sky",  "stone",    "brick", "space"};
  return themes[nameHash(n) % std::size(themes)];
}

void dungeonScene(Scene& s, const std::string& theme) {
  if (theme == "stone" || theme == "cave") {
    corridor(s, theme == "cave" ? Wall::Cave : Wall::Stone,
             theme == "cave" ? Rgb{110, 95, 80} : Rgb{120, 120, 130}, {90, 80, 70}, false);
    torches(s, {255, 150, 60});
  } else if (theme == "brick" || theme == "brick2") {
    corridor(s, Wall::Brick, theme == "brick" ? Rgb{160, 90, 60} : Rgb{150, 50, 50}, {100, 80, 70},
             false);
    torches(s, theme == "brick" ? Rgb{255, 160, 70} : Rgb{255, 80, 60});
  } else if (theme == "waterway") {
    corridor(s, Wall::Stone, {90, 120, 130}, {80, 90, 95}, true);
    fog(s, {90, 140, 160}, 220, 420, 0.2);
  } else if (theme == "waterway2") {
    // The river of chaos: the same old conduit, but its water swirls with colours that
    // belong to no river.
    corridor(s, Wall::Stone, {70, 60, 85}, {70, 65, 80}, true);
    for (int y = 280; y < 600; ++y) {
      for (int x = 0; x < 800; ++x) {
        double v = s.n.fbm(x * 0.01 + std::sin(y * 0.03) * 2, y * 0.02, 4);
        Rgb c = mix({200, 60, 220}, {60, 220, 160}, s.n.at(x * 0.006 + 9, y * 0.01));
        s.p.add(x, y, c, std::max(0.0, v - 0.5) * 0.9 * (y - 280) / 320.0);
      }
    }
    glow(s.p, 400, 270, 160, {150, 70, 200}, 0.7);
    fog(s, {120, 90, 150}, 220, 420, 0.3);
    particles(s, {220, 150, 255}, 50, 150, 500, 2.5);
  } else {
    outdoor(s, theme);
  }
}

}  // namespace

void paintDungeon(Scene& s, const std::string& pictureName) {
  dungeonScene(s, dungeonTheme(pictureName));
}

}  // namespace vq::assetgen
