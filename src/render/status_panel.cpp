// The status panel drawn over every playing frame. The step rolls the shown numbers and notes
// where things are; the drawing only reads what the step left.
#include "render/status_panel.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "arith.h"
#include "battle/battle_clock.h"
#include "battle/statuses.h"
#include "character/books.h"
#include "character/progress.h"
#include "character/progress_flags.h"
#include "character/stats.h"
#include "character/wallet.h"
#include "dungeon/run.h"
#include "game.h"
#include "platform/canvas.h"
#include "render/effects_draw.h"
#include "render/frame.h"
#include "shell/assets.h"
#include "shell/colour.h"
#include "shell/effects.h"
#include "shell/screen_mode.h"
#include "story/scenes.h"
#include "town/card_list.h"

namespace vq {

namespace {

// Right edge and top of the vitals block: the lower right normally, the upper half (right edge
// 400) on list screens and while a book is edited.
constexpr PanelAnchor kAnchorBelow{800, 307};
constexpr PanelAnchor kAnchorAbove{400, 30};
// The screens whose lists fill the lower half: the right block moves up out of their way.
constexpr TScreenMode kListScreens[] = {smShop,           smSynthesis,       smAltar,
                                        smGodMedals,      smEquipment,       smMaterials,
                                        smLearnedActions, smWarriorRegister, smColosseumList,
                                        smChallengeConfirm, smDimensionShop};

// Frames the points text stays shifted after the run score rises; the shift falls from 30 at 20
// frames to 20 at 1, then drops to 0.
constexpr int32_t kPointFlashFrames = 20;
// Effect kind passed to addEffect for each chain spark.
constexpr int32_t kChainSparkKind = 188;
// Each chain mark sparks once in this many frames, the marks taking turns.
constexpr int32_t kChainSparkEvery = 15;
constexpr int32_t kCastGaugeLead = 20;  // the shown cast runs one gauge step ahead
// The first currency ends at this x; each further one goes 10 pixels left of the last.
constexpr int32_t kCurrencyRight = 796;

// Experience the level line counts toward.
int32_t expNeeded(int32_t level) { return satAdd(satMul(level, 5), 10); }

// Measured with the same bold font Ink::text uses, so measured and drawn widths agree.
int32_t widthOf(int32_t size, std::string_view text) {
  return textWidth(boldFont(size, 0), text);
}

// The colosseum's own look: from entering it through the submenu until leaving it.
bool colosseumLook(const Game& g) { return g.online.inColosseum != 0; }

// The layout of the level line, worked out for both the step and the drawing.
struct TopLeft {
  int32_t barX = 0;     // the experience bar's left end
  int32_t blockEnd = 0;  // where the dungeon title line starts
  // Only set in the colosseum look, where the level and the dimension line are drawn apart.
  int32_t levelWidth = 0;
  std::string levelText;
  std::string dimText;
};

// The level text holds the rolling shown experience, so its width, the bar's place and blockEnd
// move as the number changes; stepStatusPanel watches blockEnd and marks the dungeon background
// stale when it moves.
TopLeft topLeftLayout(const Game& g) {
  const PanelShown& s = g.render.panel.shown;
  TopLeft t;
  if (!colosseumLook(g)) {
    t.levelText = "Lv:" + std::to_string(g.my.level) + " exp:" + std::to_string(s.exp) + "/" +
                  std::to_string(expNeeded(g.my.level));
    t.barX = 2 + widthOf(10, t.levelText) + 5;
    t.blockEnd = t.barX + 116;
    return t;
  }
  t.levelText = "Lv:" + std::to_string(g.my.level);
  t.levelWidth = widthOf(10, t.levelText);
  t.dimText = "　次元Lv:" + std::to_string(g.my.dim_level) + " exp:" + std::to_string(s.dimExp) +
              "/" + std::to_string(expNeeded(g.my.dim_level));
  t.barX = 2 + t.levelWidth + 2 + widthOf(10, t.dimText) + 5;
  t.blockEnd = t.barX + 118;
  return t;
}

// Gives the book the counter shows and how many it holds: in a dungeon the battle book during
// battle and the D book otherwise, outside a dungeon the book being edited; false when there is
// none.
bool bookInPlay(const Game& g, int32_t& kind, int32_t& n) {
  if (inDungeon(g)) {
    kind = battleOn(g) ? kBookBattle : kBookD;
    n = kind == kBookBattle ? g.books.battleBook.count : g.books.dBook.count;
    return true;
  }
  if (!bookBeingEdited(g)) return false;
  kind = g.list.editedBook;
  n = count_kind_in_book(g, kind);
  return true;
}

// ---- drawing helpers ----

struct Ink {
  Canvas c;
  // Text is drawn with a clear brush, without a background box.
  explicit Ink(Bitmap& b) : c(b) { c.brush.clear = true; }
  // Text with its top-left corner at (x, y); returns its width.
  int32_t text(int32_t x, int32_t y, int32_t size, Colour colour, std::string_view s) {
    c.brush.clear = true;
    c.font = boldFont(size, colour);
    textOut(c, x, y, s);
    return textWidth(c.font, s);
  }
  // Text ending at x; returns its left end.
  int32_t textEndingAt(int32_t x, int32_t y, int32_t size, Colour colour, std::string_view s) {
    const int32_t left = x - widthOf(size, s);
    text(left, y, size, colour, s);
    return left;
  }
  void box(int32_t l, int32_t t, int32_t r, int32_t b, Colour colour) {
    // Zero-width and inverted boxes draw nothing, so an empty bar leaves only its shadow track.
    if (r <= l || b <= t) return;
    // Solid brush for the fill, then back to clear so later text gets no background.
    c.brush = {colour, false};
    fillRect(c, Rect{l, t, r, b});
    c.brush.clear = true;
  }
  void dot(int32_t x, int32_t y, int32_t radius, Colour colour) {
    c.brush = {colour, false};
    c.pen = {colour, 1};
    // The rectangle's right and bottom are one past the last pixel, so the dot is 2 × radius + 1
    // across, centred on (x, y).
    ellipse(c, Rect{x - radius, y - radius, x + radius + 1, y + radius + 1});
    c.brush.clear = true;
  }
};

// trunc(part ÷ whole × width), kept to 0 … width; an empty whole gives an empty bar.
int32_t barWidth(int32_t part, int32_t whole, int32_t width) {
  if (whole < 1) return 0;
  // Part 30 of 120 at width 180 gives 45; a part above the whole or below zero is clamped to a
  // full or empty bar.
  return std::clamp(mulDiv(part, width, whole), 0, width);
}

Colour blinkOr(bool blinking, int32_t frame, Colour steady, Colour lit) {
  // The lit colour shows on odd frames only, so a blinking bar flickers every other frame.
  return blinking && frame % 2 == 1 ? lit : steady;
}

Colour injuryColour(int32_t p) {
  if (p >= 100) return 0x990000;
  if (p >= 90) return 0xCC3333;
  if (p >= 75) return 0xCC6666;
  if (p >= 60) return 0xCC9999;
  if (p >= 45) return 0xCCBBBB;
  return 0xC0C0C0;
}

void drawInjury(const Game& g, Ink& k) {
  const tmy& my = g.my;
  const int32_t fc = g.shell.frameCounter;
  const int32_t limit = std::max(my.injury_max, 1);
  const int32_t shown = g.render.panel.shown.injury;
  k.text(2, 374, 10, injuryColour(injury_percent(g)),
         "負傷度 " + std::to_string(shown) + " / " + std::to_string(my.injury_max));
  k.box(3, 390, 153, 396, 0x440022);
  const Colour fill = 0xCC3366;
  // The bar follows the real injury at once while the number rolls; it blinks until the two agree.
  k.box(2, 389, 2 + barWidth(my.injury, limit, 150), 395,
        blinkOr(shown != my.injury, fc, fill, shiftColour(fill, 70)));
}

void drawExpBar(Ink& k, int32_t x0, int32_t shown, int32_t real, int32_t needed, int32_t fc) {
  // A darker track one pixel right and down, 110 wide, sits behind the bar.
  k.box(x0 + 1, 6, x0 + 111, 11, 0x336644);
  const Colour fill = 0x99CCAA;
  k.box(x0, 5, x0 + barWidth(shown, needed, 110), 10,
        blinkOr(shown != real, fc, fill, shiftColour(fill, 70)));
}

std::string elapsedText(int64_t ms) {
  // Negative spans count as zero; 125000 ms gives 125 s and the text "2分(5秒)".
  const int64_t total = std::max<int64_t>(ms, 0) / 1000;
  std::string s = "(" + std::to_string(total % 60) + "秒)";
  if (total >= 60) s = std::to_string(total / 60) + "分" + s;
  return s;
}

void drawTopLeft(const Game& g, Ink& k) {
  const StatusPanelState& p = g.render.panel;
  const int32_t fc = g.shell.frameCounter;
  const TopLeft t = topLeftLayout(g);
  int32_t x = t.blockEnd;
  if (!colosseumLook(g)) {
    k.text(2, 2, 10, 0xFFFFFF, t.levelText);
    drawExpBar(k, t.barX, p.shown.exp, g.my.exp, expNeeded(g.my.level), fc);
  } else {
    k.text(2, 2, 10, 0xC0C0C0, t.levelText);
    k.text(2 + t.levelWidth + 2, 2, 10, 0xFFFFFF, t.dimText);
    drawExpBar(k, t.barX, p.shown.dimExp, g.my.dim_exp, expNeeded(g.my.dim_level), fc);
    x += k.text(x, 3, 9, 0x77AABB, "次元Score:");
    x += k.text(x, 2, 10, 0x00CCFF, std::to_string(dimension_score(g)));
    k.text(x, 4, 8, 0x77AABB, "点");
  }
  if (!inDungeon(g)) return;
  // Restarts after the title line whose width the background rebuild recorded.
  x = t.blockEnd + g.render.titleLineWidth;
  x += k.text(x, 3, 9, 0x888888, elapsedText(g.platform->nowMs() - g.run.startTime)) + 5;
  const int32_t a = p.pointFlash > 0 ? p.pointFlash / 2 + 20 : 0;
  k.text(x, 2, 10, shiftColour(0x9966EE, a), std::to_string(p.shown.points) + "点");
}

// Right-aligned from the top-right corner, each with its shadow; returns the left end.
int32_t currency(Ink& k, int32_t right, Colour shadow, Colour colour, const std::string& s) {
  // The shadow copy sits 2 pixels right and down of the text.
  const int32_t left = right - widthOf(10, s);
  k.text(left + 2, 4, 10, shadow, s);
  k.text(left, 2, 10, colour, s);
  return left;
}

void drawCurrencies(const Game& g, Ink& k, FrameTarget& out) {
  const PanelShown& s = g.render.panel.shown;
  const bool colosseum = colosseumLook(g);
  // In the colosseum look but away from the colosseum screen, dimension shells replace yen.
  const bool colosseumAway = colosseum && g.shell.screenMode != smColosseum;
  int32_t right = kCurrencyRight;
  auto next = [&](Colour shadow, Colour colour, const std::string& text) {
    right = currency(k, right, shadow, colour, text) - 10;
  };
  if (flag(g, kFlagAltar) > 0) next(0x663355, 0xFF66EE, std::to_string(s.ark) + "ark");
  if (!colosseumAway) next(0x666600, 0xFFFF66, "￥" + std::to_string(s.yen));
  if (colosseumAway) next(0x006666, 0x66FFFF, "次元貝 " + std::to_string(s.shells));
  if (inDungeon(g) && !colosseum) next(0x773300, 0xFFCC66, "金塊 " + std::to_string(s.bullion));
  if (!colosseum) return;
  const Bitmap& heart = cachedPicture(g, out.pictures, "heart.bmp");
  if (heart.empty()) return;
  // At most 50 hearts, each 20 pixels further left of the last currency.
  for (int32_t i = 0; i < std::min(g.my.hearts, 50); ++i) {
    right -= 20;
    draw(out.cg, right, 0, heart);
  }
}

void drawDistance(const Game& g, Ink& k) {
  const int32_t fc = g.shell.frameCounter;
  const int32_t km = g.my.km_walked;
  const int32_t total = g.run.def.length;
  const int32_t shown = g.render.panel.shown.km;
  // Fewer than 3 km left and no battle running.
  const bool nearEnd = total - km < 3 && !battleOn(g);
  k.box(151, 328, 391, 331, 0x332233);
  Colour fill = blinkOr(shown != km, fc, 0xCC99CC, 0xEEBBEE);
  // Near the end every third frame turns the bar pink, over any roll blink.
  if (nearEnd && fc % 3 == 1) fill = 0xFF99CC;
  k.box(150, 327, 150 + barWidth(shown, total, 240), 330, fill);
  k.text(4, 322, 9, nearEnd ? 0xFF9999 : 0xC0C0C0,
         "距離 " + std::to_string(shown) + " / " + std::to_string(total) + "km");
  // Clamped so a bad dungeon index cannot read past the camp and exchange arrays.
  const size_t d = size_t(std::clamp(g.run.dungeon, 0, kDungeonSlots - 1));
  const int32_t radius = 1 + fc % 2;
  // Camp and exchange points are marked at their km on the same 240-pixel scale as the distance
  // bar.
  if (g.my.camp_km[d] > 0)
    k.dot(150 + barWidth(g.my.camp_km[d], total, 240), 328, radius, cyanPulse(fc));
  if (g.my.exchange_km[d] > 0)
    k.dot(150 + barWidth(g.my.exchange_km[d], total, 240), 328, radius, greenPulse(fc));
}

void drawCastBar(const Game& g, Ink& k) {
  const PlayerClock& c = g.battle.player;
  const int32_t fc = g.shell.frameCounter;
  const int32_t full = c.gauge_start;
  // A short cast (or one sped up below a step) would divide by nothing or less.
  const int32_t span = std::max(full - 14, 1);
  // With gauge_start 100 the span is 86; a shown cast of 60 gives r = 40 and a bar of 40 × 230 ÷
  // 86 = 106 pixels.
  const int32_t r = std::min(full - g.render.panel.shown.cast, span);
  k.box(551, 405, 781, 409, 0x115544);
  // Always blinking while a cast runs.
  k.box(550, 404, 550 + barWidth(r, span, 230), 408, blinkOr(true, fc, 0x99DDCC, 0xAAEEEE));
  k.textEndingAt(545, 399, 9, 0xFFFFFF, "Cast " + std::to_string(r));
}

void drawStatusNames(const Game& g, Ink& k, PanelAnchor a) {
  const std::pair<std::string, Colour> groups[] = {
      {BuffLabels(g, kPlayerRow), 0x33AA88},
      {DebuffLabels(g, kPlayerRow), 0x993333},
      {ConditionLabels(g), 0x990066},
  };
  int32_t right = a.right;
  for (const auto& [text, colour] : groups) {
    if (text.empty()) continue;
    // Buffs end at the anchor's right edge; debuffs then conditions follow leftward, 5 pixels
    // apart, and empty groups take no room.
    right = k.textEndingAt(right, a.top - 16, 9, colour, text) - 5;
  }
}

void drawVitals(const Game& g, Ink& k, PanelAnchor a) {
  const PanelShown& s = g.render.panel.shown;
  const tmy& my = g.my;
  const int32_t fc = g.shell.frameCounter;
  const int32_t R = a.right, T = a.top;
  const int32_t mhp = max_hp(g), mmp = max_mp(g);

  // The track blinks dark red while HP is at most a tenth of the maximum: with 250 max HP, at 25
  // or less.
  k.box(R - 199, T + 1, R - 19, T + 11, blinkOr(my.hp <= mhp / 10, fc, 0x663322, 0x990000));
  k.box(R - 200, T, R - 200 + barWidth(s.hp, mhp, 180), T + 10,
        blinkOr(s.hp != my.hp, fc, 0xCC9933, 0xEEBB55));
  k.textEndingAt(R - 210, T - 1, 10, 0xFFFFFF,
                 "ＨＰ " + std::to_string(s.hp) + "/" + std::to_string(mhp));

  k.box(R - 199, T + 16, R - 19, T + 26, 0x332255);
  k.box(R - 200, T + 15, R - 200 + barWidth(s.mp, mmp, 180), T + 25, 0x9933CC);
  k.textEndingAt(R - 210, T + 14, 10, 0xFFFFFF,
                 "ＭＰ " + std::to_string(s.mp) + "/" + std::to_string(mmp));

  k.box(R - 249, T + 31, R - 149, T + 40, 0x224422);
  // One pixel per point, capped at 100; the bar also blinks while TP is above 99.
  k.box(R - 250, T + 30, R - 250 + std::clamp(s.tp, 0, 100), T + 39,
        blinkOr(s.tp != my.tp || my.tp > 99, fc, 0x33CC33, 0x99FF99));
  k.textEndingAt(R - 253, T + 30, 9, 0xFFFFFF, "ＴＰ");

  // The track blinks while hunger is 10 or less.
  k.box(R - 109, T + 31, R - 9, T + 40, blinkOr(my.hunger <= 10, fc, 0x441122, 0x771122));
  k.box(R - 110, T + 30, R - 110 + std::clamp(s.hunger, 0, 100), T + 39,
        blinkOr(s.hunger != my.hunger, fc, 0xBB2244, 0xCC3366));
  k.textEndingAt(R - 113, T + 30, 9, 0xFFFFFF, "お腹");
}

void drawStats(const Game& g, Ink& k, PanelAnchor a) {
  static constexpr const char* kLabels[6] = {"攻", "防", "知", "精", "命", "回"};
  const int32_t values[6] = {stat_str(g, kPlayerRow), stat_vit(g, kPlayerRow),
                             stat_int(g, kPlayerRow), stat_mnd(g, kPlayerRow),
                             stat_dex(g, kPlayerRow), stat_agi(g, kPlayerRow)};
  // Six columns 40 pixels apart from right − 240, the same x values the step stores in statX.
  for (int32_t i = 0; i < 6; ++i)
    k.text(a.right - 240 + 40 * i, a.top + 45, 9, 0xFFFFFF,
           std::string(kLabels[i]) + std::to_string(values[i]));
}

// Mark k sits k diamond widths left of right − 245, so longer chains grow leftward.
int32_t chainMarkX(PanelAnchor a, int32_t k) { return a.right - 245 - k * widthOf(9, "◆"); }

void drawChain(const Game& g, Ink& k, PanelAnchor a) {
  const PlayerClock& c = g.battle.player;
  const int32_t fc = g.shell.frameCounter;
  const Colour base = elementColour(c.combo_element);
  // At most 60 marks; each mark's shade cycles with the frame so the shading ripples along the
  // chain.
  for (int32_t i = 1; i <= std::min(c.combo_count, 60); ++i)
    k.text(chainMarkX(a, i), a.top + 45, 9, shiftColour(base, -5 * ((i + fc) % 10)), "◆");
}

void drawTurnMeter(const Game& g, Ink& k, PanelAnchor a) {
  const int32_t fc = g.shell.frameCounter;
  const int32_t T = a.top;
  const int32_t shown = g.render.panel.shown.turn;
  const int32_t threshold = PlayerTurnThreshold(g);
  k.box(551, T + 63, 781, T + 67, 0x663344);
  // The bar is full at threshold − 12 and blinks once the shown meter reaches the threshold: with
  // threshold 100, full at 88, blinking from 100.
  k.box(550, T + 62, 550 + barWidth(shown, std::max(threshold - 12, 1), 230), T + 68,
        blinkOr(shown >= threshold, fc, 0xCC6699, 0xEE88BB));
  k.textEndingAt(543, T + 57, 10, 0xFFFFFF, "Time");
}

// Later checks override earlier ones: with 3 cards, frames divisible by 3 go CC3333, others
// divisible by 4 go 996666; an empty book is always red.
Colour bookColour(int32_t kind, int32_t n, int32_t fc) {
  if (kind == kBookBattle) return 0x668899;
  Colour c = 0x669966;
  if (n < 10 && fc % 4 == 0) c = 0x996666;
  if (n < 5 && fc % 3 == 0) c = 0xCC3333;
  if (n < 2 && fc % 2 == 0) c = 0xFF0000;
  if (n == 0) c = 0xFF0000;
  return c;
}

void drawBookCounter(const Game& g, Ink& k, PanelAnchor a) {
  // Hidden on the warrior register screen.
  if (g.shell.screenMode == smWarriorRegister) return;
  int32_t kind = 0, n = 0;
  if (!bookInPlay(g, kind, n)) return;
  const int32_t R = a.right, T = a.top;
  const int32_t cap = book_capacity(g);
  const Colour colour = bookColour(kind, n, g.shell.frameCounter);
  // Shadow track in a darker shade of the bar's colour.
  k.box(R - 99, T + 78, R - 9, T + 87, shiftColour(colour, -80));
  k.box(R - 100, T + 77, R - 100 + barWidth(n, cap, 90), T + 87, colour);
  const std::string name = kind == kBookBattle ? "■バトルブック " : "■Ｄ.ブック ";
  k.textEndingAt(R - 110, T + 76, 10, colour,
                 name + std::to_string(n) + "/" + std::to_string(cap));
}

}  // namespace

// Moves shown a fraction of the gap each call: from 0 toward 100 at rate 4 it steps by 26, then
// 19, and so on; the 64-bit gap keeps opposite-sign extremes from overflowing.
int32_t rollToward(int32_t shown, int32_t real, int32_t rate) {
  if (shown == real) return shown;
  const int64_t gap = int64_t(real) - int64_t(shown);
  const int64_t step = (gap < 0 ? -gap : gap) / std::max(rate, 1) + 1;
  return int32_t(gap > 0 ? int64_t(shown) + step : int64_t(shown) - step);
}

PanelAnchor panelAnchor(const Game& g) {
  if (bookBeingEdited(g)) return kAnchorAbove;
  const TScreenMode m = g.shell.screenMode;
  for (TScreenMode s : kListScreens)
    if (s == m) return kAnchorAbove;
  return kAnchorBelow;
}

bool statusPanelShown(const Game& g) {
  // Hidden on the title menu and during the opening and story scenes.
  if (g.shell.screenMode == smTitleMenu) return false;
  return !openingRunning(g) && !storySceneRunning(g);
}

void stepStatusPanel(Game& g) {
  StatusPanelState& p = g.render.panel;
  PanelShown& s = p.shown;
  const tmy& my = g.my;
  s.injury = rollToward(s.injury, my.injury, kRollInjury);
  s.exp = rollToward(s.exp, my.exp, kRollExp);
  s.dimExp = rollToward(s.dimExp, my.dim_exp, kRollExp);
  s.km = rollToward(s.km, my.km_walked, kRollDistance);
  s.mp = rollToward(s.mp, my.mp, kRollMp);
  s.hp = rollToward(s.hp, my.hp, kRollOther);
  s.tp = rollToward(s.tp, my.tp, kRollOther);
  s.hunger = rollToward(s.hunger, my.hunger, kRollOther);
  s.yen = rollToward(s.yen, my.yen, kRollOther);
  s.ark = rollToward(s.ark, arkHeld(g), kRollOther);
  s.shells = rollToward(s.shells, my.shells, kRollOther);
  s.bullion = rollToward(s.bullion, my.gold_g, kRollOther);
  s.points = rollToward(s.points, g.run.runScore, kRollOther);
  s.turn = rollToward(s.turn, g.battle.player.turn_meter, kRollOther);

  // A new cast starts its shown gauge where the gauge is, so the bar grows from empty rather
  // than sweeping back from the end of the last cast.
  const PlayerClock& c = g.battle.player;
  if (c.gauge > 0) {
    // A changed gauge_start marks a new cast, so the shown value jumps to the gauge rather than
    // rolling.
    if (p.castFull != c.gauge_start) {
      p.castFull = c.gauge_start;
      s.cast = c.gauge - kCastGaugeLead;
    }
    s.cast = rollToward(s.cast, c.gauge - kCastGaugeLead, kRollOther);
  } else {
    // Reset so a next cast with the same gauge_start is still seen as new.
    p.castFull = 0;
  }

  // Any rise in run score restarts the flash; otherwise it counts down to zero.
  if (g.run.runScore > p.lastPoints) p.pointFlash = kPointFlashFrames;
  else if (p.pointFlash > 0) p.pointFlash -= 1;
  p.lastPoints = g.run.runScore;

  // The anchors others start their effects at, and the title line's place.
  const PanelAnchor a = panelAnchor(g);
  // Stored even while the panel is hidden, so effects started elsewhere find the same positions
  // drawStats uses.
  for (int32_t i = 0; i < 6; ++i) p.statX[size_t(i)] = a.right - 240 + 40 * i;
  p.statY = a.top + 45;
  const int32_t n = c.combo_count;
  // 0 when no chain holds.
  p.lastChainMarkX = n > 0 ? chainMarkX(a, n) : 0;
  const int32_t blockEnd = topLeftLayout(g).blockEnd;
  if (blockEnd != g.render.statusBlockRight) {
    g.render.statusBlockRight = blockEnd;
    // Only in a dungeon, where the title line sits after this block and must be redrawn into the
    // background.
    if (inDungeon(g)) g.shell.backgroundDirty = 1;
  }

  // The chain's marks spark in turn while the chain holds.
  if (!statusPanelShown(g)) return;
  const int32_t fc = g.shell.frameCounter;
  // Mark 8 sparks at frame 7, mark 7 at frame 8, so the spark moves one mark right per frame;
  // chains over 15 spark several marks at once.
  for (int32_t k = 1; k <= std::min(n, 60); ++k)
    if ((k + fc) % kChainSparkEvery == 0)
      addEffect(g, chainMarkX(a, k) + 5, a.top + 50, kChainSparkKind, std::to_string(k));
}

void drawStatusPanel(const Game& g, FrameTarget& out) {
  if (!statusPanelShown(g)) return;
  Ink k(out.cg);
  const PanelAnchor a = panelAnchor(g);
  const bool dungeon = inDungeon(g);
  // The injury line shows only on the town screen.
  if (g.shell.screenMode == smTown) drawInjury(g, k);
  drawTopLeft(g, k);
  drawCurrencies(g, k, out);
  // The distance bar is left out in the colosseum look.
  if (dungeon && !colosseumLook(g)) drawDistance(g, k);
  if (dungeon && g.battle.player.gauge > 0) drawCastBar(g, k);
  drawStatusNames(g, k, a);
  drawVitals(g, k, a);
  drawStats(g, k, a);
  if (g.battle.player.combo_count > 0) drawChain(g, k, a);
  if (battleOn(g)) drawTurnMeter(g, k, a);
  drawBookCounter(g, k, a);
}

}  // namespace vq
