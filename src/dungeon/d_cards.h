#pragma once
// Playing the D-cards of the hand: the checks, the common part and every effect family.
#include <cstdint>

namespace vq {

struct Game;

// Screen 9, commands 0–7.
void playHandCard(Game& g, int32_t slot);
// Screen 9, command 10: the tool prompt's card (it stays owned, it is not in the hand).
void playToolCard(Game& g);
// The effect routine of card c; also the tool prompt's and the escape pod's.
void useDCard(Game& g, int32_t c);
// Screen 10, command 1: discards the selected hand slot. `bySecondClick` (the same card clicked twice) keeps the hand
// screen sliding as after a play.
void discardDCard(Game& g, int32_t slot, bool bySecondClick);
// Screen 9, command 9 ("MENU"): remembers the hovered hand slot and opens the dungeon menu
// (the battle menu in battle).
void openDungeonMenu(Game& g);
// Screen 34's "戻る": out of the ghost shop, back to the walk.
void leaveGhostShop(Game& g);
// Moves one recyclable card of the D discard pile to the end of the D.Book; false (with the
// not-found line) when the pile holds none.
bool recycleOneCard(Game& g);

}  // namespace vq
