// Where the rows of the current screen sit, how they slide into place, and which one a click
// means. The drawing (render/entries_draw.cpp) reads the same fields, so the box the player
// sees is the box the click is tested against.
#include <algorithm>

#include "game.h"
#include "menu/menu.h"
#include "menu/rows.h"
#include "menu/screen_family.h"
#include "platform/canvas.h"

namespace vq {

namespace {

constexpr int32_t kGridLeftSlide = 100;  // rows slide in from 100 pixels to the left
constexpr int32_t kGridTop = 400;
constexpr int32_t kCellWidth = 200;
constexpr int32_t kColumns = 4;
constexpr int32_t kTallRow = 100;
constexpr int32_t kShortRow = 66;
constexpr int32_t kShortRowFrom = 9;  // entries on a screen that make its rows short
constexpr int32_t kSmallButtonW = 80;
constexpr int32_t kSmallButtonH = 30;
constexpr int32_t kSmallButtonTop = 425;
constexpr int32_t kLowerScreensDrop = 100;

// The layout of a screen: its own flags and what its family says of the moment.
uint32_t layoutOf(const Game& g, TScreenMode m) {
  uint32_t f = screenLayout(m);
  if (const ScreenFamily* fam = familyOf(m); fam && fam->layoutNow) f |= fam->layoutNow(g);
  return f;
}

int32_t captionedRows(const Game& g, TScreenMode m) {
  int32_t n = 0;
  for (const tmenu& e : g.menu.menuTable)
    if (e.screen == m && !e.caption.empty()) ++n;
  return n;
}

// How far a long dungeon list is lifted so that all of it stays on the picture. Every entry
// counts, "戻る" included: it is the last line, and the one that would fall off the bottom.
int32_t listLift(const Game& g, TScreenMode m) {
  const ScreenInfo* s = screenInfo(m);
  if (s == nullptr || s->liftFrom <= 0) return 0;
  const int32_t n = captionedRows(g, m);
  int32_t lift = 0;
  if (n >= s->liftFrom) lift += 100;
  if (n >= s->liftFrom + 4) lift += 100;
  if (n >= s->liftFrom + 8) lift += 100;
  if (n >= s->liftFrom + 12) lift += 97;
  return lift;
}

int32_t slideStart(const tmenu& e) {
  return (screenLayout(e.screen) & kLayoutHandSlide) ? e.x + kGridLeftSlide : e.x - kGridLeftSlide;
}

int32_t rowHeightFor(const Game& g, TScreenMode m) {
  if (!(screenLayout(m) & kLayoutCompact)) return kTallRow;
  int32_t shown = 0;
  for (const tmenu& e : g.menu.menuTable)
    if (e.screen == m && !e.caption.empty() && e.hintOnly == 0) ++shown;
  return shown >= kShortRowFrom ? kShortRow : kTallRow;
}

// Keeps every row of the screen inside the 800 × 600 picture. The rules above already do
// for every screen the game has; a screen with more rows than they foresee is moved up,
// and one too tall even for that gets shorter rows.
void fitOnPicture(Game& g, TScreenMode m) {
  int32_t top = kScreenH, bottom = 0;
  for (int32_t r = 1; r < kMenuRows; ++r) {
    const tmenu& e = g.menu.menuTable[r];
    if (e.screen != m || e.placed != 1 || e.hintOnly != 0 || r == kRowToolPrompt) continue;
    top = std::min(top, e.y);
    bottom = std::max(bottom, e.y + e.height);
  }
  if (bottom <= kScreenH) return;
  int32_t shift = bottom - kScreenH;
  if (top - shift >= 0) {
    for (tmenu& e : g.menu.menuTable) {
      if (e.screen != m || e.placed != 1 || e.hintOnly != 0) continue;
      e.y -= shift;
      e.curY -= shift;
    }
    return;
  }
  // Too many lines for the picture: spread them over its whole height.
  const int32_t lines = (g.menu.laidOut + kColumns - 1) / kColumns;
  const int32_t h = std::max<int32_t>(kSmallButtonH, (kScreenH - 1) / std::max(lines, 1) + 1);
  int32_t cell = 0;
  for (int32_t r = 1; r < kMenuRows; ++r) {
    tmenu& e = g.menu.menuTable[r];
    if (e.screen != m || e.placed != 1 || e.hintOnly != 0 || r == kRowToolPrompt) continue;
    e.height = h;
    e.x = (cell % kColumns) * kCellWidth;
    e.y = (cell / kColumns) * (h - 1);
    e.curX = slideStart(e);
    e.curY = e.y;
    ++cell;
  }
}

}  // namespace

void clearMenuPlacement(Game& g) {
  for (tmenu& e : g.menu.menuTable) e.placed = 0;
  g.menu.rightClickRow = 1;
  g.menu.hoveredRow = 0;
}

void clearScreenCommands(Game& g) {
  playSound(g, "1.wav");
  for (tmenu& e : g.menu.menuTable) e.placed = 0;
  g.menu.hoveredRow = 0;
  // The entries are hidden by a scene or a panel, not by a screen switch: the mode is set
  // directly so that nothing is rebuilt.
  g.shell.screenMode = smNone;
  g.menu.rightClickRow = 0;
}

void layoutEntry(Game& g, int32_t row, int32_t rowHeight) {
  if (row < 1 || row >= kMenuRows) return;
  MenuState& m = g.menu;
  tmenu& e = m.menuTable[row];
  if (row == kRowToolPrompt) {
    e.curX = kScreenW;
    e.placed = 1;
    e.enabled = 1;
    return;
  }
  e.placed = 1;
  e.enabled = 1;
  if (e.rightClickDefault == 1) m.rightClickRow = row;
  // A hint-only row is drawn as the right-click hint alone and takes no cell of the grid.
  if (e.hintOnly != 0) return;

  const int32_t n = m.laidOut;
  e.width = kCellWidth;
  e.height = rowHeight;
  e.x = (n % kColumns) * kCellWidth;
  e.curX = slideStart(e);
  e.y = kGridTop + (n / kColumns) * (rowHeight - 1);
  e.y -= listLift(g, e.screen);
  if (layoutOf(g, e.screen) & kLayoutDropped) e.y += kLowerScreensDrop;
  e.curY = e.y;
  if (e.smallButton != 0) {
    e.width = kSmallButtonW;
    e.height = kSmallButtonH;
    e.y = kSmallButtonTop + (e.param / 5) * kSmallButtonH;
    e.x = (e.param % 5) * kSmallButtonW;
  }
  m.laidOut += 1;
}

void layoutScreen(Game& g) {
  MenuState& m = g.menu;
  const TScreenMode mode = g.shell.screenMode;
  m.laidOut = 0;
  if (mode == smNone) return;
  // Rows go on the grid in row order; the dungeon lists are written easiest dungeon first.
  const int32_t h = rowHeightFor(g, mode);
  for (int32_t r = 1; r < kMenuRows; ++r) {
    const tmenu& e = m.menuTable[r];
    if (e.screen == mode && !e.caption.empty()) layoutEntry(g, r, h);
  }
  fitOnPicture(g, mode);
}

void clearCardUseEntry(Game& g) {
  tmenu& e = g.menu.menuTable[kRowToolPrompt];
  e.caption.clear();
  e.placed = 0;
}

int32_t rightClickRow(const Game& g) { return g.menu.rightClickRow; }

int32_t placedEntryCount(const Game& g) {
  int32_t n = 0;
  for (const tmenu& e : g.menu.menuTable)
    if (e.placed == 1 && !e.caption.empty()) ++n;
  return n;
}

void stepEntry(Game& g, int32_t row) {
  if (row < 1 || row >= kMenuRows) return;
  tmenu& e = g.menu.menuTable[row];
  // Rows that slide in from the right are slower, and the last of them slower still.
  const bool fromRight = (screenLayout(e.screen) & kLayoutHandSlide) != 0;
  const int32_t d = row == kRowHandLast ? 8 : fromRight ? 4 : 2;
  if (e.curX != e.x) e.curX += (e.x > e.curX ? 1 : -1) * (std::abs(e.x - e.curX) / d + 1);
  if (e.curY != e.y) e.curY += (e.y > e.curY ? 1 : -1) * (std::abs(e.y - e.curY) / d + 1);
  e.enabled = e.disabled < 1 ? 1 : 0;
}

bool hittable(const tmenu& e) { return e.placed == 1 && !e.caption.empty() && e.hintOnly == 0; }

namespace {

bool under(const tmenu& e, int32_t x, int32_t y) {
  return x >= e.curX && x < e.curX + e.width && y >= e.curY && y < e.curY + e.height - 1;
}

}  // namespace

int32_t entryAt(const Game& g, int32_t x, int32_t y) {
  int32_t hit = 0;
  for (int32_t r = 1; r < kMenuRows; ++r) {
    const tmenu& e = g.menu.menuTable[r];
    if (hittable(e) && under(e, x, y)) hit = r;
  }
  return hit;
}

int32_t entryAmong(const Game& g, const std::vector<int32_t>& rows, int32_t x, int32_t y) {
  int32_t hit = 0;
  for (int32_t r : rows)
    if (under(g.menu.menuTable[size_t(r)], x, y)) hit = r;
  return hit;
}

HintBox rightClickHintBox(const Game& g, int32_t row) {
  HintBox b;
  if (row < 1 || row >= kMenuRows) return b;
  const tmenu& e = g.menu.menuTable[row];
  Font f;
  f.size = kHintFontSize;
  const std::string text = std::string(kHintPrefix) + e.caption;
  const TScreenMode m = g.shell.screenMode;
  const uint32_t layout = layoutOf(g, m);
  const int32_t right = (layout & kLayoutHandSlide) ? 450 : 798;
  const bool low = (layout & kLayoutLowHint) != 0;
  b.right = right;
  b.left = right - textWidth(f, text);
  b.top = low ? 585 : 385;
  b.bottom = b.top + textHeight(f);
  // A long list lifted over the hint's place would hide it: it goes above the list then.
  int32_t top = kScreenH;
  bool covered = false;
  for (const tmenu& o : g.menu.menuTable) {
    if (o.placed != 1 || o.caption.empty() || o.hintOnly != 0 || o.screen != m) continue;
    top = std::min(top, o.y);
    covered = covered || (o.x < b.right && o.x + o.width > b.left && o.y < b.bottom &&
                          o.y + o.height > b.top);
  }
  if (covered && top - (b.bottom - b.top) - 2 >= 0) {
    b.bottom = top - 2;
    b.top = b.bottom - textHeight(f);
  }
  return b;
}

int32_t hintAt(const Game& g, int32_t x, int32_t y) {
  int32_t hit = 0;
  for (int32_t r = 1; r < kMenuRows; ++r) {
    const tmenu& e = g.menu.menuTable[r];
    if (e.placed != 1 || e.caption.empty() || e.rightClickDefault != 1) continue;
    const HintBox b = rightClickHintBox(g, r);
    if (x >= b.left && x < b.right && y >= b.top && y < b.bottom) hit = r;
  }
  return hit;
}

}  // namespace vq
