#pragma once

namespace vq {

struct Game;

// Stub until the dungeon collection list arrives: the card collection state of screen 27.
inline void drawCollectionList(Game&) {}

}  // namespace vq
