/*
 * Draws a left-right symmetric pixel creature from a Look and a seed. A body-plan function chosen
 * by layout paints part labels onto the left half and centre of a coarse Grid. roughen then
 * jitters the left-half outline, mirror copies it to the right, and makePalette picks one colour
 * per part. drawCreature gives each filled cell a depth inside the silhouette, shades it by part,
 * depth, height and noise, adds an aura around bosses, and scales each cell up to a square block
 * centred in the bitmap. layout, roughen and makePalette share one Rng in that order, so
 * reordering them or adding a draw changes every sprite made from a given seed.
 */
#include "sprite_engine.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vq::assetgen {

namespace {

// Part label stored per grid cell. Grid starts as all None, later shapes overwrite earlier ones,
// and painting None cuts holes into what is already drawn.
enum Part : uint8_t { None, Body, Cloth, Trim, Skin, Eye, Steel, Flame, Dim };

struct Grid {
  int w, h;
  std::vector<uint8_t> part;
  // The cell count is multiplied in size_t rather than int, and every cell starts empty.
  Grid(int width, int height) : w(width), h(height), part(size_t(width) * size_t(height), None) {}
  uint8_t at(int x, int y) const {
    // Reads outside the grid count as empty, so neighbour tests treat the border as outside and
    // cells touching it get depth 1.
    if (x < 0 || y < 0 || x >= w || y >= h) return None;
    return part[size_t(y) * size_t(w) + size_t(x)];
  }
  void set(int x, int y, uint8_t p) {
    // Writes outside the grid are dropped, so shapes may run past the unit square without harm.
    if (x >= 0 && y >= 0 && x < w && y < h) part[size_t(y) * size_t(w) + size_t(x)] = p;
  }
  // Shapes in the unit square (u across, v down), filled by cell centres.
  void disc(double u, double v, double ru, double rv, uint8_t p) {
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        // Offsets from the centre are divided by the radii, giving an ellipse test. Example: w=16,
        // x=3 has its centre at u=3.5/16≈0.219.
        double du = ((x + 0.5) / w - u) / ru, dv = ((y + 0.5) / h - v) / rv;
        if (du * du + dv * dv <= 1.0) set(x, y, p);
      }
    }
  }
  // Bounds are inclusive and tested at cell centres, so a box narrower than a cell may fill one
  // column or none. Example: with w=16, u from 0.46 to 0.5 holds only the centre 0.46875.
  void box(double u0, double v0, double u1, double v1, uint8_t p) {
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        double u = (x + 0.5) / w, v = (y + 0.5) / h;
        if (u >= u0 && u <= u1 && v >= v0 && v <= v1) set(x, y, p);
      }
    }
  }
  // Even-odd crossing test: it counts the polygon edges crossed to the right of each cell centre.
  // Edges with both ends on the same side of the row are skipped, which also avoids dividing by
  // zero on horizontal edges.
  void poly(std::initializer_list<Pt> pts, uint8_t p) {
    std::vector<Pt> q(pts);
    for (int y = 0; y < h; ++y) {
      double vv = (y + 0.5) / h;
      for (int x = 0; x < w; ++x) {
        double uu = (x + 0.5) / w;
        bool in = false;
        for (size_t i = 0, j = q.size() - 1; i < q.size(); j = i++) {
          if ((q[i].y > vv) != (q[j].y > vv) &&
              uu < q[i].x + (vv - q[i].y) / (q[j].y - q[i].y) * (q[j].x - q[i].x)) {
            in = !in;
          }
        }
        if (in) set(x, y, p);
      }
    }
  }
  void line(double u0, double v0, double u1, double v1, double thick, uint8_t p) {
    // Step count grows with grid size and line length so stamps stay about half a cell apart.
    // Example: a 16×16 grid and a line of length 0.5 give 16+2=18 steps. Each step is a full-grid
    // disc scan.
    int steps = int(std::max(w, h) * std::hypot(u1 - u0, v1 - v0) * 2) + 2;
    for (int i = 0; i <= steps; ++i) {
      double t = double(i) / steps;
      // The vertical radius is scaled by w/h so each stamp covers the same number of cells in both
      // directions on a non-square grid.
      disc(u0 + (u1 - u0) * t, v0 + (v1 - v0) * t, thick / 2, thick / 2 * w / h, p);
    }
  }
  // Copies columns 0..w/2-1 onto their mirror columns, so anything drawn on the right half is
  // lost. For odd w the middle column stays as drawn. Example: w=15 copies columns 0..6 onto 14..8
  // and keeps column 7.
  void mirror() {
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w / 2; ++x) set(w - 1 - x, y, at(x, y));
    }
  }
};

// One colour per painted part. Dim is derived from body and None never gets a colour.
struct Palette {
  Rgb body, cloth, trim, skin, eye, steel, flame;
};

Rgb hueBase(Hue h) {
  switch (h) {
    case Hue::Plain: return {150, 130, 110};
    case Hue::Fire: return {220, 70, 30};
    case Hue::Water: return {40, 120, 220};
    case Hue::Wind: return {70, 180, 80};
    case Hue::Earth: return {150, 105, 55};
    case Hue::Ice: return {150, 200, 235};
    case Hue::Thunder: return {110, 100, 240};
    case Hue::Light: return {235, 225, 180};
    case Hue::Dark: return {130, 50, 160};
    case Hue::Poison: return {110, 170, 60};
    case Hue::Magic: return {190, 70, 200};
    case Hue::Metal: return {140, 150, 165};
    case Hue::Gold: return {230, 180, 50};
    case Hue::Crystal: return {140, 230, 230};
    case Hue::Bone: return {215, 205, 180};
  }
  // Fallback for a Hue value outside the listed cases.
  return {150, 150, 150};
}

Rgb hueEye(Hue h) {
  switch (h) {
    case Hue::Fire: case Hue::Gold: return {255, 250, 140};
    case Hue::Dark: case Hue::Magic: case Hue::Bone: return {255, 60, 60};
    case Hue::Water: case Hue::Ice: case Hue::Crystal: return {230, 255, 255};
    case Hue::Thunder: return {255, 255, 90};
    case Hue::Poison: return {255, 120, 255};
    default: return {255, 240, 200};
  }
}

// Takes exactly two random draws, after layout and roughen have taken theirs.
Palette makePalette(const Look& look, Rng& rng) {
  Palette p;
  p.body = hueBase(look.hue);
  // Each creature's own shade of its element: a little drift in brightness and tint.
  double drift = rng.uniform(-0.12, 0.12);
  p.body = scale(p.body, 1 + drift);
  // Blends up to 12% toward a copy with its channels rotated (g, b, r), which shifts the tint
  // slightly.
  p.body = mix(p.body, {p.body.g, p.body.b, p.body.r}, rng.uniform(0, 0.12));
  p.cloth = mix(p.body, {70, 60, 90}, 0.45);
  // Bosses always get gold trim; other creatures get a lightened body colour.
  p.trim = look.boss ? Rgb{235, 190, 60} : mix(p.body, {255, 255, 255}, 0.45);
  p.skin = {225, 180, 140};
  p.eye = hueEye(look.hue);
  p.steel = {170, 180, 195};
  p.flame = mix(p.body, {255, 240, 160}, 0.6);
  switch (look.plan) {
    case Plan::Fighter: case Plan::Swordsman: case Plan::Gunner: case Plan::Monk:
    case Plan::Mage: case Plan::Summoner: case Plan::Knight: case Plan::Lancer:
      // People wear their element; their skin and hair stay human.
      p.cloth = p.body;
      p.body = mix(p.body, {90, 80, 70}, 0.55);
      // Hair colour steps with the variant. Example: variant 4 gives 4%3=1, so red is 170.
      p.trim = look.boss ? Rgb{235, 190, 60} : Rgb{110 + 60.0 * (look.variant % 3), 70, 40};
      break;
    case Plan::Skeleton: case Plan::Ash:
      // Bone overrides the element for the skeleton's Body; the element survives only as darkened
      // cloth.
      p.body = hueBase(Hue::Bone);
      p.cloth = mix(hueBase(look.hue), {40, 30, 50}, 0.5);
      break;
    case Plan::Mimic:
      p.body = {140, 85, 40};
      p.cloth = {90, 30, 40};
      p.skin = {240, 235, 220};
      break;
    default: break;
  }
  return p;
}

// --- Body plans (draw the left half and the centre; the grid is mirrored afterwards) ------

void humanHead(Grid& g, const Look& l, Rng& r, double v, double rad) {
  // Skin first, then headgear or hair on top, then the eye, so the eye cell is never covered.
  g.disc(0.5, v, rad, rad * 0.95, Skin);
  if (l.plan == Plan::Mage || l.plan == Plan::Summoner) {
    // Random apex height for the pointed hat; the triangle runs from the apex to the brim, and a
    // trim bobble sits near the apex.
    double tip = r.uniform(-0.05, 0.02);
    g.poly({{0.5, 0.0 + tip + 0.02}, {0.5 - rad * 1.3, v - rad * 0.35}, {0.5, v - rad * 0.35}},
           Cloth);
    g.box(0.5 - rad * 1.6, v - rad * 0.5, 0.5, v - rad * 0.2, Cloth);
    g.disc(0.5, tip + 0.04, 0.03, 0.03, Trim);
  } else if (l.plan == Plan::Knight || l.plan == Plan::Lancer) {
    // The helmet disc is slightly larger than the head, so it hides all skin; the visor slit
    // stands in for eyes.
    g.disc(0.5, v - rad * 0.1, rad * 1.15, rad * 1.1, Steel);
    g.box(0.5 - rad * 0.8, v - rad * 0.05, 0.5, v + rad * 0.12, Dim);  // visor slit
    if (l.boss) g.poly({{0.5, v - rad * 2.2}, {0.45, v - rad}, {0.5, v - rad}}, Trim);
  } else if (l.plan == Plan::Skeleton) {
    g.disc(0.5, v, rad * 1.05, rad, Body);
  } else {
    g.disc(0.5, v - rad * 0.45, rad * 1.05, rad * 0.65, Trim);  // hair
    if (l.plan == Plan::Monk) g.box(0.5 - rad * 1.05, v - rad * 0.35, 0.5, v - rad * 0.15, Cloth);
  }
  if (l.plan != Plan::Knight && l.plan != Plan::Lancer) {
    // A single cell, cut down from unit coordinates. Example: w=16, rad=0.1 gives
    // x=int(16×0.455)=7. Skeletons get a dark socket instead of an eye colour.
    g.set(int(g.w * (0.5 - rad * 0.45)), int(g.h * (v + rad * 0.05)),
          l.plan == Plan::Skeleton ? uint8_t(Dim) : uint8_t(Eye));
  }
}

// Paints back to front: wings, torso, armour, arm and weapon, ribs, then head and crown, so later
// parts sit on top. The number of draws varies by plan and shifts the palette draws that follow.
void person(Grid& g, const Look& l, Rng& r) {
  bool robe = l.plan == Plan::Mage || l.plan == Plan::Summoner || l.plan == Plan::Monk;
  double headV = 0.2 + r.uniform(-0.02, 0.02), rad = 0.1 + r.uniform(-0.01, 0.015);
  // Left shoulder position in u, roughly 0.31 to 0.36; the torso spans from just inside it to the
  // centre line.
  double sh = 0.34 + r.uniform(-0.03, 0.02);  // half shoulder width offset from centre
  if (l.plan == Plan::Angel || l.plan == Plan::Demon) {
    // Wings behind everything.
    uint8_t wing = l.plan == Plan::Angel ? Trim : Cloth;
    g.poly({{0.42, 0.36}, {0.02, 0.1 + r.uniform(0, 0.08)}, {0.04, 0.45}, {0.14, 0.62},
            {0.4, 0.55}}, wing);
    if (l.plan == Plan::Demon) {
      // Two None discs notch the demon wing's trailing edge.
      for (double v : {0.45, 0.55}) g.disc(0.06, v + 0.05, 0.05, 0.04, None);
    }
  }
  if (robe) {
    // The robe is a trapezoid that widens toward the hem; only its hem corner is random.
    g.poly({{sh, 0.31}, {0.5, 0.31}, {0.5, 0.94}, {0.22 - r.uniform(0, 0.04), 0.94}}, Cloth);
    g.box(sh + 0.02, 0.54, 0.5, 0.58, Trim);  // sash
  } else {
    g.box(sh + 0.02, 0.31, 0.5, 0.58, Cloth);
    g.box(0.39, 0.58, 0.48, 0.9, Body);          // legs
    g.box(0.37, 0.86, 0.48, 0.95, Steel);        // boots
    g.box(sh + 0.02, 0.54, 0.5, 0.58, Trim);     // belt
  }
  if (l.plan == Plan::Knight || l.plan == Plan::Lancer || l.boss) {
    g.disc(sh + 0.02, 0.33, 0.08, 0.05, Steel);  // pauldron
  }
  // Arms and hands.
  double handU = sh - 0.08 + r.uniform(-0.03, 0.02), handV = 0.56 + r.uniform(-0.04, 0.04);
  g.line(sh + 0.01, 0.34, handU, handV, 0.08, robe ? Cloth : Body);
  g.disc(handU, handV + 0.02, 0.04, 0.035, Skin);
  switch (l.plan) {
    case Plan::Swordsman: case Plan::Knight:
      // The blade runs up and outward from the hand; the crossguard box sits just above it.
      g.line(handU, handV, handU - 0.08, 0.12, 0.04, Steel);
      g.box(handU - 0.06, handV - 0.03, handU + 0.04, handV - 0.01, Trim);
      break;
    case Plan::Lancer:
      // The shaft spans almost the full height at the hand's u, and the steel head is drawn on its
      // tip.
      g.line(handU, 0.05, handU, 0.95, 0.035, Trim);
      g.poly({{handU, 0.0}, {handU - 0.04, 0.1}, {handU + 0.04, 0.1}}, Steel);
      break;
    case Plan::Gunner:
      g.box(handU - 0.08, handV - 0.05, handU + 0.04, handV - 0.01, Steel);
      // The hat is drawn before humanHead, so hair and face overwrite any hat cells they overlap.
      g.poly({{0.32, 0.14}, {0.5, 0.05}, {0.5, 0.14}}, Trim);  // hat crown
      g.box(0.22, 0.13, 0.5, 0.16, Trim);                      // brim
      break;
    case Plan::Mage: case Plan::Summoner:
      g.line(handU - 0.02, 0.25, handU - 0.02, 0.95, 0.035, Trim);
      g.disc(handU - 0.02, 0.22, 0.045, 0.045, Flame);
      break;
    case Plan::Monk:
      g.disc(handU, handV + 0.02, 0.055, 0.05, Steel);  // knuckle guards
      break;
    case Plan::Demon:
      g.poly({{0.44, 0.13}, {0.33, 0.0}, {0.47, 0.09}}, Trim);  // horns
      break;
    case Plan::Angel:
      g.disc(0.5, 0.05, 0.12, 0.03, Flame);  // halo
      // A None disc inside the halo leaves a ring.
      g.disc(0.5, 0.05, 0.07, 0.015, None);
      break;
    default: break;
  }
  if (l.plan == Plan::Skeleton) {
    // Three dark bars across the torso give a skeleton its ribs.
    for (double v : {0.36, 0.42, 0.48}) g.box(sh + 0.06, v, 0.46, v + 0.025, Dim);
  }
  humanHead(g, l, r, headV, rad);
  // Knights get the helmet crest in humanHead instead; every other boss gets this crown above the
  // head.
  if (l.boss && l.plan != Plan::Knight) {
    g.poly({{0.5 - rad, headV - rad * 0.8}, {0.5 - rad * 1.1, headV - rad * 1.9},
            {0.5 - rad * 0.4, headV - rad * 1.2}, {0.5, headV - rad * 2.0}, {0.5, headV - rad * 0.8}},
           Trim);  // a crown
  }
}

void robot(Grid& g, const Look& l, Rng& r) {
  g.box(0.28, 0.34, 0.5, 0.7, Steel);
  g.box(0.36, 0.12, 0.5, 0.3, Steel);
  g.box(0.38, 0.18, 0.5, 0.22, Eye);
  // Antenna from the head up to a glowing tip.
  g.line(0.42, 0.12, 0.38, 0.02, 0.03, Trim);
  g.disc(0.38, 0.02, 0.025, 0.025, Flame);
  g.box(0.14, 0.36, 0.24, 0.66, Body);
  g.box(0.12, 0.64, 0.26, 0.74, Steel);
  g.box(0.34, 0.7, 0.45, 0.95, Body);
  // Thunder robots get a glowing chest band instead of a trim one.
  g.box(0.32, 0.42, 0.5, 0.5, l.hue == Hue::Thunder ? Flame : Trim);
  if (r.chance(0.5)) g.disc(0.4, 0.6, 0.04, 0.04, Flame);
}

void telepath(Grid& g, const Look&, Rng& r) {
  g.poly({{0.36, 0.52}, {0.5, 0.52}, {0.5, 0.95}, {0.26, 0.95}}, Cloth);
  g.disc(0.5, 0.3, 0.24 + r.uniform(0, 0.03), 0.22, Skin);
  g.disc(0.4, 0.3, 0.06, 0.045, Eye);
  g.disc(0.5, 0.12, 0.05, 0.04, Flame);  // third eye of the mind
}

void bird(Grid& g, const Look& l, Rng& r) {
  double spread = r.uniform(0.0, 0.1);
  // Random wing lift. The three None discs below scallop the wing's lower edge.
  g.poly({{0.42, 0.42}, {0.02, 0.22 - spread}, {0.0, 0.34}, {0.08, 0.5}, {0.16, 0.62},
          {0.4, 0.64}}, Cloth);
  for (int k = 0; k < 3; ++k) g.disc(0.05 + 0.05 * k, 0.53 + 0.04 * k, 0.035, 0.03, None);
  g.disc(0.5, 0.55, 0.15, 0.2, Body);
  g.disc(0.5, 0.32, 0.1, 0.1, Body);
  g.poly({{0.46, 0.36}, {0.5, 0.46}, {0.5, 0.36}}, Trim);
  g.set(int(g.w * 0.45), int(g.h * 0.3), Eye);
  g.poly({{0.5, 0.7}, {0.38, 0.96}, {0.5, 0.88}}, Cloth);  // tail
  g.line(0.45, 0.72, 0.43, 0.82, 0.03, Trim);
  if (l.boss || l.hue == Hue::Fire) g.poly({{0.5, 0.22}, {0.44, 0.06}, {0.5, 0.16}}, Flame);
}

void blob(Grid& g, const Look& l, Rng& r) {
  double top = 0.36 + r.uniform(-0.06, 0.05);
  // The vertical radius 0.7-top puts the disc's top edge at v=top. The box then cuts a flat base
  // at 0.93. Example: top=0.36 gives a disc from 0.36 to 1.04, trimmed to end at 0.93.
  g.disc(0.5, 0.7, 0.4, 0.7 - top, Body);
  g.box(0.0, 0.93, 1.0, 1.0, None);
  g.disc(0.14, 0.9, 0.05, 0.06, Body);
  g.disc(0.38, 0.63, 0.06, 0.075, Skin);
  g.disc(0.39, 0.65, 0.03, 0.04, Eye);
  g.disc(0.33, top + 0.12, 0.06, 0.04, Flame);  // gloss
  // Variant 1 adds a single wing.
  if (l.variant == 1) {  // the flying one
    g.poly({{0.16, 0.5}, {0.0, 0.25}, {0.06, 0.55}}, Trim);
  }
}

void beast(Grid& g, const Look& l, Rng& r) {
  bool horse = l.plan == Plan::Horse;
  g.disc(0.5, 0.68, 0.3, 0.2, Body);
  g.box(0.26, 0.74, 0.35, 0.96, Body);
  g.box(0.25, 0.92, 0.35, 0.97, Trim);
  // Horses keep a fixed head height and take no draw here; other beasts take one.
  double hv = horse ? 0.28 : 0.36 + r.uniform(-0.03, 0.03);
  g.disc(0.5, hv, horse ? 0.13 : 0.2, horse ? 0.22 : 0.16, Body);
  g.poly({{0.34, hv - 0.08}, {0.3, hv - 0.26}, {0.44, hv - 0.12}}, horse ? Cloth : Body);  // ears
  // The muzzle sits lower on a horse's longer head.
  g.disc(0.5, hv + (horse ? 0.16 : 0.08), horse ? 0.08 : 0.1, 0.07, Skin);  // muzzle
  g.set(int(g.w * 0.4), int(g.h * (hv - 0.01)), Eye);
  if (horse) {
    g.poly({{0.5, hv - 0.25}, {0.36, hv - 0.05}, {0.38, 0.6}, {0.5, 0.5}}, Cloth);  // mane
    g.poly({{0.3, 0.55}, {0.02, 0.3}, {0.1, 0.62}}, Trim);  // wings of the king of horses
  } else {
    g.poly({{0.44, hv + 0.12}, {0.46, hv + 0.2}, {0.48, hv + 0.12}}, Skin);  // fang
  }
}

void serpent(Grid& g, const Look&, Rng& r) {
  g.disc(0.5, 0.8, 0.38, 0.14, Body);
  // A smaller None disc hollows the lower body into a ring-shaped coil.
  g.disc(0.5, 0.8, 0.2, 0.06, None);
  g.box(0.42, 0.45, 0.5, 0.8, Body);
  double hood = 0.2 + r.uniform(0, 0.06);
  // Random hood width, drawn before the head so the head sits over it.
  g.disc(0.5, 0.36, hood, 0.17, Cloth);
  g.disc(0.5, 0.28, 0.1, 0.09, Body);
  g.set(int(g.w * 0.44), int(g.h * 0.27), Eye);
  g.line(0.5, 0.38, 0.5, 0.47, 0.02, Flame);  // tongue
}

void spider(Grid& g, const Look& l, Rng& r) {
  // Four legs, each made of two line segments meeting at a randomly placed knee; lower legs reach
  // further down and outward.
  for (int k = 0; k < 4; ++k) {
    double v = 0.38 + 0.08 * k;
    double kneeU = 0.14 + r.uniform(-0.02, 0.02), kneeV = v - 0.14 + 0.02 * k;
    g.line(0.42, v, kneeU, kneeV, 0.035, Body);
    g.line(kneeU, kneeV, 0.04 + 0.02 * k, v + 0.22, 0.03, Body);
  }
  g.disc(0.5, 0.62, 0.2, 0.2, Body);
  g.disc(0.5, 0.4, 0.12, 0.1, Cloth);
  g.set(int(g.w * 0.45), int(g.h * 0.38), Eye);
  g.set(int(g.w * 0.42), int(g.h * 0.42), Eye);
  // Gold and crystal spiders get a glowing mark on the abdomen.
  if (l.hue == Hue::Gold || l.hue == Hue::Crystal) g.disc(0.5, 0.62, 0.08, 0.1, Flame);
}

void bat(Grid& g, const Look& l, Rng& r) {
  double tip = 0.18 + r.uniform(0, 0.1);
  g.poly({{0.45, 0.4}, {0.02, tip}, {0.0, 0.5}, {0.1, 0.62}, {0.45, 0.6}}, Cloth);
  // None discs scallop the wing's lower edge.
  for (int k = 0; k < 3; ++k) g.disc(0.05 + 0.12 * k, 0.66, 0.06, 0.06, None);
  g.disc(0.5, 0.5, 0.11, 0.15, Body);
  g.poly({{0.42, 0.4}, {0.38, 0.24}, {0.47, 0.36}}, Body);
  g.set(int(g.w * 0.45), int(g.h * 0.45), Eye);
  if (l.plan == Plan::Insect) {
    g.line(0.5, 0.6, 0.5, 0.95, 0.02, Trim);
  }
}

void ghost(Grid& g, const Look& l, Rng& r) {
  g.disc(0.5, 0.38, 0.27, 0.25, Body);
  g.poly({{0.23, 0.4}, {0.5, 0.4}, {0.5, 0.95}, {0.36, 0.82}, {0.26, 0.92}}, Body);
  g.line(0.25, 0.5, 0.1, 0.62 + r.uniform(-0.05, 0.05), 0.06, Body);
  g.disc(0.4, 0.36, 0.06, 0.08, Dim);
  g.disc(0.41, 0.37, 0.025, 0.03, Eye);
  g.box(0.44, 0.5, 0.5, 0.54, Dim);
  if (l.boss) g.disc(0.5, 0.38, 0.1, 0.1, Flame);
}

void orb(Grid& g, const Look& l, Rng& r) {
  // Flame tongues are drawn first so the body disc covers their bases.
  int tongues = 3;
  for (int k = 0; k < tongues; ++k) {
    double u = 0.28 + 0.09 * k + r.uniform(-0.02, 0.02);
    g.poly({{u - 0.08, 0.5}, {u + r.uniform(-0.05, 0.03), 0.08 + r.uniform(0, 0.15)},
            {u + 0.08, 0.5}}, Flame);
  }
  g.disc(0.5, 0.58, 0.28, 0.28, Body);
  g.disc(0.5, 0.56, 0.14, 0.14, Flame);
  g.disc(0.41, 0.58, 0.04, 0.05, Eye);
  if (l.plan == Plan::Sun) {
    for (int k = 0; k < 5; ++k) {
      // Angles run from π/2 (straight up) through 1.38π, so the five rays fan from the top round
      // the left side to below it. The mirror supplies the right half.
      double a = 3.14159 * (0.5 + 0.22 * k);
      g.line(0.5 + 0.3 * std::cos(a), 0.58 - 0.3 * std::sin(a), 0.5 + 0.46 * std::cos(a),
             0.58 - 0.42 * std::sin(a), 0.05, Trim);
    }
  }
}

void leaf(Grid& g, const Look& l, Rng& r) {
  // The treant returns early and shares nothing with the leaf sprite.
  if (l.plan == Plan::Treant) {
    g.box(0.38, 0.5, 0.5, 0.96, Body);
    g.line(0.4, 0.9, 0.2, 0.98, 0.06, Body);
    g.line(0.4, 0.6, 0.15, 0.45, 0.06, Body);
    for (int k = 0; k < 4; ++k) {
      g.disc(0.2 + 0.1 * k, 0.28 + r.uniform(-0.06, 0.06), 0.16, 0.14, Cloth);
    }
    g.disc(0.42, 0.7, 0.04, 0.04, Eye);
    g.box(0.42, 0.8, 0.5, 0.83, Dim);
    return;
  }
  // The leaf's main outline. Its vein is two Trim lines, and the small Cloth triangle is a side
  // frond with a random tip.
  g.poly({{0.5, 0.04}, {0.2, 0.35}, {0.16, 0.6}, {0.5, 0.95}}, Body);
  g.line(0.5, 0.08, 0.5, 0.92, 0.03, Trim);
  g.line(0.5, 0.45, 0.3, 0.32, 0.025, Trim);
  g.poly({{0.2, 0.5}, {0.0, 0.3 + r.uniform(-0.05, 0.05)}, {0.06, 0.6}}, Cloth);
  g.disc(0.4, 0.52, 0.04, 0.045, Eye);
}

void mask(Grid& g, const Look&, Rng& r) {
  // The headdress triangle has a random corner; a trim ball sits on its outer point.
  g.poly({{0.5, 0.05}, {0.18, 0.12 + r.uniform(-0.04, 0.04)}, {0.32, 0.32}, {0.5, 0.3}}, Cloth);
  g.disc(0.18, 0.12, 0.05, 0.05, Trim);
  g.disc(0.5, 0.48, 0.24, 0.24, Skin);
  g.disc(0.4, 0.44, 0.06, 0.05, Dim);
  g.disc(0.4, 0.44, 0.025, 0.025, Eye);
  g.disc(0.34, 0.56, 0.04, 0.03, Body);
  g.box(0.42, 0.6, 0.5, 0.63, Body);
  // Three overlapping trim discs form a collar under the face.
  for (int k = 0; k < 3; ++k) g.disc(0.3 + 0.1 * k, 0.78, 0.08, 0.06, Trim);
}

void dragon(Grid& g, const Look& l, Rng& r) {
  // The lizard path returns early and takes no random draws.
  if (l.plan == Plan::Lizard) {
    g.disc(0.5, 0.55, 0.13, 0.26, Body);
    g.disc(0.5, 0.24, 0.1, 0.1, Body);
    for (double v : {0.42, 0.68}) g.line(0.42, v, 0.18, v - 0.06, 0.06, Body);
    g.line(0.5, 0.78, 0.44, 0.98, 0.06, Body);
    g.set(int(g.w * 0.44), int(g.h * 0.22), Eye);
    g.box(0.46, 0.4, 0.5, 0.7, Flame);  // glowing spine
    return;
  }
  // Wings are drawn first so the body, belly and head overlay them.
  g.poly({{0.4, 0.4}, {0.02, 0.08 + r.uniform(0, 0.08)}, {0.02, 0.5}, {0.14, 0.66}, {0.4, 0.6}},
         Cloth);
  g.disc(0.5, 0.62, 0.2, 0.24, Body);
  g.disc(0.5, 0.66, 0.1, 0.16, Skin);  // belly
  g.disc(0.5, 0.3, 0.14, 0.12, Body);
  g.poly({{0.42, 0.22}, {0.34, 0.04}, {0.46, 0.18}}, Trim);
  g.disc(0.5, 0.38, 0.08, 0.06, Body);
  g.set(int(g.w * 0.44), int(g.h * 0.29), Eye);
  g.box(0.34, 0.82, 0.42, 0.96, Body);
}

void golem(Grid& g, const Look& l, Rng& r) {
  double sh = 0.22 + r.uniform(-0.03, 0.03);
  g.box(sh, 0.3, 0.5, 0.74, Body);
  g.box(0.4, 0.13, 0.5, 0.3, Body);
  g.set(int(g.w * 0.44), int(g.h * 0.21), Eye);
  // The arm hangs just left of the randomly placed shoulder, with a larger fist box at its end.
  g.box(sh - 0.12, 0.32, sh - 0.01, 0.72, Cloth);
  g.box(sh - 0.14, 0.68, sh + 0.01, 0.82, Body);
  g.box(0.32, 0.74, 0.45, 0.96, Cloth);
  // Ice golems glow in trim colour, others in flame.
  g.line(0.3, 0.4, 0.44, 0.55, 0.025, l.hue == Hue::Ice ? Trim : Flame);  // a crack that glows
}

void scorpion(Grid& g, const Look&, Rng& r) {
  // Three legs fan out to the left from the body.
  for (int k = 0; k < 3; ++k) g.line(0.4, 0.62 + 0.06 * k, 0.12, 0.7 + 0.09 * k, 0.03, Body);
  g.disc(0.5, 0.65, 0.18, 0.16, Body);
  g.line(0.38, 0.56, 0.2, 0.38, 0.05, Body);
  // Claw at the end of the arm; the None disc cuts its pincer gap.
  g.disc(0.16, 0.3 + r.uniform(-0.03, 0.03), 0.08, 0.07, Cloth);
  g.disc(0.14, 0.26, 0.03, 0.05, None);
  // The tail climbs in four shrinking discs to a trim stinger.
  for (int k = 0; k < 4; ++k) g.disc(0.5, 0.48 - 0.1 * k, 0.06 - 0.005 * k, 0.05, Cloth);
  g.poly({{0.5, 0.02}, {0.45, 0.12}, {0.5, 0.16}}, Trim);
  g.set(int(g.w * 0.45), int(g.h * 0.6), Eye);
}

void worm(Grid& g, const Look& l, Rng& r) {
  int segs = 6;
  for (int k = 0; k < segs; ++k) {
    double v = 0.88 - 0.13 * k;
    // Segments stack from v=0.88 upward, widths wobble with sin(k×1.3), and bosses are 0.06 wider.
    // Example: k=0 gives 0.16, k=1 about 0.189. Parts alternate by parity of k.
    double rad = 0.16 + 0.03 * std::sin(k * 1.3) + (l.boss ? 0.06 : 0);
    g.disc(0.5, v, rad, 0.08, k % 2 ? Body : Cloth);
  }
  // A dark mouth with skin-coloured teeth on the top segment.
  g.disc(0.5, 0.16, 0.12 + r.uniform(0, 0.03), 0.08, Dim);
  for (int k = 0; k < 3; ++k) g.poly({{0.4 + 0.03 * k, 0.13}, {0.415 + 0.03 * k, 0.19}, {0.43 + 0.03 * k, 0.13}}, Skin);
  g.set(int(g.w * 0.4), int(g.h * 0.26), Eye);
}

void eyeCreature(Grid& g, const Look&, Rng& r) {
  for (int k = 0; k < 3; ++k) {
    double u = 0.26 + 0.1 * k;
    // Three tentacles hang below the eye, each ending at a random horizontal offset.
    g.line(u, 0.6, u - 0.1 + r.uniform(-0.04, 0.04), 0.95, 0.04, Cloth);
  }
  g.disc(0.5, 0.42, 0.3, 0.28, Body);
  g.disc(0.5, 0.42, 0.2, 0.16, Skin);
  g.disc(0.5, 0.42, 0.08, 0.1, Eye);
  g.box(0.46, 0.38, 0.5, 0.46, Dim);
}

void mimic(Grid& g, const Look& l, Rng& r) {
  g.box(0.14, 0.44, 0.5, 0.88, Body);
  g.box(0.12, 0.2, 0.5, 0.36, Body);
  // The dark maw band goes over the body; the teeth triangles then stand from both jaws into it.
  g.box(0.14, 0.36, 0.5, 0.46, Dim);  // the open maw
  for (int k = 0; k < 4; ++k) {
    double u = 0.17 + 0.085 * k;
    g.poly({{u, 0.36}, {u + 0.04, 0.42}, {u + 0.08, 0.36}}, Skin);
    g.poly({{u, 0.46}, {u + 0.04, 0.4}, {u + 0.08, 0.46}}, Skin);
  }
  g.disc(0.5, 0.47, 0.09, 0.05, Cloth);  // tongue
  g.box(0.14, 0.6, 0.5, 0.64, Steel);
  // Steel band and strap across the chest. Variant 1 adds a horn.
  g.box(0.24, 0.2, 0.28, 0.88, Steel);
  g.disc(0.36, 0.28, 0.035, 0.035, Eye);
  if (l.variant == 1) g.poly({{0.14, 0.2}, {0.08, 0.06 + r.uniform(0, 0.04)}, {0.22, 0.2}}, Trim);
}

void insect(Grid& g, const Look&, Rng& r) {
  g.poly({{0.46, 0.4}, {0.04, 0.2 + r.uniform(-0.05, 0.05)}, {0.1, 0.46}}, Trim);
  g.poly({{0.46, 0.5}, {0.1, 0.62}, {0.2, 0.7}}, Trim);
  for (int k = 0; k < 3; ++k) g.line(0.46, 0.5 + 0.06 * k, 0.22, 0.8 + 0.06 * k, 0.025, Body);
  g.disc(0.5, 0.6, 0.07, 0.2, Body);
  g.disc(0.5, 0.33, 0.08, 0.07, Cloth);
  g.line(0.5, 0.35, 0.5, 0.02, 0.025, Steel);
  g.set(int(g.w * 0.46), int(g.h * 0.32), Eye);
}

// Takes no random draws.
void ash(Grid& g, const Look&, Rng&) {
  g.disc(0.5, 0.88, 0.42, 0.12, Cloth);
  g.disc(0.5, 0.58, 0.2, 0.2, Body);
  g.box(0.38, 0.66, 0.5, 0.8, Body);
  g.disc(0.42, 0.56, 0.06, 0.07, Dim);
  g.box(0.46, 0.7, 0.5, 0.8, Dim);
}

// Each Plan enumerator maps to one drawing function; Doll takes the person path with no
// plan-specific extras.
void layout(Grid& g, const Look& l, Rng& r) {
  switch (l.plan) {
    case Plan::Fighter: case Plan::Swordsman: case Plan::Gunner: case Plan::Monk:
    case Plan::Mage: case Plan::Summoner: case Plan::Knight: case Plan::Lancer:
    case Plan::Angel: case Plan::Demon: case Plan::Skeleton: case Plan::Doll:
      person(g, l, r);
      break;
    case Plan::Robot: robot(g, l, r); break;
    case Plan::Telepath: telepath(g, l, r); break;
    case Plan::Bird: bird(g, l, r); break;
    case Plan::Blob: blob(g, l, r); break;
    case Plan::Beast: case Plan::Horse: beast(g, l, r); break;
    case Plan::Serpent: serpent(g, l, r); break;
    case Plan::Spider: spider(g, l, r); break;
    case Plan::Bat: bat(g, l, r); break;
    case Plan::Ghost: ghost(g, l, r); break;
    case Plan::Orb: case Plan::Sun: orb(g, l, r); break;
    case Plan::Leaf: case Plan::Treant: leaf(g, l, r); break;
    case Plan::Mask: mask(g, l, r); break;
    case Plan::Dragon: case Plan::Lizard: dragon(g, l, r); break;
    case Plan::Golem: golem(g, l, r); break;
    case Plan::Scorpion: scorpion(g, l, r); break;
    case Plan::Worm: worm(g, l, r); break;
    case Plan::Eye: eyeCreature(g, l, r); break;
    case Plan::Mimic: mimic(g, l, r); break;
    case Plan::Insect: insect(g, l, r); break;
    case Plan::Ash: ash(g, l, r); break;
  }
}

// Roughens the silhouette a little, the way hand-placed pixels are never quite geometric.
void roughen(Grid& g, Rng& r) {
  // Decisions read a snapshot, so cells changed in this pass do not affect their neighbours'
  // tests.
  std::vector<uint8_t> orig = g.part;
  auto at = [&](int x, int y) {
    return x < 0 || y < 0 || x >= g.w || y >= g.h ? uint8_t(None)
                                                   : orig[size_t(y) * size_t(g.w) + size_t(x)];
  };
  for (int y = 0; y < g.h; ++y) {
    // Only the left half is jittered; the later mirror makes the result symmetric.
    for (int x = 0; x < g.w / 2; ++x) {
      uint8_t p = at(x, y);
      // Count of empty 4-neighbours, from 0 to 4.
      int empty = (at(x - 1, y) == None) + (at(x + 1, y) == None) + (at(x, y - 1) == None) +
                  (at(x, y + 1) == None);
      // Erodes outline cells with at least two empty sides 12% of the time. Eyes are single cells
      // and are kept.
      if (p != None && p != Eye && empty >= 2 && r.chance(0.12)) g.set(x, y, None);
      // Grows into empty cells that touch at least two filled cells, 10% of the time, copying the
      // label from the right neighbour or else the cell below. Short-circuiting means a chance
      // draw happens only when the other conditions hold.
      if (p == None && empty <= 2 && r.chance(0.1)) {
        uint8_t n = at(x + 1, y) != None ? at(x + 1, y) : at(x, y + 1);
        if (n != None && n != Eye) g.set(x, y, n);
      }
    }
  }
}

}  // namespace

Bitmap drawCreature(const Look& look, int w, int h, int cell, uint64_t seed) {
  Rng rng(seed);
  // At least 4 cells per side. Example: w=64, cell=4 gives gw=16.
  int gw = std::max(4, w / cell), gh = std::max(4, h / cell);
  Grid g(gw, gh);
  layout(g, look, rng);
  roughen(g, rng);
  g.mirror();
  Palette pal = makePalette(look, rng);
  // Texture noise uses its own seed derived from the same seed, separate from rng.
  Noise2 noise(seed ^ 0x5EED);

  // Depth of every cell inside the silhouette (distance to the outside, capped).
  std::vector<int> depth(size_t(gw) * size_t(gh), 0);
  // Depth is the smallest square ring radius d, from 1 to 3, that holds an empty cell; it is 4 if
  // none is found. Example: a cell with only a diagonal empty neighbour gets d=1.
  for (int y = 0; y < gh; ++y) {
    for (int x = 0; x < gw; ++x) {
      if (g.at(x, y) == None) continue;
      int d = 1;
      while (d < 4) {
        bool edge = false;
        for (int k = -d; k <= d && !edge; ++k) {
          edge = g.at(x + k, y - d) == None || g.at(x + k, y + d) == None ||
                 g.at(x - d, y + k) == None || g.at(x + d, y + k) == None;
        }
        if (edge) break;
        ++d;
      }
      depth[size_t(y) * size_t(gw) + size_t(x)] = d;
    }
  }

  Bitmap out;
  out.resize(w, h);
  std::vector<uint8_t> covered(size_t(w) * size_t(h), 0);
  // Centres the scaled grid. Example: w=66, cell=4 gives gw=16, 64 pixels and ox=1. A negative
  // offset is clipped by inside().
  int ox = (w - gw * cell) / 2, oy = (h - gh * cell) / 2;
  Rgb auraCol = scale(look.boss ? mix(pal.body, pal.trim, 0.5) : pal.body, 0.35);
  for (int y = 0; y < gh; ++y) {
    for (int x = 0; x < gw; ++x) {
      uint8_t p = g.at(x, y);
      // The mirrored column index, so noise and patterns match on both halves.
      const int mx = std::min(x, gw - 1 - x);  // texture by distance from the axis: symmetric
      Rgb c;
      bool filled = p != None;
      if (!filled) {
        // Bosses carry an aura: dim cells of light around the silhouette.
        if (!look.boss) continue;
        // Filled cells in the 5×5 window; at most 24, since the centre is empty.
        int near = 0;
        for (int dy = -2; dy <= 2; ++dy) {
          for (int dx = -2; dx <= 2; ++dx) near += g.at(x + dx, y + dy) != None;
        }
        // Odd checkerboard cells with fewer than 6 neighbours are skipped, thinning the aura's
        // outer edge. Strength reaches full at 12 neighbours.
        if (near == 0 || ((mx + y) % 2 && near < 6)) continue;
        c = scale(auraCol, std::min(1.0, near / 12.0));
      } else {
        Rgb base;
        switch (p) {
          case Body: base = pal.body; break;
          case Cloth: base = pal.cloth; break;
          case Trim: base = pal.trim; break;
          case Skin: base = pal.skin; break;
          case Steel: base = pal.steel; break;
          case Flame: base = pal.flame; break;
          // Dim is body at a quarter brightness; default covers Eye.
          case Dim: base = scale(pal.body, 0.25); break;
          default: base = pal.eye; break;
        }
        int d = depth[size_t(y) * size_t(gw) + size_t(x)];
        // Eyes and flames stay unshaded so they read as glowing.
        if (p == Eye || p == Flame) {
          c = base;
        } else {
          double v = double(y) / gh;
          // Outline cells are flat 0.42. Inner cells brighten with depth and toward the top.
          // Example: d=2, v=0.5 gives 0.72+0.16+0.11-0.08=0.91.
          double light = d == 1 ? 0.42 : 0.72 + 0.08 * std::min(d, 3) + 0.22 * (1 - v) - 0.08;
          // A highlight on the cell just below a top outline cell. The at() test comes first, so
          // row y=0 never reads depth at y-1.
          bool rim = d >= 2 && g.at(x, y - 1) != None && depth[size_t(y - 1) * size_t(gw) + size_t(x)] == 1;
          if (rim) light += 0.18;
          light += (noise.at(mx * 0.7, y * 0.7) - 0.5) * 0.16;
          if (look.plan == Plan::Serpent || look.plan == Plan::Dragon || look.plan == Plan::Lizard) {
            // Every fourth diagonal body cell darkens into a scale pattern.
            if (p == Body && (mx + 2 * y) % 4 == 0 && d > 1) light -= 0.12;  // scales
          }
          // Ghosts fade below the middle. Example: at v=1 the factor is 1-0.5×0.5=0.75.
          if (look.plan == Plan::Ghost) light *= 1.0 - 0.5 * std::max(0.0, v - 0.5);
          c = scale(base, light);
          // Past 1.05, blends toward white by the excess, at most 40%. Example: light 1.28 blends
          // 0.23.
          if (light > 1.05) c = mix(c, {255, 255, 255}, std::min(0.4, light - 1.05));
        }
      }
      Colour col = toColour(c);
      for (int py = 0; py < cell; ++py) {
        for (int px = 0; px < cell; ++px) {
          int X = ox + x * cell + px, Y = oy + y * cell + py;
          if (!out.inside(X, Y)) continue;
          out.set(X, Y, col);
          // Only silhouette pixels are marked; aura pixels stay out of the mask given to
          // liftInside.
          if (filled) covered[size_t(Y) * size_t(w) + size_t(X)] = 1;
        }
      }
    }
  }
  liftInside(out, covered, 28);
  return out;
}

}  // namespace vq::assetgen
