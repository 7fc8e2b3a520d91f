// The card catalogue's page of one dungeon: what its chests, traps and ciphers give, then the
// headings of what its boss, its extra enemy and its special battle drop.
#include "dungeon/collection_list.h"

#include <string>
#include <string_view>

#include "catalog/catalog.h"
#include "catalog/vocabulary.h"
#include "dungeon/dungeon_table.h"
#include "game.h"
#include "platform/canvas.h"
#include "render/frame.h"
#include "shell/assets.h"

namespace vq {

namespace {

constexpr int32_t kPanelX = 400, kPanelY = 30;
constexpr int32_t kPanelW = 400, kPanelH = 550;
constexpr int32_t kLineStep = 17;
constexpr int32_t kCardColumn = 44;  // right of the "鉄箱", "ﾄﾗｯﾌﾟ" and "解読" labels
constexpr int32_t kHeadingMinWidth = 349;  // headings are filled with dashes to the panel's width
constexpr Colour kPanelBack = 0x101018;
constexpr Colour kPanelPen = 0x606070;
constexpr Colour kHeadingColour = 0xCCCC99;
constexpr Colour kLabelColour = 0x99AACC;
constexpr Colour kOwnedColour = 0xFFFFFF;
constexpr Colour kUnknownColour = 0x666666;
constexpr Colour kCountColour = 0xC0C0C0;


struct CardPanel {
  const Game& g;
  FrameTarget& out;
  int32_t y = kPanelY + 6;

  void heading(std::string s) {
    const Font f = boldFont(9, kHeadingColour);
    while (textWidth(f, s) <= kHeadingMinWidth) s += "-";
    drawText(out.cg, kPanelX + 10, y, f, s);
    y += kLineStep;
  }

  // One card: its frame, its name once owned, and how many are owned. Empty slots of the
  // dungeon's row take no line.
  void cardLine(int32_t id, std::string_view label = {}) {
    if (id <= 0 || !validCardId(id) || card(g, id).name.empty()) return;
    if (!label.empty()) drawText(out.cg, kPanelX + 10, y + 2, boldFont(8, kLabelColour), label);
    int32_t x = kPanelX + kCardColumn;
    const std::string frame = framePicture(g, id);
    if (!frame.empty()) draw(out.cg, x, y, cachedPicture(g, out.pictures, frame));
    x += 18;
    const int32_t owned = g.my.owned[size_t(id)];
    if (owned > 0) {
      x = drawText(out.cg, x, y, boldFont(10, kOwnedColour), card(g, id).name);
      drawText(out.cg, x + 3, y + 2, boldFont(8, kCountColour), "(" + std::to_string(owned) + ")");
    } else {
      drawText(out.cg, x, y, boldFont(10, kUnknownColour), "？？？？？？？？？");
    }
    y += kLineStep;
  }
};

}  // namespace

// Drawn fresh every frame from the dungeon's row; the panel is small enough not to need the
// cache the first versions kept.
void drawCollectionList(const Game& g, FrameTarget& out) {
  const int32_t d = g.list.catalogueDungeon;
  if (!dungeonExists(d)) return;
  const tdanjon& def = dungeonDef(d);
  {
    Canvas box(out.cg);
    box.pen.colour = kPanelPen;
    box.brush.colour = kPanelBack;
    rectangle(box, Rect{kPanelX, kPanelY, kPanelX + kPanelW, kPanelY + kPanelH});
  }
  CardPanel p{g, out};
  p.heading("-------- Dungeon --------");
  for (int32_t prize : def.prizes) p.cardLine(prize);
  p.cardLine(def.iron_chest, "鉄箱");
  p.cardLine(def.trap_prize, "ﾄﾗｯﾌﾟ");
  p.cardLine(def.cipher_a, "解読");
  p.cardLine(def.cipher_b, "解読");
  p.cardLine(def.treasure);
  if (def.treasure > 0 && g.my.owned[size_t(def.treasure)] > 0) p.cardLine(def.atma);
  // The drops below come from the enemy catalog: the boss's (one more line after four
  // Another clears, one more after three Holic clears), the extra enemy's four and the special
  // battle's four. Until that catalog exists only the headings are drawn.
  p.heading("-------- Boss --------");
  p.heading("-------- EXTRA Enemy --------");
  p.heading("-------- Special --------");
}

}  // namespace vq
