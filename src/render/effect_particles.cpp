// The decorative effect kinds: flashes, rings, beams and pictures that hits, spells and
// events leave on the screen. Shapes go on the overlay, so they add light to the scene; each
// grows and fades over the life the frame step gives it.
#include "render/effect_particles.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "catalog/catalog.h"
#include "game.h"
#include "platform/canvas.h"
#include "render/frame.h"
#include "shell/assets.h"
#include "shell/colour.h"

namespace vq {

namespace {

struct Range {
  int32_t first, last;
  ParticleFamily family;
};

// The kinds of each family; a kind in no range is a text kind or draws nothing.
constexpr Range kFamilies[] = {
    {3, 3, ParticleFamily::Rect},        {7, 7, ParticleFamily::Picture},
    {9, 9, ParticleFamily::Rect},        {10, 12, ParticleFamily::Ring},
    {21, 21, ParticleFamily::Ring},      {25, 25, ParticleFamily::Ring},
    {27, 27, ParticleFamily::Rect},      {28, 29, ParticleFamily::Ring},
    {30, 31, ParticleFamily::TextRing},  {32, 32, ParticleFamily::Rect},
    {33, 37, ParticleFamily::Ring},      {39, 40, ParticleFamily::Beam},
    {41, 44, ParticleFamily::Ring},      {50, 52, ParticleFamily::Ring},
    {53, 53, ParticleFamily::Beam},      {54, 54, ParticleFamily::Ring},
    {55, 55, ParticleFamily::Rect},      {56, 57, ParticleFamily::Beam},
    {58, 60, ParticleFamily::Ring},      {62, 63, ParticleFamily::Beam},
    {64, 64, ParticleFamily::Ring},      {66, 66, ParticleFamily::RingBeam},
    {70, 71, ParticleFamily::Ring},      {75, 79, ParticleFamily::Ring},
    {82, 83, ParticleFamily::Ring},      {88, 88, ParticleFamily::Ring},
    {90, 90, ParticleFamily::Beam},      {92, 94, ParticleFamily::Ring},
    {96, 96, ParticleFamily::Ring},      {111, 111, ParticleFamily::Ring},
    {113, 113, ParticleFamily::Ring},    {116, 116, ParticleFamily::Rect},
    {117, 118, ParticleFamily::Ring},    {120, 121, ParticleFamily::Ring},
    {122, 122, ParticleFamily::Beam},    {127, 128, ParticleFamily::Ring},
    {129, 129, ParticleFamily::RingBeam}, {137, 137, ParticleFamily::Beam},
    {139, 140, ParticleFamily::Ring},    {146, 148, ParticleFamily::Ring},
    {149, 150, ParticleFamily::Beam},    {156, 156, ParticleFamily::Beam},
    {157, 157, ParticleFamily::Ring},    {158, 158, ParticleFamily::Beam},
    {159, 161, ParticleFamily::Ring},    {163, 166, ParticleFamily::Beam},
    {168, 170, ParticleFamily::Beam},    {171, 171, ParticleFamily::Ring},
    {172, 172, ParticleFamily::Beam},    {174, 175, ParticleFamily::Beam},
    {176, 177, ParticleFamily::Ring},    {178, 178, ParticleFamily::RingBeam},
    {179, 179, ParticleFamily::Ring},    {180, 180, ParticleFamily::Beam},
    {186, 188, ParticleFamily::Beam},    {189, 191, ParticleFamily::RingBeam},
    {218, 218, ParticleFamily::RingBeam}, {221, 221, ParticleFamily::Beam},
    {248, 248, ParticleFamily::Ring},    {249, 249, ParticleFamily::Beam},
    {250, 250, ParticleFamily::Picture}, {251, 253, ParticleFamily::Ring},
    {254, 254, ParticleFamily::Rect},    {256, 257, ParticleFamily::Beam},
    {266, 266, ParticleFamily::RingBeam}, {277, 277, ParticleFamily::Beam},
    {298, 298, ParticleFamily::Ring},    {314, 314, ParticleFamily::Rect},
    {320, 321, ParticleFamily::Ring},    {322, 322, ParticleFamily::RingBeam},
    {323, 323, ParticleFamily::Ring},    {324, 325, ParticleFamily::RingBeam},
    {335, 335, ParticleFamily::Ring},    {336, 336, ParticleFamily::Beam},
    {337, 337, ParticleFamily::Ring},    {338, 338, ParticleFamily::Beam},
    {339, 341, ParticleFamily::Ring},    {342, 342, ParticleFamily::Beam},
    {343, 345, ParticleFamily::Ring},    {346, 346, ParticleFamily::Beam},
    {347, 350, ParticleFamily::Ring},    {352, 352, ParticleFamily::Beam},
    {353, 354, ParticleFamily::Ring},    {355, 355, ParticleFamily::RingBeam},
    {358, 358, ParticleFamily::Beam},    {359, 359, ParticleFamily::Ring},
    {360, 360, ParticleFamily::Rect},    {361, 361, ParticleFamily::Ring},
    {370, 373, ParticleFamily::Ring},    {377, 377, ParticleFamily::Beam},
    {379, 379, ParticleFamily::Ring},    {380, 380, ParticleFamily::Beam},
    {381, 381, ParticleFamily::Ring},    {389, 390, ParticleFamily::Beam},
    {391, 392, ParticleFamily::Ring},    {393, 393, ParticleFamily::Beam},
    {395, 396, ParticleFamily::Ring},    {398, 398, ParticleFamily::Beam},
    {399, 399, ParticleFamily::Ring},    {401, 401, ParticleFamily::Rect},
    {403, 403, ParticleFamily::Beam},    {404, 404, ParticleFamily::Rect},
    {406, 407, ParticleFamily::Beam},    {446, 446, ParticleFamily::Ring},
    {467, 468, ParticleFamily::Beam},    {500, 500, ParticleFamily::Beam},
    {501, 503, ParticleFamily::Picture}, {504, 504, ParticleFamily::Rect},
    {506, 506, ParticleFamily::Rect},    {514, 515, ParticleFamily::Picture},
    {517, 517, ParticleFamily::Beam},    {519, 520, ParticleFamily::Beam},
    {521, 521, ParticleFamily::Ring},    {522, 522, ParticleFamily::Beam},
    {547, 547, ParticleFamily::Ring},    {549, 549, ParticleFamily::Beam},
    {552, 553, ParticleFamily::Beam},    {554, 554, ParticleFamily::RingBeam},
    {555, 555, ParticleFamily::Ring},    {567, 567, ParticleFamily::Ring},
    {570, 572, ParticleFamily::Ring},    {573, 573, ParticleFamily::Beam},
    {584, 586, ParticleFamily::Rect},    {588, 588, ParticleFamily::Ring},
    {589, 590, ParticleFamily::Beam},    {591, 591, ParticleFamily::Ring},
    {592, 594, ParticleFamily::Beam},    {595, 595, ParticleFamily::Ring},
    {596, 596, ParticleFamily::TextRing}, {597, 597, ParticleFamily::RingBeam},
    {686, 688, ParticleFamily::Beam},    {689, 692, ParticleFamily::RingBeam},
    {693, 693, ParticleFamily::Ring},    {694, 694, ParticleFamily::RingBeam},
};

// Every kind has its own colour, spread round the colour wheel, so that different spells
// look different and the same spell always looks the same.
Colour kindColour(int32_t kind) {
  // Turns the kind into a hue by multiplying it by 47 modulo 360. Since 47 and 360 share no
  // factor, kinds 0 to 359 all get different hues, and kinds 360 apart share one. For example,
  // kind 10 gives 470 % 360 = 110.
  const double hue = double((kind * 47) % 360);
  const double s = 0.75, v = 1.0;
  // This is the usual HSV-to-RGB step with saturation 0.75 and value 1. The chroma c is 0.75, and
  // x is the second-largest channel, which is largest in the middle of each 60-degree sector. For
  // hue 110, h is 1.833, so x = 0.75 * (1 - 0.833) = 0.125.
  const double c = v * s;
  const double h = hue / 60.0;
  const double x = c * (1 - std::fabs(std::fmod(h, 2.0) - 1));
  double r = 0, g = 0, b = 0;
  // The sector of h picks which channel gets c and which gets x. Hue 110 falls in the second
  // sector, so r = x and g = c, with b left at 0.
  if (h < 1) r = c, g = x;
  else if (h < 2) r = x, g = c;
  else if (h < 3) g = c, b = x;
  else if (h < 4) g = x, b = c;
  else if (h < 5) r = x, b = c;
  else r = c, b = x;
  // m lifts every channel by v - c = 0.25, so no channel falls below 63 after truncation. Hue 110
  // becomes rgb(95, 255, 63).
  const double m = v - c;
  return rgb(int((r + m) * 255), int((g + m) * 255), int((b + m) * 255));
}

// How far through its life an effect is, 0 … 256.
int32_t progress(int32_t age, int32_t life) {
  // A life of zero or less gives no end to measure against, so such an effect stays at the
  // midpoint, 128, for as long as it runs.
  if (life <= 0) return 128;
  // Scales age to a fraction of 256. For example, age 5 of a life of 20 gives 64. The clamp holds
  // an age past its life at 256.
  return std::clamp(age * 256 / life, 0, 256);
}

// Darkens in proportion to progress: no shift at birth, -100 at p = 128 and -200 at the end of
// life.
Colour fading(Colour c, int32_t p) { return shiftColour(c, -p * 200 / 256); }

// The box runs from x - r to x + r + 1, so it is 2r + 1 pixels across and centred on (x, y). A
// clear brush leaves only the pen outline.
void ring(Canvas& c, int32_t x, int32_t y, int32_t r, bool filled) {
  c.brush.clear = !filled;
  ellipse(c, Rect{x - r, y - r, x + r + 1, y + r + 1});
}

// Draws between 4 and 8 rays, one more for each step of kind % 5, evenly spaced and turning a
// further kind % 7 + 3 degrees each tick. Each ray runs from a quarter of len out to len. For
// example, kind 40 has 4 rays turning 8 degrees a tick, so at age 10 the first ray points at 80
// degrees.
void beams(Canvas& c, int32_t x, int32_t y, int32_t kind, int32_t age, int32_t len) {
  const int32_t rays = 4 + kind % 5;
  for (int32_t i = 0; i < rays; ++i) {
    const double a = (360.0 * i / rays + age * (kind % 7 + 3)) * 3.14159265358979 / 180.0;
    const int32_t inner = len / 4;
    line(c, x + int32_t(std::cos(a) * inner), y + int32_t(std::sin(a) * inner),
         x + int32_t(std::cos(a) * len), y + int32_t(std::sin(a) * len));
  }
}

}  // namespace

// Scans kFamilies in order and returns the first span that holds the kind, so a span that
// overlapped an earlier one would be hidden by it. A kind in no span, such as 0, gives None.
ParticleFamily particleFamily(int32_t kind) {
  for (const Range& r : kFamilies)
    if (kind >= r.first && kind <= r.last) return r.family;
  return ParticleFamily::None;
}

// Returns false only for a kind with no family, which lets the caller try its other drawings.
// Every other kind returns true, even when its picture turns out to be missing.
bool drawParticleKind(const Game& g, FrameTarget& out, const EffectSlot& e, int32_t x, int32_t y,
                      int32_t life) {
  const ParticleFamily family = particleFamily(e.kind);
  if (family == ParticleFamily::None) return false;
  const int32_t p = progress(e.age, life);
  // The kind's fixed colour darkens as progress rises. The brush is a further 60 darker, so filled
  // shapes sit below their outlines.
  const Colour colour = fading(kindColour(e.kind), p);
  // Shapes are drawn on out.bak, the overlay. Only the text of the TextRing kinds and the Picture
  // kinds use out.cg.
  Canvas c(out.bak);
  c.pen.colour = colour;
  c.brush.colour = shiftColour(colour, -60);
  // The base size is 8, 14, 20 or 26 according to kind % 4. For example, kind 11 gives 8 + 3 * 6 =
  // 26.
  const int32_t size = 8 + (e.kind % 4) * 6;
  switch (family) {
    case ParticleFamily::Rect: {
      // The half-width grows from size to 3 * size over the life, and the height is half the
      // width. For kind 32 (size 8) at p = 128, h is 16, giving a 32 by 16 box. Even kinds are
      // hollow.
      const int32_t h = size + p * size / 128;
      c.pen.width = 2;
      c.brush.clear = e.kind % 2 == 0;
      rectangle(c, Rect{x - h, y - h / 2, x + h, y + h / 2});
      break;
    }
    case ParticleFamily::Ring:
      // p / 100 is 0, 1 or 2, so the pen thins from 3 to 1. The radius grows from size / 2 by 4 *
      // size. Kinds divisible by 3 are filled only during the first quarter of life (p < 64).
      c.pen.width = std::max(1, 3 - p / 100);
      ring(c, x, y, size / 2 + p * size / 64, e.kind % 3 == 0 && p < 64);
      break;
    case ParticleFamily::Beam:
      c.pen.width = 2;
      // The rays lengthen from size to about 3.7 * size by the end of life.
      beams(c, x, y, e.kind, e.age, size + p * size / 96);
      break;
    case ParticleFamily::RingBeam:
      c.pen.width = 2;
      // In this family the ring grows more slowly (divided by 96) and the rays faster (divided by
      // 64) than in the Ring and Beam families.
      ring(c, x, y, size / 2 + p * size / 96, false);
      beams(c, x, y, e.kind, e.age, size + p * size / 64);
      break;
    case ParticleFamily::TextRing: {
      c.pen.width = 1;
      ring(c, x, y, size + p * size / 128, false);
      // The words go on the picture with a canvas of their own, white fading like the ring, and
      // centred on (x, y) by their measured size.
      Canvas t(out.cg);
      t.brush.clear = true;
      t.font.size = 9;
      t.font.colour = fading(0xFFFFFF, p);
      textOut(t, x - textWidth(t.font, e.text) / 2, y - textHeight(t.font) / 2, e.text);
      break;
    }
    case ParticleFamily::Picture: {
      // A card id shows the card's face; a picture name shows that picture.
      int32_t id = 0;
      const std::string_view text = e.text;
      const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
      // Text counts as a card id only if all of it parses as an integer. So "12a" is taken as a
      // picture name, and empty text yields no picture at all.
      const bool isCard = !text.empty() && ec == std::errc() && end == text.data() + text.size();
      const Bitmap* pic = nullptr;
      // An id outside the catalogue, or a card with no picture file, leaves pic null, so nothing
      // is drawn.
      if (isCard && validCardId(id) && !card(g, id).pic_file.empty())
        pic = &cachedThumbnail(g, out.thumbnails, card(g, id).pic_file);
      else if (!isCard && !text.empty())
        pic = &cachedPicture(g, out.pictures, text);
      // A missing or empty bitmap only ends this case; the function still reports the kind as
      // drawn.
      if (pic == nullptr || pic->empty()) break;
      // The picture is centred on (x, y) and rises p / 16 pixels, so it ends 16 pixels above its
      // start.
      draw(out.cg, x - pic->w / 2, y - pic->h / 2 - p / 16, *pic);
      break;
    }
    // This case cannot be reached, because None has already returned before the switch.
    case ParticleFamily::None:
      break;
  }
  return true;
}

}  // namespace vq
