/*
 * Turns a raw amount into lost HP. The player's hunger scales it up for blows taken and down for
 * blows dealt, and the player's held charms soften blows from attackers of matching natures. The
 * result never drops below 1 and feeds the largest-blow counters, and a living spirit beast of the
 * victim meets it before ChangeHpFrom does.
 */
#include "battle/damage.h"

#include <algorithm>
#include <string>

#include "arith.h"
#include "battle/battle_state.h"
#include "battle/card_queries.h"
#include "battle/spirits.h"
#include "battle/vitals.h"
#include "character/progress.h"
#include "character/stats.h"
#include "game.h"
#include "shell/assets.h"
#include "shell/effect_kinds.h"
#include "shell/effects.h"
#include "shell/log.h"

namespace vq {

namespace {

constexpr int32_t kHitFlash = 252;
constexpr int32_t kSpiritFlash = 10;  // frames the battle scene jitters a struck spirit beast

bool validFighter(int32_t f) { return f >= 0 && f < kFighterRows; }

// A hungry fighter takes more and deals less: the factor in tenths by the fullness.
int32_t hungerTenths(int32_t hunger, int32_t starving, int32_t hungry, int32_t peckish) {
  // Example: at fullness 45 the hungry factor applies, so an enemy blow of 100 becomes 140 and a
  // player blow of 100 becomes 60; from 70 up the factor is 10 and nothing changes.
  if (hunger < 20) return starving;
  if (hunger < 50) return hungry;
  if (hunger < 70) return peckish;
  return 10;
}

// Cards the player holds that soften the blows of one nature.
struct Charm {
  // A pointer to the attacker's nature flag lets one table test any nature; every matching held
  // charm multiplies in turn, so a water attacker against 星雷のニヒル and 狩人の手袋 turns 100 into 80, then
  // 72.
  int32_t tenemy::*nature;
  const char* card;
  int32_t tenths;
};
constexpr Charm kCharms[] = {
    {&tenemy::nat_light, "星闇のニヒル", 8},   {&tenemy::nat_fire, "星水のニヒル", 8},
    {&tenemy::nat_water, "星雷のニヒル", 8},   {&tenemy::nat_water, "狩人の手袋", 9},
    {&tenemy::nat_earth, "星風のニヒル", 8},   {&tenemy::nat_wind, "星氷のニヒル", 8},
    {&tenemy::nat_thunder, "星土のニヒル", 8}, {&tenemy::nat_ice, "星火のニヒル", 8},
    {&tenemy::nat_dark, "星屑のニヒル", 8},    {&tenemy::nat_dark, "イリューガー", 9},
    {&tenemy::nat_dark, "キャンドラ", 8},      {&tenemy::nat_ice, "アグニ", 8},
    {&tenemy::nat_earth, "ヴァーユ", 8},       {&tenemy::nat_fire, "ブラフマン", 8},
    {&tenemy::nat_wind, "ラクシャーサ", 8},    {&tenemy::nat_water, "インダラヤ", 8},
    {&tenemy::nat_thunder, "プリティーヴィー", 8}, {&tenemy::nat_light, "ヤマ", 8},
    {&tenemy::nat_thunder, "ジスマ", 8},       {&tenemy::nat_wind, "おしゃま", 8},
};

// The spirit beast in entry s takes the blow; false when it fell and the owner takes nothing.
bool spiritTakes(Game& g, int32_t victim, int32_t s, int32_t b) {
  tseirei& spirit = g.battle.fighters[size_t(victim)].spirits[size_t(s)];
  playSound(g, "syoukan_turn.wav");
  addLog(g, "　" + spirit.name + "が守った！");
  spirit.hp = satSub(spirit.hp, b);
  addLog(g, "　" + spirit.name + "に " + std::to_string(b) + "ダメージ!", "red3");
  playSound(g, "damage.wav");
  addEffect(g, spirit.x, spirit.y, kHitFlash, "");
  addEffect(g, spirit.x + Random(g, 40) - Random(g, 20) - 30,
            spirit.y + Random(g, 20) - Random(g, 20) - 100, fxBigText, std::to_string(b));
  spirit.flash = kSpiritFlash;
  // The whole blow went to the spirit beast, however little HP it had. One that still stands
  // returns true, and DealDamage then goes on to change the owner's HP as well; one that falls is
  // destroyed and its owner stunned.
  if (spirit.hp > 0) return true;
  DestroySpirit(g, spirit);
  StunForLostSpirit(g, victim);
  return false;
}

}  // namespace

void DealDamage(Game& g, int32_t attacker, int32_t victim, std::string_view label,
                int32_t amount) {
  if (!validFighter(victim)) return;
  // A negative amount counts as 0 here and is lifted to 1 below, so any call on a valid victim
  // costs at least 1.
  int32_t b = std::max(0, amount);
  const bool byPlayer = attacker == kPlayerRow;
  if (byPlayer) g.battle.dealt_damage = 1;
  // An attacker outside the fighter rows is neither the player nor a slot, so it gets no hunger or
  // charm scaling at all.
  if (!byPlayer && validFighter(attacker)) {
    b = mulDiv(b, hungerTenths(g.my.hunger, 16, 14, 12), 10);
    const tenemy& a = g.battle.fighters[size_t(attacker)];
    for (const Charm& c : kCharms) {
      if (a.*c.nature != 0 && Holds(g, c.card)) b = mulDiv(b, c.tenths, 10);
    }
  }
  if (byPlayer) b = mulDiv(b, hungerTenths(g.my.hunger, 4, 6, 8), 10);
  b = std::max(b, 1);
  // The record is raised before the spirit beast step, so blows a spirit beast absorbs count too.
  raiseCounterTo(g, byPlayer ? kCounterMaxDealt : kCounterMaxTaken, b);

  const int32_t s = LivingSpiritIndex(g, victim);
  if (s >= 0 && !spiritTakes(g, victim, s, b)) return;
  ChangeHpFrom(g, victim, -b, label);
}

}  // namespace vq
