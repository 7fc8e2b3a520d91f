#pragma once
// The player record of a new game, and the player's name.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "character/player.h"

namespace vq {

struct Game;

// Makes the record anew: everything at zero or empty but the starting money, hearts, HP,
// stomach, AP, medal frames, the preset names and the default options; the record is marked
// as written by `saveVersion`.
void startNewRecord(Game& g, int32_t saveVersion);
void namePlayer(Game& g, std::string name, int32_t playerId);
// The names the book presets start with.
const std::array<std::string_view, kPresetNameCount>& defaultPresetNames();

}  // namespace vq
