#include "character/new_record.h"

#include <memory>

#include "game.h"

namespace vq {

namespace {

constexpr int32_t kStartYen = 5;
constexpr int32_t kStartHearts = 5;
constexpr int32_t kStartInjuryMax = 100;
constexpr int32_t kStartHp = 10;
constexpr int32_t kStartHunger = 100;
constexpr int32_t kStartBaseAp = 10;
constexpr int32_t kStartMedalFrames = 4;
// The stored texts (the colosseum's beaten keys) start as this rather than empty.
constexpr std::string_view kStartStoredText = "0";

// Options of a new game: full sound-effect volume, music on, card pictures shown, the
// spirit-link effect on.
constexpr int32_t kDefaultSeVolume = 0;
constexpr int32_t kDefaultBgmOff = 0;
constexpr int32_t kDefaultCardArt = 1;
constexpr int32_t kDefaultSpiritFxOff = 0;

constexpr std::array<std::string_view, kPresetNameCount> kDefaultPresetNames = {
    "その他3",     "その他4",   "その他5",               // D.Book 7–9
    "精霊ブック",  "ボス専用",  "EX専用",                // Battle Book 7–9
    "その他1",     "その他2",                            // D.Book 5–6
    "無属性ブック", "召喚ブック",                        // Battle Book 5–6
    "通常ダンジョン用", "探索用", "長距離用", "戦闘重視",  // D.Book 1–4
    "通常戦闘用", "魔法ブック", "銃ブック", "弓矢ブック",  // Battle Book 1–4
};

}  // namespace

const std::array<std::string_view, kPresetNameCount>& defaultPresetNames() {
  return kDefaultPresetNames;
}

void startNewRecord(Game& g, int32_t saveVersion) {
  // Everything the list below does not name starts at zero or empty: the record is made anew
  // where it lives (it is too large for a temporary on the stack).
  tmy& my = g.my;
  std::destroy_at(&my);
  std::construct_at(&my);
  my.yen = kStartYen;
  my.hearts = kStartHearts;
  my.injury_max = kStartInjuryMax;
  my.hp = kStartHp;
  my.base_maxhp = kStartHp;
  my.hunger = kStartHunger;
  my.base_ap = kStartBaseAp;
  my.base_medal_frames = kStartMedalFrames;
  const std::string startText(kStartStoredText);
  for (std::string& key : my.beaten_keys) key = startText;
  for (int32_t i = 0; i < kPresetNameCount; ++i) my.presetNames[i] = kDefaultPresetNames[i];
  // A new game is already at the current version: an older number would make the next load
  // "upgrade" it and take back titles and medal frames.
  my.save_version = saveVersion;
  my.se_volume = kDefaultSeVolume;
  my.bgm_off = kDefaultBgmOff;
  my.card_art = kDefaultCardArt;
  my.spirit_fx_off = kDefaultSpiritFxOff;
}

void namePlayer(Game& g, std::string name, int32_t playerId) {
  g.my.name = std::move(name);
  g.my.player_id = playerId;
}

}  // namespace vq
