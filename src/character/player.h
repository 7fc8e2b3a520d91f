#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "catalog/catalog.h"

namespace vq {

constexpr int32_t kDungeonSlots = 100;     // per-dungeon arrays, indexed by dungeon id
constexpr int32_t kProgressFlagCount = 128;  // 0–99 saved as a block, a few higher singly
constexpr int32_t kStatCounterCount = 166;
constexpr int32_t kMedalFrameCount = 100;
constexpr int32_t kEquipSlots = 7;
constexpr int32_t kColoCardCount = 100;
constexpr int32_t kBookPresetCount = 9;     // presets 1–9, kept per card id
constexpr int32_t kPresetNameCount = 18;
constexpr int32_t kBeatenKeyCount = 10000;
constexpr int32_t kRegistrationCount = 2000;
constexpr int32_t kLeagueCount = 10;
constexpr int32_t kExtraListCount = 20;

// Entries of `equip` (the order the save file numbers them in) and their slot codes.
constexpr int32_t kEquipFinger = 0;
constexpr int32_t kEquipShoulders = 1;
constexpr int32_t kEquipKnees = 2;
constexpr int32_t kEquipWaist = 3;
constexpr int32_t kEquipNeck = 4;
constexpr int32_t kEquipHead = 5;
constexpr int32_t kEquipGauntlets = 6;

using CardCounts = std::array<int32_t, kCardCount>;
using DungeonCounts = std::array<int32_t, kDungeonSlots>;

// The player's persistent record: everything that outlives a battle or a dungeon trip. The
// save file writes and reads it field by field; nothing derived is kept here.
struct tmy {
  std::string name;
  int32_t level = 0;
  int32_t exp = 0;
  int32_t dim_level = 0;
  int32_t dim_exp = 0;
  int32_t yen = 0;
  int32_t gold_g = 0;  // bullion carried in the dungeon; not saved
  int32_t shells = 0;
  int32_t hp = 0;
  int32_t mp = 0;
  int32_t tp = 0;
  int32_t hunger = 0;
  int32_t injury = 0;
  int32_t injury_max = 100;
  int32_t base_maxhp = 0;
  int32_t base_maxmp = 0;
  int32_t base_str = 0;
  int32_t base_vit = 0;
  int32_t base_int = 0;
  int32_t base_mnd = 0;
  int32_t base_dex = 0;
  int32_t base_agi = 0;
  int32_t slot_rights = 0;
  int32_t sp_rights_1 = 0;
  int32_t sp_rights_2 = 0;
  int32_t sp_rights_3 = 0;
  int32_t deaths = 0;
  int32_t km_walked = 0;

  // Per card id.
  CardCounts owned{};
  CardCounts seen{};  // 0 never owned, 1 owned and still "NEW", 2 no longer new
  CardCounts book_count{};
  CardCounts upgrade{};
  CardCounts rarity_shift{};
  CardCounts gain_mark{};
  // How many times each card was made by synthesis (the synthesis list offers a card of kind
  // 1 or 2 while this is below its base rarity). The save file calls the field list_mark;
  // read and write it only through synthCount/addSynthCount (holdings.h).
  CardCounts list_mark{};
  std::array<CardCounts, kBookPresetCount> bookPresets{};  // presets 1–9 at index 0–8
  std::array<std::string, kPresetNameCount> presetNames;

  // God medals and equipment.
  std::array<int32_t, kMedalFrameCount> medal_slots{};
  int32_t base_ap = 10;
  int32_t base_medal_frames = 4;
  std::array<int32_t, kEquipSlots> equip{};

  // Per dungeon.
  DungeonCounts clearCount{};
  DungeonCounts clears_depth1{};
  DungeonCounts clears_depth2{};
  DungeonCounts clears_depth3{};
  DungeonCounts gate_state{};
  DungeonCounts gate_countdown{};
  DungeonCounts atma_found{};
  DungeonCounts high_score{};
  DungeonCounts camp_km{};
  DungeonCounts exchange_km{};
  DungeonCounts blood_km{};
  DungeonCounts ex_count{};
  DungeonCounts treasure_count{};
  DungeonCounts orbs_held{};
  DungeonCounts orb_wins{};

  std::array<int32_t, kProgressFlagCount> progressFlags{};
  std::array<int32_t, kStatCounterCount> statCounters{};

  // Colosseum.
  std::array<int32_t, kColoCardCount> colo_cards{};
  int32_t hearts = 0;
  int32_t colo_picture = 0;
  int32_t registrations_made = 0;
  std::array<int32_t, kLeagueCount> league_record{};
  std::array<std::string, kBeatenKeyCount> beaten_keys;
  struct Registration {
    std::string text;
    int32_t value = 0;
  };
  std::array<Registration, kRegistrationCount> registrations;

  // Options and bookkeeping of the save file.
  int32_t se_volume = 0;
  int32_t bgm_off = 0;
  int32_t card_art = 0;
  int32_t spirit_fx_off = 0;
  int32_t save_version = 0;
  int32_t player_id = 0;
  int32_t list_setting = 0;
  std::array<int32_t, kExtraListCount> extra_list{};
  std::string spare_text;
};

// True for a card id inside 0 … 6999.
inline bool validCardId(int32_t id) { return id >= 0 && id < kCardCount; }

}  // namespace vq
