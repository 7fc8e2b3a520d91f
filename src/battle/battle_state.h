#pragma once
// The fighters of a battle and the battle's switches. Row 0 is the player's battle record:
// only its statuses, spirit beasts and position are used (the player's HP, MP, TP and gauge
// live in the player record and in `PlayerClock`); rows 1–19 are the enemy slots, filled by
// copying a whole definition of the enemy catalog into them.
#include <array>
#include <cstdint>
#include <string>

#include "battle/status_set.h"

namespace vq {

constexpr int32_t kFighterRows = 20;  // 0 the player, 1–19 enemy slots
constexpr int32_t kEnemyCatalogSize = 1000;
constexpr int32_t kSpiritSlots = 10;
constexpr int32_t kEnemyActions = 10;

// One spirit beast bound to a fighter; an empty name is no spirit beast.
struct tseirei {
  int32_t flash = 0;  // hit flash, 10 when hit
  int32_t hp = 0;
  int32_t max_hp = 0;
  int32_t x = 0, y = 0;
  std::string name;
  std::string picture;  // "pet⟨n⟩.bmp"
};

// One enemy record: an entry of the catalog (a definition, whose runtime fields stay 0) or a
// fighter slot (a scaled copy of a definition, with its runtime state).
struct tenemy {
  std::string pic_file;  // "death.bmp" once dead
  std::string name;      // empty: an empty entry or slot
  TStatusSet st;
  int32_t is_ex = 0;      // a rare enemy: no stage letter, always drops its first drop
  int32_t boss_kind = 0;  // 0 ordinary, 1 boss, 2 EX boss, 3 extreme boss
  int32_t pic_height = 0;
  int32_t x = 0, y = 0;
  int32_t home_x = 0, home_y = 0;
  int32_t shake = 0;  // 0–20
  int32_t alive = 0;
  int32_t level = 0;
  int32_t hp = 0;  // definition: starting HP; slot: current HP
  int32_t max_hp = 0;
  int32_t mp = 0, max_mp = 0;
  int32_t tp = 0;
  int32_t str = 0, vit = 0, int_ = 0, mnd = 0, dex = 0, agi = 0;  // 攻 防 知 精 命 回
  int32_t drop_chaos = 0;
  int32_t turn_meter = 0;
  std::array<int32_t, 4> drops{};
  std::array<int32_t, 4> drops_another{};
  int32_t drop_holic = 0;
  // Natures: 1 = the fighter has it.
  int32_t nat_light = 0, nat_thunder = 0, nat_ice = 0, res_physical = 0, toxin_proof = 0,
          nat_fire = 0, res_magic = 0, nat_wind = 0, nat_dark = 0, nat_earth = 0, nat_water = 0,
          flying = 0, res_ranged = 0, ranged_guard = 0;
  std::array<int32_t, 4> dungeons{};  // dungeons whose encounters may draw the entry
  std::array<int32_t, kEnemyActions> actions{};  // battle-card ids; 0 none
  int32_t weak_magic = 0;
  int32_t id = 0;  // catalog index
  std::array<tseirei, kSpiritSlots> spirits;
  int64_t next_gauge_step = 0;  // nowMs of the next gauge step
  int32_t gauge = 0, gauge_start = 0, gauge_full = 0;
  int32_t pending_card = 0;
  int32_t pending_target = 0;  // 0 = the player
  int32_t combo_element = 0, combo_count = 0;
};

// The player's clocks beside the player record.
struct PlayerClock {
  int32_t turn_meter = 0;
  int32_t gauge = 0, gauge_start = 0, gauge_full = 0;
  int64_t next_gauge_step = 0;
  int32_t pending_card = 0;
  int32_t pending_target = -1;
  int32_t turn_counter = 0;  // the player's turns in this battle
  int32_t combo_element = 0, combo_count = 0;
};

struct BattleState {
  std::array<tenemy, kFighterRows> fighters;
  PlayerClock player;
  // How the battle came about (each cleared when the battle ends).
  int32_t boss_battle = 0;  // 1 dungeon boss, 2 gate boss
  int32_t ex_battle = 0;
  int32_t orb_battle = 0;   // the dungeon whose orb battle is fought; 0 none
  int32_t colosseum_battle = 0;
  int32_t rare_enemy_seen = 0;
  // The clocks.
  int32_t battle_on = 0;      // the turn clock runs
  int32_t enemy_loop_on = 0;  // enemies take turns
  int64_t next_turn_step = 0;
  int32_t current_actor = 0;  // the slot whose card resolves (0 the player)
  int32_t selected_card = 0;  // the battle card the target prompt waits for
  int32_t selected_place = -1;  // its place in the battle hand
  int32_t dealt_damage = 0;     // the player's card dealt damage (the meter bonus reads it)
  // The battle's tallies, from the moment the enemies appear: the experience of the enemies
  // beaten, and the colosseum's two (its dimension experience and its shells).
  int32_t battle_exp = 0;
  int32_t colosseum_a1 = 0, colosseum_a2 = 0;
  // While a spirit beast acts for its owner: its entry + 1 (0 otherwise). Its card is the
  // owner's, announced under the spirit beast's name, free, and outside the combo and meter.
  int32_t spirit_context = 0;
};

}  // namespace vq
