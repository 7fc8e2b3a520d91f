// The open card list's state. Which cards a list holds comes with the card edit screen;
// until then a list opens empty and says so.
#include "town/card_list.h"

#include "catalog/catalog.h"
#include "game.h"
#include "menu/screen_family.h"
#include "shell/assets.h"
#include "shell/log.h"

namespace vq {

bool cardListOpen(const Game& g) { return g.list.kind != 0; }

bool bookBeingEdited(const Game& g) { return g.list.editedBook != 0; }

void cardListClick(Game&) {}

void buildCardList(Game& g, int32_t kind) {
  playSound(g, "1.wav");
  for (titem& c : g.catalog.cards) c.listed = c.visible = 0;
  g.list.kind = kind;
  g.list.prevPage = g.list.nextPage = 0;
  g.list.count = 0;
  addLog(g, "この機能はまだ準備中です", "gray");
}

void resetListMarks(Game& g) {
  for (titem& c : g.catalog.cards) c.listed = c.visible = 0;
  g.list.kind = 0;
}

uint32_t layoutWithCardList(const Game& g) { return cardListOpen(g) ? kLayoutLowHint : kLayoutPlain; }

AfterCommand closeListTo(Game& g, TScreenMode menu) {
  clearLog(g);
  resetListMarks(g);
  switchScreen(g, menu);
  g.list.page = 0;
  return AfterCommand::Rebuild;
}

}  // namespace vq
