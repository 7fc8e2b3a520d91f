/*
 * Ends battles and hands out their rewards. EnemyDown empties one enemy slot, rolls its
 * experience, money and score, counts the Auguste request or the colosseum result, and rolls its
 * drops. Victory shows a banner for each battle kind that is set, counts first wins in the
 * dungeon, pays the experience that EnemyDown pooled in battle_exp, and opens the result screen.
 * EnemyDown must therefore run for each beaten enemy before Victory, which pays and zeroes the
 * pool. EndBattle clears the battle state and then sends the run on to death, out of the dungeon,
 * or back to the hand screen.
 */
#include "battle/battle_end.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "arith.h"
#include "battle/card_queries.h"
#include "battle/spawn.h"
#include "catalog/catalog.h"
#include "character/books.h"
#include "character/gains.h"
#include "character/progress.h"
#include "character/progress_flags.h"
#include "character/stat_counters.h"
#include "character/stats.h"
#include "dungeon/exit.h"
#include "dungeon/run.h"
#include "game.h"
#include "menu/menu.h"
#include "online/colosseum.h"
#include "shell/assets.h"
#include "shell/effects.h"
#include "shell/log.h"
#include "shell/shell.h"

namespace vq {

namespace {

constexpr int32_t fxTurnKill = 22;
constexpr int32_t fxBanner = 401;
constexpr int32_t fxBigBanner = 404;
constexpr int32_t fxBossBurst = 694;

// Experience and money over the plain reward for the enemies that carry more, by name.
struct NamedReward {
  std::string_view name;
  int32_t money;
  int32_t score;
  int32_t expPerLevel2;  // experience: the player's level × this ÷ 2
};
// Matched by exact name. For example, バード adds 25 money and 25 score, and at player level 10 it
// adds 10 × 1 ÷ 2 = 5 experience.
constexpr NamedReward kNamedRewards[] = {
    {"人食い箱", 10, 0, 0},        {"ミミック", 35, 0, 0},          {"バード", 25, 25, 1},
    {"未知の生物", 50, 50, 2},     {"ダークネス", 70, 70, 4},       {"ｺﾞｰﾙﾃﾞﾝｽﾊﾟｲﾀﾞｰ", 500, 0, 0},
    {"ｸﾘｽﾀﾙｽﾊﾟｲﾀﾞｰ", 100, 0, 6}, {"こどく", 300, 50, 0},          {"のどいた", 200, 40, 0},
    {"心にできた虫歯", 100, 30, 0}, {"鋼ミミズ", 0, 150, 0},
};

// Returns the first entry whose name equals the enemy's whole name, or nullptr. A name that only
// contains a listed one earns nothing extra, unlike the substring test nameHas.
const NamedReward* namedReward(const std::string& name) {
  for (const NamedReward& r : kNamedRewards) {
    if (r.name == name) return &r;
  }
  return nullptr;
}

bool nameHas(const std::string& name, std::string_view part) {
  return name.find(part) != std::string::npos;
}

// The switches of a running battle and the player's cast; the kind of battle stays for the
// branches of the end that read it.
void stopClocks(Game& g) {
  BattleState& b = g.battle;
  b.battle_on = 0;
  b.enemy_loop_on = 0;
  b.player.gauge = 0;
  b.selected_card = 0;
  b.selected_place = -1;
}

// The request "～オーギュストの頼み～": the enemies it asks for, by its step.
void augusteCount(Game& g, const std::string& name) {
  struct Hunt {
    int32_t step;
    std::string_view enemy;
    int32_t needed;
  };
  // Only odd steps are listed, so kills at any other step count nothing. The enemy name needs only
  // to contain the hunt's name.
  static constexpr Hunt kHunts[] = {
      {1, "青蜘蛛", 3}, {3, "丘蛇", 3}, {5, "体術士", 3}, {7, "クラウン魔", 3}, {9, "精霊の子", 6},
  };
  const int32_t step = flag(g, kFlagAugusteStep);
  for (const Hunt& h : kHunts) {
    if (h.step != step || !nameHas(name, h.enemy)) continue;
    const int32_t c = flag(g, kFlagAugusteProgress);
    // Once the count reaches the number needed, further kills neither count nor log.
    if (c >= h.needed) return;
    setFlag(g, kFlagAugusteProgress, c + 1);
    addLog(g, "オーギュストクエスト カウント" + std::to_string(c + 1) + "/" + std::to_string(h.needed),
           "green2");
    playSound(g, "tele.wav");
    return;
  }
}

// An id of 0 is an empty drop.
void dropOne(Game& g, const tenemy& e, int32_t id) {
  if (id != 0) gain_card_at(g, id, 1, e.home_x, e.home_y);
}

void drops(Game& g, const tenemy& e) {
  const BattleState& b = g.battle;
  // A boss returns before the counters below. Depth 0, or a boss met outside a boss battle, draws
  // from drops. In a boss battle, depth 1 uses drops_another and depths 2 and 3 roll Random(g, 2)
  // for one special card. Gate battles and deeper depths drop nothing here.
  if (e.boss_kind != 0) {
    addEffect(g, e.x, e.y, fxBossBurst, "");
    playSound(g, "bom5.wav");
    const int32_t stage = g.run.depth;
    if (stage == 0 || b.boss_battle == 0) {
      dropOne(g, e, e.drops[size_t(Random(g, 4))]);
    } else if (b.boss_battle == 1) {
      if (stage == 1) dropOne(g, e, e.drops_another[size_t(Random(g, 4))]);
      if (stage == 2 && Random(g, 2) == 0) dropOne(g, e, e.drop_holic);
      if (stage == 3 && Random(g, 2) == 0) dropOne(g, e, e.drop_chaos);
    }
    return;
  }
  // A plain enemy in the colosseum drops nothing but is still counted.
  if (e.is_ex == 0) {
    if (b.colosseum_battle == 0) {
      const int32_t d = g.run.dungeon;
      // The base odds are 9, or 7 with 加奈のゴーグル once this dungeon is cleared. ロビンのゴーグル takes off 2
      // more, so both goggles give 5. drops[1] is tried only when the roll for drops[0] misses.
      int32_t odds = Holds(g, "加奈のゴーグル") && clears(g, d) >= 1 ? 7 : 9;
      if (Holds(g, "ロビンのゴーグル")) odds -= 2;
      if (Random(g, odds) == 0) {
        dropOne(g, e, e.drops[0]);
      } else if (Random(g, odds) == 0) {
        dropOne(g, e, e.drops[1]);
      }
    }
    addCounter(g, kCounterEnemiesBeaten);
    return;
  }
  // An ex enemy always tries drops[0] and counts as a rare win.
  dropOne(g, e, e.drops[0]);
  addCounter(g, kCounterRareBeaten);
}

void slotRight(Game& g) {
  addLog(g, "　混沌スロット権 +1", "pink");
  g.my.slot_rights = satAdd(g.my.slot_rights, 1);
  playSound(g, "slot_get.wav");
}

// One more win in the current dungeon's tally; the new count (0 outside a dungeon).
int32_t countWin(Game& g, DungeonCounts& counts) {
  const int32_t d = g.run.dungeon;
  // Slot 0 and out-of-range dungeons return 0. This keeps the first-win slot right in Victory from
  // firing outside a dungeon.
  if (d < 1 || d >= kDungeonSlots) return 0;
  int32_t& n = counts[size_t(d)];
  n = satAdd(n, 1);
  return n;
}

int32_t gateState(const Game& g) {
  const int32_t d = g.run.dungeon;
  return d >= 1 && d < kDungeonSlots ? g.my.gate_state[size_t(d)] : 0;
}

}  // namespace

void EnemyDown(Game& g, int32_t slot) {
  // Slot 0 is refused. A slot that is already down returns at once, so a second call gives no
  // second reward.
  if (slot < 1 || slot >= kFighterRows) return;
  BattleState& b = g.battle;
  tenemy& e = b.fighters[size_t(slot)];
  if (e.alive < 1) return;
  e.alive = 0;
  e.turn_meter = 0;
  e.gauge = 0;
  e.st.decoy = 0;
  e.tp = 0;
  for (tseirei& s : e.spirits) {
    s.hp = 0;
    s.name.clear();
  }
  playSound(g, "death.wav");
  e.pic_file = "death.bmp";

  const int32_t L = e.level;
  const int32_t P = g.my.level;
  const NamedReward* named = namedReward(e.name);
  // The base is 2L + 1 + Random(g, 2). At level 5 this is at least 11, above 9, so it is redrawn
  // as 9 + Random(g, 3). Low-level enemies keep their base.
  int32_t exp = satAdd(Random(g, 2), satAdd(satMul(2, L), 1));
  if (exp > 9) exp = Random(g, 3) + 9;
  if (named) exp = satAdd(exp, mulDiv(P, named->expPerLevel2, 2));
  b.battle_exp = satAdd(b.battle_exp, exp);

  // Money mirrors the experience, except in orb battles where only the named bonus is paid.
  int32_t money = b.orb_battle != 0 ? 0 : exp;
  if (named) money = satAdd(money, named->money);
  gain_money(g, money);

  // Example: level 4 gives 10, before the held cards and the named bonus.
  int32_t score = satAdd(satMul(2, L), 2);
  score = satAdd(score, HeldCount(g, "星屑のホーシオ"));
  if (Holds(g, "ホーシオ")) score = satAdd(score, card(g, card_id_of(g, "ホーシオ")).power);
  for (std::string_view n : {"ホーシオの玉", "ホーシオの剣", "歪な首飾り"}) {
    if (Holds(g, n)) score = satAdd(score, 2);
  }
  if (named) score = satAdd(score, named->score);
  // A kill on the player's first turn doubles the score, with 3 as the floor. For example, 10
  // becomes 20.
  if (b.player.turn_counter == 1) {
    score = std::max(satMul(2, score), 3);
    addEffect(g, e.x, e.y + 60, fxTurnKill, "-1 Turn Kill-");
  }
  gain_score(g, score);
  addLogLine(g, e.name + "を倒した!!", "dark_blue", score, "");

  if (b.colosseum_battle == 0) {
    augusteCount(g, e.name);
  } else {
    colosseumEnemyDown(g, e);
  }
  drops(g, e);
}

void Victory(Game& g) {
  BattleState& b = g.battle;
  b.player.gauge = 0;
  playMusic(g, "not");
  b.battle_on = 0;
  addLog(g, "<<<<  殲  滅  >>>>", "green_blue");
  playSound(g, "senmetu.wav");

  // Each battle kind is checked on its own, so every flag that is set adds its own banner and
  // counter.
  if (b.ex_battle == 1) {
    const int32_t wins = countWin(g, g.my.ex_count);
    addEffect(g, 400, 200, fxBanner, "撃    滅");
    // Only the first win in this dungeon's tally gives a slot right.
    if (wins == 1) slotRight(g);
    addCounter(g, kCounterExWins);
  }
  if (b.orb_battle != 0) {
    const int32_t wins = countWin(g, g.my.orb_wins);
    addEffect(g, 400, 200, fxBanner, "勝　　利");
    if (wins == 1) slotRight(g);
    addCounter(g, kCounterOrbWins);
  }
  if (b.colosseum_battle != 0) {
    addEffect(g, 400, 200, fxBanner, "You Win");
    colosseumVictory(g);
  }
  if (b.boss_battle == 2) {
    const char* banner = nullptr;
    // Only these gate states have a banner. Any other state shows none.
    switch (gateState(g)) {
      case 2: banner = "宇宙門突破"; break;
      case 5: banner = "第二宇宙門突破"; break;
      case 8: banner = "第三宇宙門突破"; break;
      case 11: banner = "最終宇宙門突破"; break;
      case 14: banner = "混沌門撃滅"; break;
      default: break;
    }
    if (banner) addEffect(g, 400, 200, fxBigBanner, banner);
  }
  if (b.boss_battle == 1) {
    addCounter(g, kCounterBossWins);
    static constexpr const char* kBanners[] = {"殲    滅", "Another殲滅", "Holic完全殲滅",
                                               "Chaos究極殲滅"};
    // Depth is clamped, so depth 5 shows the Chaos banner.
    addEffect(g, 400, 200, fxBigBanner, kBanners[std::clamp(g.run.depth, 0, 3)]);
  }
  // A boss gives no experience of its own: its reward is the dungeon's clear.
  if (b.boss_battle == 0) gain_exp(g, b.battle_exp);
  // The pool is zeroed even when nothing is paid, so a boss battle's experience is dropped.
  b.battle_exp = 0;
  clearScreenCommands(g);
  switchScreen(g, smBattleResult);
}

void EndBattle(Game& g) {
  BattleState& b = g.battle;
  // The shared battle state is cleared before any branch, so every exit below starts from an empty
  // battle.
  ClearEnemySlots(g);
  b.player.combo_element = 0;
  b.player.combo_count = 0;
  stopClocks(g);
  b.ex_battle = 0;
  b.rare_enemy_seen = 0;
  // The dungeon's copy of the battle state follows the battle's own switches, here and
  // where the enemies appear.
  setInBattle(g, 0);

  // Death is checked first, so a lost orb or colosseum battle ends in die rather than a plain
  // exit.
  if (g.my.hp <= 0) {
    addCounter(g, kCounterBattleDeaths);
    b.boss_battle = 0;
    g.run.battleKind = kBattleNormal;
    die(g);
    return;
  }
  if (b.orb_battle != 0) {
    leaveDungeon(g);
    b.orb_battle = 0;
    return;
  }
  if (b.colosseum_battle == 0 && b.boss_battle == 0) {
    addLog(g, "----戦闘終了----");
    // The hand draws only if it has room.
    if (hand_count(g, kBookD) < kHandSlots) drawCard(g, kBookD);
    // A draw from an empty D.Book ends the run as a death, as on the walk: no walk after it.
    if (g.books.dBookExhausted && !g.run.ended) {
      die(g);
      return;
    }
    switchScreen(g, smHand);
    return;
  }
  // Only non-colosseum boss and gate battles reach here. They reset the kind and leave the
  // dungeon.
  if (b.colosseum_battle == 0) {
    b.boss_battle = 0;
    g.run.battleKind = kBattleNormal;
    leaveDungeon(g);
    return;
  }
  // Colosseum battles report the result before leaving. boss_battle is left as it is.
  reportVictory(g);
  leaveDungeon(g);
}

}  // namespace vq
