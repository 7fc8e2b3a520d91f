#pragma once

namespace vq {

struct Game;
struct FrameTarget;

// The card collection of the dungeon the catalogue shows (screen smCatalogueDungeon): the
// cards its chests, traps and ciphers give, then its boss, extra enemy and special battle.
void drawCollectionList(const Game& g, FrameTarget& out);

}  // namespace vq
