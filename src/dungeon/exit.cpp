/*
 * Ends dungeon runs by death, retirement, the boss node's return, the escape and the clear.
 * Retirement, the boss-node return and the escape go straight into leaveDungeon. That function
 * counts the distance, cashes in the bullion carried, marks the run inactive and picks the next
 * screen. die instead marks the run ended and waits for returnAfterDeath to call leaveDungeon, and
 * clearDungeon hands the player to the escape screen. Because leaveDungeon does nothing once
 * active is 0, a second way out cannot pay twice. Bullion losses are taken before leaveDungeon, so
 * only what remains is cashed.
 */
#include "dungeon/exit.h"

#include <algorithm>
#include <string>

#include "arith.h"
#include "battle/statuses.h"
#include "catalog/catalog.h"
#include "character/books.h"
#include "character/gains.h"
#include "character/progress.h"
#include "character/progress_flags.h"
#include "character/stat_counters.h"
#include "character/stats.h"
#include "character/wallet.h"
#include "dungeon/area_end.h"
#include "dungeon/dungeon_cards.h"
#include "dungeon/run.h"
#include "game.h"
#include "menu/menu.h"
#include "online/colosseum.h"
#include "save/save_file.h"
#include "shell/assets.h"
#include "shell/log.h"
#include "shell/shell.h"
#include "story/tips.h"

namespace vq {

namespace {

// Progress flag set once the first-death hint has been shown.
constexpr int32_t kFlagFirstDeath = 21;

std::string gramsText(int32_t n) { return std::to_string(n); }

void loseCarriedAtma(Game& g) {
  TDungeonRun& r = g.run;
  // Only the atma card carried in this run is lost; without one nothing happens.
  if (r.temporaryCard == 0) return;
  addLog(g, "　一時入手していた【" + card(g, r.temporaryCard).name + "】は消滅してしまった....", "red");
  r.temporaryCard = 0;
}

// Half of the bullion carried is lost, with the line and the sound.
void loseHalfBullion(Game& g) {
  // Integer halving: 7 g carried loses 3 and keeps 4.
  const int32_t n = g.my.gold_g / 2;
  addLog(g, "　金塊 " + gramsText(n) + "をロストした....", "red2");
  g.my.gold_g -= n;
  playSound(g, "lost.wav");
}

}  // namespace

void leaveDungeon(Game& g) {
  TDungeonRun& r = g.run;
  BattleState& b = g.battle;
  if (!r.active) return;  // one exit per run: one cash-in, one distance count
  // Read before the screen changes below; it decides whether the escape line, the score and the
  // record steps apply.
  const bool colosseum = b.colosseum_battle != 0;
  loadBackground(g, g.online.inColosseum != 0 ? "colo.jpg" : "1.jpg");
  // The distance walked is added once per run, here, because the active guard stops later calls.
  addCounter(g, kCounterDistance, g.my.km_walked);
  if (!colosseum) addLog(g, r.def.name + "から脱出した....");
  playSound(g, "walk2.wav");
  if (g.my.gold_g > 0) {
    playSound(g, "coin_many_in.wav");
    addLog(g, "金塊 " + gramsText(g.my.gold_g) + "gを " + gramsText(g.my.gold_g) + "円に換金した",
           "yellow2");
    cashIn(g, g.my.gold_g);
    g.my.gold_g = 0;  // cashed once: the next exit must not pay it again
  }
  r.depth = 0;
  // Clearing active is what makes any later call return at once.
  r.active = 0;
  setInBattle(g, 0);
  clearScreenCommands(g);
  // Orb-battle and colosseum runs skip the score, ARK and record steps.
  if (b.orb_battle != 0) {
    b.orb_battle = 0;
    returnWithTip(g);
    return;
  }
  if (colosseum) {
    returnToWarriorList(g);
    return;
  }
  addLog(g, "　今回の得点：" + std::to_string(r.runScore), "purple");
  raiseCounterTo(g, kCounterBestScore, r.runScore);
  // Once the altar has been offered, a tenth of the score comes back as ARK.
  if (flag(g, kFlagAltar) > 0 && r.runScore / 10 > 0) {
    addLog(g, "　　→ " + std::to_string(r.runScore / 10) + "ARKを入手", "purple");
    addArk(g, r.runScore / 10);
  }
  const int32_t d = r.dungeon;
  // dungeonExists also rejects ids outside the per-dungeon arrays, so the high_score index below
  // stays in range.
  if (!dungeonExists(d) || r.runScore < g.my.high_score[size_t(d)]) {
    returnWithTip(g);
    return;
  }
  // A score equal to the old record counts as a new one.
  addLog(g, "　>> New Record <<", "rainbow");
  playSound(g, "great.wav");
  g.my.high_score[size_t(d)] = r.runScore;
  // The send-failure flag is reset before the score-send screen opens.
  g.online.scoreSendFailed = 0;
  switchScreen(g, smScoreSend);
}

void die(Game& g) {
  TDungeonRun& r = g.run;
  // ended is set below, so a second call in the same run does nothing until returnAfterDeath
  // clears it.
  if (r.ended) return;
  const int32_t b = g.my.gold_g;
  const int32_t d = r.dungeon;
  // The stain is laid only when half the bullion is at least 1 and the id indexes the per-dungeon
  // arrays; it sits one kilometre behind where the player fell, and meetFixed pays it back when
  // the walk reaches that kilometre.
  if (b / 2 > 0 && d > 0 && d < kDungeonSlots) {
    g.my.blood_km[size_t(d)] = g.my.km_walked - 1;
    r.recoverable[size_t(d)] = b / 2;
  }
  playMusic(g, "not");
  playSound(g, "gameover.wav");
  r.ended = 1;
  addLog(g, "【×】あなたは死んでしまった....", "red2");
  g.my.deaths = satAdd(g.my.deaths, 1);
  if (g.battle.colosseum_battle != 0) colosseumLoss(g);
  injure(g, Random(g, 5) + 5);
  addLog(g, "　所持していた金塊 " + gramsText(b) + "gの80％をロストした....", "red2");
  // Example: 1000 g carried leaves 200 g, with a stain worth 500 g; the 64-bit product keeps b * 2
  // from overflowing int32.
  g.my.gold_g = int32_t(int64_t(b) * 2 / 10);
  playSound(g, "lost.wav");
  loseCarriedAtma(g);
  if (flag(g, kFlagFirstDeath) == 0) {
    setFlag(g, kFlagFirstDeath, 1);
    addLog(g, "おっと。死んだり、リタイアすると金塊の80%をロストします", "hint", "hint.bmp");
    addLog(g, "　金塊を持ち帰るためには、カード[脱出ポッド]が必要ですが、最初は気にせず20%の金塊で良しとしましょう。",
           "hint");
  }
  // Written after every loss, so the backup holds the state after death.
  save_game(g, kBackupAtDeath);
  clearScreenCommands(g);
  switchScreen(g, smReturnOnly);
}

namespace {

// The clear's extra life never lifts hearts above this.
constexpr int32_t kMaxHearts = 5;

// The card that the first clear of dungeon d gives: the one marked with that dungeon.
int32_t firstClearCard(const Game& g, int32_t d) {
  // Linear scan of the catalog; returns 0 when no card carries this dungeon's mark.
  for (int32_t id = 1; id < kCardCount; ++id) {
    if (card(g, id).clear_mark == d) return id;
  }
  return 0;
}

void clearTime(Game& g, const tdanjon& def) {
  // Clamped at 0 in case the clock reads earlier than the start time.
  const int64_t t = std::max<int64_t>(0, (nowMs(g) - g.run.startTime) / 1000);
  const std::string minutes = t > 59 ? std::to_string(t / 60) + "分 " : "";
  addLog(g, def.name + "を " + minutes + std::to_string(t % 60) + "秒でクリア!!", "aqua2");
  // Example: a length of 40 gives a 120 s limit (160 s with the earring), and a clear in 100 s
  // scores 20, then 30 with the necklace, then 45 with the pendant too, since each adds half the
  // bonus so far.
  int64_t limit = int64_t(def.length) * (book_count_of(g, "ﾀｲﾑｸｳｨｰﾝ下瀬の耳飾り") >= 1 ? 4 : 3);
  if (t >= limit) return;
  int64_t bonus = limit - t;
  if (book_count_of(g, "侍プリッツの首飾り") >= 1) bonus += bonus / 2;
  if (book_count_of(g, "侍プリッツのペンダント") >= 1) bonus += bonus / 2;
  addLog(g, "　★TimeBONUS +" + std::to_string(bonus) + "点", "green2");
  g.run.runScore = satAdd(g.run.runScore, bonus);
}

// Rosetti's request: the clears of dungeons 1–5 answer its steps 1, 3, 5, 7 and 9.
void rosettiFind(Game& g, int32_t d) {
  const int32_t step = flag(g, kFlagRosettiStep);
  // Example: a clear of dungeon 3 answers only step 5, and the progress flag stops a second find
  // before the step moves on.
  if (d < 1 || d > 5 || step != 2 * d - 1 || flag(g, kFlagRosettiProgress) != 0) return;
  setFlag(g, kFlagRosettiProgress, 1);
  const char* found = step == 5 ? "星の実" : step == 7 ? "弟のロンド" : "ウサギの星丸";
  addLog(g, std::string("ロゼッティの言っていた【") + found + "】を見つけた！", "quest", "quest.bmp");
  playSound(g, "tele.wav");
}

void cardRateLine(Game& g, int32_t clearCount) {
  const char* line = nullptr;
  // A line appears only at exactly 1, 5, 10 or 15 clears.
  switch (clearCount) {
    case 1: line = "　このダンジョンでの、入手済みカードの入手率が上昇!!→Lv1"; break;
    case 5: line = "　このダンジョンでの、入手済みカードの入手率が更に上昇!!→Lv2"; break;
    case 10: line = "　このダンジョンでの、入手済みカードの入手率が更に上昇!!→Lv3"; break;
    case 15: line = "　このダンジョンでの、入手済みカードの入手率が更に上昇!!→LvMax"; break;
    default: return;
  }
  addLog(g, line, "purple2");
  playSound(g, "up2.wav");
}

void newPathLine(Game& g, int32_t d, int32_t depth) {
  const char* line = nullptr;
  // The checks run in order and a later match replaces the earlier line, so at most one line is
  // shown.
  if (g.my.clearCount[size_t(d)] == 11) line = "　このダンジョンに、新たな道が出現した!!";
  if (depth == 1 && g.my.clears_depth1[size_t(d)] == 4)
    line = "　このダンジョンに、更に知れ得ないはずの道が出現した!!";
  if (depth == 2 && g.my.clears_depth2[size_t(d)] == 3)
    line = "　....！？、信じられない、まだ先の道が出現した!!";
  if (line == nullptr) return;
  addLog(g, line, "yellow");
  playSound(g, "learn.wav");
}

}  // namespace

void clearDungeon(Game& g) {
  TDungeonRun& r = g.run;
  const int32_t d = r.dungeon;
  // Also keeps d inside the per-dungeon arrays indexed below.
  if (!r.active || d < 1 || d >= kDungeonSlots) return;
  const tdanjon& def = r.def;
  tmy& my = g.my;
  // Example: 3 hearts become 4, 5 stay 5 and 7 stay 7; a clear never raises hearts past 5 and
  // never lowers a higher count.
  my.hearts = std::min(satAdd(my.hearts, 1), std::max(my.hearts, kMaxHearts));
  // The backup is taken before any reward of the clear is counted.
  save_game(g, kBackupAtClear);
  my.clearCount[size_t(d)] = satAdd(my.clearCount[size_t(d)], 1);
  // Depth 0 has no per-depth count, hence the null entry; depths 1–3 map to their arrays.
  DungeonCounts* byDepth[] = {nullptr, &my.clears_depth1, &my.clears_depth2, &my.clears_depth3};
  if (r.depth >= 1 && r.depth <= 3) {
    int32_t& n = (*byDepth[r.depth])[size_t(d)];
    n = satAdd(n, 1);
  }
  playSound(g, "map_clear.wav");
  if (my.clearCount[size_t(d)] == 1) {
    gain_one(g, firstClearCard(g, d));
    addLog(g, "　混沌スロット権 +1", "pink");
    my.slot_rights = satAdd(my.slot_rights, 1);
    playSound(g, "slot_get.wav");
  }
  clearTime(g, def);
  // Example: difficulty 12 pays 5 × 12 + 5 = 65.
  gain_money(g, satAdd(satMul(5, def.difficulty), 5));
  rosettiFind(g, d);
  cardRateLine(g, my.clearCount[size_t(d)]);
  if (def.deeper > 0) newPathLine(g, d, r.depth);
  cosmicGateOnClear(g);
  // The carried atma comes home only on a clear, and only while sealedReturn is still set.
  if (r.temporaryCard != 0 && r.sealedReturn != 0) {
    r.sealedReturn = 0;
    playSound(g, "up3.wav");
    addLog(g, "　....『" + card(g, r.temporaryCard).name + "』を無事持ち帰ることに成功した!!", "aqua");
    gain_one(g, r.temporaryCard);
    r.temporaryCard = 0;
  }
  clearScreenCommands(g);
  switchScreen(g, smEscape);
}

void returnAfterDeath(Game& g) {
  // The defeat is reported before leaveDungeon resets the run state.
  if (g.battle.colosseum_battle != 0) reportDefeat(g);
  leaveDungeon(g);
  // Cleared after leaving, so hand clicks in the next run no longer lead to the death screen.
  g.run.ended = 0;
}

void retire(Game& g) {
  // Any answer but Yes cancels with nothing changed.
  if (g.platform->messageBox("リタイアしてもいいですか？\r【!】リタイアすると、持ち帰れる金塊の半分をロストします",
                             MessageBoxKind::YesNo) != MessageBoxAnswer::Yes) {
    return;
  }
  addLog(g, "リタイアします");
  addCounter(g, kCounterRetires);
  injure(g, Random(g, 4) + 1);
  // Taken before leaveDungeon, so only the remaining half is cashed in.
  loseHalfBullion(g);
  loseCarriedAtma(g);
  leaveDungeon(g);
}

void returnFromBossNode(Game& g) {
  // The escape pod counts only when it is in a book, not merely owned.
  if (g.my.book_count[kCardEscapePod] < 1) loseHalfBullion(g);
  leaveDungeon(g);
}

void escape(Game& g) { leaveDungeon(g); }

}  // namespace vq
