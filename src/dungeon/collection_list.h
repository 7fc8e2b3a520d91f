#pragma once

namespace vq {

struct Game;
struct FrameTarget;

// Stub until the dungeon collection list arrives: the card collection state of screen 27.
inline void drawCollectionList(const Game&, FrameTarget&) {}

}  // namespace vq
