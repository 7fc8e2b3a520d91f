// Backgrounds (800 × 600): painted scenes built from gradients, value noise and silhouettes,
// one recipe per place, darkened enough that the game's white text reads over them.
#include <algorithm>
#include <cmath>
#include <string>

#include "art.h"
#include "paint.h"
#include "scene.h"

namespace vq::assetgen {

// Fills rows 0 to horizon with two gradients that meet at horizon/2, for example rows 0–190 and
// 190–380 for a horizon of 380; rows below are left for the ground.
void sky(Scene& s, Rgb top, Rgb mid, Rgb bottom, int horizon) {
  verticalGradient(s.p, top, mid, 0, horizon / 2);
  verticalGradient(s.p, mid, bottom, horizon / 2, horizon);
}

// Each star draws several values from s.r, so the star count shifts every later random choice in
// the scene. Brightness is 0.3 to 1 times bright, and only stars above 0.85 get a halo: with
// bright at 1, that is about 21 % of them.
void stars(Scene& s, int count, int maxY, double bright) {
  for (int k = 0; k < count; ++k) {
    double x = s.r.uniform(0, 800), y = s.r.uniform(0, maxY);
    double b = s.r.uniform(0.3, 1.0) * bright;
    Rgb c = mix({255, 255, 255}, hsv(s.r.uniform(180, 260), 0.4, 1), s.r.unit() * 0.5);
    s.p.add(int(x), int(y), c, b);
    if (b > 0.85) glow(s.p, x, y, 5, c, 0.5 * b);
  }
}

// Colour appears only where the first noise exceeds 0.45, weighted by (v − 0.45)·2.2·strength; v
// of 0.7 at strength 1 adds 0.55. A second, slower noise picks the shade between a and b.
void nebula(Scene& s, Rgb a, Rgb b, double strength, int y1) {
  for (int y = 0; y < y1; ++y) {
    for (int x = 0; x < 800; ++x) {
      double v = s.n.fbm(x * 0.004, y * 0.005, 5);
      double w = s.n.fbm(x * 0.003 + 40, y * 0.003 + 11, 4);
      double k = std::max(0.0, v - 0.45) * 2.2 * strength;
      s.p.add(x, y, mix(a, b, w), k);
    }
  }
}

// Coverage is clamp((v − (1 − density))·3, 0, 1)·alpha: at density 0.35, noise below 0.65 stays
// clear and noise above about 0.98 is fully covered. The y frequency is three times the x one, so
// clouds stretch sideways.
void clouds(Scene& s, Rgb c, int y0, int y1, double density, double alpha) {
  for (int y = y0; y < y1; ++y) {
    for (int x = 0; x < 800; ++x) {
      double v = s.n.fbm(x * 0.006 + 100, y * 0.018 + 50, 5);
      double k = std::clamp((v - (1 - density)) * 3, 0.0, 1.0) * alpha;
      s.p.blend(x, y, c, k);
    }
  }
}

// Each column fills from its noisy edge h down to the bottom, darkening by up to 35 % over the 120
// px below the edge. The alpha clamp(y − h + 1) gives the first row its fractional coverage, which
// smooths the silhouette.
void ridge(Scene& s, double baseY, double amp, Rgb c, double roughness, double salt) {
  for (int x = 0; x < 800; ++x) {
    double h = baseY - amp * s.n.fbm(x * roughness + salt, salt, 5);
    for (int y = std::max(0, int(h)); y < 600; ++y) {
      double depth = std::min(1.0, (y - h) / 120);
      s.p.blend(x, y, scale(c, 1.0 - 0.35 * depth), std::clamp(y - h + 1, 0.0, 1.0));
    }
  }
}

// Overwrites rather than blends. The colour runs from far at y0 to near at the bottom, and the
// horizontal noise frequency falls from about 0.067 to 0.015, so the texture widens towards the
// viewer; the brightness factor is 1 − grain + 2·grain·v.
void groundTexture(Scene& s, int y0, Rgb near, Rgb far, double grain) {
  for (int y = y0; y < 600; ++y) {
    double t = double(y - y0) / (600 - y0);
    for (int x = 0; x < 800; ++x) {
      double v = s.n.fbm(x * 0.02 / (0.3 + t), y * 0.05, 4);
      s.p.at(x, y) = scale(mix(far, near, t), 1 - grain + grain * 2 * v);
    }
  }
}

// Strength follows a tent: zero at y0 and y1 and full at their midpoint, modulated by noise. Rows
// outside 0 to 600 are skipped.
void fog(Scene& s, Rgb c, int y0, int y1, double amount) {
  for (int y = std::max(0, y0); y < std::min(600, y1); ++y) {
    double t = 1 - std::abs(double(y - y0) / (y1 - y0) * 2 - 1);
    for (int x = 0; x < 800; ++x) {
      double v = s.n.fbm(x * 0.008 + 300, y * 0.02, 3);
      s.p.blend(x, y, c, amount * t * (0.5 + v));
    }
  }
}

// Buildings are laid from x −20 to past 820, so both edges are covered. With damage above 2, a
// roof is broken with chance 0.12·damage, and from 4 up a fire starts with chance 0.08·damage: at
// damage 6 that is 72 % and 48 %.
void skyline(Scene& s, double baseY, Rgb wall, Rgb window, double lit, int damage) {
  double x = -20;
  while (x < 820) {
    double w = s.r.uniform(40, 90), h = s.r.uniform(50, 130);
    if (s.r.chance(0.12)) h += 90;  // a tower
    double top = baseY - h;
    Rgb c = scale(wall, s.r.uniform(0.8, 1.1));
    rect(s.p, x, top, x + w, baseY + 2, c);
    bool broken = damage > 2 && s.r.chance(0.12 * damage);
    if (broken) {
      polygon(s.p, {{x, top}, {x + w * 0.4, top - 18}, {x + w * 0.55, top + 10}, {x + w, top - 5}, {x + w, top}}, c);
    } else {
      polygon(s.p, {{x - 5, top + 1}, {x + w / 2, top - w * 0.45}, {x + w + 5, top + 1}},
              scale(c, 0.75));
    }
    // Windows sit on a 22 × 18 px grid inside the wall, each lit with chance lit.
    for (double wy = top + 12; wy < baseY - 14; wy += 22) {
      for (double wx = x + 8; wx < x + w - 12; wx += 18) {
        if (s.r.chance(lit)) {
          rect(s.p, wx, wy, wx + 7, wy + 10, window);
          glow(s.p, wx + 3.5, wy + 5, 14, scale(window, 0.6), 0.5);
        }
      }
    }
    if (damage >= 4 && s.r.chance(0.08 * damage)) {
      glow(s.p, x + w / 2, top + 10, 70, {255, 90, 20}, 0.9);
      for (int k = 0; k < 5; ++k) {
        double fx = x + w / 2 + s.r.uniform(-15, 15);
        polygon(s.p, {{fx - 8, top + 12}, {fx + s.r.uniform(-4, 4), top - s.r.uniform(15, 45)}, {fx + 8, top + 12}},
                {255, 140 + s.r.uniform(0, 80), 40}, 0.9);
      }
    }
    // The next building starts anywhere from 8 px inside to 6 px past this one's right edge, so
    // walls overlap or leave slits.
    x += w + s.r.uniform(-8, 6);
  }
}

// Draws a column from the top down to baseY. Its half-width is 20 px at the top and widens to 100
// at the base; it sways up to 60 px, more the higher it rises, and is strongest at the top, with
// an opacity factor of 1 there and 0.4 at the base.
void smoke(Scene& s, double x0, double baseY, Rgb c, double alpha) {
  for (int y = 0; y < int(baseY); ++y) {
    double t = 1 - y / baseY;
    double cx = x0 + 60 * std::sin(y * 0.015) * t + 30 * (s.n.at(y * 0.02, x0) - 0.5);
    double w = 20 + 80 * (1 - t);
    for (int x = int(cx - w); x < int(cx + w); ++x) {
      double d = std::abs(x - cx) / w;
      double v = s.n.fbm(x * 0.02, y * 0.02 + x0, 3);
      s.p.blend(x, y, c, alpha * (1 - d) * v * (0.4 + 0.6 * t));
    }
  }
}

// A trunk and three stacked triangles, each higher, narrower and lighter than the one below (0.85,
// 0.95 and 1.05 of c).
void trees(Scene& s, double baseY, Rgb c, int count, double size) {
  for (int k = 0; k < count; ++k) {
    double x = s.r.uniform(-20, 820), h = size * s.r.uniform(0.7, 1.3);
    double y = baseY + s.r.uniform(-10, 10);
    rect(s.p, x - h * 0.05, y - h * 0.4, x + h * 0.05, y + 4, scale(c, 0.7));
    for (int layer = 0; layer < 3; ++layer) {
      double ly = y - h * (0.3 + 0.25 * layer), lw = h * (0.45 - 0.1 * layer);
      polygon(s.p, {{x - lw, ly}, {x, ly - h * 0.45}, {x + lw, ly}}, scale(c, 0.85 + 0.1 * layer));
    }
  }
}

void particles(Scene& s, Rgb c, int count, int y0, int y1, double size) {
  for (int k = 0; k < count; ++k) {
    double x = s.r.uniform(0, 800), y = s.r.uniform(y0, y1);
    glow(s.p, x, y, size * s.r.uniform(0.6, 1.4), c, 0.8);
  }
}

namespace {

// Writes every pixel: wall above row 430, floor below. Plank walls get a dark seam every 60 px;
// otherwise the wall is masonry with 48 px courses and joints every 80 px, shifted 40 px on
// alternate courses. The floor brightens from 0.6 at the wall line to full at the bottom, and a
// skirting strip covers the seam at 425 to 432.
void room(Scene& s, Rgb wall, Rgb floor, bool planks) {
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 800; ++x) {
      Rgb c;
      if (y < 430) {
        double v = planks ? 0.75 + 0.25 * s.n.fbm(x * 0.3 * 0.02 + std::floor(x / 60.0) * 7, y * 0.004, 3)
                          : 0.6 + 0.4 * s.n.fbm(x * 0.01, y * 0.01, 5);
        if (planks && x % 60 < 2) v *= 0.5;
        if (!planks && (y % 48 < 2 || (x + (y / 48) % 2 * 40) % 80 < 2)) v *= 0.55;
        c = scale(wall, v);
      } else {
        double t = (y - 430) / 170.0;
        double v = 0.7 + 0.3 * s.n.fbm(x * 0.02, y * 0.05, 3);
        c = scale(floor, v * (0.6 + 0.4 * t));
      }
      s.p.at(x, y) = c;
    }
  }
  rect(s.p, 0, 425, 800, 432, scale(wall, 0.5));
}

// A dark back panel with boards at y 110, 190, 270 and 350. With books set, tall thin spines are
// packed 1 px apart; otherwise jars with a round body and a neck stand 8 px apart.
void shelves(Scene& s, double x0, double x1, Rgb wood, bool books) {
  rect(s.p, x0, 60, x1, 420, scale(wood, 0.45));
  for (double y = 110; y < 420; y += 80) {
    rect(s.p, x0, y, x1, y + 8, wood);
    double x = x0 + 6;
    while (x < x1 - 10) {
      double w = books ? s.r.uniform(7, 14) : s.r.uniform(14, 26);
      double h = books ? s.r.uniform(40, 62) : s.r.uniform(24, 46);
      Rgb c = hsv(s.r.uniform(0, 360), books ? 0.5 : 0.6, books ? 0.5 : 0.75);
      if (books) {
        rect(s.p, x, y - h, x + w, y, c);
      } else {
        ellipse(s.p, x + w / 2, y - h * 0.4, w / 2, h * 0.4, c, 0.95, 0.6);
        rect(s.p, x + w * 0.35, y - h, x + w * 0.65, y - h * 0.7, scale(c, 0.8));
      }
      x += w + (books ? 1 : 8);
    }
  }
}

// k = injury/6 drives every blend from dusk colours towards red. Stars fall from 120 to none at 6,
// injury − 1 smoke columns rise, lit windows drop from 55 % to 5.5 %, and from 3 up ember
// particles appear, 40 per level.
void town(Scene& s, int injury) {
  // Injury 0 … 6: the sky reddens, smoke rises, the lights go out and fires break out.
  double k = injury / 6.0;
  Rgb top = mix({20, 30, 70}, {40, 10, 10}, k), mid = mix({90, 70, 120}, {110, 30, 20}, k);
  Rgb low = mix({230, 150, 90}, {200, 70, 30}, k);
  sky(s, top, mid, low, 380);
  stars(s, int(120 * (1 - k)), 200);
  clouds(s, mix({120, 90, 130}, {60, 40, 40}, k), 40, 260, 0.35 + 0.3 * k, 0.6);
  glow(s.p, 560, 360, 260, mix({160, 90, 40}, {200, 40, 10}, k), 0.7);
  ridge(s, 330, 90, mix({60, 50, 80}, {50, 25, 25}, k), 0.004, 3);
  for (int i = 0; i < injury - 1; ++i) smoke(s, 120 + i * 130 + s.r.uniform(-30, 30), 380, {40, 35, 35}, 0.5);
  skyline(s, 420, mix({45, 40, 60}, {35, 25, 25}, k), {255, 210, 120}, 0.55 * (1 - k * 0.9), injury);
  groundTexture(s, 420, mix({70, 60, 50}, {60, 40, 35}, k), mix({45, 40, 45}, {40, 25, 25}, k), 0.2);
  polygon(s.p, {{330, 600}, {470, 600}, {410, 420}, {390, 420}}, mix({120, 100, 80}, {90, 60, 50}, k), 0.8);
  if (injury >= 3) particles(s, {255, 120, 30}, 40 * injury, 100, 560, 3);
}

// Picks the room by exact file name; any name not listed, not only art09, gets the ghost shop.
void interior(Scene& s, const std::string& n) {
  if (n == "art02.jpg") {  // shop
    room(s, {120, 80, 50}, {90, 60, 40}, true);
    shelves(s, 40, 330, {140, 95, 55}, false);
    shelves(s, 470, 760, {140, 95, 55}, false);
    rect(s.p, 150, 400, 650, 470, {110, 70, 40});
    rect(s.p, 140, 392, 660, 404, {160, 110, 60});
    glow(s.p, 400, 90, 300, {255, 190, 100}, 0.6);
  } else if (n == "art03.jpg") {  // card edit: a study
    room(s, {70, 60, 80}, {60, 45, 40}, false);
    shelves(s, 500, 780, {100, 70, 50}, true);
    rect(s.p, 60, 380, 480, 400, {120, 80, 50});
    for (int k = 0; k < 6; ++k) {
      double x = 100 + k * 55, y = 360 + s.r.uniform(-6, 6);
      polygon(s.p, {{x, y}, {x + 36, y - 4}, {x + 40, y + 20}, {x + 4, y + 24}}, hsv(200 + k * 25, 0.4, 0.85));
    }
    glow(s.p, 420, 330, 200, {255, 180, 90}, 0.8);
    ellipse(s.p, 420, 330, 6, 12, {255, 240, 180});
  } else if (n == "art04.jpg") {  // synthesis: the alchemist's cauldron
    room(s, {60, 55, 75}, {50, 45, 55}, false);
    glow(s.p, 400, 380, 300, {150, 60, 200}, 0.9);
    ellipse(s.p, 400, 430, 150, 80, {50, 50, 60}, 1, 0.6);
    ellipse(s.p, 400, 380, 140, 28, {170, 90, 230}, 1, 0.2);
    for (int k = 0; k < 25; ++k) ellipse(s.p, 400 + s.r.uniform(-120, 120), 380 - s.r.uniform(0, 250), s.r.uniform(4, 14), s.r.uniform(4, 14), {200, 140, 255}, 0.4);
  } else if (n == "art05.jpg") {  // equipment: the armoury
    room(s, {90, 90, 100}, {70, 65, 60}, false);
    for (int k = 0; k < 7; ++k) {
      double x = 90 + k * 105;
      thickLine(s.p, x, 120, x, 360, 6, {190, 195, 210});
      polygon(s.p, {{x - 20, 140}, {x + 20, 140}, {x, 100}}, {170, 175, 190});
      ellipse(s.p, x, 300, 34, 44, hsv(k * 50, 0.35, 0.55), 1, 0.6);
    }
  } else if (n == "art06.jpg") {  // god medals: a golden shrine
    room(s, {110, 80, 40}, {80, 60, 35}, false);
    glow(s.p, 400, 250, 340, {255, 200, 90}, 0.8);
    for (double x : {150.0, 650.0}) rect(s.p, x - 25, 60, x + 25, 430, {170, 40, 35});
    rect(s.p, 100, 60, 700, 90, {170, 40, 35});
    for (int k = 0; k < 5; ++k) {
      double x = 250 + k * 75;
      ellipse(s.p, x, 260, 28, 28, {235, 190, 70}, 1, 0.6);
    }
  } else if (n == "art07.jpg") {  // altar
    room(s, {70, 70, 85}, {55, 55, 65}, false);
    rect(s.p, 280, 300, 520, 440, {120, 115, 130});
    rect(s.p, 260, 285, 540, 305, {150, 145, 160});
    for (int y = 0; y < 300; ++y) {
      double w = 30 + y * 0.25;
      // A shaft of light from the ceiling, with a half-width of 30 at the top widening to about
      // 105 at row 300, brightest along the centre line.
      for (int x = int(400 - w); x < int(400 + w); ++x) s.p.add(x, y, {140, 170, 255}, 0.25 * (1 - std::abs(x - 400) / w));
    }
    for (double x : {300.0, 500.0}) {
      rect(s.p, x - 6, 250, x + 6, 285, {230, 220, 200});
      glow(s.p, x, 240, 60, {255, 190, 100}, 0.9);
    }
  } else if (n == "art08.jpg") {  // card catalogue: library
    room(s, {80, 60, 50}, {60, 45, 40}, true);
    shelves(s, 30, 380, {110, 75, 45}, true);
    shelves(s, 420, 770, {110, 75, 45}, true);
    glow(s.p, 400, 60, 300, {255, 200, 140}, 0.5);
  } else {  // art09: the ghost shop
    room(s, {50, 35, 70}, {35, 25, 45}, true);
    shelves(s, 60, 740, {80, 55, 90}, false);
    for (int k = 0; k < 5; ++k) {
      double x = 120 + k * 140, y = 80 + s.r.uniform(-20, 20);
      glow(s.p, x, y, 80, {120, 255, 200}, 0.6);
      ellipse(s.p, x, y, 10, 14, {190, 255, 230});
    }
  }
}

void title0(Scene& s) {
  verticalGradient(s.p, {5, 5, 25}, {30, 10, 40});
  nebula(s, {160, 50, 150}, {40, 110, 220}, 1.0);
  stars(s, 900, 600, 1.3);
  // The singularity the old book describes: a ring of light around a dark gate.
  for (int a = 0; a < 3600; ++a) {
    double t = a * kPi / 1800;
    // A radius of 150 ± 14 gives seven lobes per turn, and the 0.4 on y flattens the ring into a
    // perspective ellipse.
    double rad = 150 + 14 * std::sin(t * 7);
    glow(s.p, 400 + rad * std::cos(t), 330 + rad * 0.4 * std::sin(t), 10, {120, 160, 255}, 0.08);
  }
  ellipse(s.p, 400, 330, 110, 44, {8, 6, 20});
}

// A small figure seen from afar: a head and a long coat or dress.
void figure(Scene& s, double x, double feetY, double h, Rgb c) {
  ellipse(s.p, x, feetY - h * 0.9, h * 0.09, h * 0.1, c);
  polygon(s.p, {{x - h * 0.07, feetY - h * 0.8}, {x + h * 0.07, feetY - h * 0.8},
                {x + h * 0.2, feetY}, {x - h * 0.2, feetY}},
          c);
}

// k values of 1, 2 and 3 each draw their own scene, and any other value draws the vortex; every
// branch is turned to sepia at the end.
void oldPicture(Scene& s, int k) {
  // The chapters of the old book: memories in faded sepia, each of a place the book tells of.
  if (k == 1) {
    // The arrival: a village on a hill under falling stars, the singularity's light above.
    verticalGradient(s.p, {10, 10, 30}, {50, 40, 70});
    stars(s, 500, 460, 1.0);
    for (int i = 0; i < 14; ++i) {
      const double x = s.r.uniform(80, 760), y = s.r.uniform(20, 260), len = s.r.uniform(30, 90);
      thickLine(s.p, x, y, x - len, y + len * 0.5, 1.2, {230, 220, 200}, 0.5);
    }
    for (int y = 0; y < 600; ++y) {
      for (int x = 0; x < 800; ++x) {
        // Scaling dy by 1.6 squashes the swirl of light around (620, 110), and its weight fades to
        // zero 170 px out.
        const double dx = x - 620, dy = (y - 110) * 1.6;
        const double a = std::atan2(dy, dx), r = std::hypot(dx, dy);
        const double v = s.n.fbm(a * 1.5 + r * 0.02, r * 0.01, 4);
        s.p.add(x, y, {210, 190, 150}, std::max(0.0, v - 0.35) * std::max(0.0, 1 - r / 170));
      }
    }
    glow(s.p, 620, 110, 60, {255, 230, 190}, 0.8);
    ridge(s, 470, 90, {45, 38, 45}, 0.0025, 3);
    for (int i = 0; i < 9; ++i) {
      // Houses step along a sine curve across the hill, and every second house gets a lit window.
      const double x = 250 + i * 42 + s.r.uniform(-8, 8), base = 455 - 25 * std::sin(i * 0.35);
      const double w = s.r.uniform(22, 34), h = s.r.uniform(22, 34);
      rect(s.p, x, base - h, x + w, base + 4, {30, 26, 32});
      polygon(s.p, {{x - 4, base - h}, {x + w + 4, base - h}, {x + w / 2, base - h - 18}},
              {30, 26, 32});
      if (i % 2 == 0) {
        rect(s.p, x + w / 2 - 3, base - h / 2, x + w / 2 + 3, base - h / 2 + 6, {240, 200, 120});
        glow(s.p, x + w / 2, base - h / 2 + 3, 14, {240, 190, 110}, 0.25);
      }
    }
  } else if (k == 2) {
    // The road into the labyrinth, and a great gate at its end.
    sky(s, {60, 50, 70}, {170, 130, 100}, {230, 190, 140}, 380);
    ridge(s, 380, 60, {100, 80, 70}, 0.004, 6);
    groundTexture(s, 400, {140, 110, 80}, {110, 90, 70}, 0.2);
    polygon(s.p, {{360, 600}, {440, 600}, {405, 400}, {395, 400}}, {170, 140, 100});
    const Rgb stone = {55, 42, 40};
    rect(s.p, 354, 345, 372, 402, stone);
    rect(s.p, 428, 345, 446, 402, stone);
    // An arch of 21 discs along a half ellipse joins the two posts at 400 ± 37.
    for (int i = 0; i <= 20; ++i) {
      const double a = kPi * i / 20;
      ellipse(s.p, 400 - 37 * std::cos(a), 345 - 30 * std::sin(a), 10, 10, stone);
    }
    glow(s.p, 400, 375, 36, {255, 220, 160}, 0.5);
    for (double x : {150.0, 250.0, 560.0, 660.0}) {
      const double h = s.r.uniform(40, 90);
      rect(s.p, x, 390 - h, x + 10, 392, {80, 62, 55});
    }
    figure(s, 392, 470, 34, {50, 38, 34});
    figure(s, 410, 472, 38, {50, 38, 34});
    figure(s, 426, 468, 30, {50, 38, 34});
  } else if (k == 3) {
    // The singer by the water, in the light of a voice no one else hears.
    verticalGradient(s.p, {15, 10, 15}, {40, 25, 30}, 0, 380);
    glow(s.p, 400, 300, 300, {200, 120, 160}, 0.7);
    for (int i = 0; i < 30; ++i)
      thickLine(s.p, 400, 300, 400 + s.r.uniform(-420, 420), s.r.uniform(-100, 380), 1,
                {200, 150, 180}, 0.15);
    verticalGradient(s.p, {40, 25, 35}, {10, 6, 10}, 380, 600);
    // Only every third row is touched, so the reflection reads as streaks on the water.
    for (int y = 382; y < 600; y += 3) {
      const double t = double(y - 380) / 220;
      for (int x = 0; x < 800; ++x) {
        const double v = s.n.fbm(x * 0.02, y * 0.15, 3);
        // The lit band around x 400 widens from 120 px at the shore to 420 px at the bottom edge.
        const double near = std::max(0.0, 1 - std::abs(x - 400) / (120 + 300 * t));
        s.p.add(x, y, {220, 150, 190}, std::max(0.0, v - 0.45) * near * 0.9);
      }
    }
    polygon(s.p, {{300, 390}, {500, 390}, {470, 372}, {430, 362}, {360, 366}}, {25, 15, 22});
    figure(s, 400, 368, 70, {20, 12, 18});
  } else {
    // The voice from afar: a vortex of dark water with an eye at its heart.
    verticalGradient(s.p, {5, 5, 15}, {20, 10, 35});
    for (int y = 0; y < 600; ++y) {
      for (int x = 0; x < 800; ++x) {
        const double dx = x - 400, dy = (y - 300) * 1.3;
        const double a = std::atan2(dy, dx), r = std::hypot(dx, dy);
        const double v = s.n.fbm(a * 2 + r * 0.01, r * 0.008, 4);
        s.p.add(x, y, {60, 90, 200}, std::max(0.0, v - 0.4) * 1.5 * std::max(0.0, 1 - r / 420));
      }
    }
    glow(s.p, 400, 400, 130, {90, 120, 220}, 0.35);
    ellipse(s.p, 400, 400, 90, 26, {130, 150, 210}, 0.3);
    ellipse(s.p, 400, 400, 8, 24, {5, 5, 15}, 0.8);
  }
  // Sepia: old memories lose their colour.
  for (Rgb& px : s.p.px) {
    // Luminance uses the 0.3/0.59/0.11 weights, followed by a 60 % blend towards a warm tint of
    // it.
    double l = 0.3 * px.r + 0.59 * px.g + 0.11 * px.b;
    px = mix(px, {l * 1.1, l * 0.9, l * 0.7}, 0.6);
  }
}

void colosseum(Scene& s) {
  sky(s, {40, 60, 110}, {120, 130, 170}, {220, 180, 140}, 300);
  for (int k = 0; k < 16; ++k) {
    // 16 arches, 55 px apart starting from x −20, reach past the right edge.
    double x = k * 55 - 20;
    rect(s.p, x, 150, x + 45, 330, {150, 130, 110});
    ellipse(s.p, x + 22, 200, 16, 30, {50, 40, 45});
    ellipse(s.p, x + 22, 280, 16, 30, {50, 40, 45});
  }
  rect(s.p, 0, 140, 800, 152, {170, 150, 125});
  // 300 small spots in random hues read as the crowd in the stands.
  for (int k = 0; k < 300; ++k) ellipse(s.p, s.r.uniform(0, 800), s.r.uniform(160, 320), 2, 3, hsv(s.r.uniform(0, 360), 0.5, 0.7), 0.6);
  groundTexture(s, 330, {190, 160, 110}, {150, 125, 95}, 0.2);
  for (double x : {120.0, 680.0}) {
    rect(s.p, x - 3, 60, x + 3, 150, {90, 70, 50});
    polygon(s.p, {{x + 3, 62}, {x + 60, 75}, {x + 3, 95}}, {190, 40, 40});
  }
}

void general(Scene& s) {
  verticalGradient(s.p, {8, 12, 30}, {20, 15, 40});
  nebula(s, {40, 50, 110}, {80, 40, 110}, 0.5);
  stars(s, 300, 600, 0.7);
}

void optionScreen(Scene& s) {
  verticalGradient(s.p, {10, 25, 35}, {15, 35, 45});
  for (int x = 0; x < 800; x += 40) rect(s.p, x, 0, x + 1, 600, {40, 90, 100}, 0.5);
  for (int y = 0; y < 600; y += 40) rect(s.p, 0, y, 800, y + 1, {40, 90, 100}, 0.5);
  for (int k = 0; k < 3; ++k) {
    // Three gears alternate 60 px below and above the centre, growing from radius 60 to 90.
    double cx = 200 + k * 220, cy = 300 + (k % 2 ? -60 : 60), r = 60 + k * 15;
    for (int t = 0; t < 12; ++t) {
      double a = t * kPi / 6;
      ellipse(s.p, cx + r * std::cos(a), cy + r * std::sin(a), 12, 12, {60, 120, 130});
    }
    ellipse(s.p, cx, cy, r, r, {50, 100, 110}, 1, 0.5);
    ellipse(s.p, cx, cy, r * 0.35, r * 0.35, {15, 35, 45});
  }
}

void story(Scene& s) {
  sky(s, {10, 10, 35}, {40, 30, 80}, {120, 70, 90}, 420);
  stars(s, 500, 380, 1.2);
  nebula(s, {80, 60, 150}, {150, 70, 120}, 0.5, 400);
  ridge(s, 430, 40, {50, 40, 55}, 0.003, 8);
  for (int k = 0; k < 5; ++k) {
    double x = 120 + k * 140, h = s.r.uniform(60, 160);
    rect(s.p, x, 430 - h, x + 22, 432, {40, 35, 50});
  }
  groundTexture(s, 430, {70, 55, 60}, {45, 35, 45}, 0.25);
}

void finish(Scene& s, double dim, double vig) {
  // Grain, so broad gradients read as paint rather than bands.
  Rng grain(0x6A41);
  for (Rgb& px : s.p.px) {
    double g = grain.uniform(-3, 3);
    // Dimming keeps room for the game's white text; the same grain offset goes to all three
    // channels, so it shifts brightness, not hue.
    px = {px.r * dim + g, px.g * dim + g, px.b * dim + g};
  }
  vignette(s.p, vig);
  // This comes last because dimming and grain can push channels outside 0 to 255.
  clampAll(s.p);
}

}  // namespace

Bitmap renderBackground(const AssetSpec& asset) {
  // Seeded from the name, so a name always gives the same picture.
  Scene s(nameHash(asset.name, 0xB6));
  const std::string& n = asset.name;
  double dim = 0.8;
  // Order matters: the art01 prefix and exact names such as art00.jpg must be tested before the
  // general art0 prefix, and anything unmatched becomes a dungeon.
  if (n.starts_with("art01")) {
    // art01.jpg is the unharmed town; a letter after art01 gives the injury level, so art01a gives
    // 1 and art01f gives 6.
    int injury = n == "art01.jpg" ? 0 : n[5] - 'a' + 1;
    town(s, injury);
  } else if (n == "0.jpg") {
    title0(s);
    dim = 0.9;
  } else if (n == "1.jpg") {
    general(s);
    dim = 0.75;
  } else if (n == "art00.jpg") {
    story(s);
  } else if (n.starts_with("old")) {
    // The character at index 4, taken as a digit, selects the chapter.
    oldPicture(s, n[4] - '0');
  } else if (n == "option.jpg") {
    optionScreen(s);
  } else if (n == "colo.jpg") {
    colosseum(s);
  } else if (n.starts_with("art0")) {
    interior(s, n);
  } else {
    paintDungeon(s, n);
  }
  finish(s, dim, 0.55);
  return toBitmap(s.p);
}

}  // namespace vq::assetgen
