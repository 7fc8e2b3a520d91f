#pragma once
// The range of every number of the player's record, checked when a save is loaded. The file
// is text a player can edit and a disk can damage: a value no game could have reached is put
// back in range here, once, so that the rules never meet one (a volume of minus two billion,
// a count whose sum wraps, an upgrade level at the top of int32_t).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "character/player.h"

namespace vq {

// Ends of the ranges that several rows share.
constexpr int32_t kSaveMoneyTop = 999'999'999;  // yen, shells, hearts
constexpr int32_t kSaveCopiesTop = 99'999;  // copies of one card: 7000 of them still sum in int32_t
constexpr int32_t kSaveStatTop = 9'999'999;  // base statistics and the vitals
constexpr int32_t kSaveLevelTop = 99'999;
constexpr int32_t kSaveUpgradeTop = 99;  // the card lists draw a star per level, 99 at most
constexpr int32_t kSaveInjuryLimitTop = 1'000'000;
constexpr int32_t kSaveVolumeQuietest = -4000;  // sound effects: hundredths of a decibel, 0 is full
constexpr int32_t kSaveVolumeLoudest = 0;

// One field or group of fields. A value outside lo … hi becomes `outside` when the row has
// one (a card id out of range is no card), else the nearer end of the range.
struct SaveFieldRange {
  std::string_view name;
  int32_t lo, hi;
  std::optional<int32_t> outside;
  // The numbers of the field: part 0 … parts − 1, for fields kept in several arrays.
  std::span<int32_t> (*part)(tmy&, int32_t);
  int32_t parts = 1;
};

std::span<const SaveFieldRange> saveFieldRanges();

// Puts every number of the record in its range. Returns one line per field that had values
// outside it, for the diagnostic log.
std::vector<std::string> clampToSaveRanges(tmy& my);

}  // namespace vq
