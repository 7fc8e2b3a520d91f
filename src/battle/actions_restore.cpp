// Battle card effects 600–609: heals and restores, with the named heals' extras.
#include <algorithm>
#include <string>

#include "arith.h"
#include "battle/actions.h"
#include "battle/battle_state.h"
#include "battle/card_queries.h"
#include "battle/element_chain.h"
#include "battle/enemy_catalog.h"
#include "battle/statuses.h"
#include "battle/vitals.h"
#include "catalog/catalog.h"
#include "character/books.h"
#include "character/stats.h"
#include "game.h"
#include "shell/assets.h"
#include "shell/effects.h"
#include "shell/log.h"

namespace vq {

namespace {

// Both halves add with saturating sums, so a repeated status stacks instead of resetting.
void addPair(StatusPair& s, int32_t count, int32_t strength) {
  s.count = satAdd(s.count, count);
  s.strength = satAdd(s.strength, strength);
}

// Every HP restore in these heal effects goes through this wrapper over ChangeHp.
void heal(Game& g, int32_t f, int32_t n) { ChangeHp(g, f, n); }

void chocoBoost(Game& g, const CardPlay& k, int32_t f) {
  TStatusSet& st = statusesOf(g, f);
  // An enemy's card sets all seven listed statuses to 1. The player's sets only those whose named
  // item is held, and it can also set decoy. Both overwrite instead of adding.
  if (!k.byPlayer()) {
    st.charge = st.chant = st.shield = st.magic_guard = st.barrier = st.veil = st.absorb = 1;
  } else {
    if (Holds(g, "ためる")) st.charge = 1;
    if (Holds(g, "詠唱")) st.chant = 1;
    if (Holds(g, "分身")) st.decoy = 1;
    if (Holds(g, "防御")) st.shield = 1;
    if (Holds(g, "オールト雲")) st.magic_guard = 1;
    if (Holds(g, "バリア")) st.barrier = 1;
    if (Holds(g, "セル")) st.absorb = 1;
    if (Holds(g, "ベール")) st.veil = 1;
  }
  playSound(g, "core.wav");
  addLog(g, "　" + FighterName(g, f) + "は大強化!!", "aqua3");
}

// A fallen ordinary enemy stands up again with a tenth of its HP and nothing left to drop.
// Rare enemies and bosses stay down. False when the draws find nobody to raise.
bool reviveFallen(Game& g) {
  // There are ninety random picks among rows 1 to kFighterRows − 1. Repeats are possible, so a
  // lone fallen enemy can be missed, and action 605 then falls back to a heal.
  constexpr int32_t kDraws = 90;
  for (int32_t draw = 0; draw < kDraws; ++draw) {
    tenemy& e = g.battle.fighters[size_t(1 + Random(g, kFighterRows - 1))];
    // Empty rows, living fighters, is_ex enemies and bosses are all skipped.
    if (e.name.empty() || e.alive > 0 || e.is_ex != 0 || e.boss_kind != 0) continue;
    // HP restarts at a tenth of max plus one, so a max of 57 gives 6.
    e.hp = e.max_hp / 10 + 1;
    e.alive = 1;
    e.drops = {};
    e.drops_another = {};
    e.drop_holic = 0;
    e.drop_chaos = 0;
    e.level = 0;
    const tenemy& def = enemyDef(e.id);
    // The picture comes back from the catalogue definition. When that definition has none, the
    // current picture stays.
    if (!def.pic_file.empty()) e.pic_file = def.pic_file;
    addLog(g, "　" + e.name + "は復活!!", "aqua3");
    return true;
  }
  return false;
}

// True when DebuffLabels lists at least one debuff on f.
bool anyDebuff(const Game& g, int32_t f) { return !DebuffLabels(g, f).empty(); }

// What the named heal cards add to the heal of fighter f.
void healExtras(Game& g, const CardPlay& k, int32_t f) {
  const std::string& n = k.c->name;
  TStatusSet& st = statusesOf(g, f);
  const std::string who = "　" + FighterName(g, f);
  struct Regen {
    const char* name;
    int32_t count, strength;
  };
  // Names are compared whole, so "ヒールLv2" adds only its own row and not the "ヒール" row too.
  static constexpr Regen kRegens[] = {{"時を超えた葉船", 5, 1}, {"少年少女達の気配", 5, 3},
                                      {"ヒール", 10, 1},        {"ヒールLv2", 10, 10},
                                      {"ヒールLv3", 10, 20}};
  for (const Regen& r : kRegens) {
    if (n == r.name) {
      addPair(st.regen, r.count, r.strength);
      addLog(g, who + "は<癒+" + std::to_string(r.strength) + ">化", "aqua3");
    }
  }
  if (n == "木の葉隠れ") {
    playSound(g, "wind.wav");
    st.decoy = satAdd(st.decoy, 1);
    addLog(g, who + "は分身した!(近接回避)", "aqua3");
  }
  if (n == "チョコ強化") chocoBoost(g, k, f);
  static constexpr const char* kElementOrbs[] = {"火の玉", "水の玉", "風の玉", "土の玉",
                                                 "氷の玉", "雷の玉", "光の玉", "闇の玉"};
  // Hunger gains apply to the player only. Enemy plays of these cards skip them.
  if (k.byPlayer()) {
    for (const char* orb : kElementOrbs) {
      if (n == orb) AddHunger(g, 3);
    }
    if (n == "∞の玉") AddHunger(g, 10);
    // One branch serves both names: "２９" gives 100 hunger and the other gives 5. Either one clears
    // debuffs only when some are present.
    if (n == "⊿の玉" || n == "２９") {
      AddHunger(g, n == "２９" ? 100 : 5);
      if (anyDebuff(g, f)) RemoveDebuffs(g, f);
    }
  }
  if (n == "聖の玉" || n == "聖の大玉") {
    st.shield = satAdd(st.shield, n == "聖の玉" ? 1 : 3);
    addLog(g, who + "は<盾>化した!", "aqua3");
  }
  if (n == "クリスタルの玉" && k.byPlayer()) {
    playSound(g, "bress.wav");
    DiscardForEffect(g, LowestAbilityPlace(g, true));
  }
  if (n == "イリアのカード") {
    st.veil = satAdd(st.veil, 1);
    addPair(st.agi_up, 6, 6);
  }
  if (n == "カランのカード") {
    st.absorb = satAdd(st.absorb, 1);
    addPair(st.dex_up, 6, 6);
  }
  if (n == "ヒルトンのカード") {
    st.barrier = satAdd(st.barrier, 1);
    addPair(st.mnd_up, 6, 6);
  }
  if (n == "じすたま" && k.byPlayer()) {
    playSound(g, "rp.wav");
    // Vitals are set straight to their caps instead of being healed, then clamp_vitals runs over
    // the result.
    g.my.hunger = 100;
    g.my.hp = max_hp(g);
    g.my.mp = max_mp(g);
    g.my.tp = 100;
    clamp_vitals(g);
  }
}

void healCard(Game& g, const CardPlay& k) {
  // The acting fighter's name selects the enemy exceptions below.
  const std::string& actorName = FighterName(g, k.actor);
  // The player heals itself. An enemy heals the fighter RandomEnemy picks, and a pick of 0 ends
  // the card.
  const int32_t f = k.byPlayer() ? kPlayerRow : RandomEnemy(g);
  if (f == 0 && !k.byPlayer()) return;
  int32_t n = ComboBonus(g, k.actor, k.id, k.p);
  if (k.byPlayer()) {
    // The doubling comes after ComboBonus, so a combo result of 12 becomes 24.
    if (Holds(g, "天使の腰巻")) n = satMul(n, 2);
  } else if (actorName == "リテの門番" || actorName == "体術士" || actorName == "アメーバ") {
    // These three enemies always heal exactly 1. The next two are capped at a quarter of the
    // target's max HP, so a max of 400 caps the heal at 100.
    n = 1;
  } else if (actorName == "印" || actorName == "木の玉") {
    n = std::min(n, FighterMaxHp(g, f) / 4);
  }
  heal(g, f, n);
  // Extras land on the same fighter f, after the heal.
  healExtras(g, k, f);
  // T and N act as MP and TP restores here. Values of zero or less skip them.
  if (k.T > 0) {
    AddMp(g, f, k.T);
    addLog(g, "　MPが " + std::to_string(k.T) + "回復", "pink4");
  }
  if (k.N > 0) {
    AddTp(g, f, k.N);
    addLog(g, "　TPが " + std::to_string(k.N) + "回復", "green2");
  }
}

void mindHeal(Game& g, const CardPlay& k) {
  const std::string& n = k.c->name;
  const int32_t f = k.byPlayer() ? kPlayerRow : RandomEnemy(g);
  if (f == 0 && !k.byPlayer()) return;
  // The base is the actor's mind plus p before ComboBonus, so mind 20 and p 10 pass 30.
  int32_t amount = ComboBonus(g, k.actor, k.id, satAdd(stat_mnd(g, k.actor), k.p));
  if (k.byPlayer()) {
    if (Holds(g, "天使の腰巻")) amount = satMul(amount, 2);
    // This runs after the doubling, so holding both items gives two and a half times: 30 becomes
    // 60, then 90.
    if (Holds(g, "アグライア")) amount = satAdd(amount, amount / 2);
  }
  heal(g, f, amount);
  // Enemy plays stop after the heal. The named extras below act only for the player.
  if (!k.byPlayer()) return;
  if (n == "天使の息吹" || n == "次元の息吹") {
    int32_t drawsOwed = 0;
    // The loop discards while LowestAbilityPlace still finds a place, then draws one card per
    // discard. Drawing only after the sweep keeps new cards out of it.
    for (int32_t place = LowestAbilityPlace(g, false); place >= 0;
         place = LowestAbilityPlace(g, false)) {
      // The id is read before discard so the log can name the card.
      const int32_t id = g.books.battleHand.slots[size_t(place)].card;
      addLog(g, std::to_string(place + 1) + "枚目のカード【" + card(g, id).name + "】を捨てた");
      discard(g, kBookBattle, place);
      ++drawsOwed;
    }
    for (int32_t i = 0; i < drawsOwed; ++i) drawCard(g, kBookBattle);
  }
  if (n == "インダラヤ") {
    // The MP gain uses the raw p, not the healed amount.
    AddMp(g, f, k.p);
    addPair(statusesOf(g, f).thunder_armour, 5, 5);
  }
  if (n == "良き占い" || n == "神術") RemoveDebuffs(g, f);
  if (n == "神術") {
    AddTp(g, f, 50);
    addLog(g, "　TPが 50回復", "green2");
  }
  if (n == "ガマの術") addPair(statusesOf(g, f).regen, 5, 10);
}

}  // namespace

// Handles actions 600–609 and returns false for any other code. Enemy cases that find no target
// still return true.
bool ResolveRestore(Game& g, const CardPlay& k) {
  const bool me = k.byPlayer();
  const std::string& n = k.c->name;
  switch (k.c->action) {
    case 600: healCard(g, k); return true;
    case 601: case 609: {
      const int32_t f = me ? kPlayerRow : RandomEnemy(g);
      if (f == 0 && !me) return true;
      // Action 601 restores a flat p. Action 609 adds the actor's mind first, so mind 15 and p 5
      // give a base of 20 before ComboBonus.
      const int32_t base = k.c->action == 601 ? k.p : satAdd(stat_mnd(g, k.actor), k.p);
      const int32_t v = ComboBonus(g, k.actor, k.id, base);
      AddMp(g, f, v);
      playSound(g, "kaifuku.wav");
      // The player's line leaves out the name. An enemy's line names the fighter that gained MP.
      addLog(g, (me ? "　" : "　" + FighterName(g, f) + "の") + "MPが " + std::to_string(v) + "回復",
             "pink4");
      return true;
    }
    case 602: mindHeal(g, k); return true;
    case 603: {
      const int32_t f = me ? kPlayerRow : RandomEnemy(g);
      if (f == 0 && !me) return true;
      const int32_t v = ComboBonus(g, k.actor, k.id, k.p);
      AddTp(g, f, v);
      addLog(g, (me ? "　" : "　" + FighterName(g, f) + "の") + "TPが " + std::to_string(v) + "回復",
             "green2");
      if (n == "プリティーヴィー") addPair(statusesOf(g, f).earth_armour, 5, 5);
      if (n == "うどんエイリアン" && me) {
        // The player's combo_count rises by 2 directly, outside ComboBonus.
        g.battle.player.combo_count += 2;
        playSound(g, "zoku.wav");
        addLog(g, "精霊付与+2", "aqua3");
      }
      return true;
    }
    case 604: {
      // This acts on the actor alone, for either side.
      TStatusSet& st = statusesOf(g, k.actor);
      bool cured = false;
      if (st.poison.count > 0) {
        st.poison = {};
        addLog(g, "　<毒>が回復!!", "aqua3");
        cured = true;
      }
      if (st.disease.count > 0) {
        st.disease = {};
        addLog(g, "　<病気>が回復!!", "aqua3");
        cured = true;
      }
      // That card's bonus depends on whether either cure happened: 30 HP if so, otherwise 10 TP.
      if (n == "皿茸") {
        if (cured) {
          heal(g, k.actor, 30);
        } else {
          AddTp(g, k.actor, 10);
          addLog(g, "　TPが 10回復", "green2");
        }
      }
      return true;
    }
    case 605: {
      if (me) {
        addLog(g, "※敵専用技のため何も起こらなかった", "gray");
        return true;
      }
      // Revival is tried first. Only when it finds nobody does a random ally heal by a third of
      // the actor's mind plus one, so mind 30 gives 11.
      if (reviveFallen(g)) return true;
      const int32_t s = RandomEnemy(g);
      if (s != 0) heal(g, s, stat_mnd(g, k.actor) / 3 + 1);
      return true;
    }
    case 606: {
      const int32_t v = ComboBonus(g, k.actor, k.id, k.p);
      // HP turns into MP one for one, by the ComboBonus amount.
      ChangeHp(g, k.actor, -v);
      AddMp(g, k.actor, v);
      addLog(g, "　HP→MP置換", "pink4");
      return true;
    }
    case 607: {
      if (me) {
        // The player clears debuffs if any are present. Only with none does it get 5 turns of
        // regen 2, which replaces any regen it had.
        if (anyDebuff(g, kPlayerRow)) {
          RemoveDebuffs(g, kPlayerRow);
        } else {
          statusesOf(g, kPlayerRow).regen = {5, 2};
          addLog(g, "　" + g.my.name + "には5ターンの間、<癒2>の効果の効果", "aqua3");
        }
        return true;
      }
      // Up to 40 random draws look for a debuffed ally to cleanse, and a draw of 0 ends the card.
      // Only when every draw misses does one random ally get regen.
      for (int32_t i = 0; i < 40; ++i) {
        const int32_t s = RandomEnemy(g);
        if (s == 0) return true;
        if (anyDebuff(g, s)) {
          RemoveDebuffs(g, s);
          return true;
        }
      }
      const int32_t s = RandomEnemy(g);
      if (s == 0) return true;
      // Regen strength is 1 plus the enemy's level bonus, and the pair is assigned, not added.
      const int32_t strength = EnemyLevelBonus(g, k, 5) + 1;
      statusesOf(g, s).regen = {5, strength};
      addLog(g, "　" + FighterName(g, s) + "には5ターンの間、<癒" + std::to_string(strength) +
                    ">の効果の効果",
             "aqua3");
      return true;
    }
    case 608: {
      const int32_t f = me ? kPlayerRow : RandomEnemy(g);
      if (f == 0 && !me) return true;
      // tp_regen is replaced with count T and the ComboBonus of p as its strength.
      statusesOf(g, f).tp_regen = {k.T, ComboBonus(g, k.actor, k.id, k.p)};
      addLog(g, "　" + FighterName(g, f) + "は " + std::to_string(k.T) + "ﾀｰﾝの間、TPが回復", "aqua3");
      return true;
    }
    default: return false;
  }
}

}  // namespace vq
