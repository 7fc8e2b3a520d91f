// The command table is rewritten from the game state on every screen change and after most
// commands, so captions, prices and markers always say what the player has now. Each family
// writes its own rows; this file only runs them in order.
#include "menu/build.h"

#include "catalog/catalog.h"
#include "game.h"
#include "menu/screen_family.h"

namespace vq {

tmenu& putRow(MenuTable& rows, int32_t row, TScreenMode screen, int32_t command, std::string caption) {
  tmenu& e = rows[size_t(row)];
  e.badge.clear();
  e.tag.clear();
  e.subText.clear();
  e.caption = std::move(caption);
  e.command = command;
  e.screen = screen;
  e.param = 0;
  e.param2 = 0;
  e.style = kStylePlain;
  e.hintOnly = 0;
  e.rightClickDefault = 0;
  e.disabled = 0;
  e.smallButton = 0;
  e.unlock = nullptr;
  return e;
}

tmenu& backRow(tmenu& e) {
  e.rightClickDefault = 1;
  return e;
}

tmenu& smallButton(tmenu& e, int32_t cell) {
  e.smallButton = 1;
  e.param = cell;
  e.style = kStylePriced;
  return e;
}

void buildMenu(Game& g) {
  build_catalog(g);
  buildMenuRows(g);
}

void buildMenuRows(Game& g) {
  for (const ScreenFamily* f : screenFamilies())
    if (f->buildRows) f->buildRows(g, g.menu.menuTable);
}

}  // namespace vq
