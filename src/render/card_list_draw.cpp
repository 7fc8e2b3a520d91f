// The list pass: the rows of the open card list (book editor, shop, synthesis, altar, god
// medals, equipment, titles …), the equipment panel beside them and the page buttons. The
// step slides the rows and handles the pointer; the drawing only looks.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "arith.h"
#include "catalog/catalog.h"
#include "catalog/vocabulary.h"
#include "character/equipment.h"
#include "character/marks.h"
#include "character/medals.h"
#include "character/stats.h"
#include "game.h"
#include "online/colosseum.h"
#include "platform/canvas.h"
#include "render/card_detail.h"
#include "render/composition.h"
#include "render/effects_draw.h"
#include "render/entry_draw.h"
#include "render/frame.h"
#include "shell/assets.h"
#include "shell/colour.h"
#include "shell/input.h"
#include "shell/story_queue.h"
#include "town/card_list.h"
#include "character/wallet.h"

namespace vq {

namespace {

// The drawn box of a row is 360 by 20, while rowHovered tests a smaller 350 by 18 area from the
// same top-left corner, so the pointer must sit slightly inside the box to count as over the row.
constexpr int32_t kRowWidth = 360;
constexpr int32_t kRowHeight = 20;
constexpr int32_t kHoverWidth = 350;
constexpr int32_t kHoverHeight = 18;
constexpr Colour kBoxPen = 0x808080;
constexpr int32_t kPageButtonsY = 478;
constexpr int32_t kPrevButtonX = 530;
constexpr int32_t kNextButtonX = 701;

// Draws text with its top-left corner at (x, y); returns its right end.
int32_t text(Bitmap& b, int32_t x, int32_t y, const Font& f, std::string_view s, bool onBlack = false) {
  // When onBlack is set the brush is not clear, so the text is laid on a filled background of
  // brush colour 0 rather than over what is already drawn; the page buttons use this.
  Canvas c(b);
  c.font = f;
  c.brush.clear = !onBlack;
  c.brush.colour = 0;
  textOut(c, x, y, s);
  return x + textWidth(f, s);
}

// Returns the left end instead of the right, so callers can lay several texts right to left, each
// ending where the previous one starts.
int32_t rightAligned(Bitmap& b, int32_t right, int32_t y, const Font& f, std::string_view s) {
  const int32_t x = right - textWidth(f, s);
  text(b, x, y, f, s);
  return x;
}

// The slot a worn piece of equipment sits in (its `action`), 0 when not worn.
int32_t wornSlot(const Game& g, int32_t id) {
  // Any entry of g.my.equip equal to id counts as worn; id 0 and negative ids never match, so an
  // empty equipment entry holding 0 is not taken as worn.
  for (int32_t worn : g.my.equip)
    if (worn == id && id > 0) return card(g, id).action;
  return 0;
}

// Slot 0 (not worn) gives colour 0, which statusPulse turns into the grey pulse when the row is
// hovered.
Colour slotBackground(int32_t slot) {
  switch (slot) {
    case kSlotHead: return 0x333366;
    case kSlotNeck: return 0x336666;
    case kSlotShoulders: return 0x336633;
    case kSlotGauntlets: return 0x666633;
    case kSlotFinger: return 0x774422;
    case kSlotWaist: return 0x663333;
    case kSlotKnees: return 0x663366;
    default: return 0;
  }
}

const char* slotLabel(int32_t slot) {
  switch (slot) {
    case kSlotHead: return "<頭装備>";
    case kSlotShoulders: return "<肩装備>";
    case kSlotGauntlets: return "<篭手装備>";
    case kSlotNeck: return "<首装備>";
    case kSlotFinger: return "<指装備>";
    case kSlotWaist: return "<腰装備>";
    case kSlotKnees: return "<膝装備>";
    default: return "";
  }
}

// Synthesis rows are dimmed while fewer than the ten materials a synthesis takes are owned.
bool materialsShort(const Game& g, int32_t id) {
  // An invalid synth_source counts as short, so such rows are always dimmed; with a valid source,
  // 9 owned materials is short and 10 is not.
  const int32_t source = card(g, id).synth_source;
  return !validCardId(source) || g.my.owned[size_t(source)] < 10;
}

// The colour of a row's name, and an amount the count, book and description texts of the row are
// shifted by (negative darkens).
struct NameColour {
  Colour colour;
  int32_t d;  // dimming of the texts after the name
};

// The colour starts from the card's kind and whether it is the selected card, is brightened by
// recent gains, then may be replaced whole by the screen's own rule, and is forced to grey for
// invisible rows last.
NameColour nameColour(const Game& g, int32_t id, TScreenMode screen) {
  const titem& c = card(g, id);
  const tmy& my = g.my;
  const bool selected = g.list.selectedCard == id;
  Colour col = c.kind == kKindDCard ? (selected ? 0x99CCFF : 0x666699) : (selected ? 0x99FF99 : 0x669966);
  const int32_t recent = my.gain_mark[size_t(id)];
  // gain_mark 1 brightens by 40 and anything above 1 by 80; 0 leaves the colour as it is.
  if (recent == 1) col = shiftColour(col, 40);
  if (recent > 1) col = shiftColour(col, 80);
  int32_t d = 0;
  const bool action = c.is_action > 0;
  switch (screen) {
    case smShop: case smGhostShop: case smDimensionShop:
      if (c.kind == kKindDCard) col = 0x99FF99;
      if (c.kind == kKindBattle) col = 0x99CCFF;
      if (c.kind == kKindItem) col = c.name.find("書") != std::string::npos ? 0x66CC66 : 0xCCCC66;
      if (action) col = 0xCC9966;
      break;
    case smSynthesis: {
      const bool few = materialsShort(g, id);
      col = c.kind == kKindDCard ? (few ? 0x448844 : 0x99FF99) : (few ? 0x225588 : 0x99CCFF);
      if (c.kind == kKindGrowth) col = few ? 0x888833 : 0xCCCC66;
      if (action) col = 0xCC9966;
      break;
    }
    case smAltar: {
      const bool poor = arkHeld(g) < c.upgrade_price;
      col = c.kind == kKindDCard ? (poor ? 0x448844 : 0x99FF99) : (poor ? 0x225588 : 0x99CCFF);
      break;
    }
    case smWarriorRegister: {
      // The register list: green once the card holds a frame, dim when no more can be set.
      const int32_t set = colo_count(g, id);
      col = set > 0 ? 0x66FF66 : 0xEEEEEE;
      // The row dims (d = −70) once its frames reach the owned copies or the base rarity, or more
      // than eight frames are already in use.
      if (set >= my.owned[size_t(id)] || set >= c.base_rarity || frames_used(g) > 8) d = -70;
      col = shiftColour(col, d);
      break;
    }
    case smGodMedals:
      col = medal_count(g, id) > 0 ? 0xFFFF66 : 0xEEEEEE;
      if (medalCheck(g, id) != MedalCheck::Ok) d = -70;
      // Every medal row is shifted by a further −50, so a medal that passes medalCheck ends at −50
      // and one that fails at −120.
      col = shiftColour(col, d - 50);
      break;
    case smEquipment: {
      static constexpr Colour kBySlot[8] = {0xC0C0C0, 0x9999CC, 0x99CCCC, 0xCCCC99,
                                            0xCC9999, 0xCC99CC, 0x99CC99, 0xDDAA66};
      // c.action 1 to 7 picks its slot colour; anything else, including index 0, falls back to the
      // same silver.
      col = c.action >= 1 && c.action <= 7 ? kBySlot[c.action] : 0xC0C0C0;
      if (wornSlot(g, id) > 0) {
        d = 50;
        col = shiftColour(col, d);
      }
      break;
    }
    case smMaterials: col = 0x999999; break;
    case smLearnedActions: col = 0xCC9900; break;
    case smTitles: col = 0xAAFFFF; break;
    default: break;
  }
  // Checked after the screen switch, so an invisible card is grey with d = −100 on every screen,
  // overriding any colour chosen above.
  if (c.visible == 0) {
    col = 0x666666;
    d = -100;
  }
  return {col, d};
}

bool rowHovered(const Game& g, const titem& c) {
  const int32_t mx = g.input.mouseX, my = g.input.mouseY;
  return mx >= c.list_x && mx <= c.list_x + kHoverWidth && my >= c.list_y && my <= c.list_y + kHoverHeight;
}

// The rainbow mark after a row's texts: a card not yet looked at in the book, medal and
// equipment lists, a title earned but not yet looked at.
enum class RowMark { None, New, Clear };
RowMark rowMark(const Game& g, int32_t id) {
  const TScreenMode screen = g.shell.screenMode;
  const tmy& my = g.my;
  // seen above 1 means the card has already been looked at, and no mark is shown on any screen.
  if (my.seen[size_t(id)] > 1) return RowMark::None;
  const bool bookList = screen == smBookEdit || screen == smCardInBook;
  if (bookList || screen == smGodMedals || screen == smEquipment) return RowMark::New;
  if (screen == smTitles && my.owned[size_t(id)] > 0) return RowMark::Clear;
  return RowMark::None;
}

void stepRow(Game& g, int32_t id) {
  titem& c = g.catalog.cards[size_t(id)];
  // Each step moves half the remaining distance plus one, towards the target and never past it;
  // the last factor makes the step 0 once arrived. Example: 10 short of the target moves 6, then 3
  // of the remaining 4, then the last 1.
  c.list_x += (c.list_tx > c.list_x ? 1 : -1) * (std::abs(c.list_tx - c.list_x) / 2 + 1) * (c.list_x != c.list_tx);
  c.list_y += (c.list_ty > c.list_y ? 1 : -1) * (std::abs(c.list_ty - c.list_y) / 2 + 1) * (c.list_y != c.list_ty);
  // On the titles screen a title not owned is hidden again every tick.
  if (g.shell.screenMode == smTitles && g.my.owned[size_t(id)] == 0) c.visible = 0;
  if (!rowHovered(g, c)) return;
  // Rows are stepped in id order, so when two rows overlap the pointer the higher id ends as the
  // hovered card.
  g.list.hoveredCard = id;
  // Looking at a new card once is enough.
  if (rowMark(g, id) != RowMark::None) markCardSeen(g, id);
}

void drawRow(const Game& g, FrameTarget& out, int32_t id) {
  const titem& c = g.catalog.cards[size_t(id)];
  const tmy& my = g.my;
  const TScreenMode screen = g.shell.screenMode;
  Bitmap& cg = out.cg;
  const int32_t x = c.list_x, y = c.list_y;

  // The worn slot's colour is the default background, replaced by a dark yellow for a god medal
  // that is set, and pulsed while hovered.
  Colour back = slotBackground(wornSlot(g, id));
  if (screen == smGodMedals && medal_count(g, id) > 0) back = 0x333300;
  if (rowHovered(g, c)) back = statusPulse(back, g.shell.frameCounter);
  {
    Canvas box(cg);
    box.pen.colour = kBoxPen;
    box.brush.colour = back;
    rectangle(box, Rect{x, y, x + kRowWidth, y + kRowHeight});
  }
  const std::string frame = framePicture(g, id);
  if (!frame.empty())
    draw(cg, x + (screen == smSynthesis ? 17 : 2), y + 2, cachedPicture(g, out.pictures, frame));

  const NameColour nc = nameColour(g, id, screen);
  std::string name = screen == smShop && c.is_action > 0 && !c.tool_name.empty() ? c.tool_name : c.name;
  // One star per upgrade stage, at most 99 stars.
  for (int32_t k = 0; k < my.upgrade[size_t(id)] && k < 99; ++k) name += "☆";
  // Synthesis rows show a mark at the left edge telling whether the materials suffice; the frame
  // picture and name are pushed right (17 and 35) to leave room for it.
  if (screen == smSynthesis) text(cg, x + 2, y + 3, boldFont(11, nc.colour), materialsShort(g, id) ? "×" : "◎");
  int32_t right = text(cg, x + (screen == smSynthesis ? 35 : 20), y + 3, boldFont(11, nc.colour), name);

  // Count colour: dark when none are owned, a lighter grey for owned deck or battle cards with no
  // copy in the book, dark on the altar when the upgrade cannot be paid; on medal and equipment
  // lists it follows the row's dimming.
  Colour countColour = 0xC0C0C0;
  if (my.owned[size_t(id)] == 0) countColour = 0x555555;
  else if ((c.kind == kKindDCard || c.kind == kKindBattle) && my.book_count[size_t(id)] == 0) countColour = 0x777777;
  if (screen == smAltar && arkHeld(g) < c.upgrade_price) countColour = 0x555555;
  if (screen == smGodMedals || screen == smEquipment) countColour = shiftColour(0xC0C0C0, nc.d - 40);
  right = text(cg, right + 3, y + 6, boldFont(8, countColour), "(" + std::to_string(my.owned[size_t(id)]) + ")");

  // Marks begin 5 pixels after the count; each mark advances the position by its width plus 5, so
  // the NEW or CLEAR text lands after the last mark.
  int32_t marks = right + 5;
  const int32_t marksStart = marks;
  auto mark = [&](std::string_view s, Colour col) { marks = text(cg, marks, y + 7, boldFont(8, col), s) + 5; };
  if (c.is_ability > 0) mark("<Ability>", 0x9944AA);
  if (c.is_gun > 0) mark("<銃>", 0x44AA44);
  if (c.is_bow > 0) mark("<弓>", 0xAA9944);
  if (c.element > 0) mark("◆", shiftColour(elementColour(c.element), -50));

  const bool bookList = screen == smBookEdit || screen == smCardInBook;
  if (const RowMark m = rowMark(g, id); m != RowMark::None) {
    static constexpr Colour kRainbow[7] = {0x0000FF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF9900, 0xFF0000, 0xFF00FF};
    // Offsetting the rainbow index by the id puts neighbouring rows at different points of the
    // seven-colour cycle.
    text(cg, marks, y + 5, boldFont(7, kRainbow[(g.shell.frameCounter + id) % 7]), m == RowMark::New ? "NEW" : "CLEAR");
  }

  if (screen == smGodMedals && medal_count(g, id) > 0) {
    const int32_t n = medal_count(g, id);
    // Drawn right-aligned at x − 2, to the left of the row's box.
    rightAligned(cg, x - 2, y + 7, boldFont(8, 0xDD77CC), n > 1 ? "<SET " + std::to_string(n) + ">" : "<SET>");
  }
  if (screen == smEquipment && wornSlot(g, id) > 0)
    rightAligned(cg, x - 2, y + 7, boldFont(8, 0x99CCFF), slotLabel(wornSlot(g, id)));

  if (screen == smShop) rightAligned(cg, 798, y + 5, boldFont(10, 0xCCCC99), "\\" + std::to_string(c.price));
  if (screen == smGhostShop)
    rightAligned(cg, 798, y + 5, boldFont(10, 0xFFCC66), "金塊 " + std::to_string(c.ghost_price) + "g");
  if (screen == smDimensionShop)
    rightAligned(cg, 798, y + 5, boldFont(10, 0x66CCFF), "次元貝 " + std::to_string(c.dim_price));
  // Laid right to left from x 796: the material count, the source name with "x10", the price when
  // above 0, and an arrow, each ending where the previous text began.
  if (screen == smSynthesis && validCardId(c.synth_source) && c.synth_source > 0) {
    const int32_t materials = my.owned[size_t(c.synth_source)];
    const bool few = materialsShort(g, id);
    int32_t left = rightAligned(cg, 796, y + 5, boldFont(8, few ? 0x777777 : 0x999999),
                                "(" + std::to_string(materials) + ")");
    const Colour nameCol = c.kind == kKindDCard ? (few ? 0x558855 : 0x99FF99) : (few ? 0x225588 : 0x99CCFF);
    left = rightAligned(cg, left, y + 5, boldFont(9, nameCol), card(g, c.synth_source).name + "x10");
    if (c.price > 0) left = rightAligned(cg, left, y + 5, boldFont(9, 0x999966), "\\" + std::to_string(c.price) + "+");
    rightAligned(cg, left, y + 5, boldFont(9, 0x808080), "←　");
  }
  if (screen == smAltar) {
    const bool afford = arkHeld(g) >= c.upgrade_price;
    // Written from marksStart, the same place the marks begin, naming the stage one above the
    // current upgrade; satAdd keeps the +1 from overflowing.
    text(cg, marksStart, y + 6, boldFont(9, afford ? 0x77AA77 : 0x336633),
         "→第" + std::to_string(satAdd(my.upgrade[size_t(id)], 1)) + "段階に強化");
    const int32_t px = rightAligned(cg, 798, y + 5, boldFont(10, afford ? 0xEE99DD : 0x995588),
                                    std::to_string(c.upgrade_price) + "Ark");
    // The second price is upgrade_cap squared times 100, drawn left of the Ark price: cap 3 gives
    // 900.
    rightAligned(cg, px, y + 5, boldFont(9, 0x999966), "\\" + std::to_string(c.upgrade_cap * c.upgrade_cap * 100) + "+");
  }

  if (bookList) {
    const int32_t inBook = my.book_count[size_t(id)];
    const int32_t owned = my.owned[size_t(id)];
    const int32_t dd = nc.d;
    const int32_t rx = rightAligned(cg, 799, y + 7, boldFont(8, shiftColour(inBook == 0 ? 0x225511 : 0x88BB77, dd)),
                                    "/" + std::to_string(c.rarity));
    // Count colour: none in the book is darkest; olive while the book holds fewer than both the
    // owned copies and the rarity, so another copy could go in; otherwise full green.
    Colour countCol = inBook == 0 ? 0x005522 : (inBook < owned && inBook < c.rarity) ? 0x889955 : 0x66CC99;
    countCol = shiftColour(countCol, dd);
    const int32_t cx = rightAligned(cg, rx, y + 5, boldFont(10, countCol), std::to_string(inBook));
    rightAligned(cg, cx, y + 5, boldFont(10, countCol), "■");
  }

  if (screen == smGodMedals) {
    text(cg, 650, y + 6, boldFont(8, shiftColour(0x7777CC, nc.d / 2)), c.desc);
    text(cg, 600, y + 6, boldFont(9, shiftColour(0x99DD99, nc.d)), "AP " + std::to_string(c.ap_cost));
  }
  if (screen == smEquipment) text(cg, 650, y + 6, boldFont(8, shiftColour(0x7777CC, nc.d)), c.desc);
  if (screen == smTitles) {
    // Right-aligned: what the title gives, the ability text the finishing pass put after "→".
    std::string_view desc = c.desc;
    // Only the text between the first and the second "→" is shown, or to the end when there is no
    // second; without any "→" nothing is drawn on the right.
    const size_t arrow = desc.find("→");
    if (arrow != std::string_view::npos) {
      desc = desc.substr(arrow + std::string_view("→").size());
      const size_t second = desc.find("→");
      if (second != std::string_view::npos) desc = desc.substr(0, second);
      rightAligned(cg, 800, y + 6, boldFont(8, my.owned[size_t(id)] > 0 ? 0x6666BB : 0x555566), desc);
    }
    if (my.owned[size_t(id)] == 0) {
      // A counter can run far past its threshold, or sit at INT32_MAX: the bar stops full.
      const int64_t target = std::max(c.power, 1);
      // The 64-bit product keeps value2 × 350 from overflowing. Example: value2 30 and power 100
      // give 105 pixels, and the bar is tinted 35 lighter.
      const int32_t len = int32_t(std::clamp<int64_t>(int64_t(c.value2) * 350 / target, 0, 350));
      if (len > 0) {
        Canvas bar(cg);
        bar.brush.colour = shiftColour(0x005500, len / 3);
        fillRect(bar, Rect{x + 1, y + 17, x + len + 1, y + 19});
      }
    }
  }
}

// The seven worn pieces beside the equipment list, head to knees.
void equipmentPanel(const Game& g, FrameTarget& out) {
  Bitmap& cg = out.cg;
  text(cg, 2, 105, boldFont(9, 0xAACCAA, FontFace::Gothic), "装備状態");
  static constexpr int32_t kPanelOrder[kEquipSlots] = {kSlotHead, kSlotNeck, kSlotShoulders, kSlotGauntlets,
                                                       kSlotFinger, kSlotWaist, kSlotKnees};
  for (int32_t k = 0; k < kEquipSlots; ++k) {
    // equipEntryOf maps the slot to its index in both equipSlots() and g.my.equip, so the label
    // and the worn piece come from the same entry.
    const int32_t entry = equipEntryOf(kPanelOrder[k]);
    const EquipSlot& slot = equipSlots()[size_t(entry)];
    const int32_t y = 123 + 15 * k;
    const Font f = boldFont(11, slot.colour, FontFace::Gothic);
    text(cg, 7, y, f, slot.panelLabel);
    const int32_t worn = g.my.equip[size_t(entry)];
    // An empty or invalid entry still shows its slot label, only without name and description.
    if (worn <= 0 || !validCardId(worn)) continue;
    text(cg, 57, y, f, card(g, worn).name);
    text(cg, 187, y, boldFont(11, 0x8888CC, FontFace::Gothic), card(g, worn).desc);
  }
}

// The god-medal panel: the AP in use against the maximum, then one line per frame.
constexpr int32_t kFrameLinesTop = 123;
constexpr int32_t kFrameLineStep = 15;
constexpr int32_t kFramePanelRight = 380;

// The number of frame lines, kept to 0 … kMedalFrameCount so the medal_slots lookups stay in
// range.
int32_t framePanelLines(const Game& g) { return std::clamp(max_medal_frames(g), 0, kMedalFrameCount); }

// The filled frame whose line is under the mouse, -1 when none.
int32_t hoveredFrame(const Game& g) {
  const int32_t mx = g.input.mouseX, my = g.input.mouseY;
  if (mx < 0 || mx > kFramePanelRight || my < kFrameLinesTop) return -1;
  const int32_t k = (my - kFrameLinesTop) / kFrameLineStep;
  if (k >= framePanelLines(g) || g.my.medal_slots[size_t(k)] <= 0) return -1;
  return k;
}

// A click, left or right, on a filled frame's line takes that medal out.
void stepMedalPanel(Game& g) {
  if (g.input.clickState == kClickNone) return;
  const int32_t k = hoveredFrame(g);
  if (k < 0) return;
  // The click is consumed before the medal is removed, so nothing later in the same tick handles
  // it again.
  g.input.clickState = kClickNone;
  unsetMedalFrame(g, k);
}

void medalPanel(const Game& g, FrameTarget& out) {
  Bitmap& cg = out.cg;
  const int32_t used = ap_used(g);
  // most is kept at least 1 so mulDiv never divides by zero; the bar is clamped to 150 pixels,
  // e.g. 30 of 60 AP fills 75.
  const int32_t most = std::max(max_ap(g), 1);
  text(cg, 2, 105, boldFont(9, 0xAACCAA), "使用AP " + std::to_string(used) + " / " + std::to_string(max_ap(g)));
  {
    Canvas bar(cg);
    bar.brush.colour = 0x007700;
    frameRect(bar, Rect{151, 108, 301, 112});
    const int32_t len = std::clamp(mulDiv(used, 150, most), 0, 150);
    bar.brush.colour = 0xAAEEAA;
    if (len > 0) fillRect(bar, Rect{150, 107, 150 + len, 111});
  }
  const int32_t hovered = hoveredFrame(g);
  for (int32_t k = 0; k < framePanelLines(g); ++k) {
    const int32_t y = kFrameLinesTop + kFrameLineStep * k;
    text(cg, 7, y, boldFont(10, 0x999999), "枠" + std::to_string(k + 1));
    const int32_t id = g.my.medal_slots[size_t(k)];
    if (id <= 0 || !validCardId(id)) continue;
    const titem& c = card(g, id);
    text(cg, 47, y, boldFont(10, 0xCCCC88), c.name);
    text(cg, 197, y, boldFont(10, 0x88CC88), std::to_string(c.ap_cost));
    text(cg, 237, y, boldFont(10, 0x8888CC), c.desc);
    // The hovered line gets an unfilled outline; hoveredFrame only returns filled lines, so empty
    // ones are never outlined.
    if (k == hovered) {
      Canvas outline(cg);
      outline.pen.colour = 0xCC9999;
      outline.pen.width = 2;
      outline.brush.clear = true;
      rectangle(outline, Rect{2, y, kFramePanelRight, y + kFrameLineStep});
    }
  }
}

// "　←前　" and "　次→　": a click on one (either button, edges included) turns the page.
struct PageButton {
  bool shown;
  int32_t x, step;
  const char* label;
};
// A button is shown only while its page field is non-zero; step is what a click adds to the page.
std::array<PageButton, 2> pageButtons(const CardListState& l) {
  return {{{l.prevPage != 0, kPrevButtonX, -1, "　←前　"}, {l.nextPage != 0, kNextButtonX, 1, "　次→　"}}};
}
Font pageButtonFont() { return boldFont(16, 0xFFFFFF, FontFace::Gothic); }

void stepPageButtons(Game& g) {
  CardListState& l = g.list;
  const Font f = pageButtonFont();
  for (const PageButton& b : pageButtons(l)) {
    if (!b.shown) continue;
    const int32_t mx = g.input.mouseX, my = g.input.mouseY;
    const bool inside = mx >= b.x && mx <= b.x + textWidth(f, b.label) && my >= kPageButtonsY &&
                        my <= kPageButtonsY + textHeight(f);
    // The hit box spans the label's full width and height, edges included; the click is consumed.
    if (inside && g.input.clickState != kClickNone) {
      g.input.clickState = kClickNone;
      // The page never goes below 0; the list is rebuilt for the same kind, and the loop stops so
      // one click turns one page.
      l.page = std::max(0, l.page + b.step);
      buildCardList(g, l.kind);
      return;
    }
  }
}

void drawPageButtons(const Game& g, FrameTarget& out) {
  for (const PageButton& b : pageButtons(g.list))
    if (b.shown) text(out.cg, b.x, kPageButtonsY, pageButtonFont(), b.label, true);
}

}  // namespace

bool listPageButtonPoint(const Game& g, int32_t step, int32_t& x, int32_t& y) {
  for (const PageButton& b : pageButtons(g.list)) {
    if (!b.shown || b.step != step) continue;
    // Reports a point 4 pixels inside the shown button with this step; false when no shown button
    // has it.
    x = b.x + 4;
    y = kPageButtonsY + 4;
    return true;
  }
  return false;
}

void stepCardList(Game& g) {
  if (storyPending(g)) return;
  // Cleared before the rows are stepped, so hoveredCard is −1 unless some listed row is under the
  // pointer this tick.
  g.list.hoveredCard = -1;
  for (int32_t id = 0; id < kCardCount; ++id)
    if (g.catalog.cards[size_t(id)].listed == 1) stepRow(g, id);
  if (g.shell.screenMode == smGodMedals) stepMedalPanel(g);
  stepPageButtons(g);
  // Runs last, after the rows have set hoveredCard and any page or medal click has been handled.
  refreshCardPreview(g);
}

void drawCardList(const Game& g, FrameTarget& out) {
  if (storyPending(g)) return;
  // Drawn in this order, so the detail panel, side panels and page buttons lie over the rows.
  for (int32_t id = 0; id < kCardCount; ++id)
    if (g.catalog.cards[size_t(id)].listed == 1) drawRow(g, out, id);
  drawListCardDetail(g, out);
  if (g.shell.screenMode == smEquipment) equipmentPanel(g, out);
  if (g.shell.screenMode == smGodMedals) medalPanel(g, out);
  drawPageButtons(g, out);
}

}  // namespace vq
