// Event pictures of the dungeon track: chests, springs, gates, traps and finds, painted on
// black (the overlay adds them as light) and zoomed up by the event animation.
#include <cmath>
#include <functional>
#include <string>

#include "art.h"
#include "paint.h"

namespace vq::assetgen {

namespace {

// Colours shared by several painters below: wood and iron for chest bodies, gold for rims, handles
// and treasure glow, and white as the target of mix() for highlights.
const Rgb kWood{150, 95, 50};
const Rgb kIron{120, 130, 145};
const Rgb kGold{235, 190, 60};
const Rgb kWhite{255, 255, 255};

// Paints a chest on the 200-pixel layout. The body spans x 40–160 and y 95–165, with bands at x 55
// and 140 and along the bottom. With open set, a lid tilts back to y 45, the inside glows in the
// inner colour and 12 rays fan out. Otherwise a domed lid, a hasp and a keyhole are drawn. The
// closed chest takes 5 random numbers and the open one 29, so open and closed pictures of one name
// diverge after the grain lines.
void chest(Picture& p, Rgb body, Rgb band, bool open, Rgb inner, Rng& r) {
  double x0 = 40, x1 = 160, top = 95, bottom = 165;
  // The floor shadow goes first so the body covers its upper half.
  ellipse(p, 100, 168, 70, 8, {25, 20, 20});
  rect(p, x0, top, x1, bottom, body);
  for (int k = 0; k < 5; ++k) {
    double y = top + 8 + k * 13;
    rect(p, x0 + 2, y, x1 - 2, y + 1.5, scale(body, 0.7 + r.uniform(0, 0.15)));
  }
  rect(p, x0, top, x1, top + 6, scale(body, 1.2));
  for (double bx : {55.0, 140.0}) rect(p, bx - 5, top, bx + 5, bottom, band);
  rect(p, x0, bottom - 6, x1, bottom, band);
  if (open) {
    polygon(p, {{x0, top}, {x1, top}, {x1 - 8, 45}, {x0 + 8, 45}}, scale(body, 0.6));
    rect(p, x0 + 4, top - 8, x1 - 4, top + 2, scale(inner, 0.5));
    glow(p, 100, top - 5, 80, inner, 0.9);
    for (int k = 0; k < 12; ++k) {
      // Angles between 3.4 and 6.0 rad lie between π and 2π, where sin is negative, so in y-down
      // coordinates every ray points upward out of the chest.
      double a = r.uniform(3.4, 6.0), len = r.uniform(40, 90);
      thickLine(p, 100, top - 4, 100 + len * std::cos(a), top - 4 + len * std::sin(a), 1.5,
                mix(inner, kWhite, 0.5), 0.35);
    }
  } else {
    // The closed lid peaks at y 62 in the middle and falls to 70 at the sides. The bands are then
    // continued over it so they stay unbroken.
    polygon(p, {{x0, top}, {x1, top}, {x1 - 4, 70}, {100, 62}, {x0 + 4, 70}}, scale(body, 1.05));
    for (double bx : {55.0, 140.0}) polygon(p, {{bx - 5, top}, {bx + 5, top}, {bx + 5, 68}, {bx - 5, 67}}, band);
    rect(p, 92, top - 8, 108, top + 12, band);
    ellipse(p, 100, top + 4, 3, 4, {30, 25, 20});
  }
}

// A darker rim at full radius and a brighter face at 0.85 of it. kinkai2 heaps 60 of these and
// medal draws one large one.
void coin(Picture& p, double cx, double cy, double rad, Rgb c) {
  ellipse(p, cx, cy, rad, rad, scale(c, 0.7));
  ellipse(p, cx, cy, rad * 0.85, rad * 0.85, c, 1, 0.6);
}

// Five crystals at x ≈ 56, 78, 100, 122, 144, each jittered by ±6. The height 60 + [0, 50) −
// |k−2|·15 makes the middle one tallest (60–110) and the outer two shortest (30–80). Each crystal
// is a pentagon standing on y 170, then a right facet in the plain colour and a lighter left
// facet. renderEventPicture also uses it for any name missing from kArt.
void crystalCluster(Picture& p, Rgb c, Rng& r) {
  glow(p, 100, 120, 95, scale(c, 0.5), 0.8);
  for (int k = 0; k < 5; ++k) {
    // Example with k = 0 and uniform 20: h = 60 + 20 − 30 = 50, so the tip sits at y 120.
    double x = 100 + (k - 2) * 22 + r.uniform(-6, 6), h = 60 + r.uniform(0, 50) - std::abs(k - 2) * 15;
    double w = 14 + r.uniform(0, 8);
    polygon(p, {{x, 170 - h}, {x + w, 150 - h * 0.5}, {x + w * 0.8, 170}, {x - w * 0.8, 170},
                {x - w, 150 - h * 0.5}}, scale(c, 0.6));
    polygon(p, {{x, 170 - h}, {x + w, 150 - h * 0.5}, {x, 168}}, c);
    polygon(p, {{x, 170 - h}, {x - w, 150 - h * 0.5}, {x, 168}}, mix(c, kWhite, 0.45));
  }
}

// Draws glowing floor rings. Ring radii are 85 − 22k, so rings = 3 gives 85, 63 and 41, and rings
// = 2 gives 85 and 63. Each ring is 180 dots, one every 2°, with its vertical radius squashed to
// 0.55 so it lies flat.
void circle(Picture& p, Rgb c, int rings, Rng& r) {
  glow(p, 100, 110, 95, scale(c, 0.6), 0.7);
  for (int k = 0; k < rings; ++k) {
    double rad = 85 - k * 22;
    for (int a = 0; a < 360; a += 2) {
      double t = a * 3.14159 / 180;
      ellipse(p, 100 + rad * std::cos(t), 110 + rad * 0.55 * std::sin(t), 1.6, 1.2, c);
    }
  }
  // Six chords, each joining two points 120° apart on the outer ring (85 × 47, i.e. 85·0.55).
  // Starting every 60° with a small random twist, they cross into a six-pointed figure.
  for (int k = 0; k < 6; ++k) {
    double t = k * 3.14159 / 3 + r.uniform(0, 0.2);
    double t2 = t + 3.14159 * 2 / 3;
    thickLine(p, 100 + 85 * std::cos(t), 110 + 47 * std::sin(t), 100 + 85 * std::cos(t2),
              110 + 47 * std::sin(t2), 1.5, mix(c, kWhite, 0.3));
  }
  // Ten bright dots 36° apart (0.6283 rad) on a 72 × 40 ellipse, just inside the outer ring.
  for (int k = 0; k < 10; ++k) {
    double t = k * 0.6283;
    ellipse(p, 100 + 72 * std::cos(t), 110 + 40 * std::sin(t), 4, 3, mix(c, kWhite, 0.6));
  }
}

// A felled tree is a stump with cut rings and a fallen log, and it returns before any random draw.
// A standing tree is a trunk under 9 leaf blobs centred in x 55–145 and y 35–95, each shaded
// between two greens by r.unit().
void tree(Picture& p, bool felled, Rng& r) {
  Rgb bark{110, 75, 45};
  if (felled) {
    rect(p, 80, 130, 120, 170, bark);
    ellipse(p, 100, 130, 20, 7, {200, 160, 110});
    ellipse(p, 100, 130, 12, 4, {170, 130, 90});
    polygon(p, {{120, 160}, {190, 140}, {195, 152}, {125, 172}}, scale(bark, 0.8));
    return;
  }
  polygon(p, {{88, 175}, {112, 175}, {106, 90}, {94, 90}}, bark);
  for (int k = 0; k < 9; ++k) {
    double x = 100 + r.uniform(-45, 45), y = 70 + r.uniform(-35, 25);
    ellipse(p, x, y, 30 + r.uniform(0, 12), 26 + r.uniform(0, 10),
            mix({40, 110, 45}, {90, 170, 70}, r.unit()), 1, 0.5);
  }
}

// Takes no Rng, so both meat pictures differ only in flesh colour. The bone runs to the lower
// right and ends in two knobs.
void meat(Picture& p, Rgb flesh) {
  ellipse(p, 95, 110, 60, 42, flesh, 1, 0.5);
  ellipse(p, 95, 110, 38, 24, mix(flesh, kWhite, 0.25), 1, 0.3);
  thickLine(p, 140, 130, 180, 160, 12, {235, 225, 205});
  ellipse(p, 182, 158, 9, 9, {240, 235, 220});
  ellipse(p, 176, 166, 8, 8, {240, 235, 220});
}

void door(Picture& p, Rgb wood, Rgb light, Rng& r) {
  polygon(p, {{45, 185}, {45, 70}, {100, 20}, {155, 70}, {155, 185}}, {80, 80, 90});
  polygon(p, {{55, 185}, {55, 75}, {100, 33}, {145, 75}, {145, 185}}, wood);
  for (int k = 0; k < 4; ++k) rect(p, 55, 90 + k * 25, 145, 93 + k * 25, scale(wood, 0.6));
  rect(p, 98, 40, 102, 185, scale(wood, 0.5));
  ellipse(p, 115, 130, 4, 4, kGold);
  glow(p, 100, 110, 90, light, 0.5 + r.uniform(0, 0.1));
}

using Painter = std::function<void(Picture&, Rng&)>;

// One entry per event picture file. renderEventPicture compares the requested name against name
// exactly and runs paint on a match.
struct EventArt {
  const char* name;
  Painter paint;
};

// Lambdas that take an unnamed Rng& make no random draws, so their pictures are the same for any
// seed.
const EventArt kArt[] = {
    {"trager1.bmp", [](Picture& p, Rng& r) { chest(p, kWood, {90, 90, 100}, false, kGold, r); }},
    {"trager2.bmp", [](Picture& p, Rng& r) { chest(p, kWood, {90, 90, 100}, true, kGold, r); }},
    {"trager3.bmp", [](Picture& p, Rng& r) {
       // The glow is drawn before the chest so it shows around the body, not over it.
       glow(p, 100, 120, 100, {120, 90, 20}, 0.8);
       chest(p, {200, 150, 50}, {140, 40, 40}, false, kGold, r);
     }},
    {"trager4.bmp", [](Picture& p, Rng& r) { chest(p, {200, 150, 50}, {140, 40, 40}, true, {255, 230, 120}, r); }},
    {"trager5.bmp", [](Picture& p, Rng& r) { chest(p, {150, 40, 50}, kGold, false, kGold, r); }},
    {"trager6.bmp", [](Picture& p, Rng& r) { chest(p, kIron, {80, 140, 200}, true, {140, 200, 255}, r); }},
    {"trager7.bmp", [](Picture& p, Rng& r) { chest(p, kIron, {70, 70, 80}, false, kGold, r); }},
    {"trager8.bmp", [](Picture& p, Rng& r) { chest(p, kIron, {70, 70, 80}, true, {220, 230, 255}, r); }},
    {"trager9.bmp", [](Picture& p, Rng& r) {
       glow(p, 100, 120, 100, {80, 20, 90}, 0.8);
       chest(p, {90, 40, 110}, {40, 30, 50}, false, {200, 80, 255}, r);
     }},
    {"trager10.bmp", [](Picture& p, Rng& r) { chest(p, {90, 40, 110}, {40, 30, 50}, true, {190, 60, 255}, r); }},
    {"medal.bmp", [](Picture& p, Rng& r) {
       glow(p, 100, 100, 90, {120, 90, 20}, 0.7);
       coin(p, 100, 100, 60, kGold);
       for (int k = 0; k < 8; ++k) {
         // Eight rays about 45° apart (0.785 rad), each nudged by up to 0.05 rad.
         double a = k * 0.785 + r.uniform(0, 0.05);
         thickLine(p, 100, 100, 100 + 38 * std::cos(a), 100 + 38 * std::sin(a), 4, {255, 240, 170});
       }
       ellipse(p, 100, 100, 14, 14, {200, 60, 40}, 1, 0.5);
     }},
    {"cry.bmp", [](Picture& p, Rng& r) { crystalCluster(p, {110, 200, 255}, r); }},
    {"flower.bmp", [](Picture& p, Rng& r) {
       // The stem and leaf are drawn first, so the glow and the petals sit over the stem top.
       thickLine(p, 100, 180, 100, 100, 5, {60, 150, 60});
       ellipse(p, 80, 150, 18, 7, {70, 170, 70});
       glow(p, 100, 85, 80, {120, 60, 160}, 0.8);
       for (int k = 0; k < 7; ++k) {
         // Seven petals 0.8976 rad (2π/7) apart on a radius of 26 around (100, 85), each turned by
         // up to 0.1 rad.
         double a = k * 0.8976 + r.uniform(0, 0.1);
         ellipse(p, 100 + 26 * std::cos(a), 85 + 26 * std::sin(a), 17, 17, {230, 150, 255}, 1, 0.4);
       }
       ellipse(p, 100, 85, 15, 15, {255, 240, 140}, 1, 0.5);
     }},
    {"mahoujin.bmp", [](Picture& p, Rng& r) { circle(p, {200, 80, 255}, 3, r); }},
    {"mahoujin2.bmp", [](Picture& p, Rng& r) {
       circle(p, {60, 170, 255}, 2, r);
       // Fourteen vertical streaks rise from the ring centre line (y 110), at random x in 40–160,
       // 30–90 px tall.
       for (int k = 0; k < 14; ++k) {
         double x = 40 + r.uniform(0, 120);
         thickLine(p, x, 110, x, 110 - r.uniform(30, 90), 2, {150, 220, 255}, 0.6);
       }
     }},
    {"kinkai.bmp", [](Picture& p, Rng& r) {
       for (int row = 0; row < 3; ++row) {
         // Row r holds 3 − r bars, so the stack is 3, 2 and 1. Each row moves 22 px right and 28
         // px up: row 0 starts at x 55, 100 and 145 on y 150, and row 2 has one bar at x 99 on y
         // 94.
         for (int k = 0; k < 3 - row; ++k) {
           double x = 55 + k * 45 + row * 22 + r.uniform(-2, 2), y = 150 - row * 28;
           polygon(p, {{x, y}, {x + 40, y}, {x + 34, y - 24}, {x + 6, y - 24}}, {200, 150, 40});
           polygon(p, {{x + 6, y - 24}, {x + 34, y - 24}, {x + 30, y - 28}, {x + 10, y - 28}}, {255, 220, 110});
         }
       }
       glow(p, 100, 120, 90, {90, 70, 10}, 0.6);
     }},
    {"kinkai2.bmp", [](Picture& p, Rng& r) {
       glow(p, 100, 130, 100, {140, 100, 20}, 0.9);
       for (int k = 0; k < 60; ++k) {
         // Heaps coins in a mound. The height allowance 80 − |x−100|·0.9 is 80 at x 100 and 12.5
         // at x 25 or 175, so coins pile highest in the middle.
         double x = 100 + r.uniform(-75, 75), y = 170 - r.uniform(0, 1) * (80 - std::abs(x - 100) * 0.9);
         coin(p, x, y, 9 + r.uniform(0, 4), mix(kGold, {255, 240, 170}, r.unit() * 0.5));
       }
     }},
    {"water.bmp", [](Picture& p, Rng&) {
       // A round body, a neck, a cap and a faint highlight on the left. No random draws.
       glow(p, 100, 110, 90, {40, 120, 160}, 0.8);
       ellipse(p, 100, 125, 42, 45, {90, 200, 240}, 0.9, 0.6);
       rect(p, 88, 55, 112, 85, {150, 220, 240});
       rect(p, 84, 45, 116, 58, {160, 110, 70});
       ellipse(p, 85, 110, 8, 16, kWhite, 0.5);
     }},
    {"mizu.bmp", [](Picture& p, Rng& r) {
       // A basin rim, a water surface, six ripples and a column rising from the surface at y 136
       // to y 60, with a glow at its top.
       ellipse(p, 100, 140, 80, 30, {110, 110, 120});
       ellipse(p, 100, 136, 68, 22, {40, 130, 200}, 1, 0.3);
       for (int k = 0; k < 6; ++k) ellipse(p, 100 + r.uniform(-50, 50), 136 + r.uniform(-10, 10), 12, 3, {160, 220, 255}, 0.6);
       thickLine(p, 100, 136, 100, 60, 8, {150, 210, 255}, 0.8);
       glow(p, 100, 60, 40, {120, 200, 255}, 0.8);
     }},
    {"door.bmp", [](Picture& p, Rng& r) { door(p, {120, 80, 50}, {40, 30, 10}, r); }},
    {"door2.bmp", [](Picture& p, Rng& r) { door(p, {80, 50, 110}, {120, 60, 160}, r); }},
    {"camp.bmp", [](Picture& p, Rng& r) {
       // A tent, its doorway, five logs fanning from x 140–152, a fire glow, then four flame
       // tongues. The green channel rises 160, 180, 200, 220 from back to front, so the front
       // tongues are yellower.
       polygon(p, {{30, 160}, {90, 60}, {150, 160}}, {170, 120, 70});
       polygon(p, {{75, 160}, {90, 100}, {105, 160}}, {60, 40, 30});
       for (int k = 0; k < 5; ++k) thickLine(p, 140 + k * 3, 175, 160 + (k - 2) * 8, 160, 4, {110, 70, 40});
       glow(p, 152, 150, 60, {200, 100, 20}, 1.0);
       for (int k = 0; k < 4; ++k) {
         double x = 146 + k * 4;
         polygon(p, {{x - 6, 166}, {x + r.uniform(-3, 3), 130 - r.uniform(0, 20)}, {x + 6, 166}},
                 {255, 160 + 20.0 * k, 40});
       }
     }},
    {"kankin.bmp", [](Picture& p, Rng&) {
       // A counter with a raised edge, an upright post, a beam at y 45 and two pans hung from its
       // ends by thin strings. No random draws.
       rect(p, 35, 110, 165, 175, {130, 90, 60});
       rect(p, 30, 100, 170, 112, {170, 120, 80});
       thickLine(p, 100, 100, 100, 40, 4, {180, 180, 190});
       thickLine(p, 60, 45, 140, 45, 4, {180, 180, 190});
       ellipse(p, 60, 70, 20, 6, kGold);
       ellipse(p, 140, 70, 20, 6, {200, 200, 210});
       thickLine(p, 60, 45, 60, 65, 1.5, {180, 180, 190});
       thickLine(p, 140, 45, 140, 65, 1.5, {180, 180, 190});
     }},
    {"blood.bmp", [](Picture& p, Rng& r) {
       // Fourteen random splotches. The red channel is 150–200 with fixed green and blue, so every
       // splotch is a red of varying depth.
       for (int k = 0; k < 14; ++k) {
         ellipse(p, 100 + r.uniform(-60, 60), 120 + r.uniform(-40, 40), r.uniform(6, 30),
                 r.uniform(4, 20), {150 + r.uniform(0, 50), 20, 25}, 1, 0.4);
       }
     }},
    {"toge.bmp", [](Picture& p, Rng& r) {
       // Row r has 6 − r spikes, moved 11 px right and 17 px up per row, and each row is mixed 0.1
       // more toward white. Each spike tip varies ±4 px.
       polygon(p, {{10, 170}, {190, 170}, {160, 120}, {40, 120}}, {90, 90, 100});
       for (int row = 0; row < 3; ++row) {
         for (int k = 0; k < 6 - row; ++k) {
           double x = 45 + k * 22 + row * 11, y = 165 - row * 17;
           polygon(p, {{x - 7, y}, {x, y - 35 + r.uniform(-4, 4)}, {x + 7, y}}, mix({170, 175, 190}, kWhite, row * 0.1));
         }
       }
     }},
    {"kiretu.bmp", [](Picture& p, Rng& r) {
       ellipse(p, 100, 120, 90, 50, {110, 95, 80});
       // The crack walks right in 10 steps of 16 px, from x 20 to 180, each to a random y in
       // 98–142.
       double x = 20, y = 110;
       for (int k = 0; k < 10; ++k) {
         double nx = x + 16, ny = 120 + r.uniform(-22, 22);
         // The width 7 − |k−5|·0.6 is 4.0 at the first step, 7.0 at the fifth and 4.6 at the last,
         // so the crack is widest in the middle.
         thickLine(p, x, y, nx, ny, 7 - std::abs(k - 5) * 0.6, {30, 22, 20});
         x = nx, y = ny;
       }
     }},
    {"ana.bmp", [](Picture& p, Rng&) {
       // Three nested ellipses, each darker and lower, give a pit depth. No random draws.
       ellipse(p, 100, 120, 90, 55, {110, 95, 80});
       ellipse(p, 100, 122, 65, 36, {45, 35, 30});
       ellipse(p, 100, 128, 50, 26, {24, 20, 22});
     }},
    {"angou.bmp", [](Picture& p, Rng& r) {
       // A stone slab with a 6 × 4 grid of glyphs. Each cell draws a bar, a stem and a ring with
       // chances 0.5, 0.5 and 0.4, so a cell can also stay empty. The 72 chance draws come before
       // the glow.
       polygon(p, {{45, 180}, {45, 40}, {100, 20}, {155, 40}, {155, 180}}, {120, 115, 110});
       for (int row = 0; row < 6; ++row) {
         for (int k = 0; k < 4; ++k) {
           double x = 62 + k * 22, y = 50 + row * 21;
           Rgb c{120, 220, 255};
           if (r.chance(0.5)) rect(p, x, y, x + 12, y + 3, c);
           if (r.chance(0.5)) rect(p, x + 5, y, x + 8, y + 13, c);
           if (r.chance(0.4)) ellipse(p, x + 6, y + 8, 5, 5, c, 0.8);
         }
       }
       glow(p, 100, 100, 90, {20, 60, 90}, 0.6);
     }},
    {"trap.bmp", [](Picture& p, Rng&) {
       ellipse(p, 100, 140, 80, 30, {90, 90, 100});
       for (int k = 0; k < 9; ++k) {
         // Nine spikes 15 px apart, from x 40 to 160, standing on the plate's centre line.
         double x = 40 + k * 15;
         polygon(p, {{x - 6, 140}, {x, 105}, {x + 6, 140}}, {190, 195, 205});
       }
       ellipse(p, 100, 140, 18, 9, {150, 40, 40});
       glow(p, 100, 120, 80, {100, 20, 20}, 0.6);
     }},
    {"tree1.bmp", [](Picture& p, Rng& r) { tree(p, false, r); }},
    {"tree2.bmp", [](Picture& p, Rng& r) { tree(p, true, r); }},
    {"tisou.bmp", [](Picture& p, Rng& r) {
       // Five strata, each 30 px tall and starting every 28 px, so they overlap by 2 px. Their top
       // corners are jittered ±5 px so the boundaries slope.
       const Rgb bands[] = {{150, 110, 70}, {120, 90, 60}, {170, 140, 90}, {100, 80, 70}, {140, 100, 60}};
       for (int k = 0; k < 5; ++k) {
         double y = 40 + k * 28;
         polygon(p, {{20, y + r.uniform(-5, 5)}, {180, y + r.uniform(-5, 5)}, {180, y + 30}, {20, y + 30}}, bands[k]);
       }
       // Six pebbles scattered over the strata, drawn after them so they stay visible.
       for (int k = 0; k < 6; ++k) ellipse(p, r.uniform(30, 170), r.uniform(50, 170), 5, 4, {200, 190, 170});
     }},
    {"key.bmp", [](Picture& p, Rng&) {
       // A ring bow with a dark hole, a shaft running diagonally to the lower right and two teeth
       // branching up and right from it.
       glow(p, 100, 100, 90, {90, 80, 20}, 0.7);
       ellipse(p, 70, 70, 32, 32, kGold, 1, 0.5);
       ellipse(p, 70, 70, 15, 15, {30, 25, 20});
       thickLine(p, 92, 92, 165, 165, 14, kGold);
       thickLine(p, 135, 135, 150, 120, 12, kGold);
       thickLine(p, 155, 155, 170, 140, 12, kGold);
     }},
    {"niku.bmp", [](Picture& p, Rng&) { meat(p, {200, 80, 70}); }},
    {"niku2.bmp", [](Picture& p, Rng&) { meat(p, {110, 170, 80}); }},
};

}  // namespace

// Seeding the Rng with nameHash of the name makes each file's picture repeat exactly from run to
// run. The random draws follow the painter's own order, so inserting a draw changes everything
// drawn after it.
Bitmap renderEventPicture(const AssetSpec& asset) {
  Picture p(asset.w, asset.h);
  Rng rng(nameHash(asset.name, 0xE7));
  bool found = false;
  // The loop runs over the whole table without stopping at the first match.
  for (const EventArt& a : kArt) {
    if (asset.name == a.name) {
      // The artwork is laid out on a 200-pixel square.
      a.paint(p, rng);
      found = true;
    }
  }
  // A name not in kArt still gets a picture: a crystal cluster in a random hue drawn from the same
  // seeded Rng.
  if (!found) crystalCluster(p, hsv(rng.below(360), 0.5, 1), rng);
  // Overlapping glows and shapes can push channels past their range, so values are clamped before
  // conversion.
  clampAll(p);
  // The shapes never use black themselves; glows fade out to it, as light should.
  Bitmap b = toBitmap(p);
  // Finishes the same way as renderPortrait.
  keyCorner(b);
  return b;
}

}  // namespace vq::assetgen
