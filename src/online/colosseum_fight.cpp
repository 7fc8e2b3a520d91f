// A colosseum fight: entering the colosseum, the challenge that turns a listed warrior into
// the fighter of slot 1, the tallies the fight keeps, and the reports of its result.
#include <algorithm>
#include <string>

#include "arith.h"
#include "battle/battle_state.h"
#include "battle/enemy_catalog.h"
#include "battle/spawn.h"
#include "character/books.h"
#include "character/gains.h"
#include "character/stats.h"
#include "dungeon/run.h"
#include "game.h"
#include "menu/menu.h"
#include "online/chat.h"
#include "online/colosseum.h"
#include "online/transport.h"
#include "shell/assets.h"
#include "shell/effects.h"
#include "shell/log.h"
#include "shell/shell.h"

namespace vq {

namespace {

constexpr int32_t kDoorEffect = 690;
constexpr int32_t kWarriorBossKind = 4;
constexpr int32_t kTurnTallyEvery = 5;
constexpr int32_t kTurnTallyLast = 50;
constexpr int32_t kNoticeEvery = 50;

// Copies the warrior's level, stats and pictures into an enemy record with HP and MP full. Actions
// are copied only up to the smaller of the warrior's card count and the enemy's action slots.
tenemy fighterOf(const Warrior& w) {
  tenemy e;
  e.name = w.warrior_name;
  e.pic_file = w.pic_file;
  e.boss_kind = kWarriorBossKind;
  e.level = w.level;
  e.hp = e.max_hp = w.max_hp;
  e.mp = e.max_mp = w.max_mp;
  e.str = w.str;
  e.int_ = w.int_;
  e.vit = w.vit;
  e.mnd = w.mnd;
  e.dex = w.dex;
  e.agi = w.agi;
  for (size_t k = 0; k < kWarriorCards && k < size_t(kEnemyActions); ++k)
    e.actions[k] = w.actions[k];
  return e;
}

// The pending report line becomes its outcome, wherever server messages put it in the log.
void settleReportLine(Game& g, std::string_view pending, std::string_view outcome) {
  for (auto it = g.log.lines.rbegin(); it != g.log.lines.rend(); ++it) {
    if (it->text == pending) {
      it->text = std::string(outcome);
      return;
    }
  }
  addLog(g, outcome);
}

std::string recordLine(const Warrior& w, int64_t wins, int64_t losses) {
  return "「" + w.warrior_name + "」(" + w.name + ")の成績が " + std::to_string(wins) + "勝 " +
         std::to_string(losses) + "敗になった";
}

}  // namespace

void enterColosseum(Game& g) {
  clearLog(g);
  addLog(g, "ここは、冒険者達が力を競う場所です....");
  loadBackground(g, "colo.jpg");
  g.online.inColosseum = 1;
  switchScreen(g, smColosseum);
}

// The cap is active during a colosseum fight and on the list and confirm screens, and zero
// elsewhere. It must be called again after `colosseum_battle` or the screen changes, as
// `start_challenge` does.
void syncLevelCap(Game& g) {
  const TScreenMode m = g.shell.screenMode;
  PlayContext& p = g.books.play;
  const bool capped =
      g.battle.colosseum_battle != 0 || m == smColosseumList || m == smChallengeConfirm;
  p.levelCapActive = capped ? 1 : 0;
  p.leagueCap = capped ? g.online.colo.colo_level_cap : 0;
}

void colosseumListClick(Game& g) {
  ColosseumState& c = g.online.colo;
  const int32_t i = c.hovered_warrior;
  if (i < 0 || i >= int32_t(c.shown.size())) return;
  if (own_warrior(g, i)) {
    addLog(g, "あなたが登録した戦士に挑むことはできません");
    return;
  }
  // The warrior is copied into `opponent`, so the fight and the reports no longer depend on the
  // list, which later requests replace.
  c.opponent = c.warriors[size_t(c.shown[size_t(i)].index)];
  clearLog(g);
  addLog(g, c.opponent.warrior_name + "に挑みますか？");
  const std::string weak = weakening_line(g);
  if (!weak.empty()) addLog(g, weak);
  switchScreen(g, smChallengeConfirm);
  buildMenu(g);
}

void start_challenge(Game& g) {
  tmy& my = g.my;
  // Both refusals happen before anything changes. A heart is spent only after both checks pass.
  if (my.hearts <= 0) {
    addLog(g, "　次元ライフが 0なので挑戦できません");
    addLog(g, "　(※次元ﾗｲﾌはある程度ﾌﾟﾚｰすると 1回復します)", "gray");
    return;
  }
  if (injury_percent(g) >= 90) {
    addLog(g, "　負傷度が90％以上あるので挑戦できません");
    return;
  }
  clearScreenCommands(g);
  my.hearts -= 1;
  beginTrip(g, 1);
  dealTripBooks(g, false);
  addLog(g, "　次元の扉が開く....");
  addEffect(g, 400, 300, kDoorEffect, "");
  g.online.colo.musicBeforeFight = g.assets.currentMusic;
  playMusic(g, "乱戦-6.mp3");

  // Slot 1 is the warrior. Each valid companion takes the first empty slot among 2–5 in order, and
  // any companion left over when those four are full is dropped.
  ClearEnemySlots(g);
  BattleState& b = g.battle;
  b.colosseum_battle = 1;
  g.books.play.colosseumFight = 1;
  syncLevelCap(g);
  const Warrior& w = g.online.colo.opponent;
  b.fighters[1] = fighterOf(w);
  for (int32_t id : w.companions) {
    if (id <= 0 || id >= kEnemyCatalogSize || enemyDef(id).name.empty()) continue;
    for (int32_t s = 2; s <= 5; ++s) {
      if (!b.fighters[size_t(s)].name.empty()) continue;
      b.fighters[size_t(s)] = enemyDef(id);
      break;
    }
  }
  // The leader's HP is read after slot 1 is filled. Each companion's HP becomes leaderHp/3 + 2×its
  // own, saturating: a leader at 900 and a companion at 100 gives 500. Every named slot takes the
  // warrior's level.
  const int32_t leaderHp = b.fighters[1].hp;
  for (int32_t s = 1; s <= 8; ++s) {
    tenemy& e = b.fighters[size_t(s)];
    if (e.name.empty()) continue;
    if (s >= 2 && s <= 5) e.hp = satAdd(leaderHp / 3, satMul(2, e.hp));
    e.level = w.level;
  }
  addLog(g,
         "＜＜ Lv" + std::to_string(g.online.colo.colo_league) + "リーグ Colosseum BATTLE!! ＞＞",
         "blue");
  SpawnEncounter(g, -1);
  playSound(g, "try.wav");
}

// Enemies whose names contain 召喚されし or 分裂体 add nothing. Each other enemy down adds level/3+2 to a1
// and min(level/5, 40) to a2; at level 60 that is +22 and +12.
void colosseumEnemyDown(Game& g, const tenemy& e) {
  if (e.name.find("召喚されし") != std::string::npos || e.name.find("分裂体") != std::string::npos)
    return;
  BattleState& b = g.battle;
  const int32_t level = g.online.colo.opponent.level;
  b.colosseum_a1 = satAdd(b.colosseum_a1, satAdd(level / 3, 2));
  b.colosseum_a2 = satAdd(b.colosseum_a2, std::min(level / 5, 40));
}

void colosseumTurn(Game& g) {
  BattleState& b = g.battle;
  const int32_t t = b.player.turn_counter;
  // Only turn counts that are multiples of 5 and at most 50 add 1 each, which caps this part of
  // a1.
  if (b.colosseum_battle != 0 && t % kTurnTallyEvery == 0 && t <= kTurnTallyLast)
    b.colosseum_a1 = satAdd(b.colosseum_a1, 1);
}

void colosseumVictory(Game& g) {
  const ColosseumState& c = g.online.colo;
  const Warrior& w = c.opponent;
  const int32_t league = c.colo_league;
  // Shells are Random(l+4) + l + r + 3, where r = wins − losses/2 clamped to 0–20, and l =
  // league/10 + a2/2. For example, wins 30 and losses 10 give r=20, and league 50 with a2=12 gives
  // l=11.
  const int32_t r = int32_t(std::clamp<int64_t>(int64_t(w.wins) - w.losses / 2, 0, 20));
  const int32_t l = satAdd(league / 10, g.battle.colosseum_a2 / 2);
  gain_shells(g, satAdd(satAdd(Random(g, satAdd(l, 4)), l), r + 3));
  remember_beaten(g, league, w.entry_no);
  int32_t& won = g.my.league_record[size_t(2 * league_index(league))];
  won = satAdd(won, 1);
  // Clearing this flag marks the ranking data as not loaded.
  g.online.ranking.dimension_loaded = 0;
}

void reportVictory(Game& g) {
  // The opponent is taken by value before the report. Its record line shows one more loss, because
  // the warrior lost this fight.
  const Warrior w = g.online.colo.opponent;
  BattleState& b = g.battle;
  constexpr std::string_view kPending = "....勝利報告中";
  addLog(g, kPending);
  if (report_result(g, true) != 0) {
    g.online.status = "....勝利報告失敗";
    settleReportLine(g, kPending, "....勝利報告失敗");
  } else {
    playSound(g, "battle_clear.wav");
    g.online.status = "....勝利報告中....OK";
    settleReportLine(g, kPending, "....勝利報告中....OK");
    addLog(g, recordLine(w, w.wins, int64_t(w.losses) + 1));
  }
  // Experience is given whether or not the report succeeded: Random(a1+4) + a1 + min(worth, 50) +
  // league/2 + 3, with worth = wins − losses/3 floored at 0. a1 then restarts at 0.
  const int32_t a1 = b.colosseum_a1;
  const int32_t worth = int32_t(std::max<int64_t>(0, int64_t(w.wins) - w.losses / 3));
  int32_t exp = satAdd(Random(g, satAdd(a1, 4)), a1);
  exp = satAdd(exp, satAdd(std::min(worth, 50), g.online.colo.colo_league / 2 + 3));
  gain_dim_exp(g, exp);
  b.colosseum_a1 = 0;
}

void reportDefeat(Game& g) {
  const Warrior w = g.online.colo.opponent;
  BattleState& b = g.battle;
  constexpr std::string_view kPending = "....敗北報告中";
  addLog(g, kPending);
  if (report_result(g, false) != 0) {
    settleReportLine(g, kPending, "....敗北報告に失敗");
  } else {
    settleReportLine(g, kPending, "....敗北報告中....OK");
    addLog(g, recordLine(w, int64_t(w.wins) + 1, w.losses));
    const std::string notice = wins_notice(w);
    if (!notice.empty()) post_notice(g, notice, kChatWinsNotice);
  }
  // On a loss the player still gets a1/2+1 shells and a1/2 experience; a1=22 gives 12 and 11.
  const int32_t a1 = b.colosseum_a1;
  gain_shells(g, a1 / 2 + 1);
  gain_dim_exp(g, a1 / 2);
  b.colosseum_a1 = 0;
}

std::string wins_notice(const Warrior& w) {
  // `w` holds the count from before this win, hence the +1. Example: 49 becomes 50 and gives a
  // notice, while 50 becomes 51 and gives "".
  const int64_t wins = int64_t(w.wins) + 1;
  if (wins % kNoticeEvery != 0) return "";
  return "【" + w.warrior_name + "】by " + w.name + " が " + std::to_string(wins) + "勝した！";
}

void colosseumLoss(Game& g) {
  int32_t& lost = g.my.league_record[size_t(2 * league_index(g.online.colo.colo_league) + 1)];
  lost = satAdd(lost, 1);
}

// The fight flags and the run are reset before the screen changes. The list is then re-sorted in
// its remembered mode.
void returnToWarriorList(Game& g) {
  g.battle.colosseum_battle = 0;
  g.books.play.colosseumFight = 0;
  resetRunState(g);
  g.run.dungeon = 0;
  switchScreen(g, smColosseumList);
  sort_warriors(g, g.online.colo.sortMode);
  ColosseumState& c = g.online.colo;
  if (!c.musicBeforeFight.empty()) {
    g.assets.currentMusic.clear();  // from its beginning, even when it is the same piece
    playMusic(g, c.musicBeforeFight);
  }
}

}  // namespace vq
