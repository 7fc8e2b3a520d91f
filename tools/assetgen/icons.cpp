// Small glyphs on black: element marks (hand-placed pixels, they are only 10 × 10), log and
// list icons, gate and depth marks, and the card frames of list rows.
#include <array>
#include <cmath>
#include <string>

#include "art.h"
#include "paint.h"

namespace vq::assetgen {

namespace {

// Each of the ten rows holds ten characters: 'a', 'b' and 'c' select colours a, b and c, and any
// other character gives 0.
struct PixelIcon {
  const char* name;
  std::array<const char*, 10> rows;
  Colour a, b, c;
};

// Names in this table are matched exactly and win over every drawn icon in renderIcon.
constexpr PixelIcon kElementIcons[] = {
    {"icon_fire.bmp",
     {"....a.....", "...aa.....", "...aba....", "..abba.a..", "..abbbaa..", ".abbcbba..",
      ".abccbba..", ".abcccba..", "..abcba...", "...aaa...."},
     0xAA2200, 0xFF7711, 0xFFEE66},
    {"icon_water.bmp",
     {"....aa....", "....aa....", "...abba...", "...abba...", "..abbbba..", ".abcbbbba.",
      ".abccbbba.", ".abcbbbba.", "..abbbba..", "...aaaa..."},
     0x0055AA, 0x22AAEE, 0xCCF4FF},
    {"icon_wind.bmp",
     {"..........", ".aaaaab...", "......ab..", ".aaab..a..", "....ab.a..", ".aa..aa...",
      ".abaa.....", "..aaaaaab.", ".......a..", ".........."},
     0x22BB44, 0x99FF99, 0xFFFFFF},
    {"icon_earth.bmp",
     {"..........", "....aa....", "...abba...", "..abbcba..", "..abbbbaa.", ".abbbcbba.",
      ".abcbbbbba", "abbbbcbbba", "abbbbbbbba", ".aaaaaaaa."},
     0x664422, 0xAA7733, 0xDDAA66},
    {"icon_ice.bmp",
     {"....aa....", ".a..aa..a.", "..a.aa.a..", "...abba...", "aaabccbaaa", "aaabccbaaa",
      "...abba...", "..a.aa.a..", ".a..aa..a.", "....aa...."},
     0x88AADD, 0xBBDDFF, 0xFFFFFF},
    {"icon_denki.bmp",
     {".....aaa..", "....aba...", "...aba....", "..abaaaa..", ".abbbbba..", "..aaaba...",
      "....ab....", "...ab.....", "..ab......", "..a......."},
     0x5555DD, 0xFFFF66, 0xFFFFFF},
    {"icon_light.bmp",
     {"....aa....", ".a..aa..a.", "..abbbba..", "..bccccb..", "aabccccbaa", "aabccccbaa",
      "..bccccb..", "..abbbba..", ".a..aa..a.", "....aa...."},
     0xCCAA44, 0xEEDD99, 0xFFFFEE},
    {"icon_dark.bmp",
     {"...aaaa...", "..abba....", ".abba.....", ".abba.....", ".abba.....", ".abbba....",
      ".abbbba...", "..abbbbaa.", "...aaaaa..", ".........."},
     0x772277, 0xDD55DD, 0xFFFFFF},
    {"icon_tama.bmp",
     {"...aaaa...", "..abbbba..", ".abccbbba.", ".abcbbbba.", ".abbbbbba.", ".abbbbbba.",
      ".abbbbbba.", "..abbbba..", "...aaaa...", ".........."},
     0x888833, 0xCCCC66, 0xFFFFCC},
    {"icon_sui.bmp",
     {"....aa....", "...abba...", "..abccba..", ".abcccbba.", ".abccbbba.", ".abcbbbba.",
      "..abbbba..", "...abba...", "....aa....", ".........."},
     0x337777, 0x99CCCC, 0xEEFFFF},
};

// Each row string must be at least ten characters long. The result is returned directly by
// renderIcon, so these icons skip keyCorner.
Bitmap fromPixels(const PixelIcon& icon) {
  Bitmap b;
  b.resize(10, 10);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) {
      char ch = icon.rows[size_t(y)][x];
      b.set(x, y, ch == 'a' ? icon.a : ch == 'b' ? icon.b : ch == 'c' ? icon.c : 0);
    }
  }
  return b;
}

// Small pictures are painted with anti-aliased shapes at four times their size and reduced,
// which keeps thin strokes readable.
struct Small {
  // The canvas is four times the target size in each direction. Every drawing method takes
  // target-pixel coordinates and multiplies them by 4.
  Picture big;
  int w, h;
  Small(int width, int height) : big(width * 4, height * 4), w(width), h(height) {}
  double X(double u) const { return u * 4; }
  void disc(double x, double y, double r, Rgb c, double shade = 0) {
    ellipse(big, x * 4, y * 4, r * 4, r * 4, c, 1, shade);
  }
  void oval(double x, double y, double rx, double ry, Rgb c, double shade = 0) {
    ellipse(big, x * 4, y * 4, rx * 4, ry * 4, c, 1, shade);
  }
  void box(double x0, double y0, double x1, double y1, Rgb c) {
    rect(big, x0 * 4, y0 * 4, x1 * 4, y1 * 4, c);
  }
  // pts is taken by value, so scaling it leaves the caller's list unchanged.
  void poly(std::vector<Pt> pts, Rgb c) {
    for (Pt& p : pts) p = {p.x * 4, p.y * 4};
    polygon(big, pts, c);
  }
  void line(double x0, double y0, double x1, double y1, double wdt, Rgb c) {
    thickLine(big, x0 * 4, y0 * 4, x1 * 4, y1 * 4, wdt * 4, c);
  }
  // Each output pixel is the average of its 4 × 4 block of 16 samples. A pixel counts as covered
  // when r+g+b of that average exceeds 60; four samples of (240, 0, 0) over black average (60, 0,
  // 0) and are not covered. The covered flags are then handed to liftInside.
  Bitmap done() const {
    Bitmap b;
    b.resize(w, h);
    std::vector<uint8_t> covered(size_t(w) * size_t(h), 0);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        Rgb sum;
        for (int j = 0; j < 4; ++j) {
          for (int i = 0; i < 4; ++i) sum = sum + big.at(x * 4 + i, y * 4 + j);
        }
        Rgb avg = scale(sum, 1.0 / 16);
        b.set(x, y, toColour(avg));
        covered[size_t(y) * size_t(w) + size_t(x)] = avg.r + avg.g + avg.b > 60;
      }
    }
    liftInside(b, covered, 24);
    return b;
  }
};

Rgb rgbOf(Colour c) { return toRgb(c); }

// The polygons are painted in order over each other: a dark full outline at 0.55, then the right,
// left (half whitened) and bottom facets.
void crystal(Small& s, Rgb c) {
  s.poly({{8, 1}, {13, 6}, {11, 14}, {5, 14}, {3, 6}}, scale(c, 0.55));
  s.poly({{8, 1}, {13, 6}, {8, 8}}, c);
  s.poly({{8, 1}, {3, 6}, {8, 8}}, mix(c, {255, 255, 255}, 0.5));
  s.poly({{8, 8}, {11, 14}, {5, 14}}, scale(c, 0.75));
}

// The cup is drawn first; rim, stem, base and the two handle strokes go over it in darker or
// whitened tones of c.
void trophy(Small& s, Rgb c) {
  s.poly({{3, 2}, {13, 2}, {12, 7}, {8, 10}, {4, 7}}, c);
  s.oval(8, 3, 4.5, 1.2, mix(c, {255, 255, 255}, 0.4));
  s.box(7, 9, 9, 12, scale(c, 0.8));
  s.box(4.5, 12, 11.5, 14.5, scale(c, 0.7));
  s.line(3, 3, 1.5, 6, 1.2, scale(c, 0.8));
  s.line(13, 3, 14.5, 6, 1.2, scale(c, 0.8));
}

// crossed adds a red diagonal cross over the finished helmet.
void helmet(Small& s, Rgb c, bool crossed) {
  s.oval(8, 8, 6, 6.5, c, 0.5);
  s.box(2, 8, 14, 10, scale(c, 0.6));
  s.box(6, 9, 10, 14.5, scale(c, 0.8));
  s.box(7.3, 9.5, 8.7, 13.5, {30, 30, 40});
  if (crossed) {
    s.line(2, 2, 14, 14, 1.6, {200, 50, 50});
    s.line(14, 2, 2, 14, 1.6, {200, 50, 50});
  }
}

// Cosmic-gate state marks 0 … 14 of the dungeon list: a ring that fills as the gate opens,
// its colour running from ember red through gold to violet.
Bitmap gateMark(int s) {
  Small g(16, 16);
  // The hue rises 20 per state: s = 0 gives 10 and s = 14 gives 290.
  Rgb col = hsv(10 + s * 20, 0.7, 1.0);
  g.disc(8, 8, 7, scale(col, 0.35));
  g.disc(8, 8, 5, {20, 15, 30});
  // Lit dots grow one every two states: s = 0 lights 1, s = 6 lights 4, and s = 14 lights all 8.
  int lit = std::min(8, s / 2 + 1);
  for (int k = 0; k < 8; ++k) {
    // Dots step 45° from −90°, which puts the first at the top (y = 2) because image y grows
    // downward. Unlit dots are dimmed to 0.3.
    double a = -1.5708 + k * 0.7854;
    Rgb seg = k < lit ? col : scale(col, 0.3);
    g.disc(8 + 6 * std::cos(a), 8 + 6 * std::sin(a), 1.4, seg);
  }
  // The centre grows with the state: radius 2 at s = 0 and 4.1 at s = 14.
  g.disc(8, 8, 2 + s * 0.15, mix(col, {255, 255, 255}, 0.5), 0.4);
  return g.done();
}

// Depth marks of the dungeon list: a gem that grows more facets with every depth.
Bitmap depthMark(int k) {
  Small g(16, 16);
  // Depths 1–2 are red, 3–4 are purple and higher depths are yellow; even depths are whitened by a
  // further 30%.
  Rgb col = k <= 2 ? Rgb{204, 102, 102} : k <= 4 ? Rgb{204, 102, 204} : Rgb{220, 220, 110};
  if (k % 2 == 0) col = mix(col, {255, 255, 255}, 0.3);
  g.poly({{8, 1}, {14, 8}, {8, 15}, {2, 8}}, scale(col, 0.6));
  g.poly({{8, 3}, {12, 8}, {8, 13}, {4, 8}}, col);
  // Depth k adds k − 1 discs whose radius and whitening grow with i; depth 1 adds none, and depth
  // 3 adds radii 1.05 and 1.5.
  for (int i = 1; i < k; ++i) g.disc(8, 8, 0.6 + 0.45 * i, mix(col, {255, 255, 255}, 0.15 * i), 0.5);
  return g.done();
}

}  // namespace

Bitmap renderIcon(const AssetSpec& asset) {
  for (const PixelIcon& icon : kElementIcons) {
    if (asset.name == icon.name) return fromPixels(icon);
  }
  const std::string& n = asset.name;
  Bitmap out;
  if (n.starts_with("mon")) {
    // stoi reads the leading digits after "mon", so "mon7.bmp" gives state 7; a name without
    // digits there makes stoi throw.
    out = gateMark(std::stoi(n.substr(3)));
  } else if (n.starts_with("another")) {
    // "another.bmp" is depth 1; any other name takes the single digit at index 7, so
    // "another3.bmp" gives 3.
    out = depthMark(n == "another.bmp" ? 1 : n[7] - '0');
  } else if (n == "heart.bmp") {
    Small s(8, 8);
    s.disc(2.6, 3, 2.2, {230, 40, 80});
    s.disc(5.4, 3, 2.2, {230, 40, 80});
    s.poly({{0.6, 3.6}, {7.4, 3.6}, {4, 7.6}}, {230, 40, 80});
    s.disc(2.2, 2.4, 0.7, {255, 190, 210});
    out = s.done();
  } else if (n == "icon_key0.bmp") {
    Small s(12, 12);
    s.disc(3.5, 3.5, 2.8, {230, 190, 70});
    s.disc(3.5, 3.5, 1.2, {20, 20, 20});
    s.line(5, 5, 10.5, 10.5, 1.6, {230, 190, 70});
    s.line(8, 8, 9.6, 6.4, 1.2, {230, 190, 70});
    s.line(9.5, 9.5, 11, 8, 1.2, {230, 190, 70});
    out = s.done();
  } else {
    // Every remaining icon uses the size from its spec, while the shapes below are placed on fixed
    // coordinates up to about 15.
    Small s(asset.w, asset.h);
    if (n == "icon_ken.bmp") {
      s.line(3, 13, 12.5, 3.5, 2, {220, 230, 240});
      s.line(12.5, 3.5, 14, 2, 1, {255, 255, 255});
      s.line(2.5, 9.5, 6.5, 13.5, 1.6, {200, 160, 60});
      s.disc(2.5, 13.5, 1.3, {200, 160, 60});
    } else if (n == "icon_syougou.bmp") {
      trophy(s, {235, 190, 60});
    } else if (n == "icon_syougou0.bmp") {
      trophy(s, {110, 110, 120});
    } else if (n == "icon_cry.bmp") {
      crystal(s, {90, 180, 255});
    } else if (n == "icon_cry0.bmp") {
      crystal(s, {200, 110, 255});
    } else if (n == "icon_cry2.bmp") {
      crystal(s, {110, 230, 130});
    } else if (n == "hint.bmp") {
      s.disc(8, 6.5, 5, {255, 230, 110}, 0.4);
      s.box(6, 10.5, 10, 13, {170, 170, 180});
      s.box(6.5, 13, 9.5, 14.5, {120, 120, 130});
      s.line(8, 9, 8, 5, 1, {255, 255, 230});
    } else if (n == "quest.bmp") {
      s.box(3, 2, 13, 14, {220, 200, 150});
      s.oval(8, 2, 5.5, 1.5, {180, 150, 100});
      s.oval(8, 14, 5.5, 1.5, {180, 150, 100});
      s.box(7.2, 4, 8.8, 9.5, {200, 40, 40});
      s.disc(8, 11.5, 1, {200, 40, 40});
    } else if (n == "sensi.bmp") {
      helmet(s, {170, 190, 220}, false);
    } else if (n == "sensi0.bmp") {
      helmet(s, {100, 100, 110}, true);
    } else {
      // An icon the table does not know: a coloured gem of its own.
      Rng r(nameHash(n));
      s.disc(asset.w / 2.0, asset.h / 2.0, asset.w * 0.4, hsv(r.below(360), 0.6, 0.9), 0.6);
    }
    out = s.done();
  }
  // Every drawn icon passes through keyCorner here; table icons returned earlier do not.
  keyCorner(out);
  return out;
}

namespace {

struct FrameStyle {
  const char* suffix;  // after "card_d" or "card_b"
  Colour border;
};
// An entry with border 0 keeps the default border, because the loop in renderCardFrame skips zero
// borders.
constexpr FrameStyle kMarks[] = {
    {"", 0},           {"_ex", 0x33BBEE},    {"_boss", 0xDDDDDD}, {"_ex2", 0xDD3333},
    {"_hihou", 0xEEDD33}, {"_ex3", 0xDD44DD}, {"_death", 0x22CC77}, {"_clear", 0x8888EE},
};

// The border box is painted first and the fill inset by one unit over it, leaving a one-unit rim;
// the top strip of the fill is whitened by 30%.
void cardShape(Small& s, Rgb fill, Rgb border) {
  s.box(2, 1, 14, 15, border);
  s.box(3, 2, 13, 14, fill);
  s.box(3, 2, 13, 4, mix(fill, {255, 255, 255}, 0.3));
}

}  // namespace

Bitmap renderCardFrame(const AssetSpec& asset) {
  const std::string& n = asset.name;
  Small s(16, 16);
  auto emblemBoot = [&](Rgb c) {
    s.poly({{6, 5}, {9, 5}, {9, 10}, {12, 11}, {12, 13}, {6, 13}}, c);
  };
  auto emblemSword = [&](Rgb c) {
    s.line(5, 12, 11, 5, 1.5, c);
    s.line(4.5, 9.5, 7.5, 12.5, 1.2, {220, 180, 80});
  };
  if (n.starts_with("card_d") || n.starts_with("card_b") || n.starts_with("card_another")) {
    // Battle frames are names starting "card_b" plus exactly "card_another_b.bmp"; they get green
    // tones and a sword, and the rest get blue tones and a boot.
    bool battle = n.starts_with("card_b") || n == "card_another_b.bmp";
    Rgb fill = battle ? Rgb{60, 110, 60} : Rgb{70, 70, 130};
    Rgb border = battle ? Rgb{130, 190, 130} : Rgb{140, 140, 210};
    // The mark is the text between the six-character prefix and ".bmp": "card_d_ex.bmp" (13
    // characters) gives substr(6, 3) = "_ex", and "card_d.bmp" gives "".
    std::string mark = n.starts_with("card_another") ? "another" : n.substr(6, n.size() - 10);
    for (const FrameStyle& f : kMarks) {
      if (mark == f.suffix && f.border != 0) border = rgbOf(f.border);
    }
    // The another frames get a red border, set after the table lookup.
    if (mark == "another") border = {220, 70, 70};
    cardShape(s, fill, border);
    if (battle) emblemSword({230, 230, 240});
    else emblemBoot({230, 230, 240});
    // Only these three marks add a corner dot in the border colour.
    if (mark == "_ex" || mark == "_hihou" || mark == "_ex2") s.disc(12, 3.5, 2, border, 0.5);
  } else if (n == "card_s.bmp") {
    s.disc(8, 8, 6.5, {235, 190, 60}, 0.5);
    s.disc(8, 8, 4, {200, 150, 40}, 0.3);
    s.poly({{8, 5}, {9, 7.5}, {11.5, 8}, {9, 9}, {8, 11.5}, {7, 9}, {4.5, 8}, {7, 7.5}},
           {255, 240, 170});
  } else if (n == "card_a.bmp" || n == "card_a2.bmp" || n == "card_a3.bmp") {
    Rgb c = n == "card_a.bmp" ? Rgb{230, 170, 80} : n == "card_a2.bmp" ? Rgb{190, 110, 240}
                                                                          : Rgb{90, 190, 240};
    s.box(6.5, 2, 9.5, 6, mix(c, {255, 255, 255}, 0.4));
    s.oval(8, 10, 5, 4.5, c, 0.5);
    s.box(6, 1.5, 10, 3, {150, 110, 70});
  } else if (n == "card_book.bmp" || n == "card_book0.bmp") {
    Rgb c = n == "card_book.bmp" ? Rgb{170, 90, 50} : Rgb{110, 110, 115};
    s.box(3, 2, 13, 14, c);
    s.box(4, 3, 12.5, 13, scale(c, 0.7));
    s.box(11, 3, 12.5, 13, {235, 225, 200});
    s.box(6, 6, 10, 7, mix(c, {255, 230, 150}, 0.6));
  } else if (n == "card_com.bmp") {
    // Eight discs sit 45° apart at radius 5.5, starting at the right, with a filled centre and a
    // dark hub over them.
    Rgb c{215, 160, 100};
    for (int k = 0; k < 8; ++k) {
      double a = k * 0.7854;
      s.disc(8 + 5.5 * std::cos(a), 8 + 5.5 * std::sin(a), 1.6, c);
    }
    s.disc(8, 8, 5, c, 0.4);
    s.disc(8, 8, 2, {40, 30, 20});
  } else {
    // Equipment, in the colour each slot has in the equipment list.
    struct Slot {
      const char* name;
      Colour col;
    };
    // Names not listed here keep the grey set below, and any equipment name not handled by the
    // branches that follow gets the last shape.
    constexpr Slot slots[] = {{"card_kabuto.bmp", 0x9999CC}, {"card_kubi.bmp", 0x99CCCC},
                              {"card_tekubi.bmp", 0xCCCC99}, {"card_nawa.bmp", 0xCC9999},
                              {"card_hiza.bmp", 0xCC99CC},   {"card_kata.bmp", 0x99CC99},
                              {"card_yubi.bmp", 0xDDAA66}};
    Rgb c{170, 170, 170};
    for (const Slot& sl : slots) {
      if (n == sl.name) c = rgbOf(sl.col);
    }
    if (n == "card_kabuto.bmp") {
      s.oval(8, 9, 6, 5.5, c, 0.5);
      s.box(2, 9, 14, 11, scale(c, 0.7));
    } else if (n == "card_kubi.bmp") {
      s.oval(8, 6, 5, 4.5, c);
      s.oval(8, 6, 3.8, 3.3, {0, 0, 0});
      s.disc(8, 12, 2.5, mix(c, {255, 255, 255}, 0.3), 0.5);
    } else if (n == "card_tekubi.bmp") {
      s.box(4, 7, 12, 14, c);
      for (int k = 0; k < 4; ++k) s.box(4 + 2 * k, 2, 5.5 + 2 * k, 7.5, scale(c, 0.85));
    } else if (n == "card_nawa.bmp") {
      s.box(1, 6, 15, 10, c);
      s.box(6, 5, 10, 11, mix(c, {255, 255, 255}, 0.3));
      s.box(7, 6.5, 9, 9.5, {30, 30, 30});
    } else if (n == "card_hiza.bmp") {
      s.oval(8, 8, 4.5, 6.5, c, 0.5);
      s.box(3, 7, 13, 9, scale(c, 0.7));
    } else if (n == "card_kata.bmp") {
      s.oval(8, 9, 7, 5, c, 0.5);
      // The black box hides the lower half of the oval, leaving only its dome.
      s.box(1, 9, 15, 15, {0, 0, 0});
      s.box(3, 9, 13, 11, scale(c, 0.7));
    } else {
      s.oval(8, 10, 5, 4.5, c);
      s.oval(8, 10, 3.5, 3, {0, 0, 0});
      s.poly({{8, 1.5}, {11, 5}, {8, 7.5}, {5, 5}}, {150, 220, 255});
    }
  }
  Bitmap out = s.done();
  keyCorner(out);
  return out;
}

}  // namespace vq::assetgen
