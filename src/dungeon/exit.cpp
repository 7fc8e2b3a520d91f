#include "dungeon/exit.h"

#include <string>

#include "arith.h"
#include "battle/statuses.h"
#include "character/wallet.h"
#include "character/progress.h"
#include "character/progress_flags.h"
#include "character/stat_counters.h"
#include "character/stats.h"
#include "dungeon/dungeon_cards.h"
#include "dungeon/run.h"
#include "game.h"
#include "menu/menu.h"
#include "save/save_file.h"
#include "shell/assets.h"
#include "shell/log.h"
#include "shell/shell.h"

namespace vq {

namespace {

constexpr int32_t kDeathBackup = 1;
constexpr int32_t kFlagFirstDeath = 21;

std::string gramsText(int32_t n) { return std::to_string(n); }

void loseCarriedAtma(Game& g) {
  TDungeonRun& r = g.run;
  if (r.temporaryCard == 0) return;
  addLog(g, "　一時入手していた【" + card(g, r.temporaryCard).name + "】は消滅してしまった....", "red");
  r.temporaryCard = 0;
}

// Half of the bullion carried is lost, with the line and the sound.
void loseHalfBullion(Game& g) {
  const int32_t n = g.my.gold_g / 2;
  addLog(g, "　金塊 " + gramsText(n) + "をロストした....", "red2");
  g.my.gold_g -= n;
  playSound(g, "lost.wav");
}

}  // namespace

void leaveDungeon(Game& g) {
  TDungeonRun& r = g.run;
  if (!r.active) return;  // one exit per run
  loadBackground(g, "1.jpg");
  addCounter(g, kCounterDistance, g.my.km_walked);
  addLog(g, r.def.name + "から脱出した....");
  playSound(g, "walk2.wav");
  if (g.my.gold_g > 0) {
    playSound(g, "coin_many_in.wav");
    addLog(g, "金塊 " + gramsText(g.my.gold_g) + "gを " + gramsText(g.my.gold_g) + "円に換金した",
           "yellow2");
    cashIn(g, g.my.gold_g);
    g.my.gold_g = 0;  // cashed once: the next exit must not pay it again
  }
  r.depth = 0;
  r.active = 0;
  setInBattle(g, 0);
  addLog(g, "　今回の得点：" + std::to_string(r.runScore), "purple");
  // Once the altar has been offered, a tenth of the score comes back as ARK.
  if (flag(g, kFlagAltar) > 0 && r.runScore / 10 > 0) {
    addLog(g, "　　→ " + std::to_string(r.runScore / 10) + "ARKを入手", "purple");
    addArk(g, r.runScore / 10);
  }
  clearScreenCommands(g);
  switchScreen(g, smTown);
}

void die(Game& g) {
  TDungeonRun& r = g.run;
  if (r.ended) return;
  const int32_t b = g.my.gold_g;
  const int32_t d = r.dungeon;
  if (b / 2 > 0 && d > 0 && d < kDungeonSlots) {
    g.my.blood_km[size_t(d)] = g.my.km_walked - 1;
    r.recoverable[size_t(d)] = b / 2;
  }
  playMusic(g, "not");
  playSound(g, "gameover.wav");
  r.ended = 1;
  addLog(g, "【×】あなたは死んでしまった....", "red2");
  g.my.deaths = satAdd(g.my.deaths, 1);
  injure(g, Random(g, 5) + 5);
  addLog(g, "　所持していた金塊 " + gramsText(b) + "gの80％をロストした....", "red2");
  g.my.gold_g = int32_t(int64_t(b) * 2 / 10);
  playSound(g, "lost.wav");
  loseCarriedAtma(g);
  if (flag(g, kFlagFirstDeath) == 0) {
    setFlag(g, kFlagFirstDeath, 1);
    addLog(g, "おっと。死んだり、リタイアすると金塊の80%をロストします", "hint", "hint.bmp");
    addLog(g, "　金塊を持ち帰るためには、カード[脱出ポッド]が必要ですが、最初は気にせず20%の金塊で良しとしましょう。",
           "hint");
  }
  save_game(g, kDeathBackup);
  clearScreenCommands(g);
  switchScreen(g, smReturnOnly);
}

void returnAfterDeath(Game& g) {
  leaveDungeon(g);
  g.run.ended = 0;
}

void retire(Game& g) {
  if (g.platform->messageBox("リタイアしてもいいですか？\r【!】リタイアすると、持ち帰れる金塊の半分をロストします",
                             MessageBoxKind::YesNo) != MessageBoxAnswer::Yes) {
    return;
  }
  addLog(g, "リタイアします");
  addCounter(g, kCounterRetires);
  injure(g, Random(g, 4) + 1);
  loseHalfBullion(g);
  loseCarriedAtma(g);
  leaveDungeon(g);
}

void returnFromBossNode(Game& g) {
  if (g.my.book_count[kCardEscapePod] < 1) loseHalfBullion(g);
  leaveDungeon(g);
}

void escape(Game& g) { leaveDungeon(g); }

}  // namespace vq
