// The status turn: what a fighter's statuses do at the start of its turn, and after every
// step the player walks in a dungeon.
#include <algorithm>
#include <string>

#include "arith.h"
#include "battle/battle_state.h"
#include "battle/spirits.h"
#include "battle/status_set.h"
#include "battle/statuses.h"
#include "battle/vitals.h"
#include "catalog/catalog.h"
#include "character/books.h"
#include "character/gains.h"
#include "character/stats.h"
#include "game.h"
#include "shell/log.h"

namespace vq {

namespace {

// The natures that resist or feed on a damage over time.
struct Natures {
  bool toxin_proof = false, flying = false;
  bool water = false, earth = false, wind = false, fire = false, ice = false;
  bool light = false, dark = false;
};

// The natures of the fighter's record; the player's record has none.
Natures naturesOf(const Game& g, int32_t row) {
  const tenemy& f = g.battle.fighters[size_t(row)];
  return Natures{.toxin_proof = f.toxin_proof != 0, .flying = f.flying != 0,
                 .water = f.nat_water != 0, .earth = f.nat_earth != 0, .wind = f.nat_wind != 0,
                 .fire = f.nat_fire != 0, .ice = f.nat_ice != 0, .light = f.nat_light != 0,
                 .dark = f.nat_dark != 0};
}

// What a damage over time does to a fighter of these natures.
enum class Dot { Hurt, Heal, Nothing };

using NatureRule = Dot (*)(const Natures&);

Dot hurts(const Natures&) {
  return Dot::Hurt;
}


// A status that counts down with its owner's turns; count-only statuses leave `pair` empty.
struct Timed {
  StatusPair TStatusSet::*pair = nullptr;
  int32_t TStatusSet::*count = nullptr;
  const char* expiry = "";
};

int32_t& countOf(TStatusSet& st, const Timed& t) {
  return t.pair ? (st.*t.pair).count : st.*t.count;
}

// One turn off the count; at 0 the expiry line, and a pair's strength goes with it.
void countDown(Game& g, int32_t row, const Timed& t) {
  TStatusSet& st = statusesOf(g, row);
  int32_t& n = countOf(st, t);
  if (n <= 0) return;
  --n;
  if (n > 0) return;
  if (t.pair) (st.*t.pair).strength = 0;
  addLog(g, t.expiry, "silver");
}

struct DamageOverTime {
  Timed t;
  const char* source;
  NatureRule nature;
};

void damageOverTime(Game& g, int32_t row, const DamageOverTime& d) {
  const StatusPair& p = statusesOf(g, row).*d.t.pair;
  if (p.count <= 0) return;
  const int32_t s = std::max(p.strength, 0);  // a poison never heals by a negative strength
  switch (d.nature(naturesOf(g, row))) {
    case Dot::Hurt:
      ChangeHpFrom(g, row, -s, d.source);
      break;
    case Dot::Heal:
      ChangeHpFrom(g, row, s, d.source);
      break;
    case Dot::Nothing:
      break;  // resisted: no line at all, the count still runs
  }
  countDown(g, row, d.t);
}

const DamageOverTime kDamageOverTime[] = {
    {{&TStatusSet::poison, nullptr, "....毒の効果が切れた"},
     "毒",
     [](const Natures& n) {
       return n.toxin_proof ? Dot::Nothing : n.water ? Dot::Heal : Dot::Hurt;
     }},
    {{&TStatusSet::disease, nullptr, "....病気の効果が切れた"},
     "病気",
     [](const Natures& n) {
       return n.toxin_proof ? Dot::Nothing : n.earth ? Dot::Heal : Dot::Hurt;
     }},
    {{&TStatusSet::melt, nullptr, "....溶解の効果が切れた"},
     "溶解",
     [](const Natures& n) { return n.water ? Dot::Heal : Dot::Hurt; }},
    {{&TStatusSet::guilt, nullptr, "....罪悪の効果が切れた"},
     "罪悪",
     [](const Natures& n) { return n.dark ? Dot::Heal : Dot::Hurt; }},
    {{&TStatusSet::air_pressure, nullptr, "....空圧の効果が切れた"},
     "空圧",
     [](const Natures& n) { return n.flying ? Dot::Nothing
                                   : n.wind ? Dot::Heal
                                            : Dot::Hurt; }},
    {{&TStatusSet::frostbite, nullptr, "....凍傷の効果が切れた"},
     "凍傷",
     [](const Natures& n) { return n.fire  ? Dot::Nothing
                                   : n.ice ? Dot::Heal
                                           : Dot::Hurt; }},
    {{&TStatusSet::cold, nullptr, "....風邪の効果が切れた"},
     "風邪",
     [](const Natures& n) { return n.fire  ? Dot::Nothing
                                   : n.ice ? Dot::Heal
                                           : Dot::Hurt; }},
    {{&TStatusSet::darkness, nullptr, "....暗黒の効果が切れた"},
     "暗黒",
     [](const Natures& n) { return n.light  ? Dot::Nothing
                                   : n.dark ? Dot::Heal
                                            : Dot::Hurt; }},
};
// <無気力> stands between <暗黒> and <切傷> in the turn; these follow it.
const DamageOverTime kWounds[] = {
    {{&TStatusSet::cut, nullptr, "....切傷の効果が切れた"}, "切傷", hurts},
    {{&TStatusSet::bruise, nullptr, "....打撲の効果が切れた"}, "打撲", hurts},
    {{&TStatusSet::gunshot, nullptr, "....銃傷の効果が切れた"}, "銃傷", hurts},
};

constexpr Timed kLethargy{nullptr, &TStatusSet::lethargy, "....無気力が切れた"};
constexpr int32_t kLethargyTp = 10;
constexpr Timed kAging{nullptr, &TStatusSet::aging, "....老化の効果が切れた"};
constexpr Timed kFoot{&TStatusSet::foot, nullptr, "....<足>化の効果が切れた"};
constexpr Timed kRegen{&TStatusSet::regen, nullptr, "....オートヒールの効果が切れた"};
constexpr Timed kMpRegen{&TStatusSet::mp_regen, nullptr, "....オートマジカルの効果が切れた"};
constexpr Timed kTpRegen{&TStatusSet::tp_regen, nullptr, "....オートテクニカルの効果が切れた"};
constexpr Timed kMaxHpUp{&TStatusSet::maxhp_up, nullptr, "....最大HPUPの効果が切れた"};
constexpr Timed kMaxMpUp{&TStatusSet::maxmp_up, nullptr, "....最大MPUPの効果が切れた"};
constexpr Timed kWaterArmour{&TStatusSet::water_armour, nullptr,
                             "....ウォーターベールの効果が切れた"};
constexpr Timed kGuard{nullptr, &TStatusSet::guard, "....<守>の効果が切れた"};

// The count-downs that close the turn, in their order; <水鎧> also heals and <守> also lets
// go of its guardian (see the tick).
const Timed kCountdowns[] = {
    {&TStatusSet::agi_up, nullptr, "....回避UPの効果が切れた"},
    {&TStatusSet::int_up, nullptr, "....知力UPの効果が切れた"},
    {&TStatusSet::str_up, nullptr, "....攻撃UPの効果が切れた"},
    {&TStatusSet::dex_up, nullptr, "....命中UPの効果が切れた"},
    {&TStatusSet::vit_up, nullptr, "....防御UPの効果が切れた"},
    {&TStatusSet::mnd_up, nullptr, "....精神UPの効果が切れた"},
    {&TStatusSet::thunder_armour, nullptr, "....サンダースパイクの効果が切れた"},
    {nullptr, &TStatusSet::thunder_up, "....雷UPの効果が切れた"},
    {&TStatusSet::fire_armour, nullptr, "....ファイアウォールの効果が切れた"},
    {nullptr, &TStatusSet::fire_up, "....火UPの効果が切れた"},
    {&TStatusSet::earth_armour, nullptr, "....ストーンウォールの効果が切れた"},
    kWaterArmour,
    {nullptr, &TStatusSet::invincible, "....無敵の効果が切れた"},
    {nullptr, &TStatusSet::quick_cast, "....<早口>化の効果が切れた"},
    {nullptr, &TStatusSet::ward, "....<結界>化の効果が切れた"},
    {nullptr, &TStatusSet::circle, "....<魔方陣>化の効果が切れた"},
    kGuard,
    {nullptr, &TStatusSet::promise, "....約束の効果が切れた"},
    {nullptr, &TStatusSet::promise2, "....約束Ⅱの効果が切れた"},
    {nullptr, &TStatusSet::baptism, "....洗礼効果が切れた"},
    {&TStatusSet::speed_up, nullptr, "....攻撃間隔Upの効果が切れた"},
    {&TStatusSet::str_down, nullptr, "....攻撃Downの効果が切れた"},
    {&TStatusSet::vit_down, nullptr, "....防御Downの効果が切れた"},
    {&TStatusSet::mnd_down, nullptr, "....精神Downの効果が切れた"},
    {&TStatusSet::dex_down, nullptr, "....命中Downの効果が切れた"},
    {&TStatusSet::agi_down, nullptr, "....回避Downの効果が切れた"},
    {&TStatusSet::speed_down, nullptr, "....攻撃間隔Downの効果が切れた"},
    {nullptr, &TStatusSet::shock, "....感電が切れた"},
    {nullptr, &TStatusSet::burn, "....火傷が切れた"},
    {nullptr, &TStatusSet::pierce, "....透過の効果が切れた"},
    {nullptr, &TStatusSet::discard_hurts, "....<↓捨>が切れた"},
    {nullptr, &TStatusSet::no_discard, "....<×捨>が切れた"},
};

// A regeneration: its amount this turn (through `gain`), then one turn off.
template <typename Gain>
void regenerate(Game& g, int32_t row, const Timed& t, Gain gain) {
  const StatusPair& p = statusesOf(g, row).*t.pair;
  if (p.count <= 0) return;
  gain(std::max(p.strength, 0));
  countDown(g, row, t);
}

bool held(const Game& g, const char* name) {
  return book_count_of(g, name) >= 1;
}

// Hunger, then the MP the held cards draw each turn while there is MP to draw.
void hungerAndUpkeep(Game& g) {
  if (g.my.hunger < 1) {
    const int32_t n = max_hp(g) / 50 + 1;
    addLog(g, "お腹が減ってフラフラする....HP-" + std::to_string(n), "red");
    g.my.hp = satSub(g.my.hp, n);  // starving is not a blow: <無敵> does not stop it
  }
  eat(g, -1);
  struct Upkeep {
    const char* card;
    int32_t mp;
  };
  static constexpr Upkeep kUpkeep[] = {
      {"魔星の矢", 1}, {"魔星の剣", 2}, {"ウラヌス", 1}, {"ＧＨＢＬ", 1}, {"ＲＡＩＮＢＯＷ", 2},
  };
  for (const Upkeep& u : kUpkeep) {
    if (g.my.mp >= u.mp && held(g, u.card)) g.my.mp -= u.mp;
  }
}

void pendants(Game& g) {
  if (held(g, "転換のペンダント")) AddMp(g, kPlayerRow, 1);
  if (held(g, "召喚のペンダント")) {
    const int32_t spirits = LivingSpiritCount(g, kPlayerRow);
    AddMp(g, kPlayerRow, spirits);
    AddTp(g, kPlayerRow, satMul(5, spirits));
  }
  if (held(g, "魔ヶ玉")) AddMp(g, kPlayerRow, 1);
}

// The god medals pay the player on every fighter's turn, not only the player's own.
void medalGains(Game& g) {
  struct MedalGain {
    const char* medal;
    int32_t perFrame;
    int32_t tmy::*value;
  };
  constexpr auto hp = &tmy::hp;
  constexpr auto mp = &tmy::mp;
  constexpr auto tp = &tmy::tp;
  static constexpr MedalGain kMedals[] = {
      {"ｳｪｰﾌﾞｺｲﾗﾋﾞｰﾄﾙ", 1, hp},  {"ｳｪｰﾌﾞｺｲﾗﾋﾞｰﾄﾙⅡ", 2, hp}, {"ｳｪｰﾌﾞｺｲﾗﾋﾞｰﾄﾙⅢ", 3, hp},
      {"ｳｪｰﾌﾞｺｲﾗﾋﾞｰﾄﾙⅣ", 4, hp}, {"マジカル", 1, mp},       {"マジカルⅡ", 2, mp},
      {"マジカルⅢ", 3, mp},      {"マジカルⅣ", 3, mp},      {"パズラ", 1, tp},
      {"パズラⅡ", 2, tp},        {"パズラⅢ", 3, tp},        {"パズラⅣ", 3, tp},
  };
  for (const MedalGain& m : kMedals) {
    const int32_t frames = medal_count_of(g, m.medal);
    if (frames <= 0) continue;
    int32_t& v = g.my.*m.value;
    v = satAdd(v, int64_t(frames) * m.perFrame);
  }
}

}  // namespace

void StatusTick(Game& g, int32_t row) {
  if (row < 0 || row >= kFighterRows) return;
  const bool player = row == kPlayerRow;
  if (player) hungerAndUpkeep(g);

  for (const DamageOverTime& d : kDamageOverTime) damageOverTime(g, row, d);
  if (statusesOf(g, row).lethargy > 0) {
    AddTp(g, row, -kLethargyTp);
    addLog(g, "　TP -" + std::to_string(kLethargyTp));
    countDown(g, row, kLethargy);
  }
  for (const DamageOverTime& d : kWounds) damageOverTime(g, row, d);
  countDown(g, row, kAging);
  regenerate(g, row, kFoot, [&](int32_t s) { HealFighter(g, row, s); });
  regenerate(g, row, kRegen, [&](int32_t s) { HealFighter(g, row, s); });
  regenerate(g, row, kMpRegen, [&](int32_t s) { AddMp(g, row, s); });
  regenerate(g, row, kTpRegen, [&](int32_t s) { AddTp(g, row, s); });
  countDown(g, row, kMaxHpUp);
  countDown(g, row, kMaxMpUp);

  if (player) pendants(g);
  medalGains(g);

  for (const Timed& t : kCountdowns) {
    if (t.pair == kWaterArmour.pair) {
      regenerate(g, row, t, [&](int32_t s) { HealFighter(g, row, s); });
    } else if (t.count == kGuard.count) {
      const bool guarded = statusesOf(g, row).guard > 0;
      countDown(g, row, t);
      if (guarded && statusesOf(g, row).guard <= 0) statusesOf(g, row).guardian = -1;
    } else {
      countDown(g, row, t);
    }
  }
  if (g.battle.enemy_loop_on != 0) SpiritTurns(g, row);
  clamp_vitals(g);
}

}  // namespace vq
