// Battle card effects 100–112: blows.
#include <algorithm>
#include <string>

#include "arith.h"
#include "battle/actions.h"
#include "battle/battle_state.h"
#include "battle/card_queries.h"
#include "battle/damage.h"
#include "battle/element_chain.h"
#include "battle/statuses.h"
#include "battle/vitals.h"
#include "catalog/catalog.h"
#include "character/stats.h"
#include "game.h"
#include "shell/assets.h"
#include "shell/effects.h"
#include "shell/log.h"

namespace vq {

namespace {

// Effect id for FloatOver, drawn over the player's own row when the player plays action 106,
// before every enemy is hit.
constexpr int32_t fxSelfBlast = 88;

// Every blow in these effects goes through this check. Enemy cards pass 0 as the player's row, so
// they are never dropped.
void hit(Game& g, const CardPlay& k, int32_t victim, int32_t power) {
  if (victim == 0 && k.byPlayer()) return;  // nobody left to hit
  PhysicalAttack(g, k.actor, victim, power, k.id);
}

// A blow with the shinobi blade's echo: plain melee cards of the player may strike twice.
void hitX(Game& g, const CardPlay& k, int32_t victim, int32_t power) {
  hit(g, k, victim, power);
  const titem& c = *k.c;
  // The echo needs every condition: the player's card, not ranged, no element, the named blade
  // held, and then a 1-in-3 roll. The second blow is re-aimed from the first victim through
  // LivingTarget.
  if (k.byPlayer() && c.is_ranged == 0 && c.element == kElementNone && Holds(g, "忍刀") &&
      Random(g, 3) == 0) {
    hit(g, k, LivingTarget(g, victim), power);
  }
}

// A card matches on any of three name fragments. Matching cards get the flat power bonus from held
// items in plainStrike.
bool snakeCard(const titem& c) {
  return NameHas(c, "蛇") || NameHas(c, "スネイク") || NameHas(c, "アナコンダ");
}

// One chance in five per set god medal of a fang card's extra bites.
int32_t fangExtraHits(Game& g) {
  struct Medal {
    const char* name;
    int32_t hits;
  };
  // A medal whose name lookup gives an id of 0 or less gets no roll. Example: with the first two
  // medals set and both 1-in-5 rolls landing, n = 1 + 2 = 3.
  static constexpr Medal kMedals[] = {{"狛犬", 1}, {"獅子", 2}, {"八岐大蛇", 3}, {"醜女", 4}};
  int32_t n = 0;
  for (const Medal& m : kMedals) {
    const int32_t id = card_id_of(g, m.name);
    if (id > 0 && medal_count(g, id) >= 1 && Random(g, 5) == 0) n += m.hits;
  }
  if (Holds(g, "ケルベロスの牙") && Random(g, 5) == 0) n += 1;
  return n;
}

void plainStrike(Game& g, const CardPlay& k) {
  const titem& c = *k.c;
  int32_t p = k.p;
  if (!k.byPlayer()) {
    // The four starred cards ignore their power and hit for a tenth of the player's max HP, so 37
    // for a max of 370.
    if (c.name == "★必殺剣" || c.name == "★必殺弾" || c.name == "★大激突" || c.name == "★必殺牙") {
      p = max_hp(g) / 10;
    }
    hit(g, k, kPlayerRow, p);
    return;
  }
  if (snakeCard(c)) {
    // Each Holds result is multiplied by its weight, so holding only the first and third items
    // adds 2 + 2 = 4 power.
    p += 2 * Holds(g, "腰紐クウィーン") + 5 * Holds(g, "アナコンダ") + 2 * Holds(g, "蛇の腰巻");
  }
  // Power grows by three tenths of itself per shield of row 0. Example: p 10 with 4 shields gives
  // 10 + 10·12/10 = 22.
  if (c.name == "聖剣") p = satAdd(p, mulDiv(p, int64_t(3) * statusesOf(g, 0).shield, 10));
  // This overrides all earlier power, the shield bonus included.
  if (c.name == "矮小のでこぴん") p = max_hp(g) / 20;
  // extra counts the follow-up blows after the first, and each one uses the same p.
  int32_t extra = 0;
  if (c.name == "ファントムブレット") extra += HandElementCount(g, kElementWind);
  if (c.name == "トライブレット") extra += 2;
  if (c.name == "ヴァイスクロイツ") extra += HandElementCount(g, kElementNone);
  if (c.name == "コスモブレット") extra += HandBulletCount(g);
  if (NameHas(c, "牙")) extra += fangExtraHits(g);
  if (c.is_ranged != 0 && c.is_bullet == 0 && c.is_arrow == 0 && HandPlaceOf(g, "パチンコ") > 0) {
    extra += 1;
  }
  int32_t victim = OpponentOf(g, k);
  hitX(g, k, victim, p);
  // Each extra blow re-aims from the last victim and may echo through hitX, so one card can land
  // up to 2·(extra + 1) blows.
  for (int32_t i = 0; i < extra; ++i) {
    victim = LivingTarget(g, victim);
    hitX(g, k, victim, p);
  }
}

void poisonArrow(Game& g, const CardPlay& k, int32_t victim) {
  const int32_t strength = k.byPlayer() ? 2 : EnemyLevelBonus(g, k, 5) + 2;
  StatusPair& poison = statusesOf(g, victim).poison;
  poison.count = satAdd(poison.count, 5);
  poison.strength = satAdd(poison.strength, strength);
  playSound(g, "awa.wav");
  addLog(g, "　" + FighterName(g, victim) + "を<毒>化+" + std::to_string(strength), "pink3");
}

void wardArrow(Game& g, const CardPlay& k) {
  const int32_t n = ComboBonus(g, k.actor, k.id, 4);
  TStatusSet& st = statusesOf(g, k.actor);
  st.ward = satAdd(st.ward, n);
  playSound(g, "up.wav");
  addLog(g, "　" + FighterName(g, k.actor) + "は " + std::to_string(n) +
                "ﾀｰﾝの間<結界>化(<気絶><テレキネシス>を無効)",
         "aqua3");
}

// Each of the player's blows on every enemy that still stands, in slot order.
template <typename Blow>
void onEveryEnemy(Game& g, Blow blow) {
  for (const int32_t s : LivingEnemies(g)) blow(s);
}

}  // namespace

bool ResolvePhysical(Game& g, const CardPlay& k) {
  const titem& c = *k.c;
  const bool me = k.byPlayer();
  switch (c.action) {
    case 100: plainStrike(g, k); return true;
    case 101:
      if (me) onEveryEnemy(g, [&](int32_t s) { hitX(g, k, s, k.p); });
      else hit(g, k, kPlayerRow, k.p);
      return true;
    case 102: case 108: {
      // Action 102 adds 0 to 2 swings to N, while 108 swings exactly N times. Each player swing
      // picks a fresh RandomEnemy, so the same enemy can be hit again.
      const int32_t n = c.action == 102 ? k.N + Random(g, 3) : k.N;
      for (int32_t i = 0; i < n; ++i) {
        if (me) hitX(g, k, RandomEnemy(g), k.p);
        else hit(g, k, kPlayerRow, k.p);
      }
      return true;
    }
    case 103: {
      playSound(g, "dark.wav");
      addLog(g, "　暗黒の契約により自らにダメージ");
      ChangeHp(g, k.actor, -ComboBonus(g, k.actor, k.id, k.p));
      // The self-damage is paid first, so it counts as lost HP. Example: max 200 and HP 120 after
      // paying give lost 80 and power p + 8 + 1.
      const int32_t lost = std::max(0, FighterMaxHp(g, k.actor) - FighterHp(g, k.actor));
      hit(g, k, OpponentOf(g, k), satAdd(k.p, int64_t(lost / 10) + 1));
      return true;
    }
    case 104: {
      const int32_t victim = OpponentOf(g, k);
      hitX(g, k, victim, k.p);
      // For the player, the second blow re-aims from the first victim. An enemy's second blow goes
      // to the player row again.
      hitX(g, k, me ? LivingTarget(g, victim) : kPlayerRow, k.p);
      return true;
    }
    case 105:
      if (me) hitX(g, k, RandomEnemy(g), k.p);
      else hit(g, k, kPlayerRow, k.p);
      return true;
    case 106:
      if (me) {
        FloatOver(g, kPlayerRow, fxSelfBlast, "");
        onEveryEnemy(g, [&](int32_t s) { hit(g, k, s, k.p); });
      } else {
        tenemy& self = g.battle.fighters[size_t(k.actor)];
        // The blast uses the larger of the enemy's own HP and a quarter of the player's max HP. It
        // is computed before that HP is set to 0.
        hit(g, k, kPlayerRow, std::max(self.hp, max_hp(g) / 4));
        self.hp = 0;
      }
      return true;
    case 107: {
      const bool lilia = c.name == "リリアの弓矢";
      if (me) {
        // The ward goes on the archer once, before any arrow flies. The poison then follows each
        // hit on each living enemy.
        if (c.name == "結界の矢") wardArrow(g, k);
        onEveryEnemy(g, [&](int32_t s) {
          hit(g, k, s, k.p);
          if (lilia) poisonArrow(g, k, s);
        });
      } else {
        hit(g, k, kPlayerRow, k.p);
        if (lilia) poisonArrow(g, k, kPlayerRow);
      }
      return true;
    }
    case 109: {
      const int32_t power = !me && c.name == "★奥義槍" ? max_hp(g) / 5 : k.p;
      // A card without a count still strikes once.
      const int32_t n = 1 + Random(g, std::max(1, k.N));
      const int32_t victim = OpponentOf(g, k);
      // N = 3 gives 1 to 3 thrusts. The player's thrusts each re-aim from the first victim, and n
      // = 1 picks the single-thrust sound.
      for (int32_t i = 0; i < n; ++i) hit(g, k, me ? LivingTarget(g, victim) : victim, power);
      playSound(g, n == 1 ? "yari.wav" : "yari2.wav");
      return true;
    }
    case 110: {
      const int32_t power = !me && c.name == "★大魔剣" ? max_hp(g) / 5 : k.p;
      const int32_t victim = OpponentOf(g, k);
      hit(g, k, victim, power);
      // The magic blow follows on a re-aimed target. It is skipped only when the player's card
      // found no enemy, the same test hit makes.
      if (victim != 0 || !me) MagicAttack(g, k.actor, me ? LivingTarget(g, victim) : victim, power, k.id);
      playSound(g, "magic.wav");
      return true;
    }
    case 111:
      // Power ignores p and comes from the actor's own max HP: a max of 150 gives 16.
      hit(g, k, OpponentOf(g, k), FighterMaxHp(g, k.actor) / 10 + 1);
      return true;
    case 112: {
      const int32_t victim = OpponentOf(g, k);
      // N counts the blows exactly, with no random addition, so an N of 0 or less strikes nothing.
      for (int32_t i = 0; i < k.N; ++i) hitX(g, k, me ? LivingTarget(g, victim) : victim, k.p);
      return true;
    }
    default: return false;
  }
}

}  // namespace vq
