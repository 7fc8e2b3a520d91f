#pragma once

namespace vq {

struct Game;
struct FrameTarget;

// Stub until the dungeon collection list arrives: the card collection of the dungeon the
// catalogue shows (screen smCatalogueDungeon).
inline void drawCollectionList(const Game&, FrameTarget&) {}

}  // namespace vq
