/*
 * Reads and changes each fighter's TStatusSet, which lives in that fighter's record in
 * g.battle.fighters, and turns it into text for the player. RemoveBuffs and RemoveDebuffs zero
 * chosen counters and pairs, then report the removal through removalLine. BuffLabels and
 * DebuffLabels turn the same fields into bracketed labels through label and mark, while
 * ConditionLabels reads the run and the player's injury instead. PlayerRevival and EnemyRevival
 * spend the promise and baptism counters of a fighter at or below 0 HP and heal it through
 * ChangeHpFrom; StunFighter raises the faint counter and cancels the fighter's cast.
 */
#include "battle/statuses.h"

#include <algorithm>

#include "arith.h"
#include "battle/battle_clock.h"
#include "battle/battle_state.h"
#include "battle/status_set.h"
#include "battle/vitals.h"
#include "character/books.h"
#include "character/stats.h"
#include "game.h"
#include "shell/assets.h"
#include "shell/effects.h"
#include "shell/log.h"

namespace vq {

// An index outside 0 … kFighterRows-1 falls back to row 0 rather than reading past the array, so a
// bad index reads or writes row 0's statuses.
TStatusSet& statusesOf(Game& g, int32_t fighter) {
  if (fighter < 0 || fighter >= kFighterRows) fighter = 0;
  return g.battle.fighters[size_t(fighter)].st;
}

const TStatusSet& statusesOf(const Game& g, int32_t fighter) {
  if (fighter < 0 || fighter >= kFighterRows) fighter = 0;
  return g.battle.fighters[size_t(fighter)].st;
}

// Assigning a value-initialised tenemy resets every field of row 0, its statuses and spirits
// included; the position set after it equals kPlayerFxX and kPlayerFxY.
void resetPlayerFighter(Game& g) {
  tenemy& p = g.battle.fighters[0];
  p = tenemy{};
  p.x = 620;
  p.y = 300;
}

namespace {

// Screen effects of this file: the sparkle of a removal and the light of a revival.
constexpr int32_t kDispelFlash = 43;
constexpr int32_t kRevivalFlash = 596;
constexpr int32_t kFaintFlash = 336;

// Unlike statusesOf, an out-of-range row falls back to kPlayerRow, so the flash lands at the
// player's record.
const tenemy& fighterOf(const Game& g, int32_t row) {
  if (row < 0 || row >= kFighterRows) row = kPlayerRow;
  return g.battle.fighters[size_t(row)];
}

const std::string& nameOf(const Game& g, int32_t row) {
  return row == kPlayerRow ? g.my.name : fighterOf(g, row).name;
}

// Shared by both removals: a flash at the fighter's position, the log line built from its name and
// the suffix, and the removal sound, all emitted whether or not anything was actually set.
void removalLine(Game& g, int32_t row, const char* what) {
  const tenemy& f = fighterOf(g, row);
  addEffect(g, f.x, f.y, kDispelFlash, "");
  addLog(g, "　" + nameOf(g, row) + what, "aqua3");
  playSound(g, "kaijyo.wav");
}

// Appends "<⟨head⟩⟨n⟩>" while the status is set (count above 0).
void label(std::string& out, int32_t count, const char* head, int32_t shown) {
  // Nothing is appended while the count is 0 or below; otherwise head "毒" with shown 5 gives
  // "<毒5>".
  if (count <= 0) return;
  out += '<';
  out += head;
  out += std::to_string(shown);
  out += '>';
}
void label(std::string& out, int32_t count, const char* head) {
  label(out, count, head, count);
}
// A pair shows its strength, but only while its count runs: poison with count 3 and strength 5
// reads "<毒5>", and a strength left after the count reached 0 shows nothing.
void label(std::string& out, const StatusPair& p, const char* head) {
  label(out, p.count, head, p.strength);
}
// A label without a number.
void mark(std::string& out, int32_t count, const char* text) {
  if (count > 0) out += text;
}

}  // namespace

// An invalid row returns before any line is logged. Zeroed counts make the status tick's countDown
// return at once, so these statuses end without an expiry line.
void RemoveBuffs(Game& g, int32_t row) {
  if (row < 0 || row >= kFighterRows) return;
  TStatusSet& st = statusesOf(g, row);
  st.phantom = 0;
  // The regenerations and the raised maxima lose their strength as well; the other raises
  // keep theirs, which do nothing while the count is 0.
  for (StatusPair* p :
       {&st.foot, &st.regen, &st.mp_regen, &st.tp_regen, &st.maxhp_up, &st.maxmp_up}) {
    *p = StatusPair{};
  }
  for (int32_t* c : {&st.decoy,
                     &st.veil,
                     &st.charge,
                     &st.chant,
                     &st.shield,
                     &st.magic_guard,
                     &st.reflect,
                     &st.barrier,
                     &st.absorb,
                     &st.flash,
                     &st.quick_cast,
                     &st.ward,
                     &st.str_up.count,
                     &st.vit_up.count,
                     &st.mnd_up.count,
                     &st.int_up.count,
                     &st.agi_up.count,
                     &st.dex_up.count,
                     &st.fire_armour.count,
                     &st.thunder_armour.count,
                     &st.earth_armour.count,
                     &st.water_armour.count,
                     &st.fire_up,
                     &st.thunder_up,
                     &st.guard,
                     &st.speed_up.count,
                     &st.promise,
                     &st.promise2,
                     &st.invincible,
                     &st.baptism}) {
    *c = 0;
  }
  // One turn more, so that the circle's own expiry line tells the player it is gone.
  st.circle = 1;
  // The spirit beasts go as well, without the shock of losing one to a blow.
  for (tseirei& spirit : g.battle.fighters[size_t(row)].spirits) {
    // Clearing name and HP directly, rather than through DestroySpirit and StunForLostSpirit as
    // weapon_effects.cpp does, removes every spirit, living or not.
    spirit.name.clear();
    spirit.hp = 0;
  }
  removalLine(g, row, "の一部の強化ステータスが解除された");
}

// Resetting each pair whole drops its strength along with its count, so no damage over time fires
// on the next tick, which needs a count above 0.
void RemoveDebuffs(Game& g, int32_t row) {
  if (row < 0 || row >= kFighterRows) return;
  TStatusSet& st = statusesOf(g, row);
  for (StatusPair* p :
       {&st.air_pressure, &st.disease, &st.poison, &st.cut, &st.gunshot, &st.frostbite, &st.cold,
        &st.darkness, &st.str_down, &st.vit_down, &st.mnd_down, &st.dex_down, &st.agi_down,
        &st.speed_down, &st.bruise, &st.melt, &st.guilt}) {
    *p = StatusPair{};
  }
  // A rare enemy's flight and a bomb's count-down are debuffs too: removing them keeps the
  // enemy in the fight and the bomb quiet.
  for (int32_t* c :
       {&st.aging, &st.faint, &st.chain, &st.shock, &st.lethargy, &st.burn, &st.dazzle, &st.pierce,
        &st.no_discard, &st.discard_hurts, &st.flee_countdown, &st.bomb_countdown}) {
    *c = 0;
  }
  removalLine(g, row, "の一部の弱体ステータスが解除された");
}

// The labels come out in the order of these calls, and the string is empty when no buff is set;
// counters show their turns, pairs their strength, and <火↑>, <雷↑> and <守> no number.
std::string BuffLabels(const Game& g, int32_t row) {
  const TStatusSet& st = statusesOf(g, row);
  std::string s;
  label(s, st.phantom, "幻影");
  label(s, st.foot, "足");
  label(s, st.regen, "癒");
  label(s, st.mp_regen, "魔");
  label(s, st.tp_regen, "精");
  label(s, st.decoy, "分身");
  label(s, st.veil, "ﾍﾞｰﾙ");
  label(s, st.ward, "結界");
  label(s, st.circle, "魔方陣");
  label(s, st.flash, "瞬");
  label(s, st.quick_cast, "早口");
  label(s, st.charge, "ためる");
  label(s, st.chant, "詠唱");
  label(s, st.shield, "盾");
  label(s, st.magic_guard, "魔防");
  label(s, st.reflect, "反射");
  label(s, st.barrier, "ﾊﾞﾘｱ");
  label(s, st.absorb, "吸");
  label(s, st.maxhp_up, "MHP+");
  label(s, st.maxmp_up, "MMp+");
  label(s, st.str_up, "攻↑");
  label(s, st.vit_up, "防↑");
  label(s, st.int_up, "知↑");
  label(s, st.mnd_up, "精↑");
  label(s, st.agi_up, "避↑");
  label(s, st.dex_up, "命↑");
  label(s, st.fire_armour, "火鎧");
  label(s, st.thunder_armour, "雷鎧");
  label(s, st.earth_armour, "土鎧");
  label(s, st.water_armour, "水鎧");
  label(s, st.invincible, "無敵");
  mark(s, st.fire_up, "<火↑>");
  mark(s, st.thunder_up, "<雷↑>");
  mark(s, st.guard, "<守>");
  label(s, st.speed_up, "速↑");
  label(s, st.promise, "約");
  label(s, st.promise2, "約Ⅱ");
  label(s, st.baptism, "洗礼");
  return s;
}

// The wounds and poisons show their strength, not their turns; <火傷>, <×捨> and <↓捨> carry no
// number.
std::string DebuffLabels(const Game& g, int32_t row) {
  const TStatusSet& st = statusesOf(g, row);
  std::string s;
  label(s, st.dazzle, "眩");
  label(s, st.aging, "老");
  label(s, st.poison, "毒");
  label(s, st.disease, "病気");
  label(s, st.melt, "溶解");
  label(s, st.guilt, "罪悪");
  label(s, st.air_pressure, "空圧");
  label(s, st.cut, "切傷");
  label(s, st.bruise, "打撲");
  label(s, st.gunshot, "銃傷");
  label(s, st.faint, "気絶");
  label(s, st.chain, "鎖");
  label(s, st.shock, "感電");
  label(s, st.lethargy, "無気力");
  label(s, st.str_down, "攻↓");
  label(s, st.vit_down, "防↓");
  label(s, st.mnd_down, "精↓");
  label(s, st.dex_down, "命↓");
  label(s, st.agi_down, "避↓");
  label(s, st.speed_down, "速↓");
  label(s, st.frostbite, "凍傷");
  label(s, st.cold, "風邪");
  label(s, st.darkness, "暗黒");
  mark(s, st.burn, "<火傷>");
  label(s, st.pierce, "透過");
  label(s, st.bomb_countdown, "爆↓");
  mark(s, st.no_discard, "<×捨>");
  mark(s, st.discard_hurts, "<↓捨>");
  return s;
}

// Built from the run and the player record, not from any TStatusSet. The injury thresholds stack:
// 75 percent gives "<Tp↓><Hp↓>", 90 adds "<お腹↓>", and 74 gives only "<Tp↓>". With injury_max at 0
// or below, an injury of 1 already counts as <瀕死>.
std::string ConditionLabels(const Game& g) {
  std::string s;
  if (g.run.sealedReturn != 0) s += "<ｱｰﾄﾏ>";
  if (g.run.depth > 1) s += "<中毒>";
  if (g.run.depth > 2) s += "<混沌>";
  const int32_t p = injury_percent(g);
  if (p >= 60) s += "<Tp↓>";
  if (p > 74) s += "<Hp↓>";
  if (p >= 90) s += "<お腹↓>";
  if (g.my.injury >= std::max(g.my.injury_max, 1)) s += "<瀕死>";
  return s;
}

// The heals derive from the maximum HP: at 100 a promise heals 100/10+1 = 11 and the baptism
// 100/5+1 = 21, which HealFighter halves to 10 under <病気>. Only the first set status in the order
// is spent, and 0 is returned without looking at the HP again.
int32_t PlayerRevival(Game& g) {
  if (g.my.hp > 0) return 0;
  TStatusSet& st = statusesOf(g, kPlayerRow);
  const int32_t hp = max_hp(g);
  // The stronger promise is spent first; a baptism, which heals more, only when neither is set.
  struct Revival {
    int32_t* status;
    const char* name;
    int32_t heal;
  };
  const Revival order[] = {
      {&st.promise2, "約束Ⅱ", hp / 10 + 1},
      {&st.promise, "約束", hp / 10 + 1},
      {&st.baptism, "洗礼", hp / 5 + 1},
  };
  for (const Revival& r : order) {
    if (*r.status <= 0) continue;
    *r.status = 0;
    addLog(g, std::string("　死んだと思ったが、<") + r.name + ">によって復活した!!", "aqua");
    playSound(g, "sintoic.wav");
    ChangeHpFrom(g, kPlayerRow, r.heal, r.name);
    const tenemy& p = fighterOf(g, kPlayerRow);
    addEffect(g, p.x, p.y, kRevivalFlash, "");
    return 0;
  }
  // Reached only when all three statuses were 0 or below.
  return 1;
}

// Slot 0 is not taken as an enemy, and an empty name marks a free slot. Each pass checks the HP
// first, so statuses after the one that lifts the enemy above 0 stay set. For example, with max_hp
// 50 at -10 HP, <約束> heals 6 to reach -4, <約束Ⅱ> heals 6 more to reach 2, and <洗礼> is kept.
void EnemyRevival(Game& g, int32_t slot) {
  if (slot < 1 || slot >= kFighterRows) return;
  tenemy& e = g.battle.fighters[size_t(slot)];
  if (e.name.empty()) return;
  // The reverse of the player's order: the first promise before the second.
  struct Revival {
    int32_t TStatusSet::*status;
    const char* name;
    int32_t divisor;
  };
  static constexpr Revival kOrder[] = {
      {&TStatusSet::promise, "約束", 10},
      {&TStatusSet::promise2, "約束Ⅱ", 10},
      {&TStatusSet::baptism, "洗礼", 5},
  };
  for (const Revival& r : kOrder) {
    if (e.hp >= 1) return;
    int32_t& status = e.st.*r.status;
    if (status <= 0) continue;
    status = 0;
    addLog(g, e.name + "は、死んだと思ったが、<" + r.name + ">によって復活した!!", "aqua");
    playSound(g, "sin.wav");
    addEffect(g, e.x, e.y, kRevivalFlash, "");
    // The heal counts from wherever the HP fell to: after a heavy blow the next promise may
    // be needed as well.
    ChangeHpFrom(g, slot, e.max_hp / r.divisor + 1, r.name);
  }
}

// <結界> blocks the stun without being used up. Random(g, 3) is drawn only when the player holds 神楽,
// because && stops at the first false.
void StunFighter(Game& g, int32_t fighter) {
  if (fighter < 0 || fighter >= kFighterRows) return;
  TStatusSet& st = statusesOf(g, fighter);
  if (st.ward >= 1) {
    playSound(g, "miss.wav");
    addLog(g, "結界＞無効", "gray");
    return;
  }
  if (fighter == kPlayerRow && book_count_of(g, "神楽") >= 1 && Random(g, 3) == 0) {
    playSound(g, "miss.wav");
    addLog(g, "神楽＞気絶回避", "gray");
    return;
  }
  // Faints stack through a saturating add: two stuns before the fighter's turn leave 2.
  st.faint = satAdd(st.faint, 1);
  addLog(g, "　" + nameOf(g, fighter) + "を<気絶>させた!!", "pink3");
  if (fighter != kPlayerRow) {
    const tenemy& e = fighterOf(g, fighter);
    addEffect(g, e.x, e.y, kFaintFlash, "");
  }
  CancelCast(g, fighter);
}

}  // namespace vq
