// The card detail panel, shown beside a card list and over the dungeon hand.
#include "render/card_detail.h"

#include <string>
#include <string_view>
#include <vector>

#include "catalog/catalog.h"
#include "catalog/vocabulary.h"
#include "dungeon/run.h"
#include "game.h"
#include "menu/menu.h"
#include "platform/canvas.h"
#include "render/effects_draw.h"
#include "render/frame.h"
#include "shell/colour.h"
#include "town/card_list.h"

namespace vq {

namespace {

constexpr int32_t kLeft = 2;
constexpr int32_t kRight = 396;
constexpr int32_t kTextLeft = 6;
constexpr int32_t kTextRight = 392;
constexpr int32_t kDescTop = 18;  // below the name line
constexpr int32_t kDescLines = 3;
constexpr int32_t kDescStep = 15;
constexpr int32_t kDescSize = 8;

// The screens whose own panels fill the middle of the left side: the panel sits lower there.
int32_t panelTop(TScreenMode screen) {
  switch (screen) {
    case smCatalogueDungeon:
    case smGodMedals:
    case smMaterials:
    case smLearnedActions:
    case smGhostShop: return 450;
    default: return 350;
  }
}


// At most 99 stars; zero or a negative count gives none.
std::string stars(int32_t n) {
  std::string s;
  for (int32_t k = 0; k < n && k < 99; ++k) s += "☆";
  return s;
}

// The costs and marks after the name, from x; returns their right end.
int32_t marks(const Game& g, Bitmap& cg, int32_t x, int32_t y, int32_t id, const titem& c) {
  auto put = [&](std::string_view s, Colour col) { x = drawText(cg, x, y, boldFont(8, col), s) + 5; };
  if (c.kind == kKindDCard || c.kind == kKindBattle) {
    put("要MP " + std::to_string(c.mp_cost), 0xCC3399);
    put("要TP " + std::to_string(c.tp_cost), 0x33CC88);
  }
  if (c.kind == kKindMedal) put("使用AP " + std::to_string(c.ap_cost), 0x99DD99);
  if (c.is_bullet > 0) put("要<銃>", 0x44AA44);
  if (c.is_arrow > 0) put("要<弓>", 0xAA9944);
  if (c.is_action > 0) put("<アクションコマンド>", 0xCC9966);
  if (const std::string label = categoryLabel(g, id); !label.empty()) put("<" + label + ">", categoryColour(g, id));
  if (c.element > 0) {
    const std::string element = elementName(c.element);
    if (!element.empty()) put("<" + element + ">", elementColour(c.element));
  }
  return x;
}

}  // namespace

void drawCardDetail(const Game& g, FrameTarget& out, int32_t id) {
  // Ids outside 1 … kCardCount − 1 and nameless cards draw nothing.
  if (id <= 0 || id >= kCardCount) return;
  const titem& c = card(g, id);
  if (c.name.empty()) return;
  Bitmap& cg = out.cg;
  const tmy& my = g.my;
  const int32_t top = panelTop(g.shell.screenMode);
  // Only the altar screen previews the next upgrade.
  const titem* next = g.shell.screenMode == smAltar ? cardPreview(g, id) : nullptr;
  const Font desc = boldFont(kDescSize, 0xCCCCCC);
  const int32_t width = kTextRight - kTextLeft;
  std::vector<std::string> lines = wordWrap(desc, detailText(g, id), width);
  // The description keeps at most 3 lines; the preview keeps at most 1.
  if (int32_t(lines.size()) > kDescLines) lines.resize(size_t(kDescLines));
  std::vector<std::string> nextLines;
  if (next) {
    nextLines = wordWrap(desc, next->desc, width);
    if (nextLines.size() > 1) nextLines.resize(1);
  }
  // As tall as its lines: a card of one line of text keeps clear of the rows below.
  const int32_t textLines = int32_t(lines.size()) + (next ? 1 + int32_t(nextLines.size()) : 0);
  const int32_t bottom = top + kDescTop + kDescStep * textLines + 2;

  // The frame: the category's colour, and a thicker pulsing outline for a marked card.
  const PanelFrame frame = panelFrame(g, id);
  {
    Canvas box(cg);
    box.pen.colour = frame.colour;
    box.brush.colour = 0;
    rectangle(box, Rect{kLeft, top, kRight, bottom});
    if (frame.marker > 0) {
      box.pen.colour = shiftColour(frame.colour, panelPulse(g.shell.frameCounter));
      box.pen.width = 3;
      box.brush.clear = true;
      rectangle(box, Rect{kLeft, top, kRight, bottom});
    }
  }

  const int32_t nameEnd = drawText(cg, kTextLeft, top + 2, boldFont(10, 0xFFFFFF), "◆" + c.name + stars(my.upgrade[size_t(id)]));
  marks(g, cg, nameEnd + 6, top + 4, id, c);
  const Font owned = boldFont(8, 0xC0C0C0);
  const std::string ownedText = "　所持 " + std::to_string(my.owned[size_t(id)]);
  // The owned count is right-aligned to kTextRight, and the book count sits directly left of it.
  const int32_t ownedX = kTextRight - textWidth(owned, ownedText);
  drawText(cg, ownedX, top + 4, owned, ownedText);
  const Font inBook = boldFont(8, 0x99CCFF);
  const std::string bookText = "■ブック " + std::to_string(my.book_count[size_t(id)]) + "枚";
  drawText(cg, ownedX - textWidth(inBook, bookText), top + 4, inBook, bookText);

  int32_t y = top + kDescTop;
  for (const std::string& line : lines) {
    drawText(cg, kTextLeft, y, desc, line);
    y += kDescStep;
  }

  if (next) {
    // The preview is of the next upgrade level, one past the current one.
    const int32_t level = my.upgrade[size_t(id)] + 1;
    int32_t x = drawText(cg, kTextLeft, y, boldFont(8, 0x77AA77), "→第" + std::to_string(level) + "段階: ");
    x = drawText(cg, x, y, boldFont(8, 0x99FF99), next->name + stars(level)) + 6;
    if (next->kind == kKindDCard || next->kind == kKindBattle) {
      x = drawText(cg, x, y, boldFont(8, 0xCC3399), "要MP " + std::to_string(next->mp_cost)) + 5;
      drawText(cg, x, y, boldFont(8, 0x33CC88), "要TP " + std::to_string(next->tp_cost));
    }
    // The preview's description line goes one step below its header.
    for (const std::string& line : nextLines) drawText(cg, kTextLeft, y + kDescStep, boldFont(kDescSize, 0x99BB99), line);
  }
}

// listPanelCard's result goes through the same id check, so no card means no panel.
void drawListCardDetail(const Game& g, FrameTarget& out) { drawCardDetail(g, out, listPanelCard(g)); }

void drawHoveredHandDetail(const Game& g, FrameTarget& out) {
  const int32_t r = g.menu.hoveredRow;
  // Only on the hand screen inside a dungeon; the hovered row's param is taken as the card id.
  if (g.shell.screenMode != smHand || !inDungeon(g) || r < 1 || r >= kMenuRows) return;
  drawCardDetail(g, out, g.menu.menuTable[size_t(r)].param);
}

}  // namespace vq
