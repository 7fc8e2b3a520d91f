// What the frame is made of besides the rows and lists: the pulsing palettes many screens
// blink with, the dungeon title line in the composed background, and the casting aura.
#include "render/composition.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "dungeon/dungeon_table.h"
#include "game.h"
#include "platform/canvas.h"
#include "render/frame.h"
#include "shell/colour.h"

namespace vq {

namespace {

// Keeps the result in 0 … n−1 for negative frames too: phase(−3, 8) is 5.
int32_t phase(int32_t frame, int32_t n) { return ((frame % n) + n) % n; }

constexpr Colour kAuraColour = 0xCC33CC;

}  // namespace

Colour redPulse(int32_t frame) {
  static constexpr Colour k[8] = {0xFF5533, 0xFF3311, 0xFF0000, 0xDD0000,
                                  0xBB0000, 0x990000, 0x770000, 0x550000};
  return k[phase(frame, 8)];
}

Colour greyPulse(int32_t frame) {
  static constexpr Colour k[8] = {0x555555, 0x444444, 0x333333, 0x222222,
                                  0x000000, 0x222222, 0x333333, 0x444444};
  return k[phase(frame, 8)];
}

Colour slowGreyPulse(int32_t frame) {
  static constexpr Colour k[10] = {0x505050, 0x494949, 0x404040, 0x393939, 0x303030,
                                   0x292929, 0x303030, 0x393939, 0x404040, 0x494949};
  return k[phase(frame, 10)];
}

// A non-zero colour is shifted by 70, 55 … 0 … 55 over eight frames, so it dims to its own colour
// and brightens again.
Colour statusPulse(Colour c, int32_t frame) {
  if (c == 0) return greyPulse(frame);
  static constexpr int32_t k[8] = {70, 55, 40, 20, 0, 20, 40, 55};
  return shiftColour(c, k[phase(frame, 8)]);
}

Colour lilacPulse(int32_t frame) {
  static constexpr Colour k[8] = {0x9999CC, 0x8888BB, 0x7777AA, 0x666699,
                                  0x555588, 0x666699, 0x7777AA, 0x8888BB};
  return k[phase(frame, 8)];
}

Colour cyanPulse(int32_t frame) {
  static constexpr Colour k[8] = {0x00FFFF, 0x00DDFF, 0x00BBFF, 0x0099DD,
                                  0x0077BB, 0x005599, 0x003377, 0x003355};
  return k[phase(frame, 8)];
}

Colour greenPulse(int32_t frame) {
  static constexpr Colour k[7] = {0x55FF55, 0x33FF33, 0x22FF22, 0x11DD11,
                                  0x00BB00, 0x009900, 0x007700};
  return k[phase(frame, 7)];
}

int32_t sineWave(int32_t frame, int32_t a, int32_t s, int32_t p) {
  s = std::clamp(s, 1, 360);
  const int32_t period = 360 / s;
  // With s = 10 the period is 36 frames; at p + frame = 9 the angle is about 90°, giving a; trunc
  // rounds towards zero.
  const double angle = double(s) * double(phase(p + frame, period)) * 3.1415 / 180.0;
  return int32_t(std::trunc(std::sin(angle) * double(a)));
}

int32_t cosmeticRandom(RenderState& r, int32_t n) {
  if (n < 1) return 0;
  // splitmix64: small, fast and good enough for where a spark lands.
  uint64_t z = (r.cosmeticState += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return int32_t(z % uint64_t(n));
}

namespace {

// out[x] = src[0][x] | … | src[N−1][x]. The sources never overlap the output row (the caller
// sees to it), which lets the loop go wide.
template <size_t... I>
void orRow(uint32_t* out, const uint32_t* const* src, int w, std::index_sequence<I...>) {
#pragma GCC ivdep
  // A fold over the index pack, so each source count gets its own loop with a fixed number of
  // reads per pixel.
  for (int x = 0; x < w; ++x) out[x] = (src[I][x] | ...);
}

void orRowOf(uint32_t* out, const uint32_t* const* src, size_t n, int w) {
  // Counts 1 to 7 pick their instantiation; anything else uses eight, which is the most flush ever
  // passes.
  switch (n) {
    case 1: orRow(out, src, w, std::make_index_sequence<1>{}); break;
    case 2: orRow(out, src, w, std::make_index_sequence<2>{}); break;
    case 3: orRow(out, src, w, std::make_index_sequence<3>{}); break;
    case 4: orRow(out, src, w, std::make_index_sequence<4>{}); break;
    case 5: orRow(out, src, w, std::make_index_sequence<5>{}); break;
    case 6: orRow(out, src, w, std::make_index_sequence<6>{}); break;
    case 7: orRow(out, src, w, std::make_index_sequence<7>{}); break;
    default: orRow(out, src, w, std::make_index_sequence<8>{}); break;
  }
}

}  // namespace

void composeLayers(Bitmap& dst, const Bitmap& base, std::span<const Bitmap* const> overlays) {
  // An empty destination, or one whose pixel buffer is shorter than w × h, is left untouched.
  if (dst.empty() || dst.px.size() < size_t(dst.w) * size_t(dst.h)) return;
  auto usable = [&](const Bitmap* b) {
    return b && b != &dst && !b->empty() && b->px.size() >= size_t(b->w) * size_t(b->h);
  };
  auto rowOf = [](const Bitmap& b, int y) { return b.px.data() + size_t(y) * size_t(b.w); };
  const bool baseUsable = usable(&base);
  constexpr size_t kWide = 8;
  for (int y = 0; y < dst.h; ++y) {
    uint32_t* out = dst.px.data() + size_t(y) * size_t(dst.w);
    // Layers that cover the whole row are OR-ed together eight at a time; the first group
    // starts from the base when it covers the row, later groups from the row itself.
    const uint32_t* group[kWide];
    size_t n = 0;
    bool started = false;
    auto flush = [&] {
      if (n == 0) return;
      if (!started && n == 1) {
        std::memcpy(out, group[0], size_t(dst.w) * sizeof(uint32_t));
      } else {
        // Once the row holds something, it is one of the sources of the next group.
        const uint32_t* sources[kWide];
        size_t m = 0;
        if (started) sources[m++] = out;
        for (size_t i = 0; i < n; ++i) sources[m++] = group[i];
        orRowOf(out, sources, m, dst.w);
      }
      started = true;
      n = 0;
    };
    auto push = [&](const uint32_t* row) {
      group[n++] = row;
      // Once the row has content it takes one of the eight slots as a source, so later groups hold
      // seven layers. Example: a base and nine full-width overlays OR the base and seven overlays,
      // then the row with the last two.
      if (n == (started ? kWide - 1 : kWide)) flush();
    };
    if (baseUsable && y < base.h) {
      if (base.w >= dst.w) {
        push(rowOf(base, y));
      } else {
        // A narrower base is copied over the left part of the row; the rest keeps what dst held.
        std::memcpy(out, rowOf(base, y), size_t(base.w) * sizeof(uint32_t));
        started = true;
      }
    } else {
      started = true;  // the row keeps what it holds
    }
    for (const Bitmap* o : overlays) {
      if (!usable(o) || y >= o->h) continue;
      // A layer at least as wide as dst joins the group; its extra width is not read.
      if (o->w >= dst.w) {
        push(rowOf(*o, y));
        continue;
      }
      // A narrower layer goes over what is composed so far, on its own.
      flush();
      const uint32_t* in = rowOf(*o, y);
      // Flushed first so the layers before it are already in the row; it is OR-ed over its own
      // width only.
      for (int x = 0; x < o->w; ++x) out[x] |= in[x];
    }
    flush();
  }
}

int32_t drawTitleLine(const Game& g, Bitmap& composed) {
  const int32_t d = g.run.dungeon;
  // Outside a dungeon nothing is drawn and the width is 0.
  if (!inDungeon(g)) return 0;
  Canvas c(composed);
  c.brush.clear = true;
  c.font.size = 10;
  c.font.colour = 0xC0C0C0;
  const std::string text =
      "<" + std::string(dungeonName(g, d)) + "> 難度 " + std::to_string(g.run.def.difficulty);
  const int32_t left = g.render.statusBlockRight;
  textOut(c, left + 2, 2, text);
  static constexpr const char* kStage[4] = {"", "Another", "Holic", "Chaos"};
  static constexpr Colour kStageColour[4] = {0, 0xCC6666, 0xCC66CC, 0xCCCC66};
  const int32_t depth = g.run.depth;
  // Depths 1 to 3 add a small stage name under the title; depth 0 and any other depth add none.
  if (depth >= 1 && depth <= 3) {
    Canvas s(composed);
    s.brush.clear = true;
    s.font.size = 8;
    s.font.colour = kStageColour[depth];
    textOut(s, left + 4, 14, kStage[depth]);
  }
  // The stage line is not measured; only the title line's width plus 13 is returned.
  return textWidth(c.font, text) + 13;
}

void stepCastingAura(Game& g) {
  RenderState& r = g.render;
  for (AuraParticle& p : r.aura) {
    if (p.age == 0) {
      // A particle with age 0, which every particle has at first, is reborn at distance 360 to
      // 459, a random angle, length 13 to 47 and speed 78 to 282.
      p.r = 360 + cosmeticRandom(r, 100);
      p.theta = cosmeticRandom(r, 360);
      const int32_t a = cosmeticRandom(r, 35);
      p.len = 13 + a;
      p.speed = 78 + 6 * a;
    }
    p.age += 1;
    // The position is noted before moving, so the drawing shows where the particle was when this
    // step began.
    p.shownR = p.r;
    p.shownLen = p.len;
    p.r -= p.speed;
    // Speed roughly halves each frame down to 8. Example: speed 78 from 360 moves to 282, 244, 226
    // and 218, then 8 a frame.
    p.speed = std::max(8, p.speed - (p.speed / 2 + 1));
    p.len = std::max(4, p.len - (p.len / 5 + 1));
    // Reaching the centre or passing it makes the particle reborn on the next step.
    if (p.r <= 0) p.age = 0;
  }
}

void drawCastingAura(const Game& g, FrameTarget& out) {
  Canvas c(out.bak);
  for (const AuraParticle& p : g.render.aura) {
    const double rad = double(p.theta) * 3.14159265358979 / 180.0;
    auto at = [&](int32_t dist, int32_t& x, int32_t& y) {
      x = kAuraCentreX + int32_t(std::trunc(std::cos(rad) * dist));
      y = kAuraCentreY + int32_t(std::trunc(std::sin(rad) * dist));
    };
    int32_t x0, y0, x1, y1;
    // The stroke runs from shownR − shownLen, kept at 0 or more, out to shownR + shownLen along
    // the particle's angle.
    at(std::max(p.shownR - p.shownLen, 0), x0, y0);
    at(p.shownR + p.shownLen, x1, y1);
    c.pen.width = p.shownR / 60 + 1;
    // The shift is 0 at distance 300, darker going in ((r − 360) / 3, e.g. −60 at 180) and darker
    // going out (1500 − 5r, e.g. −300 at 360).
    const int32_t h = p.shownR <= 300 ? (p.shownR - 360) / 3 : 1500 - 5 * p.shownR;
    c.pen.colour = shiftColour(kAuraColour, h);
    line(c, x0, y0, x1, y1);
  }
}

}  // namespace vq
