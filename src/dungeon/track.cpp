#include "dungeon/track.h"

#include "dungeon/commands.h"
#include "game.h"

namespace vq {

int32_t runDifficulty(const Game& g) { return g.run.def.difficulty; }

void showToolPrompt(Game& g, int32_t cardId) {
  tmenu& e = g.menu.menuTable[kRowToolPrompt];
  e.screen = smHand;
  e.command = kHandToolCommand;
  e.param = cardId;
  e.caption = card(g, cardId).name;
  e.placed = 1;
  e.hintOnly = 0;
  e.enabled = 1;
  e.disabled = 0;
  e.width = 200;
  e.height = 100;
  e.x = 600;
  e.y = 190;
  e.curX = 800;  // it slides in from the right
  e.curY = 190;
}

void clearToolPrompt(Game& g) {
  tmenu& e = g.menu.menuTable[kRowToolPrompt];
  e.caption.clear();
  e.placed = 0;
  e.enabled = 0;
  e.hintOnly = 1;
}

void advance(Game&) {}
int32_t pickDungeonMedal(Game&) { return 0; }
int32_t pickDungeonEquipment(Game&) { return 0; }

}  // namespace vq
