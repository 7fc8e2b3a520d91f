// Where the rows of the current screen sit, how they slide into place, and which one a click
// means. The drawing (render/entries_draw.cpp) reads the same fields, so the box the player
// sees is the box the click is tested against.
#include <algorithm>
#include <vector>

#include "dungeon/dungeon_table.h"
#include "game.h"
#include "online/chat.h"
#include "platform/canvas.h"
#include "town/card_edit.h"
#include "town/menu.h"
#include "town/menu_rows.h"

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

bool isDungeonList(TScreenMode m) {
  return m == smDungeonList || m == smRanking || m == smOrbList || m == smCatalogue;
}

// Screens whose rows sit a row lower, under a list or a panel.
bool dropsRows(TScreenMode m) {
  switch (m) {
    case smBookEdit: case smCardInBook: case smAltar: case smCatalogueDungeon:
    case smGodMedals: case smEditChoice: case smEquipment: case smMaterials:
    case smLearnedActions: case smGhostShop: case smWarriorRegister:
    case smChallengeConfirm: case smDimensionShop:
      return true;
    default:
      return false;
  }
}

bool isSmallButton(TScreenMode m, int32_t command) {
  if (m == smBookEdit || m == smEquipment || m == smWarriorRegister) return command > 9;
  if (m == smColosseumList) return command < 10;
  return false;
}

int32_t captionedRows(const Game& g, TScreenMode m, int32_t first, int32_t last) {
  int32_t n = 0;
  for (int32_t r = first; r <= last; ++r) {
    const tmenu& e = g.menu.menuTable[r];
    if (e.screen == m && !e.caption.empty()) ++n;
  }
  return n;
}

// How far a long dungeon list is lifted so that all of it stays on the picture. Every entry
// counts, "戻る" included: it is the last line, and the one that would fall off the bottom.
int32_t listLift(const Game& g, TScreenMode m) {
  int32_t n = 0;
  int32_t from = 9, step2 = 13, step3 = 17, step4 = 21;
  switch (m) {
    case smDungeonList: n = captionedRows(g, m, kRowDungeonListFirst, kRowDungeonListBack); break;
    case smRanking: n = captionedRows(g, m, kRowRankingFirst, kRowRankingBack); break;
    case smCatalogue: n = captionedRows(g, m, kRowCatalogueFirst, kRowCatalogueBack); break;
    case smOrbList:
      // The orb list counts the dungeons that exist, one step earlier than the others.
      for (int32_t d = 0; d < 30; ++d)
        if (!dungeonName(g, d).empty()) ++n;
      from = 7, step2 = 11, step3 = 15, step4 = 19;
      break;
    default: return 0;
  }
  int32_t lift = 0;
  if (n >= from) lift += 100;
  if (n >= step2) lift += 100;
  if (n >= step3) lift += 100;
  if (n >= step4) lift += 97;
  return lift;
}

int32_t rowHeightFor(const Game& g, TScreenMode m) {
  if (m != smTown && m != smColosseum && m != smChapters) return kTallRow;
  int32_t shown = 0;
  for (const tmenu& e : g.menu.menuTable)
    if (e.screen == m && !e.caption.empty() && e.hintOnly == 0) ++shown;
  return shown >= kShortRowFrom ? kShortRow : kTallRow;
}

// The dungeon lists show their dungeons easiest first (ties in row order), then "戻る".
std::vector<int32_t> dungeonListOrder(const Game& g, TScreenMode m) {
  std::vector<int32_t> dungeons, rest;
  for (int32_t r = 1; r < kMenuRows; ++r) {
    const tmenu& e = g.menu.menuTable[r];
    if (e.screen != m || e.caption.empty()) continue;
    if (e.command == kCommandBack99) {
      rest.push_back(r);
    } else if (e.command > 0) {
      dungeons.push_back(r);
    }
  }
  std::stable_sort(dungeons.begin(), dungeons.end(), [&](int32_t a, int32_t b) {
    return dungeonDifficulty(g, g.menu.menuTable[a].command) <
           dungeonDifficulty(g, g.menu.menuTable[b].command);
  });
  dungeons.insert(dungeons.end(), rest.begin(), rest.end());
  return dungeons;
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
    e.curX = e.screen == smHand ? e.x + kGridLeftSlide : e.x - kGridLeftSlide;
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
  e.curX = e.screen == smHand ? e.x + kGridLeftSlide : e.x - kGridLeftSlide;
  e.y = kGridTop + (n / kColumns) * (rowHeight - 1);
  e.y -= listLift(g, e.screen);
  if (dropsRows(e.screen) || chatPanelVisible(g)) e.y += kLowerScreensDrop;
  e.curY = e.y;
  if (isSmallButton(e.screen, e.command)) {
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
  if (isDungeonList(mode)) {
    for (int32_t r : dungeonListOrder(g, mode)) layoutEntry(g, r, kTallRow);
  } else {
    const int32_t h = rowHeightFor(g, mode);
    for (int32_t r = 1; r < kMenuRows; ++r) {
      const tmenu& e = m.menuTable[r];
      if (e.screen == mode && !e.caption.empty()) layoutEntry(g, r, h);
    }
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
  const int32_t d = row == kRowHandLast ? 8 : e.screen == smHand ? 4 : 2;
  if (e.curX != e.x) e.curX += (e.x > e.curX ? 1 : -1) * (std::abs(e.x - e.curX) / d + 1);
  if (e.curY != e.y) e.curY += (e.y > e.curY ? 1 : -1) * (std::abs(e.y - e.curY) / d + 1);
  e.enabled = e.disabled < 1 ? 1 : 0;
}

int32_t entryAt(const Game& g, int32_t x, int32_t y) {
  int32_t hit = 0;
  for (int32_t r = 1; r < kMenuRows; ++r) {
    const tmenu& e = g.menu.menuTable[r];
    if (e.placed != 1 || e.caption.empty() || e.hintOnly != 0) continue;
    if (x >= e.curX && x < e.curX + e.width && y >= e.curY && y < e.curY + e.height - 1) hit = r;
  }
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
  const int32_t right = m == smHand ? 450 : 798;
  const bool low = m == smCatalogueDungeon || m == smColosseumList ||
                   m == smChallengeConfirm || cardListOpen(g);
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
