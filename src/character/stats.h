#pragma once
#include <cstdint>
#include <string_view>

#include "catalog/catalog.h"

namespace vq {

struct Game;

// Fighter rows: 0 is the player, 1 and up the enemy slots of a battle.
constexpr int32_t kPlayerRow = 0;

// The six fighting statistics; MaxHp and MaxMp only name the status lookups of the maxima.
enum class Stat { Str, Int, Vit, Mnd, Dex, Agi, MaxHp, MaxMp };

// What one fighter row brings to a statistic from the battle: its statuses and, for an
// enemy row, its own value (`fighterStatus`). The player's statuses last through the walk,
// so they count outside a battle too; a fighter without statuses brings 0 everywhere.
struct FighterStatus {
  int32_t own = 0;        // enemy rows: the enemy's own value of the statistic
  int32_t up = 0;         // <攻↑> <知↑> <防↑> <精↑> <命↑> <避↑>: amount
  int32_t down = 0;       // <攻↓> <防↓> <精↓> <命↓> <避↓>: amount
  int32_t aging = 0;      // <老>: degree
  int32_t cold = 0;       // <風邪>: amount (STR and INT lose 3 × it)
  int32_t frostbite = 0;  // <凍傷>: amount (DEX and AGI lose it)
  bool pierced = false;   // <透過>: VIT halved
  bool darkness = false;  // <暗黒>: MND halved
  bool circleCasting = false;  // <魔方陣> while the fighter casts: VIT, MND, AGI + ⅕
  int32_t maxUp = 0;      // <MHP+> or <MMp+>: amount
};
FighterStatus fighterStatus(const Game& g, int32_t row, Stat s);

// The adjustments of a statistic after its sources, in the order the rules give them;
// `sealed` is the atma treasure's ÷ 10 and `capL`/`capM` the league cap and the player's
// level (cap off when capL is 0). For MaxHp and MaxMp: the cap, <MHP+>/<MMp+> and aging,
// at least 1 and 0. Exposed so that the rules can be checked one by one.
int32_t adjustStat(Stat s, int32_t value, const FighterStatus& st, bool sealed, int32_t capL,
                   int32_t capM);

int32_t max_hp(const Game& g);  // at least 1
int32_t max_mp(const Game& g);  // at least 0
int32_t tp_rate(const Game& g);
int32_t stat_str(const Game& g, int32_t row);
int32_t stat_int(const Game& g, int32_t row);
int32_t stat_vit(const Game& g, int32_t row);
int32_t stat_mnd(const Game& g, int32_t row);
int32_t stat_dex(const Game& g, int32_t row);
int32_t stat_agi(const Game& g, int32_t row);
int32_t stat_of(const Game& g, int32_t row, Stat s);
int32_t crit_total(const Game& g);
int32_t guard_total(const Game& g);
// A weapon bonus (sword … orb heal): owned × bonus over the cards whose bonus is above 0.
int32_t bonus_total(const Game& g, int32_t titem::*field);
int32_t medal_count(const Game& g, int32_t id);
// The frames holding the god medal of that name; 0 for a name no card has.
int32_t medal_count_of(const Game& g, std::string_view name);
int32_t colo_count(const Game& g, int32_t id);
// Dungeons whose cosmic gate state is above n.
int32_t deep_dungeons(const Game& g, int32_t n);
// The colosseum's standing: the wins of the five leagues weighted 1, 2, 4, 8 and 16.
int32_t dimension_score(const Game& g);
// Keeps HP, MP, TP, experience, hunger, the injury and the base statistics in range.
void clamp_vitals(Game& g);
// Injury percentage 0 … (injury ÷ injury_max × 100); a limit below 1 counts as 100.
int32_t injury_percent(const Game& g);
void injure(Game& g, int32_t n);

}  // namespace vq
