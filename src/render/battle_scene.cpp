/*
 * Animates and draws the battle scene. stepBattleScene advances the per-frame state: enemies shake
 * and slide home, their shown HP, MP, TP and gauge roll toward the real values, spirit beasts
 * orbit with a hit jitter, status cues spawn as floating effects, and the target marker counts
 * down. drawEnemies and drawStatusCues only read that state and the battle records to paint the
 * frame's cg and bak bitmaps. Every random look comes from cosmeticRandom during the step and is
 * kept in SceneFighter, so drawing stays const. Slot 0 is the player, which has no sprite; slots 1
 * and up are enemies, and an empty name marks an empty slot.
 */
#include "render/battle_scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "battle/battle_clock.h"
#include "game.h"
#include "menu/menu.h"
#include "platform/canvas.h"
#include "render/composition.h"
#include "render/effects_draw.h"
#include "render/frame.h"
#include "shell/assets.h"
#include "shell/colour.h"
#include "shell/effects.h"
#include "shell/screen_mode.h"

namespace vq {

namespace {

// Every bar is this wide at full; the width helpers below clamp their results to 0 … 50.
constexpr int32_t kBarWidth = 50;
// Worked through enemyLabelLine: y 200 and height 80 give 200 + 40 + 25 = 265, and 290 stays
// within 307, so 265 is kept; y 250 gives 315, and 340 passes 307, so the line drops to 282.
constexpr int32_t kSceneFloor = 307;  // labels stay above the status panel's top
constexpr int32_t kFloorLabelLine = 282;
constexpr int32_t kLabelBelowSprite = 25;
constexpr int32_t kColosseumLabelDrop = 11;
// With rate 4, a shown 0 chasing 100 goes 0 → 26 → 45 → 59 …, a quarter of the gap plus one each
// frame.
constexpr int32_t kRollRate = 4;
// The shown gauge rolls toward gauge − 20, so the cast bar shows 20 more progress than the real
// gauge.
constexpr int32_t kGaugeShownLead = 20;  // the cast bar runs a step ahead of the gauge
// castBarWidth measures a cast over gaugeStart − 14, the part of the gauge the bar covers.
constexpr int32_t kGaugeFloor = 14;
constexpr int32_t kPlayerRowHeight = 60;  // the player has no sprite: cues circle this size
// A decoy count above 8 is drawn as 8 clones.
constexpr int32_t kMaxClonesShown = 8;

constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kBossYellow = 0xFFFF00;
constexpr Colour kExBossCyan = 0x00FFFF;
constexpr Colour kRareGreen = 0x00FF00;
constexpr Colour kDeadMaroon = 0x800000;

double radians(double degrees) {
  return degrees * std::numbers::pi / 180.0;
}
// True on even frames, so every blinking colour alternates each frame.
bool blinkOn(int32_t frame) {
  return frame % 2 == 0;
}

// Rolls a shown number toward the real one: a part of the gap plus one each frame.
void roll(int32_t& shown, int32_t real, int32_t rate) {
  // The extra 1 keeps the value moving when the gap is smaller than the rate (a gap of 3 at rate 4
  // moves by 1), and min/max stop it from overshooting.
  if (shown < real)
    shown = std::min(real, shown + (real - shown) / rate + 1);
  else if (shown > real)
    shown = std::max(real, shown - (shown - real) / rate - 1);
}

// Half the distance plus one pixel, stopping on the target.
void slide(int32_t& v, int32_t target) {
  // From 0 toward 10 this goes 0 → 6 → 9 → 10.
  if (v < target)
    v = std::min(target, v + (target - v) / 2 + 1);
  else if (v > target)
    v = std::max(target, v - (v - target) / 2 - 1);
}

// Scans down from the top row, so loops up to the result skip trailing empty rows; holes below it
// still need their own name check. Returns 0 when only the player is present.
int32_t lastSlotInUse(const Game& g) {
  for (int32_t s = kFighterRows - 1; s >= 1; --s)
    if (!g.battle.fighters[size_t(s)].name.empty()) return s;
  return 0;
}

bool fighterAlive(const Game& g, int32_t n) {
  // The player's battle record never holds the player's life: that is in the player record.
  if (n == 0) return battleOn(g) && g.my.hp >= 1;
  return g.battle.fighters[size_t(n)].alive >= 1;
}

// The status cues: a floating effect at the fighter when (n × s + frame) mod m is the phase.
struct Cue {
  // kind is the effect passed to addEffect, s staggers fighters by their slot, m is the period in
  // frames, and phase picks the residue that fires. Poison (s 14, m 24) on fighter 2 fires when 28
  // + frame is a multiple of 24, e.g. frame 116.
  int32_t kind, s, m, phase;
  bool (*present)(const TStatusSet&);
};

// True when any harmful counter listed here is running.
bool badCounters(const TStatusSet& t) {
  return t.burn > 0 || t.bruise.count > 0 || t.darkness.count > 0 || t.cut.count > 0 ||
         t.agi_down.count > 0 || t.mnd_down.count > 0 || t.guilt.count > 0 || t.lethargy > 0 ||
         t.disease.count > 0 || t.melt.count > 0 || t.gunshot.count > 0 || t.cold.count > 0 ||
         t.frostbite.count > 0 || t.aging > 0 || t.str_down.count > 0 || t.vit_down.count > 0;
}

// Each entry is tested separately, so one fighter can fire several cues on the same frame; absorb
// fires both its own cue and the 389 cue, and strong poison adds cue 372 two frames after the
// plain poison cue.
constexpr Cue kCues[] = {
    {398, 15, 23, 0, [](const TStatusSet& t) { return t.absorb > 0; }},
    {396, 17, 24, 0, badCounters},
    {395, 18, 25, 0, [](const TStatusSet& t) { return t.regen.count > 0 || t.foot.count > 0; }},
    {394, 17, 26, 0, [](const TStatusSet& t) { return t.mp_regen.count > 0; }},
    {393, 17, 23, 0, [](const TStatusSet& t) { return t.invincible > 0; }},
    {392, 14, 24, 0, [](const TStatusSet& t) { return t.poison.count > 0; }},
    {372, 14, 24, 2,
     [](const TStatusSet& t) { return t.poison.count > 0 && t.poison.strength > 4; }},
    {389, 11, 15, 0,
     [](const TStatusSet& t) {
       return t.charge > 0 || t.chant > 0 || t.reflect > 0 || t.barrier > 0 || t.absorb > 0;
     }},
    {380, 12, 30, 0,
     [](const TStatusSet& t) { return t.shock > 0 || t.chain > 0 || t.air_pressure.count > 0; }},
    {446, 12, 31, 0, [](const TStatusSet& t) { return t.dex_down.count > 0; }},
    {370, 15, 36, 0, [](const TStatusSet& t) { return t.agi_down.count > 0; }},
    {390, 12, 28, 0, [](const TStatusSet& t) { return t.decoy > 0; }},
    {277, 15, 22, 0, [](const TStatusSet& t) { return t.dex_up.count > 0; }},
    {377, 13, 29, 0, [](const TStatusSet& t) { return t.agi_up.count > 0; }},
    {397, 14, 18, 0, [](const TStatusSet& t) { return t.faint > 0; }},
    {314, 14, 27, 0, [](const TStatusSet& t) { return t.veil > 0; }},
    {570, 15, 22, 0, [](const TStatusSet& t) { return t.speed_down.count > 0; }},
    {571, 15, 20, 0, [](const TStatusSet& t) { return t.speed_up.count > 0; }},
};
constexpr int32_t kFullTpCue = 589;  // an enemy ready for its special action
constexpr int32_t kFullTp = 100;
constexpr size_t kSpecialActionSlot = 4;

// Works from the fighter's battle record, slot 0 included, and places each cue at that record's x
// and y with no text.
void fireCues(Game& g, int32_t n) {
  const tenemy& f = g.battle.fighters[size_t(n)];
  const int32_t frame = g.shell.frameCounter;
  auto due = [&](int32_t s, int32_t m, int32_t phase) { return (n * s + frame) % m == phase; };
  for (const Cue& c : kCues)
    if (c.present(f.st) && due(c.s, c.m, c.phase)) addEffect(g, f.x, f.y, c.kind, "");
  // The player has no special action of its own.
  if (n != 0 && f.tp >= kFullTp && f.actions[kSpecialActionSlot] != 0 && f.gauge == 0 &&
      due(11, 13, 0))
    addEffect(g, f.x, f.y, kFullTpCue, "");
}

// A third of the sprite's height, kept to 12 … 50: the player's 60 gives 20, a 300-pixel sprite
// 50, a 24-pixel one 12.
int32_t orbitRadiusY(int32_t spriteHeight) {
  return std::clamp(spriteHeight / 3, 12, 50);
}

void stepEnemy(Game& g, int32_t s) {
  tenemy& e = g.battle.fighters[size_t(s)];
  RenderState& r = g.render;
  // The jitter is applied before the slide, so a shaking enemy hops around its home and settles
  // within a few frames once shake reaches 0.
  if (e.shake > 0) {
    e.shake -= 1;
    e.x += cosmeticRandom(r, 50) - 25;
    e.y += cosmeticRandom(r, 30) - 15;
  }
  slide(e.x, e.home_x);
  slide(e.y, e.home_y);
  SceneFighter& sf = g.scene.fighters[size_t(s)];
  roll(sf.shownHp, e.hp, kRollRate);
  roll(sf.shownMp, e.mp, kRollRate);
  roll(sf.shownTp, e.tp, kRollRate);
  // Zeroing the shown gauge when no cast is running lets the next cast be recognised as new on the
  // line below.
  if (e.gauge <= 0) {
    sf.shownGauge = 0;
  } else {
    if (sf.shownGauge == 0) sf.shownGauge = e.gauge;  // a new cast starts with an empty bar
    // A new cast at gauge 100 starts the shown value at 100 and rolls it toward 80: 100 → 94 → 89
    // …, while castBarWidth counts progress from gaugeStart.
    roll(sf.shownGauge, e.gauge - kGaugeShownLead, kRollRate);
  }
}

// Picks this frame's random looks for one living fighter; the player uses the 60-pixel row height
// for its orbit, giving ry 20.
void stepFighterLooks(Game& g, int32_t n) {
  tenemy& f = g.battle.fighters[size_t(n)];
  SceneFighter& sf = g.scene.fighters[size_t(n)];
  RenderState& r = g.render;
  if (f.st.faint > 0) {
    // The two fainted letters get separate brightness shifts, re-picked every frame the faint
    // lasts.
    sf.faintShift1 = cosmeticRandom(r, 40);
    sf.faintShift2 = cosmeticRandom(r, 30);
  }
  const int32_t ry = orbitRadiusY(n == 0 ? kPlayerRowHeight : f.pic_height);
  for (int32_t u = 0; u < kSpiritSlots; ++u) {
    tseirei& b = f.spirits[size_t(u)];
    // Offsets are cleared every frame, so a spirit jitters only on frames when its flash counter
    // is still running.
    sf.spiritDx[size_t(u)] = sf.spiritDy[size_t(u)] = 0;
    if (b.name.empty()) continue;
    // The orbit position is stored in the spirit's own record; drawSpirits draws it from there.
    const ScenePoint p = spiritOrbit(n, u, g.shell.frameCounter, f.x, f.y, ry);
    b.x = p.x;
    b.y = p.y;
    if (b.flash > 0) {
      b.flash -= 1;
      sf.spiritDx[size_t(u)] = cosmeticRandom(r, 50) - 25;
      sf.spiritDy[size_t(u)] = cosmeticRandom(r, 30) - 15;
    }
  }
}

// The enemy slot the hovered row of the target screen points at; 0 for none.
int32_t hoveredTarget(const Game& g) {
  // Outside the target screen no enemy is hovered.
  if (g.shell.screenMode != smBattleTarget) return 0;
  const int32_t row = g.menu.hoveredRow;
  if (row < 1 || row >= kMenuRows) return 0;
  const tmenu& e = g.menu.menuTable[size_t(row)];
  // The hovered row must be a target entry whose param is an enemy slot 1 … kFighterRows − 1.
  if (e.screen != smBattleTarget || e.param < 1 || e.param >= kFighterRows) return 0;
  return e.param;
}

void stepTargetMarker(Game& g) {
  BattleSceneState& sc = g.scene;
  const int32_t slot = hoveredTarget(g);
  // Moving to another enemy, or to none, restarts the countdown at 10.
  if (slot != sc.markerSlot) {
    sc.markerSlot = slot;
    sc.markerCountdown = kMarkerStart;
  }
  // The drawn value is taken before the decrement, so the first frame shows 10 and the sound plays
  // only on that frame.
  sc.markerDrawn = sc.markerCountdown;
  if (slot == 0) return;
  if (sc.markerDrawn == kMarkerStart) playSound(g, "target.wav");
  // 10 → 2 → 0: the marker snaps in, then keeps turning at its closest.
  if (sc.markerCountdown > 0) sc.markerCountdown -= sc.markerCountdown * 7 / 10 + 1;
  sc.markerCountdown = std::max(sc.markerCountdown, 0);
}

// ---- drawing ----

struct SceneCanvas {
  Canvas onCg;
  Canvas onBak;
  // Both canvases start with a clear brush, so shapes are outlines unless a drawer sets a fill;
  // the fill helpers restore the clear brush afterwards.
  explicit SceneCanvas(FrameTarget& out) : onCg(out.cg), onBak(out.bak) {
    onCg.brush.clear = true;
    onBak.brush.clear = true;
  }
};

// The sprite added as light onto the picture: its black parts leave the scene as it was.
void orSprite(Bitmap& dst, const Bitmap& src, int32_t cx, int32_t cy) {
  if (src.empty()) return;
  const int32_t left = cx - src.w / 2, top = cy - src.h / 2;
  const int32_t x0 = std::max(0, -left), x1 = std::min(src.w, dst.w - left);
  const int32_t y0 = std::max(0, -top), y1 = std::min(src.h, dst.h - top);
  for (int32_t y = y0; y < y1; ++y) {
    const uint32_t* s = &src.px[size_t(y) * size_t(src.w)];
    uint32_t* d = &dst.px[size_t(y + top) * size_t(dst.w) + size_t(left)];
    for (int32_t x = x0; x < x1; ++x) d[x] |= s[x];
  }
}

void fillBar(Canvas& c, Rect r, Colour colour) {
  // An empty or inverted rectangle, such as a bar of width 0, draws nothing.
  if (r.right <= r.left || r.bottom <= r.top) return;
  c.brush = Brush{colour, false};
  fillRect(c, r);
  c.brush.clear = true;
}

// x is the centre of the text.
void centredText(Canvas& c, int32_t x, int32_t y, const Font& f, std::string_view text) {
  c.font = f;
  textOut(c, x - textWidth(f, text) / 2, y, text);
}

const Bitmap& spriteOf(const Game& g, FrameTarget& out, const tenemy& e) {
  return cachedPicture(g, out.pictures, e.pic_file);
}

int32_t spriteHeight(const Game& g, FrameTarget& out, int32_t n) {
  if (n == 0) return kPlayerRowHeight;
  const Bitmap& b = spriteOf(g, out, g.battle.fighters[size_t(n)]);
  // An enemy whose picture is missing falls back to its recorded pic_height.
  return b.empty() ? g.battle.fighters[size_t(n)].pic_height : b.h;
}

// Later checks override earlier ones: a dead name is maroon whatever else holds, then the rare
// green, then the ex-boss cyan, then the boss yellow.
Colour nameColour(const tenemy& e) {
  Colour c = kWhite;
  if (e.boss_kind == 1) c = kBossYellow;
  if (e.boss_kind == 2) c = kExBossCyan;
  if (e.is_ex != 0) c = kRareGreen;
  if (e.alive < 1) c = kDeadMaroon;
  return c;
}

// Everything is placed against the label line L: the cast bar at L − 27, HP at L − 22, colosseum
// MP and TP below it, and the turn bar and combo diamonds under L. Each background bar sits one
// pixel right of and below its fill.
void drawEnemyBars(const Game& g, SceneCanvas& sc, int32_t s, int32_t L) {
  const tenemy& e = g.battle.fighters[size_t(s)];
  const SceneFighter& sf = g.scene.fighters[size_t(s)];
  const int32_t frame = g.shell.frameCounter;
  const bool blink = blinkOn(frame);
  const int32_t x = e.x;
  Canvas& c = sc.onCg;

  // With max_hp 95 the limit is 9, so HP 9 or less makes the HP background blink red.
  const bool low = e.hp <= e.max_hp / 10;
  fillBar(c, Rect{x - 24, L - 21, x + 26, L - 16}, low && blink ? 0x990000 : 0x663322);
  const int32_t hw = hpBarWidth(sf.shownHp, e.max_hp);
  fillBar(c, Rect{x - 25, L - 22, x - 25 + hw, L - 17},
          sf.shownHp != e.hp && blink ? 0xEEBB55 : 0xCC9933);

  if (g.battle.colosseum_battle != 0) {
    fillBar(c, Rect{x - 24, L - 15, x + 26, L - 13}, 0x330033);
    fillBar(c, Rect{x - 25, L - 15, x - 25 + hpBarWidth(sf.shownMp, e.max_mp), L - 13},
            sf.shownMp != e.mp && blink ? 0xDD77DD : 0xCC66CC);
    fillBar(c, Rect{x - 24, L - 12, x + 26, L - 10}, 0x003300);
    // The TP bar blinks while it is still rolling or while TP is 100 or more.
    const bool tpBlink = (sf.shownTp != e.tp || e.tp > 99) && blink;
    fillBar(c, Rect{x - 25, L - 12, x - 25 + hpBarWidth(sf.shownTp, kFullTp), L - 10},
            tpBlink ? 0x66CC66 : 0x00CC00);
  }

  // The turn bar, against the wait the clock really asks of this enemy.
  const int32_t t = EnemyTurnThreshold(g, s);
  const int32_t meter = std::max(e.turn_meter, 0);
  fillBar(c, Rect{x - 24, L + 14, x + 26, L + 16}, 0x331155);
  // Integer division: a threshold of 5 with meter 3 gives (2 + 1) × 3 = 9; any threshold above 10
  // gives just the meter; capped at 1020.
  const int32_t brighten =
      int32_t(std::min<int64_t>((10 / std::max(t, 1) + 1) * int64_t(meter), 1020));
  fillBar(c, Rect{x - 25, L + 13, x - 25 + turnBarWidth(meter, t), L + 15},
          shiftColour(0x553377, brighten));

  if (e.gauge > 0) {
    fillBar(c, Rect{x - 24, L - 26, x + 26, L - 23}, 0x115544);
    const int32_t cw = castBarWidth(e.gauge_start, sf.shownGauge);
    fillBar(c, Rect{x - 25, L - 27, x - 25 + cw, L - 24}, blink ? 0xAAEEEE : 0x99DDCC);
  }

  if (e.combo_count > 0) {
    const Colour base = elementColour(e.combo_element);
    Font f = boldFont(7, base);
    const int32_t step = textWidth(f, "◆");
    for (int32_t k = 1; k <= e.combo_count; ++k) {
      // The double modulo keeps the phase in 0 … 9 even when frame − k is negative; each diamond
      // lags its left neighbour by a frame, so the darkening runs along the chain.
      const int32_t phase = ((frame - k) % 10 + 10) % 10;
      f.colour = shiftColour(base, -5 * phase);
      c.font = f;
      textOut(c, x - 21 + (k - 1) * step, L + 16, "◆");
    }
  }
}

// A polyline through seven points 60° apart; the seventh lands on the first, closing a hexagon.
void drawTargetMarker(const Game& g, SceneCanvas& sc) {
  const BattleSceneState& st = g.scene;
  if (st.markerSlot < 1 || g.shell.screenMode != smBattleTarget) return;
  const tenemy& e = g.battle.fighters[size_t(st.markerSlot)];
  if (e.name.empty()) return;
  const int32_t cd = st.markerDrawn;
  const int32_t frame = g.shell.frameCounter;
  Canvas& c = sc.onBak;
  c.pen = Pen{redPulse(frame), 2};
  // Countdown 10 gives a reach of 100, 2 gives 60, 0 gives 50; the vertical reach is doubled
  // below.
  const double reach = double((10 * cd + 100) / 2);
  for (int32_t k = 1; k <= 7; ++k) {
    const double a = radians(double(frame % 360 + 60 * k + cd + 15));
    const int32_t px = e.x + int32_t(std::cos(a) * reach);
    const int32_t py = e.y + int32_t(std::sin(a) * reach * 2);
    if (k == 1)
      moveTo(c, px, py);
    else
      lineTo(c, px, py);
  }
}

// Rings of five turning points, one ring per shield counter, the outer ones darker.
void drawShields(const Game& g, SceneCanvas& sc, const tenemy& f, int32_t ry) {
  // Shield, magic guard and reflect each get a ring, with horizontal radii 34, 44 and 54 and
  // vertical radii ry + 6, + 12 and + 18.
  const int32_t counters[3] = {f.st.shield, f.st.magic_guard, f.st.reflect};
  static constexpr Colour kRing[3] = {0x99DDFF, 0x5599CC, 0x336688};
  Canvas& c = sc.onBak;
  const int32_t frame = g.shell.frameCounter;
  for (int32_t level = 1; level <= 3; ++level) {
    if (counters[level - 1] <= 0) continue;
    const int32_t rx = 24 + 10 * level;
    const int32_t rr = ry + 6 * level;
    c.brush = Brush{kRing[level - 1], false};
    c.pen = Pen{kRing[level - 1], 1};
    // Odd rings turn forward and the middle one backward, at 5°, 4° and 3° per frame.
    const int32_t turn = (level % 2 == 1 ? 1 : -1) * frame * (6 - level);
    for (int32_t p = 0; p < 5; ++p) {
      const double a = radians(double(turn + 72 * p));
      const int32_t px = f.x + int32_t(std::cos(a) * rx);
      const int32_t py = f.y + int32_t(std::sin(a) * rr);
      ellipse(c, Rect{px - 2, py - 2, px + 3, py + 3});
    }
  }
  c.brush.clear = true;
}

// The barrier's glow: six discs lit from the outside in.
void drawBarrierDiscs(SceneCanvas& sc, const tenemy& f) {
  // Drawn from the largest, darkest disc (radius 35) down to the smallest, lightest (radius 10),
  // so each smaller disc covers the middle of the one before.
  static constexpr Colour kDisc[6] = {0xCCDDFF, 0x88AADD, 0x4477AA, 0x225577, 0x113355, 0x002233};
  Canvas& c = sc.onBak;
  for (int32_t k = 5; k >= 0; --k) {
    const int32_t r = 10 + 5 * k;
    c.brush = Brush{kDisc[k], false};
    c.pen = Pen{kDisc[k], 1};
    ellipse(c, Rect{f.x - r, f.y - r, f.x + r + 1, f.y + r + 1});
  }
  c.brush.clear = true;
}

void drawPromiseMark(const Game& g, SceneCanvas& sc, const tenemy& f, int32_t n, int32_t top) {
  static constexpr Colour kPale[8] = {0xFFEEEE, 0xFFEEDD, 0xEEDDCC, 0xDDCCBB,
                                      0xCCBBAA, 0xDDCCBB, 0xEEDDCC, 0xFFEEDD};
  // The colour steps every 4 frames through 8 shades; 20n keeps fighters out of step.
  const int32_t phase = ((20 * n + g.shell.frameCounter) / 4) % 8;
  Canvas& c = sc.onCg;
  c.pen = Pen{kPale[phase], 3};
  const int32_t cy = top - 20;
  ellipse(c, Rect{f.x - 8, cy - 4, f.x + 8, cy + 4});
}

// The letters' brightness comes from the shifts picked in stepFighterLooks, so drawing adds no
// chance.
void drawFaintLetters(const Game& g, SceneCanvas& sc, const tenemy& f, int32_t n, int32_t top) {
  const SceneFighter& sf = g.scene.fighters[size_t(n)];
  Font font;
  font.face = FontFace::PMincho;
  font.size = 24;
  font.bold = false;
  const int32_t h = textHeight(font);
  font.colour = shiftColour(0x999933, sf.faintShift1);
  centredText(sc.onCg, f.x - 10, top - h, font, "気");
  font.colour = shiftColour(0x999933, sf.faintShift2);
  centredText(sc.onCg, f.x + 10, top - h + 25, font, "絶");
}

void drawSpirits(const Game& g, FrameTarget& out, const tenemy& f, int32_t n) {
  const SceneFighter& sf = g.scene.fighters[size_t(n)];
  for (int32_t u = 0; u < kSpiritSlots; ++u) {
    const tseirei& b = f.spirits[size_t(u)];
    if (b.name.empty()) continue;
    const Bitmap& pic = cachedPicture(g, out.pictures, b.picture);
    // Drawn where the step left the spirit, plus this frame's hit jitter.
    orSprite(out.cg, pic, b.x + sf.spiritDx[size_t(u)], b.y + sf.spiritDy[size_t(u)]);
  }
}

void drawClones(const Game& g, FrameTarget& out, const tenemy& f, int32_t n, int32_t ry) {
  // The player has no sprite, so it gets no clones.
  if (n == 0 || f.st.decoy <= 0) return;
  const Bitmap& pic = spriteOf(g, out, f);
  const int32_t frame = g.shell.frameCounter;
  const int32_t count = std::min(f.st.decoy, kMaxClonesShown);
  for (int32_t k = 1; k <= count; ++k) {
    // 90 steps of 4° make one turn every 90 frames; clone k starts 69 steps on, and its horizontal
    // radius grows by 2 with k (27, 29, …).
    const double a = radians(double(((10 * n + frame + 69 * k) % 90) * 4));
    const int32_t rx = 2 * k + 25;
    orSprite(out.cg, pic, f.x + int32_t(std::cos(a) * rx), f.y + int32_t(std::sin(a) * ry));
  }
}

}  // namespace

ScenePoint spiritOrbit(int32_t n, int32_t u, int32_t frame, int32_t x, int32_t y, int32_t ry) {
  // 72 steps of 5° make one turn every 72 frames; spirits of one owner sit 12 steps (60°) apart.
  // Fighter 1, spirit 0, frame 0 gives step 20, i.e. 100°.
  const double a = radians(double(((20 * n + frame + 12 * u) % 72) * 5));
  return ScenePoint{x + int32_t(std::cos(a) * kSpiritOrbitRadiusX), y + int32_t(std::sin(a) * ry)};
}

int32_t enemyLabelLine(int32_t y, int32_t spriteHeight) {
  const int32_t L = y + spriteHeight / 2 + kLabelBelowSprite;
  return L + kLabelBelowSprite > kSceneFloor ? kFloorLabelLine : L;
}

int32_t hpBarWidth(int32_t shownHp, int32_t maxHp) {
  if (maxHp < 1) return 0;
  // The 64-bit product avoids overflow; shown 37 of max 100 gives 18.
  return int32_t(std::clamp<int64_t>(int64_t(shownHp) * kBarWidth / maxHp, 0, kBarWidth));
}

int32_t turnBarWidth(int32_t meter, int32_t threshold) {
  // The + 1 shows a sliver from the start: threshold 10 with meter 0 gives 5; a threshold below 1
  // counts as 1.
  const int64_t w = (int64_t(meter) + 1) * kBarWidth / std::max(threshold, 1);
  return int32_t(std::clamp<int64_t>(w, 0, kBarWidth));
}

// gaugeStart 114 with shown gauge 64 gives span 100 and done 50, so 25; done is capped at span,
// and a shown gauge above the start clamps to 0.
int32_t castBarWidth(int32_t gaugeStart, int32_t shownGauge) {
  const int64_t span = int64_t(gaugeStart) - kGaugeFloor;
  // A cast this short runs out at its first step: there is nothing left to fill.
  if (span < 1) return kBarWidth;
  const int64_t done = std::min<int64_t>(int64_t(gaugeStart) - shownGauge, span);
  const int64_t w = done * kBarWidth / span;
  return int32_t(std::clamp<int64_t>(w, 0, kBarWidth));
}

void stepBattleScene(Game& g) {
  if (!battleOn(g)) {
    // Clearing the marker outside a battle lets the next battle start it fresh.
    g.scene.markerSlot = g.scene.markerCountdown = g.scene.markerDrawn = 0;
    return;
  }
  // Enemies move first so the orbits and cues that follow use this frame's positions; the marker
  // turns last.
  const int32_t last = lastSlotInUse(g);
  for (int32_t s = 1; s <= last; ++s)
    if (!g.battle.fighters[size_t(s)].name.empty()) stepEnemy(g, s);
  for (int32_t n = 0; n <= last; ++n) {
    if (!fighterAlive(g, n)) continue;
    stepFighterLooks(g, n);
    fireCues(g, n);
  }
  stepTargetMarker(g);
}

// Every named slot is drawn, dead ones too, with a maroon name.
void drawEnemies(const Game& g, FrameTarget& out) {
  SceneCanvas sc(out);
  const bool colosseum = g.battle.colosseum_battle != 0;
  for (int32_t s = 1; s < kFighterRows; ++s) {
    const tenemy& e = g.battle.fighters[size_t(s)];
    if (e.name.empty()) continue;
    const Bitmap& pic = spriteOf(g, out, e);
    orSprite(out.cg, pic, e.x, e.y);
    const int32_t L = enemyLabelLine(e.y, pic.empty() ? e.pic_height : pic.h);
    // In the colosseum the name drops 11 pixels to clear the MP and TP bars.
    const int32_t nameY = colosseum ? L + kColosseumLabelDrop : L;
    centredText(sc.onCg, e.x, nameY, boldFont(9, nameColour(e)), e.name);
    centredText(sc.onCg, e.x, nameY - 12, boldFont(8, kWhite), "No." + std::to_string(s));
    drawEnemyBars(g, sc, s, L);
  }
  // The marker goes on bak after all the enemies.
  drawTargetMarker(g, sc);
}

void drawStatusCues(const Game& g, FrameTarget& out) {
  if (!battleOn(g)) return;
  SceneCanvas sc(out);
  const int32_t last = lastSlotInUse(g);
  for (int32_t n = 0; n <= last; ++n) {
    if (!fighterAlive(g, n)) continue;
    const tenemy& f = g.battle.fighters[size_t(n)];
    const int32_t h = spriteHeight(g, out, n);
    const int32_t top = f.y - h / 2;
    const int32_t ry = orbitRadiusY(h);
    // The barrier discs go first so the shield rings, marks and sprites land over them.
    if (f.st.barrier > 0) drawBarrierDiscs(sc, f);
    drawShields(g, sc, f, ry);
    if (f.st.promise > 0 || f.st.promise2 > 0 || f.st.baptism > 0)
      drawPromiseMark(g, sc, f, n, top);
    drawClones(g, out, f, n, ry);
    drawSpirits(g, out, f, n);
    if (f.st.faint > 0) drawFaintLetters(g, sc, f, n, top);
  }
}

}  // namespace vq
