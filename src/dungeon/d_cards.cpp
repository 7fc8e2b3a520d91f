#include "dungeon/d_cards.h"

#include "game.h"

namespace vq {

void playHandCard(Game&, int32_t) {}
void playToolCard(Game&) {}
void useDCard(Game&, int32_t) {}
void discardDCard(Game&, int32_t, bool) {}
bool recycleOneCard(Game&) { return false; }
void openDungeonMenu(Game&) {}
void leaveGhostShop(Game&) {}

}  // namespace vq
