// What a left click on the command rows does: the row under the pointer (or the right-click
// hint under it) is dispatched, once.
#include "game.h"
#include "shell/input.h"
#include "shell/story_queue.h"
#include "menu/dispatch.h"
#include "menu/menu.h"
#include "menu/screen_family.h"

namespace vq {

namespace {

constexpr int32_t kDoubleClickFrames = 5;

bool takeRow(Game& g, int32_t row) {
  MenuState& m = g.menu;
  const tmenu& e = m.menuTable[size_t(row)];
  g.input.clickState = kClickNone;
  const int64_t now = nowMs(g);
  if (screenLayout(e.screen) & kLayoutDoubleClick) {
    if (m.doubleClickRow == row && m.doubleClickFrames > 0) {
      disarmDoubleClick(g);
      m.doubleClicked = true;
      dispatchCommand(g, row);
      m.doubleClicked = false;
      return true;
    }
    if (e.hintOnly == 0) {
      m.doubleClickRow = row;
      m.doubleClickFrames = kDoubleClickFrames;
    }
  } else if (row == m.lastClickRow && now - m.lastClickMs < kRepeatGuardMs) {
    return true;
  }
  m.lastClickRow = row;
  m.lastClickMs = now;
  dispatchCommand(g, row);
  return true;
}

}  // namespace

bool entriesClickable(const Game& g) {
  return g.shell.menuPauseTicks <= 0 && g.online.busy == 0 && !storyPending(g);
}

bool entryListClick(Game& g) {
  if (!entriesClickable(g) || g.shell.screenMode == smNone) return false;
  const int32_t x = g.input.mouseX, y = g.input.mouseY;
  int32_t row = entryAt(g, x, y);
  if (row == 0) row = hintAt(g, x, y);
  if (row == 0) return false;
  const tmenu& e = g.menu.menuTable[size_t(row)];
  // `enabled` follows `disabled` only from the next frame on; a row disabled by the last
  // rebuild is not clickable in between either.
  if (e.placed != 1 || e.enabled != 1 || e.disabled >= 1) {
    // A disabled row swallows the click: nothing behind it is meant.
    g.input.clickState = kClickNone;
    return true;
  }
  return takeRow(g, row);
}

bool entryListRightClick(Game& g) {
  const int32_t row = g.menu.rightClickRow;
  if (row == 0 || !entriesClickable(g)) return false;
  g.input.clickState = kClickNone;
  dispatchCommand(g, row);
  return true;
}

void entryListPendingClick(Game& g) {
  if (g.input.clickState != kClickLeft) return;
  const int32_t row = g.menu.hoveredRow;
  if (row == 0 || !entriesClickable(g)) return;
  const tmenu& e = g.menu.menuTable[size_t(row)];
  if (e.placed == 1 && e.enabled == 1 && e.disabled < 1) takeRow(g, row);
}

void disarmDoubleClick(Game& g) {
  g.menu.doubleClickRow = 0;
  g.menu.doubleClickFrames = 0;
}

}  // namespace vq
