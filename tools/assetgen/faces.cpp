// Card faces (198 × 98, the size of the hand-slot thumbnail) and the colosseum warrior
// pictures. A face shows one motif read from its file name over a field of its colour; the
// motif sits a little dimmed, because the game writes the card's name over the middle.
#include <algorithm>
#include <cmath>
#include <string>

#include "art.h"
#include "paint.h"

namespace vq::assetgen {

namespace {

// The shapes drawMotif can paint. Emblem shares Star's drawing, and Plate draws nothing there
// because renderCardFace sends plate faces to plate().
enum class Motif {
  Helmet, Jewel, Gauntlet, Belt, Knee, Shoulder, Ring, Medal, Book, Emblem, Plate, Sword, Bow,
  Gun, Orb, Boots, Bread, Potion, Key, Staff, Crystal, Flame, Drop, Leaf, Bolt, Star, Heart,
};

// One row of the name lookup: a substring of the file name, the motif it selects and the hue of
// the card's field. renderCardFace takes the first row whose word occurs anywhere in the name, so
// "card_debuff.jpg" gets the Orb at 275 from "debuff" before the later "buff" row can match.
struct Word {
  const char* word;
  Motif motif;
  double hue;  // field colour, degrees
};

// Words of the card-face file names ("card_⟨word⟩.jpg"), checked in order: the card table's
// English words first (the more specific before the shorter), then the older romanised ones.
constexpr Word kWords[] = {
    {"magic_fire", Motif::Flame, 10},     {"magic_water", Motif::Drop, 195},
    {"magic_wind", Motif::Leaf, 110},     {"magic_earth", Motif::Orb, 30},
    {"magic_ice", Motif::Crystal, 200},   {"magic_thunder", Motif::Bolt, 240},
    {"magic_light", Motif::Star, 55},     {"magic_dark", Motif::Orb, 290},
    {"magic_none", Motif::Star, 230},     {"debuff", Motif::Orb, 275},
    {"buff", Motif::Star, 40},            {"sword", Motif::Sword, 210},
    {"heal", Motif::Heart, 130},          {"walk", Motif::Boots, 250},
    {"lore", Motif::Book, 25},            {"fist", Motif::Gauntlet, 15},
    {"crystal", Motif::Crystal, 185},     {"charm", Motif::Jewel, 320},
    {"item", Motif::Potion, 45},          {"bullet", Motif::Gun, 200},
    {"nihil", Motif::Orb, 250},           {"orb", Motif::Orb, 55},
    {"arrow", Motif::Bow, 90},            {"stat", Motif::Star, 140},
    {"special", Motif::Star, 0},          {"pierce", Motif::Sword, 175},
    {"tool", Motif::Key, 30},             {"medicine", Motif::Potion, 330},
    {"summon", Motif::Star, 270},         {"neck", Motif::Jewel, 180},
    {"water", Motif::Drop, 195},          {"ring", Motif::Ring, 30},
    {"material", Motif::Crystal, 30},     {"stone", Motif::Orb, 25},
    {"camp", Motif::Flame, 25},           {"bread", Motif::Bread, 35},
    {"potion", Motif::Potion, 340},       {"trap", Motif::Bolt, 0},
    {"spear", Motif::Staff, 60},          {"herb", Motif::Leaf, 100},
    {"food", Motif::Bread, 20},           {"fang", Motif::Crystal, 20},
    {"drug", Motif::Potion, 285},         {"action", Motif::Emblem, 30},
    {"scrap", Motif::Gauntlet, 0},        {"dimension", Motif::Orb, 245},
    {"gun", Motif::Gun, 200},             {"cloak", Motif::Shoulder, 260},
    {"bow", Motif::Bow, 90},              {"wind", Motif::Leaf, 110},
    {"whip", Motif::Staff, 20},           {"belt", Motif::Belt, 10},
    {"staff", Motif::Staff, 280},         {"ladle", Motif::Staff, 35},
    {"bucket", Motif::Drop, 205},         {"guard", Motif::Helmet, 210},
    {"soubi", Motif::Helmet, 220},   {"juel", Motif::Jewel, 180},    {"kote", Motif::Gauntlet, 40},
    {"belto", Motif::Belt, 10},      {"hiza", Motif::Knee, 300},     {"kata", Motif::Shoulder, 120},
    {"yubi", Motif::Ring, 30},       {"kami", Motif::Medal, 45},     {"book", Motif::Book, 25},
    {"danjon2", Motif::Plate, 35},   {"ken", Motif::Sword, 210},     {"yumi", Motif::Bow, 90},
    {"jyu", Motif::Gun, 200},        {"gun", Motif::Gun, 200},       {"tama", Motif::Orb, 55},
    {"kutu", Motif::Boots, 250},     {"asi", Motif::Boots, 250},     {"pan", Motif::Bread, 35},
    {"kusuri", Motif::Potion, 330},  {"mizu", Motif::Drop, 195},     {"kagi", Motif::Key, 48},
    {"key", Motif::Key, 48},         {"tue", Motif::Staff, 280},     {"cry", Motif::Crystal, 185},
    {"sui", Motif::Crystal, 185},    {"fire", Motif::Flame, 10},     {"hi_", Motif::Flame, 10},
    {"leaf", Motif::Leaf, 110},      {"kaze", Motif::Leaf, 110},     {"denki", Motif::Bolt, 240},
    {"hosi", Motif::Star, 260},      {"star", Motif::Star, 260},
};

// Fixed metal colours used by several motifs, unlike col, which follows each face's hue.
const Rgb kGoldC{235, 190, 70};
const Rgb kSteel{185, 195, 210};

// Every coordinate is an offset from (cx, cy) multiplied by s. The P lambda does this for polygon
// points, so P(0, −36) at s = 1 is 36 px above the centre. Only the Flame case draws from r, so
// how far the Rng has advanced after this call depends on the motif.
void drawMotif(Picture& p, Motif m, double cx, double cy, double s, const Rgb& col, Rng& r) {
  auto P = [&](double x, double y) { return Pt{cx + x * s, cy + y * s}; };
  switch (m) {
    case Motif::Helmet:
      ellipse(p, cx, cy, 30 * s, 28 * s, kSteel, 1, 0.6);
      rect(p, cx - 32 * s, cy, cx + 32 * s, cy + 8 * s, scale(kSteel, 0.8));
      rect(p, cx - 4 * s, cy - 30 * s, cx + 4 * s, cy + 8 * s, col);
      break;
    case Motif::Jewel:
      for (int k = 0; k < 9; ++k) {
        // Nine beads from 0.3 to 2.86 rad on an arc centred 18 px above the middle. sin is
        // positive there, so they hang down as a chain toward the gem drawn below.
        double a = 0.3 + k * 0.32;
        ellipse(p, cx + 34 * s * std::cos(a), cy - 18 * s + 26 * s * std::sin(a), 3.5 * s, 3.5 * s, kGoldC);
      }
      polygon(p, {P(0, 4), P(12, 18), P(0, 36), P(-12, 18)}, col);
      break;
    case Motif::Gauntlet:
      rect(p, cx - 18 * s, cy - 4 * s, cx + 18 * s, cy + 32 * s, kSteel);
      for (int k = 0; k < 4; ++k) rect(p, cx - 18 * s + k * 9.5 * s, cy - 30 * s, cx - 11 * s + k * 9.5 * s, cy - 2 * s, scale(kSteel, 0.9));
      rect(p, cx - 20 * s, cy + 20 * s, cx + 20 * s, cy + 26 * s, col);
      break;
    case Motif::Belt:
      rect(p, cx - 60 * s, cy - 8 * s, cx + 60 * s, cy + 8 * s, col);
      rect(p, cx - 14 * s, cy - 14 * s, cx + 14 * s, cy + 14 * s, kGoldC);
      rect(p, cx - 8 * s, cy - 8 * s, cx + 8 * s, cy + 8 * s, scale(col, 0.5));
      break;
    case Motif::Knee:
      ellipse(p, cx, cy, 20 * s, 30 * s, kSteel, 1, 0.6);
      rect(p, cx - 24 * s, cy - 4 * s, cx + 24 * s, cy + 4 * s, col);
      break;
    case Motif::Shoulder:
      ellipse(p, cx, cy + 10 * s, 42 * s, 30 * s, kSteel, 1, 0.6);
      rect(p, cx - 40 * s, cy + 6 * s, cx + 40 * s, cy + 12 * s, col);
      break;
    case Motif::Ring:
      ellipse(p, cx, cy + 8 * s, 26 * s, 22 * s, kGoldC, 1, 0.4);
      ellipse(p, cx, cy + 8 * s, 18 * s, 15 * s, scale(col, 0.3));
      polygon(p, {P(0, -34), P(12, -20), P(0, -10), P(-12, -20)}, mix(col, {255, 255, 255}, 0.4));
      break;
    case Motif::Medal:
      ellipse(p, cx, cy, 34 * s, 34 * s, kGoldC, 1, 0.6);
      ellipse(p, cx, cy, 24 * s, 24 * s, scale(kGoldC, 0.75), 1, 0.3);
      for (int k = 0; k < 8; ++k) {
        double a = k * 0.785;
        thickLine(p, cx, cy, cx + 20 * s * std::cos(a), cy + 20 * s * std::sin(a), 3 * s, {255, 240, 170});
      }
      break;
    case Motif::Book:
      rect(p, cx - 34 * s, cy - 28 * s, cx + 34 * s, cy + 28 * s, scale(col, 0.8));
      rect(p, cx - 2 * s, cy - 28 * s, cx + 2 * s, cy + 28 * s, scale(col, 0.5));
      rect(p, cx - 28 * s, cy - 20 * s, cx - 8 * s, cy - 14 * s, kGoldC);
      rect(p, cx + 8 * s, cy - 20 * s, cx + 28 * s, cy - 14 * s, kGoldC);
      break;
    case Motif::Emblem:
    case Motif::Star:
      for (int k = 0; k < 10; ++k) {
        // Ten triangles fan around the centre, with vertices 36° apart alternating between radius
        // 34 (even k) and 14 (odd k). Starting at −π/2 puts the first point straight up. Each
        // point's two halves are shaded differently, col and a whiter mix, which makes the star
        // look faceted.
        double a = k * 3.14159 / 5 - 1.5708, rad = (k % 2 ? 14 : 34) * s;
        double b = (k + 1) * 3.14159 / 5 - 1.5708, rad2 = ((k + 1) % 2 ? 14 : 34) * s;
        polygon(p, {{cx, cy}, {cx + rad * std::cos(a), cy + rad * std::sin(a)},
                    {cx + rad2 * std::cos(b), cy + rad2 * std::sin(b)}},
                k % 2 ? col : mix(col, {255, 255, 255}, 0.4));
      }
      break;
    case Motif::Plate:
      break;  // the plate is the whole face (below)
    case Motif::Sword:
      thickLine(p, cx - 40 * s, cy + 24 * s, cx + 40 * s, cy - 24 * s, 7 * s, kSteel);
      thickLine(p, cx - 34 * s, cy + 8 * s, cx - 20 * s, cy + 32 * s, 5 * s, kGoldC);
      break;
    case Motif::Bow:
      // Thirty dots from −1.2 to 1.12 rad on a radius of 36 centred 10 px left. They curve out to
      // x +26 and end near y −34 and +32, which is where the string at x +2 meets them.
      for (int k = 0; k < 30; ++k) {
        double a = -1.2 + k * 0.08;
        ellipse(p, cx - 10 * s + 36 * s * std::cos(a), cy + 36 * s * std::sin(a), 3 * s, 3 * s, {170, 120, 70});
      }
      thickLine(p, cx + 2 * s, cy - 33 * s, cx + 2 * s, cy + 33 * s, 1.2 * s, {230, 230, 230});
      break;
    case Motif::Gun:
      rect(p, cx - 40 * s, cy - 10 * s, cx + 30 * s, cy + 2 * s, kSteel);
      polygon(p, {P(-40, 0), P(-20, 0), P(-28, 28), P(-44, 28)}, {120, 80, 50});
      break;
    case Motif::Orb:
      glow(p, cx, cy, 46 * s, col, 0.6);
      ellipse(p, cx, cy, 28 * s, 28 * s, col, 1, 0.7);
      break;
    case Motif::Boots:
      polygon(p, {P(-20, -30), P(4, -30), P(4, 14), P(34, 20), P(34, 32), P(-20, 32)}, col);
      rect(p, cx - 22 * s, cy - 34 * s, cx + 6 * s, cy - 26 * s, kGoldC);
      break;
    case Motif::Bread:
      ellipse(p, cx, cy, 56 * s, 18 * s, {210, 150, 80}, 1, 0.5);
      for (int k = -2; k <= 2; ++k) thickLine(p, cx + k * 18 * s - 5 * s, cy - 8 * s, cx + k * 18 * s + 5 * s, cy + 8 * s, 3 * s, {240, 200, 140});
      break;
    case Motif::Potion:
      ellipse(p, cx, cy + 10 * s, 24 * s, 24 * s, col, 1, 0.6);
      rect(p, cx - 7 * s, cy - 28 * s, cx + 7 * s, cy - 8 * s, mix(col, {255, 255, 255}, 0.5));
      rect(p, cx - 9 * s, cy - 34 * s, cx + 9 * s, cy - 26 * s, {150, 110, 70});
      break;
    case Motif::Key:
      ellipse(p, cx - 30 * s, cy, 14 * s, 14 * s, kGoldC, 1, 0.4);
      ellipse(p, cx - 30 * s, cy, 6 * s, 6 * s, scale(col, 0.3));
      thickLine(p, cx - 16 * s, cy, cx + 40 * s, cy, 6 * s, kGoldC);
      for (double x : {26.0, 36.0}) thickLine(p, cx + x * s, cy, cx + x * s, cy + 12 * s, 5 * s, kGoldC);
      break;
    case Motif::Staff:
      thickLine(p, cx + 20 * s, cy + 36 * s, cx - 10 * s, cy - 24 * s, 5 * s, {150, 100, 60});
      glow(p, cx - 12 * s, cy - 28 * s, 24 * s, col, 0.9);
      ellipse(p, cx - 12 * s, cy - 28 * s, 9 * s, 9 * s, mix(col, {255, 255, 255}, 0.5));
      break;
    case Motif::Crystal:
      polygon(p, {P(0, -36), P(18, -8), P(10, 34), P(-10, 34), P(-18, -8)}, scale(col, 0.7));
      polygon(p, {P(0, -36), P(-18, -8), P(0, 0)}, mix(col, {255, 255, 255}, 0.5));
      break;
    case Motif::Flame:
      for (int k = 0; k < 4; ++k) {
        // Four tongues from back to front, with half-widths 26, 20, 14 and 8 and tips near y −36,
        // −24, −12 and 0, coloured from red to pale yellow by k/3. w is divided by s because P
        // multiplies it again.
        double w = (26 - k * 6) * s;
        polygon(p, {P(-w / s, 30), P(r.uniform(-6, 6), -36 + k * 12.0), P(w / s, 30)},
                mix({220, 60, 20}, {255, 230, 120}, k / 3.0));
      }
      break;
    case Motif::Drop:
      polygon(p, {P(0, -36), P(20, 6), P(-20, 6)}, col);
      ellipse(p, cx, cy + 12 * s, 21 * s, 22 * s, col, 1, 0.5);
      break;
    case Motif::Leaf:
      polygon(p, {P(-40, 20), P(-10, -24), P(40, -24), P(10, 20)}, col);
      thickLine(p, cx - 36 * s, cy + 18 * s, cx + 34 * s, cy - 22 * s, 2 * s, mix(col, {255, 255, 255}, 0.4));
      break;
    case Motif::Heart:
      glow(p, cx, cy, 50 * s, col, 0.5);
      ellipse(p, cx - 13 * s, cy - 8 * s, 16 * s, 16 * s, col, 1, 0.4);
      ellipse(p, cx + 13 * s, cy - 8 * s, 16 * s, 16 * s, col, 1, 0.4);
      polygon(p, {P(-28, -2), P(28, -2), P(0, 32)}, col);
      rect(p, cx - 3 * s, cy - 20 * s, cx + 3 * s, cy + 4 * s, {255, 255, 255});
      rect(p, cx - 12 * s, cy - 11 * s, cx + 12 * s, cy - 5 * s, {255, 255, 255});
      break;
    case Motif::Bolt:
      polygon(p, {P(6, -38), P(-18, 4), P(0, 4), P(-8, 38), P(20, -8), P(2, -8)}, {255, 240, 110});
      break;
  }
}

// Selects the metal by exact file name. Any other name sent here, such as one that merely contains
// "danjon2", gets the last, pale colour.
void plate(Picture& p, const std::string& name, Rng& r) {
  // Clear-count plates of the dungeon list: bronze, silver, gold and starlight by count. The
  // game shows only their top-left corner behind the number, so the whole plate is texture.
  Rgb metal = name == "card_danjon2.jpg"    ? Rgb{170, 110, 60}
              : name == "card_danjon2a.jpg" ? Rgb{180, 185, 200}
              : name == "card_danjon2b.jpg" ? Rgb{220, 180, 70}
                                            : Rgb{200, 210, 255};
  // The noise is seeded from the name alone, so the brush pattern does not depend on the Rng's
  // state.
  Noise2 n(nameHash(name));
  for (int y = 0; y < p.h; ++y) {
    for (int x = 0; x < p.w; ++x) {
      // Sampling x at 0.02 and y at 0.6 stretches the noise along x, so it reads as horizontal
      // brush streaks.
      double brushed = n.fbm(x * 0.02, y * 0.6, 3);
      // Diagonal light bands. sheen runs from 0.1 to 1.0, moving brightness between 0.475 and 0.7
      // of the metal before the streaks add up to 0.2·brushed.
      double sheen = 0.55 + 0.45 * std::sin((x + y * 0.5) * 0.025);
      p.at(x, y) = scale(metal, 0.45 + 0.25 * sheen + 0.2 * brushed);
    }
  }
  // A light strip at the top and a dark strip at the bottom, each 2 px high and inset 1 px, bevel
  // the edges.
  rect(p, 1, 1, p.w - 1, 3, mix(metal, {255, 255, 255}, 0.4));
  rect(p, 1, p.h - 3, p.w - 1, p.h - 1, scale(metal, 0.4));
  // A laurel at the left, where the clear count is written.
  for (int k = 0; k < 6; ++k) {
    // Six leaves stepping 3 px right and 4.5 px down, from (8, 12) to (23, 34.5), each jittered ±1
    // px vertically.
    ellipse(p, 8 + k * 3.0, 12 + k * 4.5 + r.uniform(-1, 1), 3, 5, scale(metal, 0.55));
  }
}

}  // namespace

// Picks a motif and hue from the name, paints a noise field darkening toward the corners, rays,
// the motif, a dimmed caption band and a frame. Plate faces skip all of that and are painted by
// plate(). The Rng and Noise2 are seeded from the name with different salts, so each face repeats
// exactly across runs.
Bitmap renderCardFace(const AssetSpec& asset) {
  Picture p(asset.w, asset.h);
  Rng rng(nameHash(asset.name, 0xFACE));
  Noise2 n(nameHash(asset.name, 0xF0));
  Motif motif = Motif::Emblem;
  // The random hue is drawn first, even when a word later replaces it, so later draws land at the
  // same point in the sequence either way.
  double hue = rng.uniform(0, 360);
  bool known = false;
  for (const Word& w : kWords) {
    // The !known test keeps the first match, so kWords order decides ties. "card_magic_water.jpg"
    // matches "magic_water" before the later "water" row.
    if (!known && asset.name.find(w.word) != std::string::npos) {
      motif = w.motif, hue = w.hue, known = true;
    }
  }
  // The bare "card.jpg" keeps the Emblem with its random hue. Any other unmatched name gets a
  // motif chosen at random from the eight generic ones.
  if (!known && asset.name != "card.jpg") {
    constexpr Motif generic[] = {Motif::Orb, Motif::Star, Motif::Crystal, Motif::Sword,
                                 Motif::Flame, Motif::Leaf, Motif::Drop, Motif::Bolt};
    motif = generic[rng.below(int(std::size(generic)))];
  }
  if (motif == Motif::Plate) {
    plate(p, asset.name, rng);
  } else {
    // deep is darker, more saturated and shifted 20° in hue from field, so the edges shade toward
    // a neighbouring colour.
    Rgb field = hsv(hue, 0.55, 0.42), deep = hsv(hue + 20, 0.7, 0.14);
    for (int y = 0; y < p.h; ++y) {
      for (int x = 0; x < p.w; ++x) {
        double v = n.fbm(x * 0.03, y * 0.03, 4);
        // d is the distance from the centre in fractions of width and height: 0 at the centre and
        // about 0.707 at a corner.
        double d = std::hypot((x - p.w * 0.5) / p.w, (y - p.h * 0.5) / p.h);
        // At the centre with v = 0.5 the blend is 0, giving pure field. At a corner d·1.6 ≈ 1.13
        // clamps to 1, giving pure deep. The noise shifts the blend by up to ±0.3.
        p.at(x, y) = mix(field, deep, std::clamp(d * 1.6 + (v - 0.5) * 0.6, 0.0, 1.0));
      }
    }
    // Rays behind the motif, then the motif itself.
    for (int k = 0; k < 12; ++k) {
      // Twelve rays 30° apart (0.5236 rad), each turned by up to 0.2 rad. Their length of 120 is
      // longer than the half-width, so they reach past every edge of the face.
      double a = k * 0.5236 + rng.uniform(0, 0.2);
      thickLine(p, p.w / 2.0, p.h / 2.0, p.w / 2.0 + 120 * std::cos(a), p.h / 2.0 + 120 * std::sin(a),
                6, hsv(hue, 0.4, 0.8), 0.12);
    }
    Rgb motifCol = hsv(hue, 0.6, 0.9);
    // The override comes before drawMotif so the motif is painted in the grey.
    if (asset.name == "card_book1.jpg") motifCol = {120, 110, 130};  // a collectible not yet found
    drawMotif(p, motif, p.w / 2.0, p.h / 2.0, 1.0, motifCol, rng);
    // Dim the middle band a little, where the caption will be written.
    for (int y = p.h / 2 - 12; y < p.h / 2 + 12; ++y) {
      for (int x = 0; x < p.w; ++x) p.at(x, y) = scale(p.at(x, y), 0.85);
    }
    if (asset.name == "card_book1.jpg") {
      // The "?" is painted after the dimming, so it keeps full brightness. Subtracting half the
      // mask's size centres it on the face.
      Mask q = textMask("?", FontFace::PGothic, 40, true);
      paintMask(p, q, int(p.w / 2.0 - q.w / 2.0), int(p.h / 2.0 - q.h / 2.0), {230, 220, 240});
    }
    // A gilt frame, as on the cards themselves.
    Rgb frame = mix(hsv(hue, 0.3, 0.9), kGoldC, 0.5);
    // The top and left edges get the full frame colour and the bottom and right 0.6 of it, so the
    // face looks lit from the upper left.
    rect(p, 0, 0, p.w, 2, frame);
    rect(p, 0, p.h - 2, p.w, p.h, scale(frame, 0.6));
    rect(p, 0, 0, 2, p.h, frame);
    rect(p, p.w - 2, 0, p.w, p.h, scale(frame, 0.6));
    rect(p, 4, 4, p.w - 4, 5, scale(frame, 0.5), 0.8);
  }
  clampAll(p);
  return toBitmap(p);
}

namespace {

// One colosseum figure. hair, cloth and skin are its colours. renderPortrait reads each flag: cape
// adds a dark back panel, robe replaces the legs and torso with one trapezoid, bare paints the
// torso and arms in skin, child scales heights by 0.8, and longHair, mask, glasses and hat add
// those parts.
struct Warrior {
  Rgb hair, cloth, skin;
  bool longHair, robe, hat, mask, glasses, bare, child, cape;
};

// The warrior pictures of the colosseum, in the order of the picture cards: the default man,
// then the dress, red hair, blond man, brown-skinned woman, dark-skinned man, hunter, pipe
// smoker, angler, brown-skinned beauty, suspicious man, superhuman, child, masked man,
// intellectual woman, flashy woman, bare-chested man, priest, rough man.
const Warrior kWarriors[19] = {
    {{70, 50, 40}, {70, 90, 140}, {230, 190, 150}, false, false, false, false, false, false, false, false},
    {{60, 40, 30}, {220, 120, 160}, {235, 200, 170}, true, true, false, false, false, false, false, false},
    {{200, 60, 40}, {90, 140, 90}, {235, 200, 170}, true, false, false, false, false, false, false, false},
    {{230, 200, 90}, {150, 60, 60}, {230, 190, 150}, false, false, false, false, false, false, false, false},
    {{40, 30, 25}, {230, 210, 120}, {170, 120, 80}, true, true, false, false, false, false, false, false},
    {{30, 25, 25}, {200, 200, 210}, {110, 75, 55}, false, false, false, false, false, false, false, false},
    {{90, 70, 40}, {100, 120, 60}, {220, 180, 140}, false, false, true, false, false, false, false, false},
    {{150, 150, 150}, {120, 90, 60}, {225, 185, 150}, false, false, true, false, false, false, false, false},
    {{80, 60, 40}, {60, 110, 150}, {225, 185, 150}, false, false, true, false, false, false, false, false},
    {{30, 25, 25}, {180, 60, 140}, {170, 120, 80}, true, true, false, false, false, false, false, false},
    {{40, 40, 50}, {50, 45, 60}, {210, 180, 150}, false, true, true, false, false, false, false, true},
    {{40, 40, 60}, {60, 80, 200}, {230, 190, 150}, false, false, false, false, false, false, false, true},
    {{120, 80, 40}, {230, 150, 60}, {235, 200, 170}, false, false, false, false, false, false, true, false},
    {{50, 50, 50}, {90, 40, 40}, {230, 190, 150}, false, false, false, true, false, false, false, true},
    {{70, 50, 100}, {80, 80, 120}, {235, 200, 170}, true, true, false, false, true, false, false, false},
    {{240, 120, 200}, {250, 220, 60}, {235, 200, 170}, true, false, false, false, false, false, false, false},
    {{60, 40, 30}, {100, 80, 60}, {210, 160, 120}, false, false, false, false, false, true, false, false},
    {{200, 200, 200}, {220, 210, 180}, {225, 185, 150}, false, true, false, false, false, false, false, false},
    {{50, 30, 20}, {130, 60, 40}, {200, 150, 110}, false, false, false, false, false, true, false, false},
};

}  // namespace

Bitmap renderPortrait(const AssetSpec& asset) {
  int k = 0;
  // The number starts at the fourth character and counts from 1. For example, digits "12" there
  // give k = 11. If no digits are found, atoi returns 0, giving −1, which clamps to 0, as does
  // anything past 19. Names shorter than 5 characters also use 0.
  if (asset.name.size() >= 5) k = std::clamp(std::atoi(asset.name.c_str() + 3) - 1, 0, 18);
  const Warrior& w = kWarriors[k];
  Picture p(asset.w, asset.h);
  double cx = asset.w / 2.0;
  double s = w.child ? 0.8 : 1.0;  // a child stands smaller
  // The figure is laid out in 122 units whose bottom, Y(122), is the picture's lower edge. A child
  // is 122·0.8 = 97.6 px tall instead of 122. Only vertical positions go through Y, so widths stay
  // the same for every warrior.
  double top = asset.h - 122 * s;
  auto Y = [&](double v) { return top + v * s; };
  // The cape comes first so the body and arms cover all but its edges.
  if (w.cape) polygon(p, {{cx - 16, Y(30)}, {cx + 16, Y(30)}, {cx + 24, Y(110)}, {cx - 24, Y(110)}}, scale(w.cloth, 0.55));
  // Legs, body, arms.
  if (w.robe) {
    // A robe widens from 26 px at the shoulders to 38 px at the hem and hides the legs entirely.
    polygon(p, {{cx - 13, Y(30)}, {cx + 13, Y(30)}, {cx + 19, Y(118)}, {cx - 19, Y(118)}}, w.cloth);
  } else {
    // Trousers at 0.6 of the cloth colour, then shoes overlapping their last 4 units, then the
    // torso drawn over the leg tops.
    rect(p, cx - 10, Y(70), cx - 2, Y(116), scale(w.cloth, 0.6));
    rect(p, cx + 2, Y(70), cx + 10, Y(116), scale(w.cloth, 0.6));
    rect(p, cx - 11, Y(112), cx - 1, Y(120), {70, 50, 40});
    rect(p, cx + 1, Y(112), cx + 11, Y(120), {70, 50, 40});
    rect(p, cx - 13, Y(30), cx + 13, Y(72), w.bare ? w.skin : w.cloth);
  }
  // The belt goes over either the robe or the torso, so every figure has one.
  rect(p, cx - 13, Y(64), cx + 13, Y(68), {90, 60, 40});
  for (double side : {-1.0, 1.0}) {
    // Each arm slopes out from the shoulder to the hip, ending in a skin-coloured hand.
    thickLine(p, cx + side * 14, Y(33), cx + side * 18, Y(68), 6, w.bare ? w.skin : scale(w.cloth, 0.85));
    ellipse(p, cx + side * 18, Y(70), 3.5, 3.5, w.skin);
  }
  // Head.
  if (w.longHair) rect(p, cx - 11, Y(8), cx + 11, Y(38), scale(w.hair, 0.9));
  rect(p, cx - 4, Y(22), cx + 4, Y(31), w.skin);
  ellipse(p, cx, Y(15), 10, 11.5, w.skin, 1, 0.3);
  // The hair cap sits on the top of the face ellipse, covering its upper part.
  ellipse(p, cx, Y(8), 10.5, 6.5, w.hair);
  if (w.mask) {
    // The eyes come after the mask, so on a masked figure they show red on the white band.
    rect(p, cx - 10, Y(11), cx + 10, Y(18), {220, 220, 230});
  }
  for (double side : {-1.0, 1.0}) {
    ellipse(p, cx + side * 4, Y(15), 1.4, 1.6, w.mask ? Rgb{200, 40, 40} : Rgb{40, 30, 40});
    if (w.glasses) ellipse(p, cx + side * 4, Y(15), 3.2, 2.8, {200, 220, 255}, 0.5);
  }
  if (w.hat) {
    // The brim at Y(5) and a crown rising to Y(−5) reach slightly above the 122-unit frame, over
    // the hair.
    ellipse(p, cx, Y(5), 15, 3.5, scale(w.cloth, 0.7));
    rect(p, cx - 8, Y(-5), cx + 8, Y(5), scale(w.cloth, 0.7));
  }
  // These props are chosen by table index, so reordering kWarriors moves them onto other figures.
  if (k == 7) thickLine(p, cx + 2, Y(21), cx + 11, Y(24), 2, {140, 90, 50});      // the pipe
  if (k == 8) thickLine(p, cx + 19, Y(70), cx + 26, Y(0), 1.5, {160, 120, 70});  // the rod
  if (k == 18) thickLine(p, cx + 19, Y(70), cx + 24, Y(40), 5, {120, 80, 50});   // the club
  // A faint glow of the cloth colour around the chest, added after everything else.
  glow(p, cx, Y(60), 40, scale(w.cloth, 0.15), 0.5);
  // Clamping happens before conversion because the glow can push channels past their range.
  clampAll(p);
  Bitmap b = toBitmap(p);
  keyCorner(b);
  return b;
}

}  // namespace vq::assetgen
