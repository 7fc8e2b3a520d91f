#include "menu/visible_entries.h"

#include "game.h"
#include "menu/menu.h"
#include "menu/rows.h"

namespace vq {

// The rows drawn on the current screen that would take a click, with the middle of the box
// the player sees; the right-click row also by its hint "右Click>⟨caption⟩", under its caption.
std::vector<VisibleEntry> visibleEntries(const Game& g, bool withHints) {
  std::vector<VisibleEntry> out;
  if (g.shell.screenMode == smNone || g.shell.menuPauseTicks > 0) return out;
  // One pass over the table: the rows entryAt looks at, and the placed rows that may be
  // offered (hint-only rows included).
  std::vector<int32_t> rows, offered;
  for (int32_t r = 1; r < kMenuRows; ++r) {
    const tmenu& e = g.menu.menuTable[size_t(r)];
    if (e.placed != 1 || e.caption.empty()) continue;
    if (hittable(e)) rows.push_back(r);
    if (e.enabled == 1 && e.disabled < 1) offered.push_back(r);
  }
  for (int32_t r : offered) {
    const tmenu& e = g.menu.menuTable[size_t(r)];
    if (e.hintOnly == 0) {
      VisibleEntry v{e.caption, e.curX + e.width / 2, e.curY + (e.height - 1) / 2, r};
      if (entryAmong(g, rows, v.x, v.y) == r) out.push_back(v);
    }
    if (withHints && e.rightClickDefault == 1) {
      const HintBox b = rightClickHintBox(g, r);
      VisibleEntry v{e.caption, (b.left + b.right) / 2, (b.top + b.bottom) / 2, r};
      if (entryAmong(g, rows, v.x, v.y) == 0 && hintAt(g, v.x, v.y) == r) out.push_back(v);
    }
  }
  return out;
}

}  // namespace vq
