/*
 * Applies every HP, MP and TP change, either to the player, whose values are in g.my, or to an
 * enemy, whose values are in its row of g.battle.fighters. ChangeHp and ChangeHpFrom share
 * changeHp. On a heal it logs and plays a sound, then hands the amount to HealFighter; on a hurt
 * it checks <無敵> before subtracting, flashing and shaking. The player's values move with
 * saturating arithmetic and then pass through clamp_vitals, while an enemy's are clamped on the
 * spot.
 */
#include "battle/vitals.h"

#include <algorithm>
#include <string>

#include "arith.h"
#include "battle/statuses.h"
#include "battle/status_set.h"
#include "character/stats.h"
#include "game.h"
#include "shell/assets.h"
#include "shell/effect_kinds.h"
#include "shell/effects.h"
#include "shell/log.h"

namespace vq {

namespace {

constexpr int32_t kHitFlash = 252;
constexpr int32_t kHealFlash = 140;

bool isPlayer(int32_t fighter) { return fighter == kPlayerRow; }

// Has no range check of its own; every caller in this file validates the index first.
const std::string& nameOf(const Game& g, int32_t fighter) {
  return isPlayer(fighter) ? g.my.name : g.battle.fighters[size_t(fighter)].name;
}

bool validFighter(int32_t f) { return f >= 0 && f < kFighterRows; }

}  // namespace

bool playerDown(const Game& g) { return g.my.hp <= 0; }

// Zero, negative and out-of-range calls are ignored. Under <病気>, integer halving turns 7 into 3
// and 1 into 0.
void HealFighter(Game& g, int32_t fighter, int32_t n) {
  if (n <= 0 || !validFighter(fighter)) return;
  if (statusesOf(g, fighter).disease.count > 0) n /= 2;
  if (!isPlayer(fighter)) {
    tenemy& e = g.battle.fighters[size_t(fighter)];
    // The upper bound is the larger of the current HP and the maximum, so a heal never cuts HP
    // that is already above the maximum. At 40 of 50 HP, a heal of 20 ends at 50 while the
    // floating number still shows 20.
    e.hp = clampInt(int64_t(e.hp) + n, kInt32Min, std::max(e.hp, e.max_hp));
    addEffect(g, e.x + Random(g, 20) - Random(g, 20) - 40, e.y + Random(g, 20) - Random(g, 20) - 100,
              fxBigText2, std::to_string(n));
    addEffect(g, e.x, e.y, kHealFlash, "");
    return;
  }
  g.my.hp = satAdd(g.my.hp, n);
  addEffect(g, 670 + Random(g, 20) - Random(g, 20), 290 + Random(g, 20) - Random(g, 20), fxBigText2,
            std::to_string(n));
  addEffect(g, kPlayerFxX, kPlayerFxY, kHealFlash, "");
  clamp_vitals(g);
}

namespace {

// The change behind both: with a source (even an empty one, as an ordinary hit has) the lines
// name it, "　⟨source⟩＞⟨name⟩…"; without one they are the plain lines.
void changeHp(Game& g, int32_t fighter, int32_t n, const std::string* source) {
  if (!validFighter(fighter)) return;
  const std::string& name = nameOf(g, fighter);
  // The logged amount is taken before HealFighter halves it: under <病気> a heal of 10 logs 10 and
  // adds 5.
  if (n > 0) {
    playSound(g, "kaifuku.wav");
    addLog(g, (source ? "　" + *source + "＞" : "　") + name + "は " + std::to_string(n) + "回復",
           isPlayer(fighter) ? "aqua" : "aqua2");
    HealFighter(g, fighter, n);
  }
  // An n of 0 logs nothing and only clamps.
  if (n >= 0) {
    clamp_vitals(g);
    return;
  }
  // <無敵> stops every hurt that comes through this path, damage over time included.
  if (statusesOf(g, fighter).invincible >= 1) {
    addLog(g, "　" + name + "は無敵のためノンダメージ", "gray");
    return;
  }
  // Negating INT32_MIN would overflow, so that value maps to INT32_MAX.
  const int32_t hurt = n == INT32_MIN ? INT32_MAX : -n;
  const std::string amount = std::to_string(hurt);
  if (!isPlayer(fighter)) {
    // An enemy at 0 HP stays in its slot until the turn step finds it down.
    tenemy& e = g.battle.fighters[size_t(fighter)];
    playSound(g, "damage.wav");
    e.hp = satSub(e.hp, hurt);
    addLog(g, source ? "　" + *source + "＞" + name + "に " + amount + "ダメージ"
                     : "　" + name + "に " + amount + "ダメージ与えた!",
           "red3");
    addEffect(g, e.x, e.y, kHitFlash, "");
    addEffect(g, e.x + Random(g, 40) - Random(g, 20) - 30, e.y + Random(g, 20) - Random(g, 20) - 100,
              fxBigText, amount);
    // Computed in 64 bits so 2 + hurt cannot overflow: a hurt of 5 gives 7, and a hurt of 30 is
    // capped at kMaxShake, 20.
    e.shake = int32_t(std::min<int64_t>(int64_t(2) + hurt, kMaxShake));
    clamp_vitals(g);
    return;
  }
  playSound(g, "damage2.wav");
  addLog(g, source ? "　" + *source + "＞" + name + "は " + amount + "ダメージ"
                   : "　" + name + "は " + amount + "ダメージ受けた!",
         "red");
  g.my.hp = satSub(g.my.hp, hurt);
  addEffect(g, 610 + Random(g, 30) - Random(g, 20), 280 + Random(g, 20) - Random(g, 20), fxBigText,
            std::to_string(hurt));
  addEffect(g, kPlayerFxX, 320, kHitFlash, "");
  g.shell.shakeTicks = int32_t(std::min<int64_t>(int64_t(2) + hurt, kMaxShake));
  clamp_vitals(g);
}

}  // namespace

void ChangeHpFrom(Game& g, int32_t fighter, int32_t n, std::string_view source) {
  const std::string src(source);
  changeHp(g, fighter, n, &src);
}

void ChangeHp(Game& g, int32_t fighter, int32_t n) { changeHp(g, fighter, n, nullptr); }

// Only gains: zero, negative or out-of-range n does nothing and logs nothing.
void ChangeMp(Game& g, int32_t fighter, int32_t n) {
  if (n <= 0 || !validFighter(fighter)) return;
  playSound(g, "kaifuku.wav");
  addLog(g, "　" + nameOf(g, fighter) + "はMPが " + std::to_string(n) + "回復",
         isPlayer(fighter) ? "pink4" : "aqua2");
  AddMp(g, fighter, n);
}

void ChangeTp(Game& g, int32_t fighter, int32_t n) {
  if (n <= 0 || !validFighter(fighter)) return;
  playSound(g, "kaifuku.wav");
  addLog(g, "　" + nameOf(g, fighter) + "はTPが " + std::to_string(n) + "回復",
         isPlayer(fighter) ? "green2" : "aqua2");
  AddTp(g, fighter, n);
}

// An enemy's MP stays within 0 … max(current, max_mp), so a gain never lowers a value that is
// already above the maximum.
void AddMp(Game& g, int32_t fighter, int32_t n) {
  if (!validFighter(fighter)) return;
  if (isPlayer(fighter)) {
    g.my.mp = satAdd(g.my.mp, n);
    clamp_vitals(g);
    return;
  }
  tenemy& e = g.battle.fighters[size_t(fighter)];
  e.mp = clampInt(int64_t(e.mp) + n, 0, std::max(e.mp, e.max_mp));
}

// An enemy's TP has only a floor of 0 below the int32 ceiling: draining 30 from 10 leaves 0.
void AddTp(Game& g, int32_t fighter, int32_t n) {
  if (!validFighter(fighter)) return;
  if (isPlayer(fighter)) {
    g.my.tp = satAdd(g.my.tp, n);
    clamp_vitals(g);
    return;
  }
  tenemy& e = g.battle.fighters[size_t(fighter)];
  e.tp = clampInt(int64_t(e.tp) + n, 0, kInt32Max);
}

}  // namespace vq
