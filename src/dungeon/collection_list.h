#pragma once

namespace vq {

struct Game;
struct Bitmap;

// Stub until the dungeon collection list arrives: the card collection of the dungeon the
// catalogue shows (screen smCatalogueDungeon).
inline void drawCollectionList(const Game&, Bitmap&) {}

}  // namespace vq
