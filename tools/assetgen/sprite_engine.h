#pragma once
// Symmetric pixel creatures: a body plan lays out parts on a coarse grid (left half, then
// mirrored), the cells are shaded by their depth inside the silhouette and lit from above,
// and the grid is scaled up to the file's size with square pixels.
#include <cstdint>
#include <string_view>

#include "paint.h"
#include "platform/bitmap.h"
#include "random.h"

namespace vq::assetgen {

enum class Plan : uint8_t {
  Fighter, Swordsman, Gunner, Monk, Mage, Summoner, Knight, Lancer, Angel, Demon, Robot,
  Telepath, Skeleton, Doll, Bird, Blob, Beast, Horse, Serpent, Spider, Bat, Ghost, Orb, Sun,
  Leaf, Treant, Mask, Dragon, Lizard, Golem, Scorpion, Worm, Eye, Mimic, Insect, Ash,
};

// Colour families: the nine elements of the game plus the looks some enemies need.
enum class Hue : uint8_t {
  Plain, Fire, Water, Wind, Earth, Ice, Thunder, Light, Dark, Poison, Magic, Metal, Gold,
  Crystal, Bone,
};

struct Look {
  Plan plan = Plan::Blob;
  Hue hue = Hue::Plain;
  bool boss = false;
  int variant = 0;  // small differences between relatives (the mage and the higher mage)
};

// Draws a creature into a w × h bitmap (black background), `cell` pixels per grid cell.
Bitmap drawCreature(const Look& look, int w, int h, int cell, uint64_t seed);

}  // namespace vq::assetgen
