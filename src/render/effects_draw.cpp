/*
 * Runs and draws the floating effects kept in g.fx.slots, where an age of 0 marks a free slot.
 * stepEffects must run first each frame. It ages each live slot, slides projectiles a third of the
 * way toward their target, adds the bounce, and frees slots whose lifetime from kLives (through
 * effectLifetime) has passed. It then stores the position to draw in shownX and shownY and sets
 * shown. drawEffects only reads those fields. It sends each shown slot to drawKind, which handles
 * the text kinds itself, passes shape and picture kinds to drawParticleKind, draws the log-colour
 * kinds as rising shadowed text and shows any other text plainly. Painter holds the two canvases
 * the kinds share.
 */
#include "render/effects_draw.h"
#include "render/effect_particles.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <string>

#include "catalog/catalog.h"
#include "game.h"
#include "platform/canvas.h"
#include "render/frame.h"
#include "shell/assets.h"
#include "shell/colour.h"
#include "shell/effect_kinds.h"

namespace vq {

namespace {

// Lifetimes in ticks. A shape kind not listed lives kShapeLife ticks; the text and picture
// kinds that end by a rule of their own have a bound here as well, so that no effect can
// hold its slot for ever.
struct Life {
  int32_t kind;
  int32_t ticks;
};
// The lifetime of any kind that is neither in kLives nor in the log-colour range.
constexpr int32_t kShapeLife = 15;
constexpr int32_t kOwnRuleLife = 40;          // kinds 6, 20, 107: a fade of their own
constexpr int32_t kCastMarkLife = 30;         // kinds 503, 514: the marks over a cast
constexpr int32_t kRisingTextMaxLife = 1000;  // 301–312 end when they leave the top
// Kept sorted by kind so that effectLifetime can binary-search it. A 0-tick entry such as 523 is
// never ended by age in stepEffects.
constexpr Life kLives[] = {
    {0, 20},
    {1, 20},
    {2, 34},
    {4, 34},
    {5, 20},
    {6, kOwnRuleLife},
    {7, 30},
    {8, 50},
    {16, 82},
    {17, 82},
    {18, 42},
    {19, 27},
    {20, kOwnRuleLife},
    {21, 25},
    {22, 82},
    {23, 82},
    {24, 42},
    {26, 22},
    {30, 15},
    {31, 15},
    {37, 20},
    {39, 17},
    {42, 14},
    {63, 28},
    {64, 30},
    {82, 16},
    {88, 20},
    {92, 18},
    {96, 28},
    {97, 30},
    {98, 30},
    {99, 30},
    {100, 35},
    {107, kOwnRuleLife},
    {111, 20},
    {113, 20},
    {118, 18},
    {120, 38},
    {121, 38},
    {127, 25},
    {128, 25},
    {129, 20},
    {137, 5},
    {140, 60},
    {146, 40},
    {147, 20},
    {148, 16},
    {150, 16},
    {156, 25},
    {157, 26},
    {158, 26},
    {159, 17},
    {160, 17},
    {161, 32},
    {162, 22},
    {163, 17},
    {164, 20},
    {165, 27},
    {166, 6},
    {169, 22},
    {170, 20},
    {172, 10},
    {173, 30},
    {175, 10},
    {176, 10},
    {177, 40},
    {178, 16},
    {179, 16},
    {180, 17},
    {187, 14},
    {189, 17},
    {190, 17},
    {191, 17},
    {212, 32},
    {213, 32},
    {214, 32},
    {215, 32},
    {216, 32},
    {217, 22},
    {218, 10},
    {221, 25},
    {249, 16},
    {250, 5},
    {251, 20},
    {252, 40},
    {253, 10},
    {254, 210},
    {255, 210},
    {256, 25},
    {257, 18},
    {266, 22},
    {320, 20},
    {321, 20},
    {323, 13},
    {335, 20},
    {337, 20},
    {339, 20},
    {340, 20},
    {341, 20},
    {343, 11},
    {344, 11},
    {346, 20},
    {347, 20},
    {348, 20},
    {353, 13},
    {354, 20},
    {355, 20},
    {358, 20},
    {359, 20},
    {360, 20},
    {361, 20},
    {373, 20},
    {389, 20},
    {394, 20},
    {395, 20},
    {397, 17},
    {398, 20},
    {400, 35},
    {401, 90},
    {402, 90},
    {404, 90},
    {405, 90},
    {406, 22},
    {446, 20},
    {468, 18},
    {500, 12},
    {501, 20},
    {502, 20},
    {503, kCastMarkLife},
    {504, 60},
    {505, 60},
    {506, 60},
    {507, 60},
    {514, kCastMarkLife},
    {515, 33},
    {516, 30},
    {518, 300},
    {523, 0},
    {547, 10},
    {549, 20},
    {553, 6},
    {554, 22},
    {584, 25},
    {585, 25},
    {586, 25},
    {589, 12},
    {591, 20},
    {593, 10},
    {594, 14},
    {595, 9},
    {596, 18},
    {623, 82},
    {687, 14},
    {689, 20},
    {690, 20},
    {691, 20},
    {692, 20},
    {693, 20},
    {694, 20},
};
// Checks the order at compile time, so an entry added out of place breaks the build instead of
// being silently missed by lower_bound.
static_assert(std::is_sorted(std::begin(kLives), std::end(kLives),
                             [](const Life& a, const Life& b) { return a.kind < b.kind; }));

// Bounce offsets by age: 0–1, 2, …, 9; from 10 on every frame sinks by one pixel.
constexpr int32_t kBounce[] = {-12, -12, -10, 6, 4, -3, -2, 3, 2, -1};

// Colours of a damage number (kind 0) and of kind 1, by age div 2.
constexpr Colour kNumberColours[] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFF55, 0xFFFF00,
                                     0xFFCC00, 0xFF8800, 0xCC5500, 0x993300, 0x440000};
// Indexed by age / 2, like kNumberColours. From age 20 on, both kinds use kLateNumber instead.
constexpr Colour kRedColours[] = {0xAA0000, 0xAA0000, 0xAA0000, 0xFF0000, 0xDD0000,
                                  0xBB0000, 0x990000, 0x770000, 0x550000, 0x330000};
constexpr Colour kLateNumber = 0x110000;
// A white-to-grey-and-back cycle of 8 ticks, indexed by age % 8.
constexpr Colour kGreyCycle[] = {0xFFFFFF, 0xEEEEEE, 0xDDDDDD, 0xCCCCCC,
                                 0xBBBBBB, 0xCCCCCC, 0xDDDDDD, 0xEEEEEE};
constexpr Colour kShadowGrey = 0x555555;
constexpr int32_t kRainbowCode = 312;

// These kinds age only on odd frames, so each tick of their life lasts two frames.
bool halfSpeed(int32_t kind) {
  return kind == fxCaption || kind == fxGreyCaption ||
         (kind >= fxLogColourFirst && kind <= fxLogColourLast);
}

// The kinds whose position gets bounceOffset added on every step.
bool bounces(int32_t kind) {
  return kind == fxBigText || kind == fxBigText2 || kind == fxHpChange || kind == 22 ||
         kind == fxElementNumber || kind == fxMiss || kind == fxCritical || kind == fxGuard;
}

// Counts UTF-8 code points by skipping continuation bytes (10xxxxxx). For example, two three-byte
// kana count as 2.
int32_t charCount(std::string_view s) {
  int32_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

// True only when the whole of s is a decimal int32. Empty text, a leading space, a '+' sign or
// trailing characters fail. On a partial match such as "12a", v is still set to 12 while false is
// returned.
bool parseInt(std::string_view s, int32_t& v) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

// Text with its shadow one pixel down and right, on a clear background.
void shadowText(Canvas& c, int32_t x, int32_t y, std::string_view text, Colour colour,
                Colour shadow) {
  // The shadow is drawn first so that the main text lands on top of it.
  c.font.colour = shadow;
  textOut(c, x + 1, y + 1, text);
  c.font.colour = colour;
  textOut(c, x, y, text);
}

void centredText(Canvas& c, int32_t x, int32_t y, std::string_view text, Colour colour,
                 const Colour* shadow = nullptr) {
  const int32_t left = x - textWidth(c.font, text) / 2;
  if (shadow) {
    shadowText(c, left, y, text, colour, *shadow);
  } else {
    c.font.colour = colour;
    textOut(c, left, y, text);
  }
}

// A colour that dims evenly over the last `span` ticks of a life.
Colour dimmedNearEnd(Colour c, int32_t age, int32_t life, int32_t span) {
  // Leaves the colour unchanged until fewer than span ticks remain, then darkens it by up to 160.
  // With life 20 and span 10, age 15 leaves 5 ticks and gives -80. stepEffects ends slots past
  // their life, so the drawn age never exceeds life.
  const int32_t left = life - age;
  if (left >= span) return c;
  return shiftColour(c, -(span - left) * 160 / span);
}

// Holds one canvas on the picture (cg) for text and pictures and one on the overlay (bak) for
// light shapes. Both get a clear brush so text needs no box. Code that sets a brush solid must
// clear it again afterwards.
struct Painter {
  const Game& g;
  FrameTarget& out;
  Canvas onCg;
  Canvas onBak;
  Painter(const Game& game, FrameTarget& target)
      : g(game), out(target), onCg(target.cg), onBak(target.bak) {
    onCg.brush.clear = true;
    onBak.brush.clear = true;
  }
  // Resets the whole cg font on each call so no size or colour carries over from a previous kind.
  // Callers share the same canvas, so a second call replaces the first call's font.
  Canvas& text(int32_t size) {
    onCg.font = Font{};
    onCg.font.size = size;
    return onCg;
  }
};

// The card face of a reveal: the card's own picture, or the default face.
std::string_view cardFace(const Game& g, int32_t id) {
  // A bad id or a card without a picture falls back to "card.jpg".
  if (!validCardId(id) || card(g, id).pic_file.empty()) return "card.jpg";
  return card(g, id).pic_file;
}

// A reveal of something that is not a card id ends at once; on its second frame it sparkles,
// and a click no longer reaches what lies under it.
bool stepCardReveal(Game& g, EffectSlot& e) {
  // Text that is not an integer sets age to 0, which frees the slot at once, and returns false so
  // the slot is not shown this frame.
  int32_t id = 0;
  if (!parseInt(e.text, id)) {
    e.age = 0;
    return false;
  }
  // Age rises by one each step, so this runs once. It stops clicks reaching the entries underneath
  // and adds two sparkle effects at the reveal's spot.
  if (e.age == 2) {
    g.input.effectClickClear = 1;
    addEffect(g, e.x, e.y, fxRevealSparkle, "");
    addEffect(g, e.x, e.y, fxRevealSparkle2, "");
  }
  return true;
}

void drawCardReveal(Painter& p, const EffectSlot& e, int32_t x, int32_t y) {
  int32_t id = 0;
  if (!parseInt(e.text, id)) return;
  // The frame opens over eight ticks and closes over the last eight.
  constexpr int32_t kFullHeight = 150, kOpenTicks = 8;
  const int32_t life = effectLifetime(fxCardReveal);
  // The step climbs 0 to 8 over the first eight ticks, stays at 8, then falls over the last eight.
  // The height is 150 * step / 8, so age 4 gives 75, and it never goes below 1 pixel.
  const int32_t step = std::min({e.age, life - e.age, kOpenTicks});
  const int32_t h = std::max(kFullHeight * step / kOpenTicks, 1);
  // The width follows the thumbnail's aspect ratio at the current height.
  const int32_t w = h * kThumbnailWidthPx / kThumbnailHeightPx;
  const Bitmap& face = cachedThumbnail(p.g, p.out.thumbnails, cardFace(p.g, id));
  Rect r{x - w / 2, y - h / 2, x + w / 2, y + h / 2};
  stretchDraw(p.out.cg, r, face);
  // frameRect uses the brush colour, so the brush is made solid and white for the 2-pixel-wide
  // frame and then set clear again for the kinds that follow.
  p.onCg.brush.colour = 0xFFFFFF;
  p.onCg.brush.clear = false;
  frameRect(p.onCg, Rect{r.left - 2, r.top - 2, r.right + 2, r.bottom + 2});
  p.onCg.brush.clear = true;
}

// The banner stands at the picture's left edge: it reads from its point rightwards. Its text
// is the title's card id; the title's name is shown in large type.
void drawTitleAward(Painter& p, const EffectSlot& e, int32_t x, int32_t y) {
  // Text that is a valid card id shows that card's name; any other text is shown as it stands.
  constexpr int32_t kMargin = 8;
  const Colour colour = colourOfCode(333, e.age);
  int32_t id = 0;
  const std::string_view name = parseInt(e.text, id) && validCardId(id) ? std::string_view(card(p.g, id).name)
                                                                        : std::string_view(e.text);
  Canvas& c = p.text(22);
  c.font.colour = colour;
  textOut(c, x + kMargin, y - 60, "<称号取得>");
  // Made smaller only when it would not fit the window.
  c.font.size = 70;
  const int32_t w = textWidth(c.font, name);
  // Shrinks in proportion to the overflow, with a floor of 12. A name measuring twice the room at
  // size 70 is drawn at 35.
  if (w > kScreenW - 2 * kMargin) c.font.size = std::max(12, 70 * (kScreenW - 2 * kMargin) / w);
  textOut(c, x + kMargin, y - 20, name);
}

// Kinds not handled in the switch are passed on in turn: to drawParticleKind, then the log-colour
// range, then plain text.
void drawKind(Painter& p, const EffectSlot& e, int32_t x, int32_t y) {
  const int32_t age = e.age;
  const int32_t life = effectLifetime(e.kind);
  const Colour black = 0x000000;
  switch (e.kind) {
    case fxNumber:
    case fxRedNumber: {
      const bool red = e.kind == fxRedNumber;
      const int32_t step = age / 2;
      // The colour steps every two ticks through ten shades, and from age 20 on it is a near-black
      // red. The number rises half a pixel a tick.
      const Colour colour = step < 10 ? (red ? kRedColours : kNumberColours)[step] : kLateNumber;
      Canvas& c = p.text(red ? 8 : numberTextSize(e.text, false));
      centredText(c, x, y - age / 2, e.text, colour);
      return;
    }
    case fxCaption:
    case fxGreyCaption: {
      // Captions age at half speed, so the 12-step rainbow and the 8-step grey cycle each advance
      // every other frame.
      const Colour colour =
          e.kind == fxCaption ? colourOfCode(kRainbowCode, age % 12) : kGreyCycle[age % 8];
      centredText(p.text(10), x, y, e.text, colour, &kShadowGrey);
      return;
    }
    case fxBigText:
    case fxBigText2: {
      const int32_t step = age / 2;
      Colour colour = 0xFF7070;
      // After age 62 the colour darkens 12 per step, stopping at -120 from age 80. The size grows
      // with length: "ABC" is drawn at size 18.
      if (step > 30) colour = shiftColour(0xFF7070, -std::min(step - 30, 10) * 12);
      centredText(p.text(15 + charCount(e.text)), x, y, e.text, colour, &black);
      return;
    }
    case fxHpChange: {
      Canvas& c = p.text(hpChangeTextSize(e.text));
      // A leading '-' marks a loss, shown red; anything else is a gain, shown green. Both dim over
      // the last 10 ticks.
      const bool loss = !e.text.empty() && e.text[0] == '-';
      const Colour colour = dimmedNearEnd(loss ? 0xFF0000 : 0x00DD77, age, life, 10);
      const int32_t w = textWidth(c.font, e.text);
      // Pulled left so the right end stays inside the screen. The left end is not held in.
      const int32_t left = std::min(x - w / 2, kScreenW - w);
      shadowText(c, left, y, e.text, colour, black);
      return;
    }
    case fxElementNumber: {
      Colour colour = elementColour(0);  // the element of the action comes with the battle
      // Darkens 6 per tick after age 60.
      if (age > 60) colour = shiftColour(colour, -(age - 60) * 6);
      centredText(p.text(9), x, y - age / 2, e.text, colour, &black);
      return;
    }
    case fxMiss:
      // The shift is +10 at age 1, none at age 2 and -30 at age 5, so the word flashes and then
      // darkens quickly.
      shadowText(p.text(9), x + 35, y - 20, "M i s s", shiftColour(0x9999FF, 20 - 10 * age), black);
      return;
    case fxCritical:
      centredText(p.text(9), x, y, "CRITICAL!", dimmedNearEnd(0xFFCC33, age, life, 8), &black);
      return;
    case fxGuard:
      centredText(p.text(9), x, y, "G u a r d", dimmedNearEnd(0x99CCFF, age, life, 8), &black);
      return;
    case fxCastName: {
      // Drawn large for the first three ticks, then small. The frame is sized from the font chosen
      // for this tick.
      Canvas& c = p.text(age <= 3 ? 12 : 8);
      const int32_t w = textWidth(c.font, e.text), h = textHeight(c.font);
      centredText(c, x, y, e.text, dimmedNearEnd(0xFFFFFF, age, life, 6));
      c.brush.colour = 0xCCCCCC;
      c.brush.clear = false;
      frameRect(c, Rect{x - w / 2 - 3, y - 2, x + w / 2 + 3, y + h + 2});
      c.brush.clear = true;
      return;
    }
    case fxCardReveal:
      drawCardReveal(p, e, x, y);
      return;
    case fxTitleAward:
      drawTitleAward(p, e, x, y);
      return;
    case fxCastFlash:
    case fxCastFlash2: {
      // The ring grows 8 pixels of radius a tick, so age 6 gives a radius of 48. It is drawn
      // hollow on the overlay because of Painter's clear brush.
      const int32_t r = age * 8;
      p.onBak.pen.colour = dimmedNearEnd(e.kind == fxCastFlash ? 0x770099 : 0xCC99FF, age, life, 6);
      p.onBak.pen.width = 2;
      ellipse(p.onBak, Rect{x - r, y - r, x + r, y + r});
      return;
    }
    case fxElementBoost:
      // Rises a third of a pixel a tick by integer division, that is, one pixel every three ticks.
      centredText(p.text(8), x, y - age / 3, e.text, elementColour(0), &black);
      return;
    default:
      break;
  }
  if (drawParticleKind(p.g, p.out, e, x, y, life)) return;
  if (e.kind >= fxLogColourFirst && e.kind <= fxLogColourLast) {
    // The colour depends on the shared frame counter rather than the age, so every log line
    // changes colour in step with the others.
    shadowText(p.text(9), x, y, e.text, colourOfCode(e.kind, p.g.shell.frameCounter), kShadowGrey);
    return;
  }
  // The other kinds that carry a text show it plainly until their particles are drawn.
  if (!e.text.empty())
    centredText(p.text(9), x, y - age / 2, e.text, dimmedNearEnd(0xFFFFFF, age, life, 8), &black);
}

}  // namespace

// Looks the kind up in kLives by binary search; for example, 16 gives 82. An unlisted kind gets
// 1000 if it is in the log-colour range and kShapeLife otherwise.
int32_t effectLifetime(int32_t kind) {
  const auto it = std::lower_bound(std::begin(kLives), std::end(kLives), kind,
                                   [](const Life& l, int32_t k) { return l.kind < k; });
  if (it != std::end(kLives) && it->kind == kind) return it->ticks;
  if (kind >= fxLogColourFirst && kind <= fxLogColourLast) return kRisingTextMaxLife;
  return kShapeLife;
}

int32_t bounceOffset(int32_t age) {
  if (age < 0) age = 0;
  // A negative age counts as 0. From age 10 on, each tick adds 1, so the effect sinks a pixel a
  // tick. For example, age 3 adds 6.
  return age < 10 ? kBounce[age] : 1;
}

int32_t numberTextSize(std::string_view text, bool largeNumbers) {
  const int32_t n = charCount(text);
  // Length plus 5, kept between 7 and 11: "5" gives 7, "1234" gives 9, and nine characters give
  // 11. largeNumbers adds 1 beyond three characters.
  int32_t size = std::clamp(n + 5, 7, 11);
  if (largeNumbers && n > 3) size += 1;
  return size;
}

int32_t hpChangeTextSize(std::string_view text) {
  int32_t n = 0;
  // The first character, the sign, is skipped before parsing. "-300" is clamped to 80, giving 16 +
  // 9 = 25. "+12" gives 2 + 9 = 11. A single character gives 9.
  if (text.size() > 1) parseInt(text.substr(1), n);
  return std::clamp(n, 0, 80) / 5 + 9;
}

Colour elementColour(int32_t element) {
  static constexpr Colour kColours[] = {0x999999, 0xCCCC66, 0xCC0000, 0x00AADD, 0x00CC00, 0x996633,
                                        0x9999CC, 0x6666FF, 0xDDEEFF, 0xCC00CC, 0x99CCCC};
  // Ids 1 to 10 have their own colours; 0 and any other value get the grey at index 0.
  return element >= 1 && element <= 10 ? kColours[element] : kColours[0];
}

void stepEffects(Game& g) {
  // Half-speed kinds age only when this is true.
  const bool oddFrame = g.shell.frameCounter % 2 == 1;
  for (EffectSlot& e : g.fx.slots) {
    // Cleared for every slot, so a freed or skipped slot is never drawn from an earlier frame's
    // state.
    e.shown = false;
    if (e.age <= 0) continue;
    // Age stops at INT32_MAX instead of wrapping to a negative value.
    if ((!halfSpeed(e.kind) || oddFrame) && e.age < INT32_MAX) e.age += 1;

    // A slot counts as moving when its current position is not (0, 0), so one that lands exactly
    // on (0, 0) is treated as still.
    const bool moving = e.curX != 0 || e.curY != 0;
    if (moving) {
      // A projectile covers a third of the way left every frame.
      e.curX += (e.x - e.curX) / 3;
      // Integer division stops the slide once less than 3 pixels remain. For example, curX 100
      // heading for 10 goes 70, 50, 37, 28, 22, 18, 16, 14, 13, 12 and then stays at 12.
      e.curY += (e.y - e.curY) / 3;
    }
    // The offset is added to the stored y on every step, so the hops add up and, from age 10, the
    // effect keeps sinking.
    if (bounces(e.kind)) (moving ? e.curY : e.y) += bounceOffset(e.age);

    const int32_t life = effectLifetime(e.kind);
    if (e.kind >= fxLogColourFirst && e.kind <= fxLogColourLast) {
      // Log lines rise one pixel per tick from originY. They end once more than 9 pixels above the
      // top of the screen, or past their life.
      if (e.originY - e.age < -9 || e.age > life) {
        e.age = 0;
        continue;
      }
      e.shown = true;
      e.shownX = e.x;
      e.shownY = e.originY - e.age;
      continue;
    }
    // A life of 0 never ends here. An ended caption also drops its text.
    if (life > 0 && e.age > life) {
      if (e.kind == fxCaption || e.kind == fxGreyCaption) e.text.clear();
      e.age = 0;
      continue;
    }
    e.shown = true;
    e.shownX = moving ? e.curX : e.x;
    e.shownY = moving ? e.curY : e.y;
    // The reveal's own rule may free the slot and hide it on this same step.
    if (e.kind == fxCardReveal) e.shown = stepCardReveal(g, e);
  }
}

void drawEffects(const Game& g, FrameTarget& out) {
  Painter p(g, out);
  for (const EffectSlot& e : g.fx.slots)
    if (e.age > 0 && e.shown) drawKind(p, e, e.shownX, e.shownY);
}

}  // namespace vq
