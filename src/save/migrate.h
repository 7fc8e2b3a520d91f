#pragma once
#include <cstdint>

namespace vq {

struct Game;

// Brings the player's record read from an older file up to the current version, one version
// at a time. A record at the current version (or a newer one) is left as it is.
void migrateSave(Game& g);

// Values no version of the game can play with, put right after a load.
void repairLoadedRecord(Game& g);

}  // namespace vq
