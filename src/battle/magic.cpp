// A magic attack of a battle card: intelligence against spirit, its own statuses and named
// effects, and the damage step it shares with the physical hits. Magic is never reflected nor
// taken by a decoy, and its misses are not counted for titles.
#include <algorithm>
#include <string>

#include "arith.h"
#include "battle/actions.h"
#include "battle/battle_state.h"
#include "battle/card_queries.h"
#include "battle/damage.h"
#include "battle/element_chain.h"
#include "battle/elements.h"
#include "battle/magic_effects.h"
#include "battle/statuses.h"
#include "battle/vitals.h"
#include "catalog/catalog.h"
#include "character/stats.h"
#include "game.h"
#include "shell/assets.h"
#include "shell/effect_kinds.h"
#include "shell/effects.h"
#include "shell/log.h"

namespace vq {

namespace {

constexpr int32_t fxResisted = 213;  // "魔法耐性"
constexpr int32_t fxWeak = 212;      // "魔法弱点！"
constexpr int32_t fxCriticalBurst = 256;
constexpr int32_t fxCriticalOnPlayer = 257;
constexpr int32_t fxResistBurst = 218;
constexpr int32_t fxComboMark = 500;
// Where a burst shows when the player is struck: over the status panel's portrait.
constexpr int32_t kPlayerBurstX = 630, kPlayerBurstY = 310;

bool ownsCard(const Game& g, const char* name) {
  const int32_t id = card_id_of(g, name);
  return id > 0 && g.my.owned[size_t(id)] >= 1;
}

// The four volumes of a lore book add 1, 2, 3 and 4 when owned.
int32_t loreVolumes(const Game& g, const char* const (&volumes)[4]) {
  int32_t n = 0;
  for (int32_t i = 0; i < 4; ++i) n += ownsCard(g, volumes[i]) ? i + 1 : 0;
  return n;
}

constexpr const char* kMagicLore[4] = {"書『魔法学』", "書『魔法学２巻』", "書『魔法学３巻』",
                                       "書『魔法学４巻』"};
constexpr const char* kMagicAimLore[4] = {"書『魔法命中学』", "書『魔法命中２巻』",
                                          "書『魔法命中３巻』", "書『魔法命中４巻』"};

// The spells the lore books and the magic bonus speak of (drains and sized spells aside).
bool plainSpell(int32_t action) {
  return action == 200 || action == 201 || action == 203 || action == 205;
}
bool drainSpell(int32_t action) { return action == 202 || action == 204; }

// The player's raises of a drain spell.
int32_t drainRaise(const Game& g) {
  int32_t n = 0;
  for (const char* name : {"ブラッドピアス", "蛇の腰巻", "ＶＢＳ"}) {
    n = satAdd(n, satMul(2, HeldCount(g, name)));
  }
  if (Holds(g, "腰紐クウィーン")) n += 5;
  if (Holds(g, "ＶＢＳ弐式")) n += 2;
  if (Holds(g, "ＶＢＳ零式")) n += 2;
  if (Holds(g, "吸血Lv5")) n += 5;
  for (const char* name : {"魔吸血", "全魔吸血", "精神吸血", "全精神吸血"}) n += Holds(g, name);
  return satAdd(n, bonus_total(g, &titem::drain_bonus));
}

// The player's raises of fang and magic cards.
int32_t spellRaise(const Game& g, const titem& c) {
  const bool fang = NameHas(c, "牙");
  int32_t n = 0;
  if (fang) n = satAdd(n, bonus_total(g, &titem::fang_bonus));
  if (plainSpell(c.action) || c.action == 207) n = satAdd(n, bonus_total(g, &titem::magic_bonus));
  if (fang) {
    if (Holds(g, "王牙")) n += 2;
    if (Holds(g, "大狼牙")) n += 5;
  }
  if (plainSpell(c.action)) n += loreVolumes(g, kMagicLore);
  return n;
}

void burstAt(Game& g, int32_t target, int32_t kind, int32_t playerKind) {
  if (target == kPlayerRow) addEffect(g, kPlayerBurstX, kPlayerBurstY, playerKind, "");
  else FloatAt(g, target, kind, "");
}

// The attacker's running combo shows its length on the target when this spell continues it.
void comboMark(Game& g, int32_t a, int32_t t, const titem& c) {
  const bool player = a == kPlayerRow;
  const tenemy& f = g.battle.fighters[size_t(a)];
  const int32_t element = player ? g.battle.player.combo_element : f.combo_element;
  const int32_t count = player ? g.battle.player.combo_count : f.combo_count;
  if (c.element == element && count > 0) FloatAt(g, t, fxComboMark, std::to_string(count));
}

}  // namespace

void MagicAttack(Game& g, int32_t a, int32_t t, int32_t power, int32_t id) {
  if (a < 0 || a >= kFighterRows || t < 0 || t >= kFighterRows) return;
  const titem& c = card(g, id);
  const bool byPlayer = a == kPlayerRow;
  const tenemy& af = g.battle.fighters[size_t(a)];
  const tenemy& tf = g.battle.fighters[size_t(t)];

  // 1. The spell's own effects.
  if (c.impact_fx > 0) addEffect(g, tf.x, tf.y, c.impact_fx, "");
  if (c.travel_fx > 0) addMovingEffect(g, af.x, af.y, tf.x, tf.y, c.travel_fx);

  // 2–6. The amount: the gates opened, intelligence, the drains, the player's raises, the
  // combo, and the target's spirit.
  int32_t b = power;
  if (byPlayer) {
    const int32_t gates = deep_dungeons(g, 8) + deep_dungeons(g, 11) + deep_dungeons(g, 14);
    b = mulDiv(b, 10 + gates, 10);
  }
  b = satAdd(b, stat_int(g, a));
  if (!byPlayer) b = satAdd(b, max_hp(g) / 50);
  if (drainSpell(c.action) || NameHas(c, "吸")) {
    b /= 2;
    if (byPlayer) b = satAdd(b, drainRaise(g));
  }
  if (byPlayer) b = satAdd(b, spellRaise(g, c));
  b = ComboBonus(g, a, id, b);
  b = std::max(0, satSub(b, stat_mnd(g, t)));

  // 7. The chances in percent.
  int32_t hit = satAdd(satSub(satMul(5, stat_dex(g, a)), satMul(5, stat_agi(g, t))), c.value2);
  int32_t critical = 5;
  int32_t resist = 5;
  if (byPlayer) {
    if (plainSpell(c.action)) hit = satAdd(hit, loreVolumes(g, kMagicAimLore));
    critical = satAdd(critical, crit_total(g));
    resist = satAdd(resist, guard_total(g));
  }

  // 8–9. Dazzle and the hit roll.
  TStatusSet& ast = statusesOf(g, a);
  if (ast.dazzle > 0) {
    --ast.dazzle;
    addLog(g, "　目が眩んでいる....");
    hit = 0;
  }
  if (Random(g, 100) >= hit) {
    addLog(g, "　miss....");
    playSound(g, "miss.wav");
    FloatOver(g, t, fxMiss, "");
    return;
  }

  // 10. The hit.
  if (byPlayer && Holds(g, "ウラヌス")) b = mulDiv(b, 12, 10);
  if (byPlayer && t != kPlayerRow) {
    if (tf.res_magic != 0) {
      addLog(g, "　耐性..");
      FloatAt(g, t, fxResisted, "魔法耐性");
      b /= 2;
    }
    if (tf.weak_magic != 0) {
      addLog(g, "　弱点!!");
      FloatAt(g, t, fxWeak, "魔法弱点！");
      b = satMul(b, 2);
    }
    b = ElementalModifier(g, t, id, b);
  }
  if (t == kPlayerRow) b = SpiritElementModifier(g, id, b);
  if (ast.chant > 0) {
    --ast.chant;
    addLog(g, "　<詠唱>＞Dmgx2");
    b = satMul(b, 2);
  }
  if (Random(g, 100) < critical) {
    burstAt(g, t, fxCriticalBurst, fxCriticalOnPlayer);
    playSound(g, "hissatu.wav");
    addLog(g, "　CRITICAL!!");
    b = satAdd(mulDiv(b, 15, 10), Random(g, 2) + 1);
    FloatOver(g, t, fxCritical, "");
  }
  if (Random(g, 100) < resist) {
    burstAt(g, t, fxResistBurst, fxResistBurst);
    playSound(g, "gard.wav");
    addLog(g, "　レジスト!");
    FloatOver(g, t, fxGuard, "");
    b /= 2;
  }
  b = std::max(b, 1);
  TStatusSet& tst = statusesOf(g, t);
  if (tst.guilt.count > 0 && tf.nat_dark == 0) {
    addLog(g, "　罪悪＞被魔法Dmgx2");
    b = satMul(b, 2);
  }
  if (tst.magic_guard > 0) {
    --tst.magic_guard;
    addLog(g, "　<雲>＞Dmgを半減");
    b /= 2;
  }
  if (tst.barrier > 0) {
    --tst.barrier;
    ChangeHpFrom(g, t, b, "<バリア>");
    b = 0;
  }
  comboMark(g, a, t, c);
  DealDamage(g, a, t, "", b);
  if (drainSpell(c.action)) ChangeHp(g, a, b);
  SpellEffects(g, a, t, id, b);
}

}  // namespace vq
