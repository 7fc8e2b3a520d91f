// The entry pass of every frame: the command rows of the current screen as boxes with their
// pictures, marks and texts, and the right-click hints. It reads the rows the hit test reads,
// so what is drawn is what a click finds. The step slides the rows, finds the hovered one and
// hands a held click on; the drawing only looks.
#include <string>
#include <string_view>

#include "battle/element_chain.h"
#include "catalog/catalog.h"
#include "character/books.h"
#include "dungeon/dungeon_table.h"
#include "game.h"
#include "text/utf8.h"
#include "platform/canvas.h"
#include "render/card_detail.h"
#include "render/composition.h"
#include "render/effects_draw.h"
#include "render/entry_draw.h"
#include "render/frame.h"
#include "shell/assets.h"
#include "shell/colour.h"
#include "shell/story_queue.h"
#include "menu/menu.h"
#include "menu/rows.h"

namespace vq {

namespace {

constexpr Colour kBoxPen = 0x808080;
constexpr Colour kActiveFilterFill = 0x334455;
constexpr Colour kGreyedText = 0x666666;
constexpr int32_t kCaptionSize = 12;
// The font size that text shrinking stops at.
constexpr int32_t kSmallestSize = 8;



// The brush takes the colour back, black by default. drawHints passes a grey pulse when the
// pointer is on the hint.
void textOnBlack(Bitmap& b, int32_t x, int32_t y, const Font& f, std::string_view s, Colour back = 0) {
  Canvas c(b);
  c.font = f;
  c.brush.colour = back;
  textOut(c, x, y, s);
}

void centred(Bitmap& b, const tmenu& e, int32_t y, const Font& f, std::string_view s) {
  // Centred across the entry's box at its current x, not its resting one.
  drawText(b, e.curX + (e.width - textWidth(f, s)) / 2, y, f, s);
}

void outline(Bitmap& b, int32_t l, int32_t t, int32_t r, int32_t btm, int32_t width, Colour colour) {
  Canvas c(b);
  c.brush.clear = true;
  c.pen.width = width;
  c.pen.colour = colour;
  rectangle(c, Rect{l, t, r, btm});
}

// Copies a picture into the entry's box from its top-left corner, cut to the box.
void pictureInBox(Bitmap& dst, const tmenu& e, const Bitmap& pic) {
  // Cut to the box less its 1-pixel border and to the picture's own size, and placed just inside
  // the border. A box too small for any pixels draws nothing.
  const int32_t w = std::min(e.width - 1, pic.w), h = std::min(e.height - 1, pic.h);
  if (w <= 0 || h <= 0) return;
  copyRect(dst, Rect{e.curX + 1, e.curY + 1, e.curX + 1 + w, e.curY + 1 + h}, pic, Rect{0, 0, w, h});
}

// An icon added as light: its pixels OR-ed onto the picture.
void orIcon(Bitmap& dst, int32_t x, int32_t y, const Bitmap& icon, int32_t w, int32_t h) {
  // OR-ing each pixel can only brighten. Pixels outside the target or beyond the icon's size are
  // skipped.
  for (int32_t j = 0; j < h && j < icon.h; ++j)
    for (int32_t i = 0; i < w && i < icon.w; ++i)
      if (dst.inside(x + i, y + j)) dst.set(x + i, y + j, dst.at(x + i, y + j) | icon.at(i, j));
}

void hatch(Bitmap& b, const tmenu& e) {
  Canvas c(b);
  c.pen.colour = 0;
  c.pen.width = 1;
  const int32_t x = e.curX, y = e.curY;
  // Fixed counts: 100 vertical lines every 2 pixels from x + 2 and 50 horizontal lines from y + 2,
  // a grid covering 200 by 100 pixels.
  for (int32_t k = 1; k <= 100; ++k) line(c, x + 2 * k, y + 1, x + 2 * k, y + e.height - 1);
  for (int32_t k = 1; k <= 50; ++k) line(c, x + 1, y + 2 * k, x + e.width - 1, y + 2 * k);
}

const THand& shownHand(const Game& g) {
  // The battle hand during a battle, and the dungeon hand otherwise.
  return g.books.play.inBattle ? g.books.battleHand : g.books.dHand;
}

// Short of either MP or TP is enough.
bool cannotPay(const Game& g, const titem& c) { return g.my.mp < c.mp_cost || g.my.tp < c.tp_cost; }

bool isHandCard(const tmenu& e) {
  // Hand-screen rows whose command is a slot index below kHandSlots, leaving out command 10.
  return e.screen == smHand && e.command != 10 && e.command >= 0 && e.command < kHandSlots;
}

// The entries wait while the menu pauses, the network is busy or a story line waits.
bool entriesHidden(const Game& g) {
  return g.shell.menuPauseTicks > 0 || g.online.busy || storyPending(g);
}

// A row is stepped and drawn only if it is placed, has a caption and is not hint-only.
bool entryDrawn(const tmenu& e) { return e.placed == 1 && !e.caption.empty() && e.hintOnly == 0; }

bool pointerOn(const Game& g, const tmenu& e) {
  const int32_t mx = g.input.mouseX, my = g.input.mouseY;
  // The bottom pixel row of the box does not count as on.
  return mx >= e.curX && mx < e.curX + e.width && my >= e.curY && my < e.curY + e.height - 1;
}

void handPicture(const Game& g, FrameTarget& out, const tmenu& e) {
  // The picture comes from the card in the hand slot, while the payment check uses the card in
  // e.param.
  const int32_t id = shownHand(g).slots[size_t(e.command)].card;
  const titem& c = card(g, id);
  if (c.pic_file.empty()) return;
  pictureInBox(out.cg, e, cachedThumbnail(g, out.thumbnails, c.pic_file));
  const bool tool = c.is_ability > 0 || c.name == "ホルスター" || c.is_bow > 0 || c.is_gun > 0;
  // Hatched when the row is disabled, unless the card is an ability, gun, bow or holster, or
  // whenever its cost cannot be paid.
  if ((e.enabled != 1 && !tool) || cannotPay(g, card(g, e.param))) hatch(out.cg, e);
}

void dungeonFrame(const Game& g, FrameTarget& out, const tmenu& e) {
  const int32_t d = e.command;
  if (d < 1 || d >= kDungeonSlots) return;
  const int32_t n = g.my.clearCount[size_t(d)];
  if (n < 1) return;
  // Clear counts 1–4, 5–9, 10–14 and 15 or more each get their own frame. A count of 0 draws
  // nothing.
  const char* pic = n < 5 ? "card_danjon2.jpg" : n < 10 ? "card_danjon2a.jpg"
                    : n < 15 ? "card_danjon2b.jpg" : "card_danjon2c.jpg";
  pictureInBox(out.cg, e, cachedThumbnail(g, out.thumbnails, pic));
  drawText(out.cg, e.curX + 23, e.curY + 9, boldFont(9, 0x0099CC), std::to_string(n));
}

Colour starColour(const titem& c) {
  // Later tests override earlier ones: a rare card of series 2 gets 0x009900, and clear_mark beats
  // all of them. A result of 0 means no star.
  Colour col = 0;
  if (c.synth_source > 0) col = 0x663300;
  if (c.is_super_rare) col = 0x005588;
  if (c.is_rare) col = 0x666666;
  if (c.is_orb) col = 0x990000;
  if (c.is_treasure) col = 0x999900;
  if (c.is_atma) col = 0x990099;
  if (c.is_paid) col = 0x990099;
  if (c.series == 1) col = 0x990000;
  if (c.series == 2) col = 0x009900;
  if (c.series == 3) col = 0x999900;
  if (c.is_call) col = 0x009955;
  if (c.clear_mark > 0) col = 0x555599;
  return col;
}

// Indexed by element id 1 to 10. Entry 0 is unused because callers check the range first.
constexpr const char* kElementIcons[11] = {
    "",               "icon_tama.bmp",  "icon_fire.bmp", "icon_water.bmp",
    "icon_wind.bmp",  "icon_earth.bmp", "icon_ice.bmp",  "icon_denki.bmp",
    "icon_light.bmp", "icon_dark.bmp",  "icon_sui.bmp"};

// The glow of a card that has just landed in the hand, its category star and element icon.
void handMarks(const Game& g, FrameTarget& out, const tmenu& e) {
  const int32_t arrival = shownHand(g).slots[size_t(e.command)].arrival;
  // arrival counts down in stepEntries, and the glow is 4 brighter than the base per remaining
  // tick, so it fades as the count runs out.
  if (arrival > 0) {
    const Colour base = g.books.play.inBattle ? 0x001122 : 0x002200;
    outline(out.bak, e.curX + 2, e.curY + 2, e.curX + e.width - 2, e.curY + e.height - 2, 3,
            shiftColour(base, 4 * arrival));
  }
  const titem& c = card(g, e.param);
  const Colour star = starColour(c);
  if (star != 0) drawText(out.cg, e.curX + 6, e.curY + 7, boldFont(12, star), "★");
  if (c.element >= 1 && c.element <= 10) {
    const Bitmap& icon = cachedPicture(g, out.pictures, kElementIcons[c.element]);
    // A 10 by 10 icon, 16 pixels in from the bottom-right corner.
    orIcon(out.cg, e.curX + e.width - 16, e.curY + e.height - 16, icon, 10, 10);
  }
}

void chainHighlight(const Game& g, FrameTarget& out, const tmenu& e, bool hovered) {
  // Only for hand cards in battle, with spirit effects on, an active chain, and a card of the
  // chain's element.
  if (!isHandCard(e) || !g.books.play.inBattle || g.my.spirit_fx_off != 0) return;
  const ElementChain chain = elementChain(g);
  if (chain.length <= 0 || chain.element <= 0) return;
  const int32_t id = g.books.battleHand.slots[size_t(e.command)].card;
  if (card(g, id).element != chain.element) return;
  // Hovering raises the shift by 90; the sine term makes the glow pulse with the frame counter.
  const int32_t a = (hovered ? 90 : 0) - sineWave(g.shell.frameCounter, 50, 40, 0) - 90;
  outline(out.bak, e.curX + 2, e.curY + 2, e.curX + e.width - 2, e.curY + e.height - 2, 3,
          shiftColour(elementColour(chain.element), a));
}

// The hunger a discard costs, lighter with the Yam-yam's hair or the stardust Yam-yam.
int32_t discardHunger(const Game& g) {
  // 20, less 4 for each of the two books held, so 20, 16 or 12.
  int32_t n = 20;
  if (book_count_of(g, "ヤムヤムの毛") >= 1) n -= 4;
  if (book_count_of(g, "星屑のヤムヤム") >= 1) n -= 4;
  return n;
}

void gateIcons(const Game& g, FrameTarget& out, const tmenu& e, int32_t captionRight) {
  const int32_t d = e.command;
  if (d < 1 || d >= kDungeonSlots) return;
  // The icon sits 5 pixels right of the caption, centred on the row.
  const int32_t x = captionRight + 5, y = e.curY + e.height / 2 - 4;
  const int32_t s = g.my.gate_state[size_t(d)];
  std::string icon;
  if (s == 1) icon = "mon0.bmp";
  else if (s == 2) icon = "mon1.bmp";
  else if (s == 3) icon = "mon3.bmp";
  else if (s >= 4 && s <= 14) icon = "mon" + std::to_string(s) + ".bmp";
  else if (s == 15) icon = "mon2.bmp";
  if (!icon.empty()) draw(out.cg, x, y, cachedPicture(g, out.pictures, icon));
  const tmy& my = g.my;
  // Deeper-path icons need at least 11 clears and a deeper path. Several may draw at the same
  // spot, and the last one wins: c1 = 5 and c2 = 3 draws another4 and then another5 over it.
  if (my.clearCount[size_t(d)] < 11 || dungeonDeeperPath(g, d) <= 0) return;
  const int32_t c1 = my.clears_depth1[size_t(d)], c2 = my.clears_depth2[size_t(d)];
  const int32_t c3 = my.clears_depth3[size_t(d)];
  if (c1 == 0) draw(out.cg, x, y, cachedPicture(g, out.pictures, "another.bmp"));
  if (c1 >= 1 && c1 <= 3) draw(out.cg, x, y, cachedPicture(g, out.pictures, "another2.bmp"));
  if (c1 > 3 && c2 == 0) draw(out.cg, x, y, cachedPicture(g, out.pictures, "another3.bmp"));
  if (c2 >= 1) draw(out.cg, x, y, cachedPicture(g, out.pictures, "another4.bmp"));
  if (c2 > 2) draw(out.cg, x, y, cachedPicture(g, out.pictures, "another5.bmp"));
  if (c3 >= 1) draw(out.cg, x, y, cachedPicture(g, out.pictures, "another6.bmp"));
}

void entryTexts(const Game& g, FrameTarget& out, const tmenu& e) {
  Bitmap& cg = out.cg;
  const int32_t x = e.curX, y = e.curY, w = e.width, h = e.height;
  Colour c = 0xFFFFFF;
  const titem& cardOf = card(g, e.param);
  // Only rows with a card in e.param on the hand, dungeon-menu or battle-menu screens.
  const bool cardEntry = e.param > 0 && (e.screen == smHand || e.screen == smDungeonMenu ||
                                         e.screen == smBattleMenu);
  if (cardEntry) {
    std::string label;
    Colour labelColour = 0xFFFFFF;
    if (cardOf.is_ability > 0) label = "<Ability>";
    // A later test overrides an earlier one, so a bow label beats a gun label, which beats the
    // ability label.
    if (cardOf.is_gun > 0) label = "<銃>", labelColour = 0x44AA44;
    if (cardOf.is_bow > 0) label = "<弓>", labelColour = 0xAA9944;
    if (!label.empty()) centred(cg, e, y + 10, boldFont(8, labelColour), label);
    const Font mpFont = boldFont(8, 0xCC3399), tpFont = boldFont(8, 0x33CC88);
    std::string mp = cardOf.mp_cost > 0 ? "MP -" + std::to_string(cardOf.mp_cost) : "";
    std::string tp = cardOf.tp_cost > 0 ? "TP -" + std::to_string(cardOf.tp_cost) : "";
    // MP and TP are centred as one line using their combined width; the space goes in only when
    // both are present.
    if (!mp.empty() && !tp.empty()) mp += " ";
    const int32_t total = textWidth(mpFont, mp) + textWidth(tpFont, tp);
    const int32_t left = x + (w - total) / 2;
    if (!mp.empty()) drawText(cg, left, y + h / 2 + 20, mpFont, mp);
    if (!tp.empty()) drawText(cg, left + textWidth(mpFont, mp), y + h / 2 + 20, tpFont, tp);
    if (cannotPay(g, cardOf)) c = kGreyedText;
  }
  if (e.screen == smDungeonMenu && e.param > 0)
    centred(cg, e, y + h / 2 + 35, boldFont(9, 0xBB2244),
            "捨てる > お腹 -" + std::to_string(discardHunger(g)));
  // Rows under 100 pixels high move their extra texts up and use smaller fonts.
  const bool shortRow = h < 100;
  if (!e.subText.empty()) {
    const int32_t start = shortRow ? 8 : 9;
    Font f = boldFont(start, contains(e.subText, "円") ? 0xCCCC99 : 0xDDDDDD);
    // x0 is measured before the shrink loop, so the text keeps the left edge it would have at its
    // starting size.
    const int32_t x0 = x + (w - textWidth(f, e.subText)) / 2;
    while (f.size > kSmallestSize && textWidth(f, e.subText) > 200) --f.size;
    const int32_t ty = y + h / 2 + 20 - (shortRow ? 10 : 0);
    drawText(cg, x0, ty, f, e.subText);
    // The key icon sits 15 pixels left of the subtext.
    if (e.unlock != nullptr)
      draw(cg, x0 - 15, y + h / 2 + 20, cachedPicture(g, out.pictures, "icon_key0.bmp"));
  }
  if (!e.tag.empty()) centred(cg, e, y + h / 2 - 35, boldFont(8, 0xBBBBBB), e.tag);
  if (!e.badge.empty()) {
    Colour bc = 0xCCAABB;
    // "New" badges cycle through five shades, 0 to -80, with the frame counter.
    if (contains(e.badge, "New")) bc = shiftColour(0xCC55BB, -20 * (g.shell.frameCounter % 5));
    centred(cg, e, y + h / 2 + 35 - (shortRow ? 14 : 0), boldFont(shortRow ? 8 : 9, bc), e.badge);
  }
  // The caption colour is decided in order: grey if unaffordable, grey if disabled, and then any
  // style 1–5 overrides both.
  if (e.enabled != 1) c = kGreyedText;
  static constexpr Colour kStyleColours[6] = {0, 0x338899, 0x883399, 0x778899, 0xCC0099, 0xFF0000};
  if (e.style >= 1 && e.style <= 5) c = kStyleColours[e.style];
  if (e.screen == smBattleTarget && e.param > 0)
    centred(cg, e, y + 10, boldFont(9, c), "No." + std::to_string(e.param));
  Font f = boldFont(kCaptionSize, c);
  while (f.size > kSmallestSize && textWidth(f, e.caption) >= w) --f.size;
  const int32_t cw = textWidth(f, e.caption);
  drawText(cg, x + (w - cw) / 2, y + (h - textHeight(f)) / 2, f, e.caption);
  // The gate icons start from the caption's right edge as actually drawn.
  if (e.screen == smDungeonList && e.command != kCommandBack99) gateIcons(g, out, e, x + (w - cw) / 2 + cw);
}

void drawEntry(const Game& g, FrameTarget& out, int32_t row) {
  const MenuState& m = g.menu;
  const tmenu& e = m.menuTable[size_t(row)];
  const int32_t x = e.curX, y = e.curY;
  {
    Canvas c(out.cg);
    c.pen.colour = kBoxPen;
    c.brush.colour = 0;
    const CardListState& l = g.list;
    // An equipment row matches when its command is the filter plus 10; a colosseum row matches the
    // filter directly.
    if ((e.screen == smEquipment && e.command == l.filter + 10) ||
        (e.screen == smColosseumList && e.command == l.colosseumFilter))
      c.brush.colour = kActiveFilterFill;
    rectangle(c, Rect{x, y, x + e.width, y + e.height});
  }
  if (isHandCard(e) && g.my.card_art == 1) handPicture(g, out, e);
  if (e.screen == smDungeonList && e.command != kCommandBack99) dungeonFrame(g, out, e);
  const bool hovered = pointerOn(g, e);
  if (isHandCard(e)) handMarks(g, out, e);
  if (hovered)
    outline(out.bak, x + 1, y + 1, x + e.width - 1, y + e.height - 1, 3,
            greyPulse(g.shell.frameCounter));
  chainHighlight(g, out, e, hovered);
  entryTexts(g, out, e);
}

void drawHints(const Game& g, FrameTarget& out) {
  const MenuState& m = g.menu;
  const Colour colour = g.shell.screenMode == smHand ? 0x666666 : 0x888888;
  for (int32_t r = 1; r < kMenuRows; ++r) {
    const tmenu& e = m.menuTable[size_t(r)];
    if (e.caption.empty() || e.placed != 1 || e.rightClickDefault != 1) continue;
    // The box comes from rightClickHintBox, so the drawn hint sits where a right click is tested.
    const HintBox b = rightClickHintBox(g, r);
    const int32_t mx = g.input.mouseX, my = g.input.mouseY;
    const bool over = mx >= b.left && mx < b.right && my >= b.top && my < b.bottom;
    textOnBlack(out.cg, b.left, b.top, boldFont(kHintFontSize, colour),
                std::string(kHintPrefix) + e.caption, over ? greyPulse(g.shell.frameCounter) : 0);
  }
}

void filterHeader(const Game& g, FrameTarget& out, int32_t filter, int32_t row) {
  // A filter below 1 means none is set, and the row must be inside the table.
  if (filter < 1 || row < 1 || row >= kMenuRows) return;
  textOnBlack(out.cg, 440, 4, boldFont(10, 0xFF00FF),
              "―< " + g.menu.menuTable[size_t(row)].caption + " >―");
}

}  // namespace

void stepEntries(Game& g) {
  MenuState& m = g.menu;
  // The double-click window counts down even while the entries are hidden.
  if (m.doubleClickFrames > 0) --m.doubleClickFrames;
  // Reset every frame so that 0 means no row is hovered. With overlapping rows, the last one in
  // row order wins.
  m.hoveredRow = 0;
  // While hidden, rows neither slide nor count down, and no held click is passed on.
  if (entriesHidden(g)) return;
  for (int32_t r = 1; r < kMenuRows; ++r) {
    if (!entryDrawn(m.menuTable[size_t(r)])) continue;
    stepEntry(g, r);
    const tmenu& e = m.menuTable[size_t(r)];
    if (pointerOn(g, e)) m.hoveredRow = r;
    if (isHandCard(e)) {
      THand& hand = g.books.play.inBattle ? g.books.battleHand : g.books.dHand;
      int32_t& arrival = hand.slots[size_t(e.command)].arrival;
      // The arrival glow counts down one a frame, and only while its row is shown.
      if (arrival > 0) --arrival;
    }
  }
  // A left click still held may be taken by the entry the pointer has moved onto.
  entryListPendingClick(g);
}

void drawEntries(const Game& g, FrameTarget& out) {
  // The same test as the step, so rows are never drawn when they were not stepped.
  if (entriesHidden(g)) return;
  const MenuState& m = g.menu;
  filterHeader(g, out, g.list.filter, g.list.filterRow);
  filterHeader(g, out, g.list.colosseumFilter, g.list.colosseumFilterRow);
  for (int32_t r = 1; r < kMenuRows; ++r)
    if (entryDrawn(m.menuTable[size_t(r)])) drawEntry(g, out, r);
  drawHints(g, out);
  // The hovered card's detail is drawn last, over every row and hint.
  drawHoveredHandDetail(g, out);
}

}  // namespace vq
