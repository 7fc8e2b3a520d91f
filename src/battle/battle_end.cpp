#include "battle/battle_end.h"

#include <string>

#include "battle/spawn.h"
#include "character/books.h"
#include "dungeon/exit.h"
#include "dungeon/run.h"
#include "game.h"
#include "shell/assets.h"
#include "shell/log.h"
#include "shell/shell.h"

namespace vq {

namespace {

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

}  // namespace

// The slot leaves the fight. The rewards of a kill (experience, money, score with its "-1 Turn
// Kill-", the request counters, the colosseum's accumulators and the drops) come with the
// victory work; here the enemy only falls.
void EnemyDown(Game& g, int32_t slot) {
  if (slot < 1 || slot >= kFighterRows) return;
  tenemy& e = g.battle.fighters[size_t(slot)];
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
  addLog(g, e.name + "を倒した!!", "dark_blue");
}

// Every enemy is down. The battle's experience, the EX, orb and colosseum rewards with their
// chaos-slot rights and shells, the title statistics and the banners come with the victory
// work; the beaten enemies stay on their slots until the end screen's command clears them.
void Victory(Game& g) {
  g.battle.player.gauge = 0;
  playMusic(g, "not");
  g.battle.battle_on = 0;
  addLog(g, "<<<<  殲  滅  >>>>", "green_blue");
  playSound(g, "senmetu.wav");
  clearScreenCommands(g);
  switchScreen(g, smBattleResult);
}

// Every way out of a battle passes here. The colosseum's win report and its dimension
// experience, and the deaths-in-battle statistic, come with the colosseum and defeat work.
void EndBattle(Game& g) {
  BattleState& b = g.battle;
  ClearEnemySlots(g);
  b.player.combo_element = 0;
  b.player.combo_count = 0;
  stopClocks(g);
  b.ex_battle = 0;
  b.rare_enemy_seen = 0;
  // The dungeon's copy of the battle state follows the battle's own switches, here and
  // where the enemies appear.
  setInBattle(g, 0);

  if (g.my.hp <= 0) {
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
  if (b.colosseum_battle != 0) {
    leaveDungeon(g);
    return;
  }
  if (b.boss_battle != 0) {
    b.boss_battle = 0;
    g.run.battleKind = kBattleNormal;
    leaveDungeon(g);
    return;
  }
  addLog(g, "----戦闘終了----");
  if (hand_count(g, kBookD) < kHandSlots) drawCard(g, kBookD);
  // A draw from an empty D.Book ends the run as a death, as on the walk.
  if (g.books.dBookExhausted && !g.run.ended) {
    die(g);
    return;
  }
  switchScreen(g, smHand);
}

}  // namespace vq
