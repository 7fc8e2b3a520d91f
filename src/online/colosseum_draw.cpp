// The warrior list of a league and the detail block of the warrior under the pointer. The
// step slides the rows and takes the clicks; the drawing only looks.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "battle/enemy_catalog.h"
#include "catalog/catalog.h"
#include "game.h"
#include "online/colosseum.h"
#include "platform/canvas.h"
#include "render/composition.h"
#include "render/frame.h"
#include "shell/assets.h"
#include "shell/input.h"
#include "shell/story_queue.h"

namespace vq {

namespace {

// The drawn row box is 360×20, while the hover test uses a smaller 350×18 area from the same
// top-left corner, so the pointer at a row's bottom edge or far right end does not count as
// hovering it.
constexpr int32_t kRowWidth = 360, kRowHeight = 20, kHoverWidth = 350, kHoverHeight = 18;
constexpr int32_t kPageButtonsY = 478, kPrevButtonX = 530, kNextButtonX = 701;
constexpr const char* kPrevLabel = "　←前　";
constexpr const char* kNextLabel = "　次→　";

// Drawing and hit-testing both take this one font, so the clickable area always matches the width
// and height of the label as drawn.
Font pageFont() {
  return boldFont(16, 0xFFFFFF, FontFace::Gothic);
}

// A page button: its label on a black cell.
void pageButton(Bitmap& b, int32_t x, std::string_view label) {
  Canvas c(b);
  c.font = pageFont();
  c.brush.colour = 0;
  textOut(c, x, kPageButtonsY, label);
}

// The hit box spans the measured label, full-width padding spaces included, with inclusive edges
// on all four sides.
bool onPageButton(const Game& g, int32_t x, const char* label) {
  const Font f = pageFont();
  const int32_t mx = g.input.mouseX, my = g.input.mouseY;
  return mx >= x && mx <= x + textWidth(f, label) && my >= kPageButtonsY &&
         my <= kPageButtonsY + textHeight(f);
}

// Moves half the remaining distance (rounded down) plus one, so it never overshoots. Example: v=0,
// target=10 gives steps of 6, 3 and 1: 6, 9, 10. Going down from 10 to 0 gives 4, 1, 0.
void slide(int32_t& v, int32_t target) {
  if (v != target) v += (target > v ? 1 : -1) * (std::abs(target - v) / 2 + 1);
}

bool rowHovered(const Game& g, const ShownWarrior& s) {
  const int32_t mx = g.input.mouseX, my = g.input.mouseY;
  return mx >= s.x && mx <= s.x + kHoverWidth && my >= s.y && my <= s.y + kHoverHeight;
}

// Id 0 and any id outside the card table give null, so callers treat them as no card.
const titem* cardOrNull(const Game& g, int32_t id) {
  return id > 0 && id < kCardCount ? &g.catalog.cards[size_t(id)] : nullptr;
}

// The row under the mouse, found again on every frame.
void findHoveredWarrior(Game& g) {
  ColosseumState& c = g.online.colo;
  c.hovered_warrior = -1;
  for (int32_t i = 0; i < int32_t(c.shown.size()); ++i) {
    if (c.shown[size_t(i)].listed == 1 && rowHovered(g, c.shown[size_t(i)])) c.hovered_warrior = i;
  }
}

// Only listed rows slide toward their target positions. The hover is found after the move, so it
// matches the positions drawn this frame.
void stepList(Game& g) {
  ColosseumState& c = g.online.colo;
  for (ShownWarrior& s : c.shown) {
    if (s.listed != 1) continue;
    slide(s.x, s.tx);
    slide(s.y, s.ty);
  }
  findHoveredWarrior(g);
}

}  // namespace

// Page buttons are tested before the rows, and only when the button is shown. A page click
// consumes the click, moves the page by −1 or +1 (never below 0), rebuilds the page and stops
// there. Otherwise the hover is found again from the current pointer, so the click does not depend
// on this frame's step having run.
void colosseumListLeftClick(Game& g) {
  if (g.online.busy || storyPending(g) || g.shell.screenMode != smColosseumList) return;
  ColosseumState& c = g.online.colo;
  InputState& in = g.input;
  for (auto [shown, x, step, label] : {std::tuple{c.prevPage, kPrevButtonX, -1, kPrevLabel},
                                       std::tuple{c.nextPage, kNextButtonX, 1, kNextLabel}}) {
    if (!shown || !onPageButton(g, x, label)) continue;
    in.clickState = kClickNone;
    c.warrior_page = std::max(0, c.warrior_page + step);
    build_warrior_page(g);
    return;
  }
  findHoveredWarrior(g);
  if (c.hovered_warrior < 0) return;
  in.clickState = kClickNone;
  colosseumListClick(g);
}

// The list freezes, with no sliding and no hover change, while a request is busy or a story is
// pending.
void stepColosseum(Game& g) {
  if (g.online.busy || storyPending(g)) return;
  if (g.shell.screenMode == smColosseumList) stepList(g);
}

void drawColosseumList(const Game& g, FrameTarget& out) {
  const ColosseumState& c = g.online.colo;
  if (g.online.busy) return;
  Bitmap& cg = out.cg;
  for (int32_t i = 0; i < int32_t(c.shown.size()); ++i) {
    const ShownWarrior& s = c.shown[size_t(i)];
    if (s.listed != 1) continue;
    // `shown` holds the current page. Its `index` points into the full `warriors` list.
    const Warrior& w = c.warriors[size_t(s.index)];
    const bool own = own_warrior(g, i);
    const bool dim = w.beaten != 0;
    // Own warriors take the blue back even when beaten. Beaten ones take dark red and the rest
    // black. The hovered row's back pulses with the frame counter.
    Colour back = own ? 0x003366 : dim ? 0x552222 : 0x000000;
    if (i == c.hovered_warrior) back = statusPulse(back, g.shell.frameCounter);
    {
      Canvas box(cg);
      box.pen.colour = 0x808080;
      box.brush.colour = back;
      rectangle(box, Rect{s.x, s.y, s.x + kRowWidth, s.y + kRowHeight});
    }
    draw(cg, s.x, s.y + 1, cachedPicture(g, out.pictures, dim ? "sensi0.bmp" : "sensi.bmp"));
    const Colour nameColour = dim ? 0xBB9999 : own ? 0x00FFFF : 0xFFFFFF;
    // `drawText` returns the right edge of the name, and the comment starts 3 px after it.
    const int32_t right = drawText(cg, s.x + 20, s.y + 3, boldFont(11, nameColour), w.warrior_name);
    drawText(cg, right + 3, s.y + 6, boldFont(8, dim ? 0x887777 : 0xC0C0C0), w.comment);
    if (dim) drawText(cg, s.x + 150, s.y + 3, boldFont(10, 0xFF0000), "You win");
    drawText(cg, s.x + 210, s.y + 4, boldFont(10, 0xCC99CC), "W" + std::to_string(w.wins));
    drawText(cg, s.x + 260, s.y + 4, boldFont(10, 0x9999CC), "L" + std::to_string(w.losses));
    const Font owner = boldFont(9, dim ? 0x997777 : 0xC0C0C0);
    // The owner's name is right-aligned so that it ends at x=799.
    drawText(cg, 799 - textWidth(owner, w.name), s.y + 6, owner, w.name);
  }
  if (c.prevPage) pageButton(cg, kPrevButtonX, kPrevLabel);
  if (c.nextPage) pageButton(cg, kNextButtonX, kNextLabel);
}

void drawColosseumDetail(const Game& g, FrameTarget& out) {
  if (g.online.busy) return;
  const ColosseumState& c = g.online.colo;
  Bitmap& cg = out.cg;
  // `league_record` holds a win/loss pair per league at `2*li` and `2*li+1`. For example, league
  // 50 has index 2 and uses entries 4 and 5.
  const int32_t li = league_index(c.colo_league);
  int32_t x = drawText(cg, 5, 120, boldFont(12, 0xCC9966),
                       "＜Lv" + std::to_string(c.colo_league) + "リーグ＞");
  x = drawText(cg, x + 4, 121, boldFont(11, 0xCC6666),
               "Win " + std::to_string(g.my.league_record[size_t(2 * li)]));
  drawText(cg, x + 4, 121, boldFont(11, 0x66CCCC),
           "Lose " + std::to_string(g.my.league_record[size_t(2 * li + 1)]));

  // The confirm screen shows the chosen opponent copy. Any other screen shows the hovered listed
  // warrior. An empty owner name means nothing is shown below the header.
  const bool confirm = g.shell.screenMode == smChallengeConfirm;
  const Warrior* shownWarrior = nullptr;
  int32_t shownIndex = -1;
  if (confirm) {
    shownWarrior = &c.opponent;
  } else if (c.hovered_warrior >= 0 && c.hovered_warrior < int32_t(c.shown.size())) {
    shownIndex = c.hovered_warrior;
    shownWarrior = &c.warriors[size_t(c.shown[size_t(shownIndex)].index)];
  }
  if (!shownWarrior || shownWarrior->name.empty()) return;
  const Warrior& w = *shownWarrior;
  if (confirm) {
    Canvas frame(cg);
    frame.pen.colour = 0x6699CC;
    frame.pen.width = 2;
    frame.brush.clear = true;
    rectangle(frame, Rect{5, 115, 495, 395});
  }
  if (!w.pic_file.empty()) draw(cg, 300, 140, cachedPicture(g, out.pictures, w.pic_file));
  bool blind = false;
  for (int32_t id : w.actions)
    if (const titem* t = cardOrNull(g, id); t && t->name == "ブラインドネス") blind = true;
  auto font = [](Colour col, int size = 12) { return boldFont(size, col, FontFace::Gothic); };
  int32_t y = 140;
  int32_t right = drawText(cg, 10, y, font(0xCCCCCC), "◆" + w.warrior_name);
  drawText(cg, right + 4, y + 3, font(0x777766, 9),
           "(by " + w.name + " id:" + std::to_string(w.entry_no) + " " + w.entry_date + ")");
  drawText(cg, 10, y += 16, font(0xAAAAAA), w.comment);
  drawText(cg, 10, y += 16, font(0xCCCCAA), "Lv " + std::to_string(w.level));
  right = drawText(cg, 10, y += 16, font(0xCCAACC), "Win " + std::to_string(w.wins));
  drawText(cg, right + 8, y, font(0x99AACC), "Lose " + std::to_string(w.losses));
  auto stat = [&](int32_t v) { return blind ? std::string("??") : std::to_string(v); };
  // The card column at x=130 starts level with the HP line, so cards sit beside the stats.
  const int32_t statsTop = y + 16;
  drawText(cg, 10, y += 16, font(0x66AACC), "HP: " + stat(w.max_hp));
  drawText(cg, 10, y += 16, font(0x66AACC), "MP: " + stat(w.max_mp));
  const std::pair<const char*, int32_t> stats[] = {{"STR: ", w.str}, {"INT: ", w.int_},
                                                   {"VIT: ", w.vit}, {"MND: ", w.mnd},
                                                   {"DEX: ", w.dex}, {"AGI: ", w.agi}};
  for (const auto& [label, v] : stats) drawText(cg, 10, y += 16, font(0x66CCAA), label + stat(v));
  // Companion ids outside the enemy catalog are skipped without leaving a blank line.
  for (int32_t k = 0; k < kCompanionChoices; ++k) {
    const int32_t id = w.companions[size_t(k)];
    if (id <= 0 || id >= kEnemyCatalogSize) continue;
    drawText(cg, 10, y += 16, font(0x66AA66),
             "仲間" + std::to_string(k + 1) + ":" + enemyDef(id).name);
  }
  int32_t cy = statsTop;
  for (int32_t k = 0; k < kWarriorCards; ++k) {
    const int32_t id = w.actions[size_t(k)];
    // Slots holding `kCardFinger` take no line, but each line keeps its slot number `k+1`, so the
    // numbers can skip.
    if (id == kCardFinger) continue;
    const titem* t = cardOrNull(g, id);
    const std::string name = blind ? std::string("????") : t ? t->name : std::string();
    drawText(cg, 130, cy, font(0xAAAA66), "技" + std::to_string(k + 1) + ">" + name);
    cy += 16;
  }
}

}  // namespace vq
