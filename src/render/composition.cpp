// What the frame is made of besides the rows and lists: the pulsing palettes many screens
// blink with, the dungeon title line in the composed background, and the casting aura.
#include "render/composition.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "dungeon/dungeon_table.h"
#include "game.h"
#include "platform/canvas.h"
#include "render/frame.h"
#include "shell/colour.h"

namespace vq {

namespace {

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

void composeLayers(Bitmap& dst, const Bitmap& base, std::span<const Bitmap* const> overlays) {
  if (dst.empty() || dst.px.size() < size_t(dst.w) * size_t(dst.h)) return;
  auto usable = [&](const Bitmap* b) {
    return b && b != &dst && !b->empty() && b->px.size() >= size_t(b->w) * size_t(b->h);
  };
  const bool baseUsable = usable(&base);
  for (int y = 0; y < dst.h; ++y) {
    uint32_t* __restrict out = dst.px.data() + size_t(y) * size_t(dst.w);
    if (baseUsable && y < base.h) {
      const int w = std::min(dst.w, base.w);
      std::memcpy(out, base.px.data() + size_t(y) * size_t(base.w), size_t(w) * sizeof(uint32_t));
    }
    for (const Bitmap* o : overlays) {
      if (!usable(o) || y >= o->h) continue;
      const int w = std::min(dst.w, o->w);
      const uint32_t* __restrict in = o->px.data() + size_t(y) * size_t(o->w);
      for (int x = 0; x < w; ++x) out[x] |= in[x];
    }
  }
}

int32_t drawTitleLine(const Game& g, Bitmap& composed) {
  const int32_t d = g.run.dungeon;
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
  if (depth >= 1 && depth <= 3) {
    Canvas s(composed);
    s.brush.clear = true;
    s.font.size = 8;
    s.font.colour = kStageColour[depth];
    textOut(s, left + 4, 14, kStage[depth]);
  }
  return textWidth(c.font, text) + 13;
}

void stepCastingAura(Game& g) {
  RenderState& r = g.render;
  for (AuraParticle& p : r.aura) {
    if (p.age == 0) {
      p.r = 360 + cosmeticRandom(r, 100);
      p.theta = cosmeticRandom(r, 360);
      const int32_t a = cosmeticRandom(r, 35);
      p.len = 13 + a;
      p.speed = 78 + 6 * a;
    }
    p.age += 1;
    p.shownR = p.r;
    p.shownLen = p.len;
    p.r -= p.speed;
    p.speed = std::max(8, p.speed - (p.speed / 2 + 1));
    p.len = std::max(4, p.len - (p.len / 5 + 1));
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
    at(std::max(p.shownR - p.shownLen, 0), x0, y0);
    at(p.shownR + p.shownLen, x1, y1);
    c.pen.width = p.shownR / 60 + 1;
    const int32_t h = p.shownR <= 300 ? (p.shownR - 360) / 3 : 1500 - 5 * p.shownR;
    c.pen.colour = shiftColour(kAuraColour, h);
    line(c, x0, y0, x1, y1);
  }
}

}  // namespace vq
