// Battle card effects 700–739 (buffs, mostly on oneself) and 800–819 (debuffs on the foe).
#include <algorithm>
#include <string>

#include "arith.h"
#include "battle/actions.h"
#include "battle/battle_state.h"
#include "battle/card_queries.h"
#include "battle/element_chain.h"
#include "battle/statuses.h"
#include "battle/vitals.h"
#include "catalog/catalog.h"
#include "character/stats.h"
#include "game.h"
#include "shell/assets.h"
#include "shell/log.h"

namespace vq {

namespace {

using Pair = StatusPair TStatusSet::*;
using Charge = int32_t TStatusSet::*;

// This indented name starts every log line these status effects write.
std::string who(const Game& g, int32_t f) { return "　" + FighterName(g, f); }

// A buff of count T and the amount: "… ⟨T⟩ﾀｰﾝの間、攻撃が ⟨n⟩上昇".
void pairBuff(Game& g, const CardPlay& k, int32_t f, Pair field, const char* word) {
  const int32_t n = BuffAmount(g, k, k.p);
  // The assignment goes through the member pointer and replaces any earlier pair of this kind
  // instead of stacking. The amount is BuffAmount of p.
  statusesOf(g, f).*field = {k.T, n};
  playSound(g, "up.wav");
  addLog(g, who(g, f) + "は " + std::to_string(k.T) + "ﾀｰﾝの間、" + word + "が " +
                std::to_string(n) + "上昇",
         "aqua3");
}

// A single-number status is set outright, so a second play overwrites it instead of adding. An
// empty sound string plays nothing.
void charge(Game& g, int32_t f, Charge field, int32_t n, const char* sound, const std::string& tail) {
  statusesOf(g, f).*field = n;
  if (sound[0] != 0) playSound(g, sound);
  addLog(g, who(g, f) + tail, "aqua3");
}

// The first item adds 1 on half the rolls, and the second always adds 1. So p 2 with both items
// gives 3 or 4.
int32_t decoys(Game& g, int32_t p) {
  if (Holds(g, "影の手拭") && Random(g, 2) == 0) p += 1;
  if (Holds(g, "陰の手拭")) p += 1;
  return p;
}

// The fighter an enemy's helping card lands on: a random ally; the player's on itself.
int32_t helped(Game& g, const CardPlay& k) { return k.byPlayer() ? kPlayerRow : RandomEnemy(g); }

// Handles actions 700–739 and returns false for any other code. Cases that use helped skip the
// enemy's card on a pick of 0. The rest act on the actor.
bool selfBuff(Game& g, const CardPlay& k) {
  const bool me = k.byPlayer();
  const int32_t a = k.actor;
  const std::string& name = k.c->name;
  switch (k.c->action) {
    case 700:
      pairBuff(g, k, a, &TStatusSet::agi_up, "回避");
      // That card also raises five more stats from the same p and T. The player first discards at
      // LowestAbilityPlace.
      if (name == "クラウンマント") {
        if (me) DiscardForEffect(g, LowestAbilityPlace(g, false));
        pairBuff(g, k, a, &TStatusSet::dex_up, "命中");
        pairBuff(g, k, a, &TStatusSet::vit_up, "防御");
        pairBuff(g, k, a, &TStatusSet::mnd_up, "精神");
        pairBuff(g, k, a, &TStatusSet::int_up, "知力");
        pairBuff(g, k, a, &TStatusSet::str_up, "攻撃");
      }
      return true;
    case 701: pairBuff(g, k, a, &TStatusSet::dex_up, "命中"); return true;
    case 702:
      if (me) {
        pairBuff(g, k, a, &TStatusSet::maxhp_up, "最大HP");
      } else {
        // An enemy's max and current HP both rise for good, instead of through a timed pair.
        tenemy& e = g.battle.fighters[size_t(a)];
        const int32_t n = satAdd(EnemyLevelBonus(g, k, 5), k.p);
        e.max_hp = satAdd(e.max_hp, n);
        e.hp = satAdd(e.hp, n);
        addLog(g, who(g, a) + "は、最大HPが " + std::to_string(n) + "上昇", "aqua3");
      }
      return true;
    case 705: pairBuff(g, k, a, &TStatusSet::vit_up, "防御"); return true;
    case 706: pairBuff(g, k, a, &TStatusSet::mnd_up, "精神"); return true;
    case 709: pairBuff(g, k, a, &TStatusSet::int_up, "知力"); return true;
    case 710: pairBuff(g, k, a, &TStatusSet::str_up, "攻撃"); return true;
    case 707: charge(g, a, &TStatusSet::charge, k.p, "core.wav", "は力をためた!!"); return true;
    case 708: charge(g, a, &TStatusSet::chant, k.p, "core.wav", "は魔力を込めた!!"); return true;
    case 711: {
      // Only the player's decoy count gets the item bonus.
      const int32_t n = me ? decoys(g, k.p) : k.p;
      charge(g, a, &TStatusSet::decoy, n, "wind.wav", "は " + std::to_string(n) + "体に分身した!");
      return true;
    }
    case 712:
      charge(g, a, &TStatusSet::shield, k.p, "bougyo.wav", "は<盾" + std::to_string(k.p) + ">化した!");
      // That shield also overwrites vit_up with 10 turns of 15.
      if (name == "ダイナ・マウスの盾") statusesOf(g, a).vit_up = {10, 15};
      return true;
    case 713: charge(g, a, &TStatusSet::magic_guard, k.p, "", "は<魔防>化した!"); return true;
    case 714: charge(g, a, &TStatusSet::barrier, k.p, "", "は<ﾊﾞﾘｱ>化した!"); return true;
    case 715: charge(g, a, &TStatusSet::absorb, k.p, "", "は<吸>化した!"); return true;
    case 716: {
      const int32_t f = helped(g, k);
      // An enemy's pick of 0 skips the veil. The player always takes it.
      if (f != 0 || me) charge(g, f, &TStatusSet::veil, k.p, "", "は <ベール>化(遠隔回避)した!");
      return true;
    }
    case 717: {
      const int32_t f = helped(g, k);
      if (f == 0 && !me) return true;
      TStatusSet& st = statusesOf(g, f);
      // Promise stacks on any earlier count, unlike the values set through charge.
      st.promise = satAdd(st.promise, k.T);
      playSound(g, "sin.wav");
      addLog(g, who(g, f) + "は " + std::to_string(k.T) + "ターンの間、<約束>化した!", "aqua3");
      if (me && name == "スーリヤ") AddHunger(g, 100);
      return true;
    }
    case 718: case 726: {
      const int32_t f = helped(g, k);
      if (f == 0 && !me) return true;
      // One case serves two actions: 718 gives HP regen and 726 gives MP regen.
      pairBuff(g, k, f, k.c->action == 718 ? &TStatusSet::regen : &TStatusSet::mp_regen,
               k.c->action == 718 ? "HP回復" : "MP回復");
      return true;
    }
    // These two store the turn count T, not p, as their value.
    case 719: charge(g, a, &TStatusSet::thunder_up, k.T, "denki.wav", "は<雷↑>化した!"); return true;
    case 724: charge(g, a, &TStatusSet::fire_up, k.T, "fire.wav", "は<火↑>化した!"); return true;
    case 720: pairBuff(g, k, a, &TStatusSet::thunder_armour, "<雷鎧>"); return true;
    case 723: pairBuff(g, k, a, &TStatusSet::fire_armour, "<火鎧>"); return true;
    case 725: pairBuff(g, k, a, &TStatusSet::earth_armour, "<土鎧>"); return true;
    case 733: pairBuff(g, k, a, &TStatusSet::water_armour, "<水鎧>"); return true;
    case 721: {
      const int32_t f = helped(g, k);
      if (f == 0 && !me) return true;
      // The caster's row is recorded as guardian before guard is set, even when the player guards
      // itself.
      statusesOf(g, f).guardian = a;
      charge(g, f, &TStatusSet::guard, k.p, "", "を<守" + std::to_string(k.p) + ">化した!");
      return true;
    }
    case 722: {
      const int32_t f = helped(g, k);
      if (f == 0 && !me) return true;
      // The heal is half the actor's mind plus p plus one. Example: mind 21 and p 4 give 10 + 5 =
      // 15.
      ChangeHp(g, f, satAdd(stat_mnd(g, a) / 2, int64_t(k.p) + 1));
      TStatusSet& st = statusesOf(g, f);
      // Shield grows only while it is below 2, so this card never pushes it past 2.
      if (st.shield < 2) {
        st.shield += 1;
        addLog(g, who(g, f) + "を<盾>化した!", "aqua3");
      }
      return true;
    }
    case 727: {
      const int32_t f = helped(g, k);
      if (f != 0 || me) charge(g, f, &TStatusSet::reflect, k.p, "baria.wav", "は<反射>化した!");
      return true;
    }
    case 728: case 729: case 730: case 731: case 732: {
      static constexpr Charge kFields[] = {&TStatusSet::charge, &TStatusSet::veil,
                                           &TStatusSet::magic_guard, &TStatusSet::absorb,
                                           &TStatusSet::decoy};
      static constexpr const char* kLabels[] = {"<ためる>", "<ベール>", "<魔防>", "<吸>", "<分身>"};
      // The index runs into the parallel field and label tables: 728 maps to charge and 732 to
      // decoy.
      const size_t i = size_t(k.c->action - 728);
      const std::string tail = std::string("は") + kLabels[i] + "化した!";
      if (me) {
        charge(g, a, kFields[i], k.c->action == 732 ? decoys(g, k.p) : k.p, "", tail);
      } else {
        // An enemy's card charges each slot LivingEnemies lists, not only itself.
        for (const int32_t s : LivingEnemies(g)) charge(g, s, kFields[i], k.p, "", tail);
      }
      return true;
    }
    case 734:
      charge(g, a, &TStatusSet::invincible, k.T, "",
             "は " + std::to_string(k.T) + "ターンの間、<無敵>化");
      return true;
    case 735: {
      TStatusSet& st = statusesOf(g, a);
      st.flash = satAdd(st.flash, k.p);
      addLog(g, who(g, a) + "は 次のCast技の詠唱が 0秒になる", "aqua3");
      return true;
    }
    case 736: case 737: case 738: {
      static constexpr Charge kFields[] = {&TStatusSet::quick_cast, &TStatusSet::ward,
                                           &TStatusSet::circle};
      static constexpr const char* kLabels[] = {"<早口>", "<結界>", "<魔方陣>"};
      const size_t i = size_t(k.c->action - 736);
      // Unlike charge, these three add ComboBonus of p to the current value.
      int32_t& v = statusesOf(g, a).*kFields[i];
      v = satAdd(v, ComboBonus(g, a, k.id, k.p));
      playSound(g, "up.wav");
      addLog(g, who(g, a) + "は" + kLabels[i] + "化した!", "aqua3");
      return true;
    }
    case 739: {
      const int32_t f = helped(g, k);
      if (f == 0 && !me) return true;
      // The turn count itself goes through ComboBonus, and the same n stacks on both promise and
      // promise2.
      const int32_t n = ComboBonus(g, a, k.id, k.T);
      TStatusSet& st = statusesOf(g, f);
      st.promise = satAdd(st.promise, n);
      st.promise2 = satAdd(st.promise2, n);
      playSound(g, "sin.wav");
      addLog(g, who(g, f) + "は " + std::to_string(n) + "ターンの間、<約束>化した!", "aqua3");
      return true;
    }
    default: return false;
  }
}

// A debuff of count T on the foe: strength p plus the hand's slip bonus (the player's) or the
// enemy's level raise where the card's row gives one.
void pairDebuff(Game& g, int32_t f, Pair field, int32_t count, int32_t strength,
                const char* sound, const std::string& tail) {
  // The pair is overwritten with the caller's values, and any slip or level additions are already
  // in strength.
  statusesOf(g, f).*field = {count, strength};
  playSound(g, sound);
  addLog(g, who(g, f) + tail, "pink3");
}

bool debuff(Game& g, const CardPlay& k) {
  const bool me = k.byPlayer();
  const int32_t code = k.c->action;
  // Only the player's debuffs get the hand's slip bonus; enemy plays use 0.
  const int32_t slip = me ? HandSlipBonus(g) : 0;
  const std::string T = std::to_string(k.T);
  // Enemy plays hit only the player row. The player's 806, 811 and 814 hit every living enemy, and
  // other codes hit only the opponent. With no opponent the list is empty and nothing happens.
  auto victims = [&]() {
    std::vector<int32_t> out;
    if (!me) out.push_back(kPlayerRow);
    else if (code == 806 || code == 811 || code == 814) out = LivingEnemies(g);
    else if (const int32_t t = OpponentOf(g, k); t != 0) out.push_back(t);
    return out;
  };
  for (const int32_t f : victims()) {
    TStatusSet& st = statusesOf(g, f);
    switch (code) {
      case 800: {
        // Poison strength adds p, slip and EnemyLevelBonus, and T is the turn count.
        const int32_t n = satAdd(k.p, int64_t(slip) + EnemyLevelBonus(g, k, 5));
        pairDebuff(g, f, &TStatusSet::poison, k.T, n, "awa.wav",
                   "を " + T + "ﾀｰﾝの間、毒化（ｽﾘｯﾌﾟ " + std::to_string(n) + "Dmg）");
        break;
      }
      case 801: pairDebuff(g, f, &TStatusSet::mnd_down, k.T, k.p, "down.wav", "に対し " + T + "ﾀｰﾝの間、精神 -" + std::to_string(k.p)); break;
      case 802: pairDebuff(g, f, &TStatusSet::vit_down, k.T, k.p, "down.wav", "に対し " + T + "ﾀｰﾝの間、防御 -" + std::to_string(k.p)); break;
      case 803: pairDebuff(g, f, &TStatusSet::str_down, k.T, k.p, "down.wav", "に対し " + T + "ﾀｰﾝの間、攻撃 -" + std::to_string(k.p)); break;
      case 804: {
        const int32_t n = satAdd(k.p, slip);
        pairDebuff(g, f, &TStatusSet::frostbite, k.T, n, "down.wav",
                   "は<凍傷>化した! " + T + "ﾀｰﾝの間、ｽﾘｯﾌﾟ" + std::to_string(n) + "dmg 命中・回避 -" +
                       std::to_string(n));
        break;
      }
      case 805: pairDebuff(g, f, &TStatusSet::speed_down, k.T, k.p, "down.wav", "に対し " + T + "ﾀｰﾝの間、攻撃間隔DOWN"); break;
      case 806: {
        const int32_t n = satAdd(k.p, int64_t(slip) + EnemyLevelBonus(g, k, 2));
        pairDebuff(g, f, &TStatusSet::air_pressure, k.T, n, "bress.wav", "を<空圧>化");
        break;
      }
      case 807: pairDebuff(g, f, &TStatusSet::disease, k.T, satAdd(k.p, slip), "down.wav", "を<病気>化"); break;
      case 808: pairDebuff(g, f, &TStatusSet::melt, k.T, satAdd(k.p, slip), "down.wav", "を<溶解>化"); break;
      case 813: pairDebuff(g, f, &TStatusSet::darkness, k.T, satAdd(k.p, slip), "down.wav", "を<暗黒>化"); break;
      case 816: pairDebuff(g, f, &TStatusSet::cold, k.T, satAdd(k.p, slip), "down.wav", "を<風邪>化"); break;
      case 818: pairDebuff(g, f, &TStatusSet::guilt, k.T, satAdd(k.p, slip), "down.wav", "を<罪悪>化"); break;
      case 810: case 817: {
        // The drain is capped by the victim's TP, floored at 0, so a ComboBonus of 30 against 12
        // TP takes 12. Row 0 reads the player's TP from g.my.
        const int32_t n = std::min(ComboBonus(g, k.actor, k.id, k.p), std::max(0, f == 0 ? g.my.tp : g.battle.fighters[size_t(f)].tp));
        AddTp(g, f, -n);
        // Action 817 gives the drained TP to the actor; 810 only removes it.
        if (code == 817) AddTp(g, k.actor, n);
        playSound(g, code == 810 ? "tubo.wav" : "kyuusyuu.wav");
        addLog(g, who(g, f) + "のTPを " + std::to_string(n) + (code == 810 ? "消失させた!!" : "吸収した!!"), "pink3");
        break;
      }
      case 811:
        // Shock is set to T and overwrites any earlier value.
        st.shock = k.T;
        playSound(g, "denki.wav");
        addLog(g, who(g, f) + "を<感電>化", "pink3");
        break;
      case 812:
        st.dazzle = satAdd(st.dazzle, 1);
        addLog(g, who(g, f) + "を<眩>化(次の攻撃が必ずmiss)", "pink3");
        break;
      case 814: RemoveBuffs(g, f); break;
      case 815:
        // pierce stores p as its turn count.
        st.pierce = k.p;
        playSound(g, "mono.wav");
        addLog(g, who(g, f) + "を " + std::to_string(k.p) + "ﾀｰﾝの間、<透過>化(防御半減)", "pink3");
        break;
      case 819: {
        const int32_t n = satAdd(k.p, slip);
        // Each of the five pairs gains T turns and p + slip strength, on top of what is already
        // there. Burn, discard_hurts, lethargy and agi_down below stack in the same way.
        for (const Pair field : {&TStatusSet::poison, &TStatusSet::frostbite, &TStatusSet::disease,
                                 &TStatusSet::melt, &TStatusSet::cold}) {
          StatusPair& s = st.*field;
          s.count = satAdd(s.count, k.T);
          s.strength = satAdd(s.strength, n);
        }
        st.burn = satAdd(st.burn, k.T);
        playSound(g, "fire.wav");
        st.discard_hurts = satAdd(st.discard_hurts, k.T);
        addLog(g, who(g, f) + "を<重度火傷>化", "pink3");
        st.lethargy = satAdd(st.lethargy, k.T);
        playSound(g, "denki.wav");
        addLog(g, who(g, f) + "を<無気力>化", "pink3");
        // agi_down gets the plain p, without slip.
        st.agi_down.count = satAdd(st.agi_down.count, k.T);
        st.agi_down.strength = satAdd(st.agi_down.strength, k.p);
        addLog(g, who(g, f) + "の 回避を更に " + std::to_string(k.p) + "ダウン", "pink3");
        break;
      }
      // An unknown code returns false on the first victim, before any effect is applied.
      default: return false;
    }
  }
  return true;
}

}  // namespace

bool ResolveSelfBuff(Game& g, const CardPlay& k) { return selfBuff(g, k); }

bool ResolveDebuff(Game& g, const CardPlay& k) {
  // Action 809 raises speed_up instead of lowering a stat. It lands on helped's pick, with the
  // same skip on an enemy's pick of 0.
  if (k.c->action == 809) {
    const int32_t f = helped(g, k);
    if (f == 0 && !k.byPlayer()) return true;
    statusesOf(g, f).speed_up = {k.T, BuffAmount(g, k, k.p)};
    addLog(g, who(g, f) + "は " + std::to_string(k.T) + "ﾀｰﾝの間、攻撃間隔UP", "aqua3");
    return true;
  }
  return debuff(g, k);
}

}  // namespace vq
