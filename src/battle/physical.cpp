// A physical or ranged hit of a battle card. The power is raised by the attacker's strength
// and the player's equipment, the target's defence comes off, hit, critical and guard are
// rolled, the target's natures and defensive statuses have their say, and the amount goes to
// DealDamage; counters, the weapon's own effects and the procs follow. The random draws of
// one blow come in that order, so a pinned sequence of draws reads from top to bottom.
#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "arith.h"
#include "battle/actions.h"
#include "battle/battle_state.h"
#include "battle/card_queries.h"
#include "battle/damage.h"
#include "battle/element_chain.h"
#include "battle/elements.h"
#include "battle/statuses.h"
#include "battle/vitals.h"
#include "battle/weapon_effects.h"
#include "catalog/catalog.h"
#include "character/progress.h"
#include "character/stat_counters.h"
#include "character/stats.h"
#include "game.h"
#include "shell/assets.h"
#include "shell/effect_kinds.h"
#include "shell/effects.h"
#include "shell/log.h"

namespace vq {

namespace {

// Effect ids handed to FloatAt and addEffect; the resisted one is floated with a caption naming
// which resistance halved the blow.
constexpr int32_t fxResisted = 213;  // "近接耐性", "遠隔耐性", "物理耐性"
constexpr int32_t fxWeakSpot = 212;  // "遠隔弱点!"
constexpr int32_t fxWeakSpotBurst = 467;
constexpr int32_t fxCriticalFlash = 256;
constexpr int32_t fxGuardFlash = 218;
constexpr int32_t fxStoneWall = 592;
constexpr int32_t fxWaterVeil = 590;
constexpr int32_t fxComboMark = 500;
// Where the critical and guard flashes strike when the player is hit: the portrait.
constexpr int32_t kPlayerFlashX = 630, kPlayerFlashY = 310;

// A card name and what it adds when the test on that name passes: heldRaise tests Holds,
// medalRaise tests a medal count of at least 1.
struct Raise {
  std::string_view name;
  int32_t by;
};

// The raises of the held cards among the rows.
int32_t heldRaise(const Game& g, std::span<const Raise> rows) {
  int32_t n = 0;
  // Each row counts on its own, so several held cards all add: holding 刀 and 無我の剣 gives 2 + 2 = 4.
  for (const Raise& r : rows) {
    if (Holds(g, r.name)) n += r.by;
  }
  return n;
}

// A medal counts from 1 upward; more copies add nothing more.
bool medalSet(const Game& g, std::string_view name) { return medal_count_of(g, name) >= 1; }

int32_t medalRaise(const Game& g, std::span<const Raise> rows) {
  int32_t n = 0;
  for (const Raise& r : rows) {
    if (medalSet(g, r.name)) n += r.by;
  }
  return n;
}

// The four volumes of a series of lore books give 1, 2, 3 and 4 each when owned.
int32_t loreRaise(const Game& g, std::span<const std::string_view, 4> volumes) {
  int32_t n = 0;
  // A volume adds its index plus one, so owning volumes 1 and 3 gives 1 + 3 = 4 and the full set
  // 10. Names with no catalog id (0 or below) are skipped before owned is indexed.
  for (size_t i = 0; i < volumes.size(); ++i) {
    const int32_t id = card_id_of(g, volumes[i]);
    if (id > 0 && g.my.owned[size_t(id)] >= 1) n += int32_t(i) + 1;
  }
  return n;
}

// The order in each array sets the raise of each volume.
constexpr std::string_view kMeleeLore[4] = {"書『近接物理学』", "書『近接物理２巻』",
                                            "書『近接物理３巻』", "書『近接物理４巻』"};
constexpr std::string_view kRangedLore[4] = {"書『遠隔物理学』", "書『遠隔物理２巻』",
                                             "書『遠隔物理３巻』", "書『遠隔物理４巻』"};
constexpr std::string_view kMeleeAimLore[4] = {"書『近接物理命中学』", "書『近接物理命中２巻』",
                                               "書『近接物理命中３巻』", "書『近接物理命中４巻』"};
constexpr std::string_view kRangedAimLore[4] = {"書『遠隔物理命中学』", "書『遠隔物理命中２巻』",
                                                "書『遠隔物理命中３巻』", "書『遠隔物理命中４巻』"};

// Summed by heldRaise for the player's melee blows with no element.
constexpr Raise kPlainMeleeHeld[] = {
    {"ヴァイスクロイツ", 2}, {"無我の剣", 2},   {"無我の魔水", 2},           {"刀", 2},
    {"はじまりの剣", 1},     {"再始動の剣", 2}, {"鋼鉄セプツィンビンタ", 2},
};
constexpr Raise kPlainMedals[] = {{"靖国刀", 3}, {"夜刀神", 7}, {"あめのみかげ", 11}, {"草薙", 15}};
constexpr Raise kArrowMedals[] = {{"宇佐", 2}, {"清和源氏", 6}, {"応神", 10}, {"八幡", 17}};
constexpr Raise kBulletMedals[] = {
    {"種子島", 4}, {"石筒之男神", 12}, {"火雷神", 20}, {"火之迦具土神", 28}};
constexpr Raise kBulletHeld[] = {{"ショック弾", 1},
                                 {"ラクシャーサ", 2},
                                 {"星屑の弾", 3},
                                 {"レーザー", 3},
                                 {"ガンマンピアス", 5}};
constexpr Raise kArrowElementHeld[] = {{"炎の矢", 1}, {"氷の矢", 1}, {"風の矢", 1}};
// Held cards that sharpen every bullet's critical chance.
constexpr Raise kBulletCritHeld[] = {{"バキューム", 5},
                                     {"ハイドロ弾", 5},
                                     {"カード弾", 5},
                                     {"ガンマンピアス", 5},
                                     {"コスモブレット", 5}};

// One blow in the making.
struct Blow {
  // a and t are the fighter rows of attacker and target; b is the running damage that every step
  // rewrites.
  int32_t a = 0, t = 0;
  int32_t cardId = 0;
  // A reference member, so a Blow cannot be default-made and is brace-built with its card in
  // PhysicalAttack.
  const titem& c;
  bool byPlayer = false;  // the steps marked for the player's own blows
  bool melee = false, bullet = false, arrow = false;
  bool launcher = false;
  int32_t b = 0;
  // hit is set from the stats in PhysicalAttack; crit and guard start from a base of 5 before the
  // raises.
  int32_t hit = 0, crit = 5, guard = 5;  // chances in percent
};

// Action codes 100 to 112 inclusive; only these get the lore-book raises.
bool plainPhysical(const titem& c) {
  return c.action >= 100 && c.action <= 112;
}

// No bounds check here: it is called with rows PhysicalAttack has already checked.
tenemy& fighter(Game& g, int32_t f) {
  return g.battle.fighters[size_t(f)];
}

// The player's equipment raises the power of the player's own blow.
void equipmentRaises(Game& g, Blow& w) {
  // All additions go through satAdd, so a large bonus total cannot wrap b. The name tests match
  // substrings, so one card can collect several weapon totals.
  const titem& c = w.c;
  int32_t& b = w.b;
  const bool plain = c.element == kElementNone;
  if (plain && Holds(g, "トラベル")) b = satAdd(b, 5);
  if (plain && w.melee) b = satAdd(b, heldRaise(g, kPlainMeleeHeld));
  if (plain) b = satAdd(b, medalRaise(g, kPlainMedals));

  if (NameHas(c, "ソード") || NameHas(c, "剣")) b = satAdd(b, bonus_total(g, &titem::sword_bonus));
  if (NameHas(c, "牙")) b = satAdd(b, bonus_total(g, &titem::fang_bonus));
  if (NameHas(c, "槍")) b = satAdd(b, bonus_total(g, &titem::spear_bonus));
  if (NameHas(c, "鞭")) b = satAdd(b, bonus_total(g, &titem::whip_bonus));
  if (w.bullet) b = satAdd(b, bonus_total(g, &titem::gun_bonus));
  if (w.arrow) b = satAdd(b, bonus_total(g, &titem::bow_bonus));

  // With コーラ, a melee card costing 40 TP adds 40 / 20 + 2 = 4.
  if (c.tp_cost > 0 && Holds(g, "コーラ") && w.melee) b = satAdd(b, c.tp_cost / 20 + 2);
  if (NameHas(c, "牙")) {
    if (Holds(g, "王牙")) b = satAdd(b, 2);
    if (Holds(g, "大狼牙")) b = satAdd(b, 5);
  }
  if (plainPhysical(c) && w.melee) b = satAdd(b, loreRaise(g, kMeleeLore));
  if (plainPhysical(c) && !w.melee && !w.launcher) b = satAdd(b, loreRaise(g, kRangedLore));
  // The halving comes after every raise above, so it halves those too: b 21 becomes 10.
  if (w.launcher) b /= 2;
}

// The player's bows, guns and their god medals.
void shooterRaises(Game& g, Blow& w) {
  int32_t& b = w.b;
  if (w.arrow && Holds(g, "朱雀の弓")) {
    w.hit = satAdd(w.hit, 5);
    b = satAdd(b, 1);
  }
  if (w.arrow) {
    if (Holds(g, "ヒノキの弓")) b = satAdd(b, 2);
    if (Holds(g, "龍木の弓")) b = satAdd(b, 2);
    if (Holds(g, "竹の弓")) b = satAdd(b, 1);
    if (Holds(g, "星屑SFの弓")) {
      w.hit = satAdd(w.hit, 5);
      b = satAdd(b, 1);
    }
  }
  if ((w.arrow || w.bullet) && Holds(g, "狩人の手袋")) b = satAdd(b, 2);
  if (w.arrow && Holds(g, "ﾀｲﾑｸｳｨｰﾝの矢")) b = satAdd(b, 2);
  if (w.bullet) b = satAdd(b, heldRaise(g, kBulletHeld));
  // The TP is paid in the raising stage, before the hit roll, so a missed bullet still gives it.
  if (w.bullet && Holds(g, "★必殺弾")) {
    AddTp(g, kPlayerRow, 5);
    addLog(g, "　TP +5", "green2");
  }
  if (w.arrow) b = satAdd(b, medalRaise(g, kArrowMedals));
  if (w.bullet) b = satAdd(b, medalRaise(g, kBulletMedals));
  if (w.arrow) b = satAdd(b, heldRaise(g, kArrowElementHeld));
  // The 1.2 multipliers come after all additions and scale them too: b 25 becomes 30.
  if (w.bullet && Holds(g, "ＧＨＢＬ")) b = mulDiv(b, 12, 10);
  if (w.arrow && Holds(g, "ＲＡＩＮＢＯＷ")) b = mulDiv(b, 12, 10);
}

// Bullets find weak spots, whoever fires them.
void bulletCritical(Game& g, Blow& w) {
  if (!w.bullet) return;
  // A target with a gunshot count adds 35 to the critical chance instead of 15.
  w.crit = satAdd(w.crit, statusesOf(g, w.t).gunshot.count > 0 ? 35 : 15);
  w.crit = satAdd(w.crit, heldRaise(g, kBulletCritHeld));
  // A positive hand place of ホルスター adds 20 to every bullet's critical chance. It also gives TP
  // before the hit roll.
  if (HandPlaceOf(g, "ホルスター") > 0) {
    w.crit = satAdd(w.crit, 20);
    AddTp(g, kPlayerRow, 5);
    addLog(g, "　ホルスター＞TP 5回復", "green2");
  }
}

// A decoy takes the blow: the same as a miss to the eye.
void decoyTakes(Game& g, const Blow& w, std::string_view line) {
  // Looks like a miss but adds nothing to the miss counters, unlike the real miss in
  // PhysicalAttack.
  addLog(g, line);
  addLog(g, "　miss....");
  playSound(g, "miss.wav");
  FloatOver(g, w.t, fxMiss, "");
}

// Integer halving that stacks: b 7 becomes 3, and a flying enemy with physical resistance keeps a
// quarter of a melee blow.
void halveWith(Game& g, Blow& w, std::string_view line, std::string_view caption) {
  addLog(g, line);
  FloatAt(g, w.t, fxResisted, caption);
  w.b /= 2;
}

// The enemy's natures against the player's blow.
void natureModifiers(Game& g, Blow& w) {
  // Steps run in order: flying, ranged resistance and guard, physical resistance, then the
  // element, which works on the amount already halved or doubled. A flying enemy with ranged
  // resistance hit at range goes 10 → 20 → 10.
  const tenemy& e = fighter(g, w.t);
  // Checked here, after bulletCritical, so it adds to any blow of the player on an enemy.
  if (Holds(g, "レティシア’ｓガン")) w.crit = satAdd(w.crit, 5);
  if (e.flying != 0) {
    if (w.melee) {
      halveWith(g, w, "　近接耐性..", "近接耐性");
    } else {
      addLog(g, "　遠隔弱点!");
      FloatAt(g, w.t, fxWeakSpotBurst, "");
      FloatAt(g, w.t, fxWeakSpot, "遠隔弱点!");
      w.b = satMul(w.b, 2);
    }
  }
  if (e.res_ranged != 0 && !w.melee) halveWith(g, w, "　遠隔耐性..", "遠隔耐性");
  // Halves ranged blows that are neither bullet nor arrow, with no log line.
  if (e.ranged_guard != 0 && !w.melee && !w.bullet && !w.arrow) w.b /= 2;
  if (e.res_physical != 0) halveWith(g, w, "　物理耐性..", "物理耐性");
  w.b = ElementalModifier(g, w.t, w.cardId, w.b);
}

// The player's cloaks against an enemy's blow.
void cloakModifiers(Game& g, Blow& w) {
  // e is the attacking enemy; its natures decide which cloak answers.
  const tenemy& e = fighter(g, w.a);
  if (e.nat_water != 0 && Holds(g, "赤きマント")) {
    addLog(g, "　赤きマント＞Dmg半減");
    w.b /= 2;
  }
  // The Random draw is made only when the earlier tests pass, so whether this blow draws here
  // depends on nature, cloak and melee.
  if (e.nat_dark != 0 && Holds(g, "白きマント") && w.melee && Random(g, 5) == 0) {
    addLog(g, "　白きマント＞Dmg無効");
    w.b = 0;
  }
  w.b = SpiritElementModifier(g, w.cardId, w.b);
}

// Flashes on the player go to the fixed portrait coordinates; on an enemy they float at its row.
void flashAtTarget(Game& g, const Blow& w, int32_t kind) {
  if (w.t == kPlayerRow) {
    addEffect(g, kPlayerFlashX, kPlayerFlashY, kind, "");
  } else {
    FloatAt(g, w.t, kind, "");
  }
}

// The guardian row comes from a status set, so it is range-checked before indexing; the player
// stands while alive and named.
bool guardianStands(const Game& g, int32_t f) {
  if (f == kPlayerRow) return g.my.hp > 0 && !g.my.name.empty();
  if (f < 1 || f >= kFighterRows) return false;
  const tenemy& e = g.battle.fighters[size_t(f)];
  return e.alive > 0 && !e.name.empty();
}

// Steps 15.4 onwards: the charge, critical and guard rolls, then the target's defensive
// statuses in their order.
void rollsAndDefences(Game& g, Blow& w) {
  TStatusSet& mine = statusesOf(g, w.a);
  TStatusSet& st = statusesOf(g, w.t);
  int32_t& b = w.b;
  // The charge is spent on this blow, and the doubled result is at least 2: b 0 becomes 2.
  if (mine.charge > 0) {
    --mine.charge;
    addLog(g, "　<ためる>＞Dmgx2");
    b = std::max(satMul(b, 2), 2);
  }
  // The critical roll draws first, then its extra of 1 or 2, then the guard roll: a critical b 10
  // becomes 15 + 1 or 2, at least 2.
  if (Random(g, 100) < w.crit) {
    flashAtTarget(g, w, fxCriticalFlash);
    playSound(g, "hissatu.wav");
    addLog(g, "　CRITICAL!!");
    b = satAdd(mulDiv(b, 15, 10), Random(g, 2) + 1);
    b = std::max(b, 2);
    FloatOver(g, w.t, fxCritical, "");
  }
  if (Random(g, 100) < w.guard) {
    flashAtTarget(g, w, fxGuardFlash);
    playSound(g, "gard.wav");
    addLog(g, "　ガード!");
    FloatOver(g, w.t, fxGuard, "");
    b /= 2;
  }
  // After the rolls the blow is at least 1; the statuses below can still bring it to 0.
  b = std::max(b, 1);

  // Melt doubles melee damage except on an enemy of water nature; a player target never counts as
  // water.
  const bool waterNature = w.t != kPlayerRow && fighter(g, w.t).nat_water != 0;
  if (st.melt.count > 0 && !waterNature && w.melee) {
    addLog(g, "　溶解＞近接物理Dmgx2");
    b = satMul(b, 2);
  }
  // Absorb spends one charge, passes the whole blow to ChangeHpFrom for the target as a positive
  // amount, and leaves 0 to deal.
  if (st.absorb > 0 && w.melee) {
    --st.absorb;
    ChangeHpFrom(g, w.t, b, "<吸収>");
    b = 0;
  }
  if (st.shield > 0 && w.melee) {
    --st.shield;
    addLog(g, "　<盾>＞近接物理Dmgを半減");
    b /= 2;
  }
  if (st.barrier > 0 && !w.melee) {
    --st.barrier;
    addLog(g, "　<バリア>＞遠隔Dmgを半減");
    b /= 2;
  }
  // The guardian takes a third of melee damage above 3: b 10 sends 3 to the guardian and leaves 7.
  if (st.guard > 0 && b > 3 && w.melee && guardianStands(g, st.guardian)) {
    const int32_t share = b / 3;
    ChangeHpFrom(g, st.guardian, -share,
                 FighterName(g, st.guardian) + "がダメージの一部を肩代わりした");
    b -= share;
  }
  // Stone wall takes off its strength, floored at 0, and its count is not spent here.
  if (st.earth_armour.count > 0 && w.melee) {
    FloatAt(g, w.t, fxStoneWall, "");
    addLog(g, "　ストーンウォールが " + std::to_string(st.earth_armour.strength) + "Dmgをカット",
           "aqua3");
    b = std::max(0, satSub(b, st.earth_armour.strength));
  }
  // Only floats the combo count; nothing here changes the combo.
  const int32_t comboElement =
      w.byPlayer ? g.battle.player.combo_element : fighter(g, w.a).combo_element;
  const int32_t comboCount = w.byPlayer ? g.battle.player.combo_count : fighter(g, w.a).combo_count;
  if (w.c.element == comboElement && comboCount > 0) {
    FloatAt(g, w.t, fxComboMark, std::to_string(comboCount));
  }
}

// Armours that strike back at a melee attacker, and one time in ten leave it a status.
struct StrikingArmour {
  // Member pointers into TStatusSet, so one loop serves both armours; left is the status the
  // attacker may get.
  StatusPair TStatusSet::*armour;
  const char* label;
  const char* sound;
  int32_t TStatusSet::*left;
  const char* line;
};
// Thunder comes before fire, and each draws Random(10) only when its armour is up.
constexpr StrikingArmour kStrikingArmours[] = {
    {&TStatusSet::thunder_armour, "サンダースパイク＞反撃", "denki.wav", &TStatusSet::shock,
     "は<感電>化"},
    {&TStatusSet::fire_armour, "ファイアウォール＞反撃", "fire.wav", &TStatusSet::burn,
     "は<火傷>(被物理Dmg+50%)化"},
};

// The target's armours answer a melee attacker.
void counters(Game& g, const Blow& w) {
  // Each armour that is up deals its strength back to the attacker. Then one draw in ten adds 3 to
  // the attacker's matching status.
  for (const StrikingArmour& a : kStrikingArmours) {
    const StatusPair armour = statusesOf(g, w.t).*a.armour;
    if (armour.count <= 0) continue;
    DealDamage(g, w.t, w.a, a.label, armour.strength);
    if (Random(g, 10) != 0) continue;
    playSound(g, a.sound);
    int32_t& left = statusesOf(g, w.a).*a.left;
    left = satAdd(left, 3);
    addLog(g, "　" + FighterName(g, w.a) + a.line, "pink3");
  }
  // Water veil heals the target by its strength after any counters.
  const StatusPair water = statusesOf(g, w.t).water_armour;
  if (water.count > 0) {
    FloatAt(g, w.t, fxWaterVeil, "");
    ChangeHpFrom(g, w.t, water.strength, "ウォーターベール");
  }
}

// Held trinkets that strike again, or hit back at an enemy that hit the player.
void procs(Game& g, const Blow& w, int32_t dealt) {
  // Each proc hits for half the dealt amount plus one: dealt 9 gives 5, and dealt 0 still gives 1.
  const int32_t p = dealt / 2 + 1;
  if (w.byPlayer) {
    if (Holds(g, "コスモ・ガン") && w.bullet && Random(g, 20) == 0) {
      playSound(g, "gun.wav");
      DealDamage(g, w.a, w.t, "コスモ・ガン", p);
    }
    if (Holds(g, "忍刀の鞘") && w.melee && Random(g, 20) == 0) {
      playSound(g, "ken.wav");
      DealDamage(g, w.a, w.t, "忍刀の鞘", p);
    }
    // Unlike the two above, the ring is not limited to melee or bullet blows.
    if (Holds(g, "星屑の指輪") && Random(g, 20) == 0) {
      playSound(g, "ken.wav");
      DealDamage(g, w.a, w.t, "星屑の指輪", p);
    }
    // No roll: every bullet blow of the player that got as far as damage adds 1 to the count and
    // strength of its speed-up.
    if (Holds(g, "LUKAの銃") && w.bullet) {
      StatusPair& speed = statusesOf(g, kPlayerRow).speed_up;
      speed.count = satAdd(speed.count, 1);
      speed.strength = satAdd(speed.strength, 1);
      addLog(g, "　1ﾀｰﾝの間、攻撃間隔UP 効果 1", "aqua3");
    }
  }
  if (w.t == kPlayerRow) {
    if (Holds(g, "ハチマキ") && Random(g, 20) == 0) {
      playSound(g, "punch.wav");
      DealDamage(g, w.t, w.a, "ハチマキ＞反撃", p);
    }
    if (Holds(g, "星屑のハチマキ") && Random(g, 20) == 0) {
      playSound(g, "punch.wav");
      DealDamage(g, w.t, w.a, "星屑のハチマキ＞反撃", p);
    }
  }
}

}  // namespace

void PhysicalAttack(Game& g, int32_t attacker, int32_t victim, int32_t power, int32_t cardId) {
  // Out-of-range rows return before any draw or effect.
  if (attacker < 0 || attacker >= kFighterRows || victim < 0 || victim >= kFighterRows) return;
  const titem& c = card(g, cardId);
  Blow w{.a = attacker, .t = victim, .cardId = cardId, .c = c};
  w.byPlayer = attacker == kPlayerRow;
  w.melee = c.is_ranged == 0;
  w.bullet = c.is_bullet != 0;
  w.arrow = c.is_arrow != 0;
  w.launcher = c.name == "ランチャー";
  int32_t& b = w.b;
  b = power;

  const tenemy& from = fighter(g, attacker);
  const tenemy& to = fighter(g, victim);
  // The visuals come before any roll, so a miss or a reflected blow still shows them.
  if (c.impact_fx > 0) FloatAt(g, victim, c.impact_fx, "");
  if (c.travel_fx > 0) addMovingEffect(g, from.x, from.y, to.x, to.y, c.travel_fx);

  if (w.byPlayer) {
    // Each deep-dungeon count adds a tenth: power 20 with gates 3 gives 20 × 13 / 10 = 26.
    const int32_t gates = deep_dungeons(g, 8) + deep_dungeons(g, 11) + deep_dungeons(g, 14);
    b = mulDiv(b, 10 + gates, 10);
  }
  b = satAdd(b, stat_str(g, attacker));
  // Enemy blows add max_hp(g) / 50: 500 gives 10.
  if (!w.byPlayer) b = satAdd(b, max_hp(g) / 50);
  if (!w.launcher) b = ComboBonus(g, attacker, cardId, b);
  if (w.byPlayer) equipmentRaises(g, w);
  // Defence comes off after the raises but before the multipliers below, floored at 0.
  b = std::max(0, satSub(b, stat_vit(g, victim)));

  // Hit chance is 5 per dex point plus the card's value2, minus 5 per agi point of the target: dex
  // 10, value2 50 and agi 6 give 70.
  w.hit = satAdd(satMul(5, stat_dex(g, attacker)), c.value2);
  w.hit = satSub(w.hit, satMul(5, stat_agi(g, victim)));
  if (w.byPlayer) {
    if (plainPhysical(c))
      w.hit = satAdd(w.hit, loreRaise(g, w.melee ? kMeleeAimLore : kRangedAimLore));
    w.crit = satAdd(w.crit, crit_total(g));
    w.guard = satAdd(w.guard, guard_total(g));
    shooterRaises(g, w);
  }
  // Applies to every attacker; it returns at once when the blow is not a bullet.
  bulletCritical(g, w);
  if (w.byPlayer && w.melee && Holds(g, "魔星の剣")) b = mulDiv(b, 12, 10);
  if (victim == kPlayerRow && w.melee && Holds(g, "利力の盾")) b = mulDiv(b, 8, 10);

  TStatusSet& st = statusesOf(g, victim);
  // Reflection sends the whole b back before the hit roll, so no hit, critical or guard roll is
  // made.
  if (!w.melee && st.reflect > 0) {
    --st.reflect;
    addLog(g, "　攻撃が<反射>により弾き返された....!");
    playSound(g, "hansya.wav");
    DealDamage(g, victim, attacker, "反射", b);
    return;
  }
  TStatusSet& mine = statusesOf(g, attacker);
  // Dazzle sets the hit chance to 0, yet the roll below is still drawn.
  if (mine.dazzle > 0) {
    --mine.dazzle;
    addLog(g, "　目が眩んでいる....");
    w.hit = 0;
  }
  // A hit chance of 70 hits on draws 0 to 69; a chance of 100 or more always hits.
  if (Random(g, 100) >= w.hit) {
    addCounter(g, w.byPlayer ? kCounterMisses : kCounterEnemyMisses);
    addLog(g, "　miss....");
    FloatOver(g, victim, fxMiss, "");
    playSound(g, "miss.wav");
    return;
  }
  // The decoy takes melee blows and the veil takes ranged ones, one charge each, ending the blow
  // before damage.
  if (w.melee && st.decoy > 0) {
    --st.decoy;
    decoyTakes(g, w, "　<分身>が攻撃を肩代わりした....!");
    return;
  }
  if (!w.melee && st.veil > 0) {
    --st.veil;
    decoyTakes(g, w, "　<ベール>が攻撃を肩代わりした....!");
    return;
  }

  if (st.burn > 0) {
    addLog(g, "　火傷によりDmg+50%");
    // Burn adds half, rounded down: 9 becomes 13. It applies before the natures and defences.
    b = satAdd(b, b / 2);
  }
  // Natures apply only to the player's blows on enemies and cloaks only to enemy blows on the
  // player; a blow between enemies gets neither.
  if (w.byPlayer && victim != kPlayerRow) natureModifiers(g, w);
  if (victim == kPlayerRow && !w.byPlayer) cloakModifiers(g, w);
  rollsAndDefences(g, w);

  // dealt is the amount after every defence. The counters, weapon effects and procs use it, so a
  // blow absorbed to 0 still triggers them.
  const int32_t dealt = b;
  DealDamage(g, attacker, victim, "", dealt);
  if (w.melee) counters(g, w);
  WeaponEffects(g, attacker, victim, cardId, dealt);
  procs(g, w, dealt);
}

}  // namespace vq
