/*
 * Starts dungeon trips and ends runs found in an impossible state. enterDungeon runs the entrance
 * in order: resetRunState through beginTrip, then dealTripBooks, which copies the dungeon's row
 * into run.def and deals the D and battle books, then the entry backup, the hand screen and the TP
 * bonuses. Later code reads run.def rather than the table, so any change made to it during a run
 * stays within that run.
 */
#include "dungeon/run.h"

#include <string>

#include "battle/battle_entry.h"
#include "battle/statuses.h"
#include "character/books.h"
#include "character/holdings.h"
#include "character/stats.h"
#include "dungeon/track.h"
#include "game.h"
#include "menu/menu.h"
#include "save/save_file.h"
#include "shell/assets.h"
#include "shell/effect_kinds.h"
#include "shell/effects.h"
#include "shell/log.h"
#include "shell/shell.h"
#include "story/scenes.h"

namespace vq {

namespace {

constexpr int32_t kWindShoes = 26;       // "風の靴": TP + 50 at the entrance
constexpr int32_t kWindShoesTp = 50;
constexpr int32_t kEntranceTpCard = 2328;
constexpr int32_t kEntranceTpCardTp = 10;
constexpr int32_t kEntryBackup = 2;

bool inBook(const Game& g, int32_t id) { return g.my.book_count[size_t(id)] >= 1; }

}  // namespace

void resetRunState(Game& g) {
  restoreForTrip(g);
  TDungeonRun& r = g.run;
  r.runScore = 0;
  r.event = 0;
  r.eventLevel = 0;
  r.depth = 0;
  r.battleKind = kBattleNormal;
  r.temporaryCard = 0;
  r.sealedReturn = 0;
  r.atmaChest = 0;
  r.ended = 0;
  r.openingHandDealt = 0;
  r.mpCostOverride = {-1, -1, -1};  // the costs a find set hold for one run
  g.books.play.sealed = 0;
  g.books.dBookExhausted = 0;
  setSceneBusy(g, false);
  resetPlayerFighter(g);
  clearToolPrompt(g);
}

// The active flag alone is not enough: the run's id must also still have a table row.
bool inDungeon(const Game& g) { return g.run.active != 0 && dungeonExists(g.run.dungeon); }

void setInBattle(Game& g, int32_t on) {
  g.run.inBattle = on;
  g.books.play.inBattle = on;
}

void beginTrip(Game& g, int32_t d) {
  clearScreenCommands(g);
  resetRunState(g);
  TDungeonRun& r = g.run;
  r.dungeon = d;
  r.active = 1;
  // Every trip restarts at the entrance, kilometre 0.
  g.my.km_walked = 0;
  clearLog(g);
}

void dealTripBooks(Game& g, bool showName) {
  TDungeonRun& r = g.run;
  r.runScore = 0;
  r.startTime = nowMs(g);
  playSound(g, "try.wav");
  // Taken as a copy; runDifficulty and the track read this copy, not the table.
  r.def = dungeonDef(r.dungeon);
  // Set before build_book, so the books are built with this run's difficulty.
  g.books.play.difficulty = r.def.difficulty;
  if (!r.def.picture.empty()) loadBackground(g, r.def.picture);
  if (showName) addEffect(g, 400, 180, fxBigText, r.def.name);
  setInBattle(g, 0);
  clear_hand(g, kBookD);
  clear_hand(g, kBookBattle);
  build_book(g, kBookD);
  build_book(g, kBookBattle);
  draw_to_eight(g, kBookD, 0);
}

void enterDungeon(Game& g, int32_t d) {
  if (!dungeonExists(d)) {
    addLog(g, "そのダンジョンは存在しません", "gray");
    return;
  }
  playMusic(g, "not");
  beginTrip(g, d);
  addLog(g, dungeonDef(d).name + "に入りました");

  TDungeonRun& r = g.run;
  r.gateAvailable = hasGateBoss(d) ? 1 : 0;
  // A dungeon without a gate boss has its saved gate state zeroed on every entry.
  if (!r.gateAvailable) g.my.gate_state[size_t(d)] = 0;

  // Cards stay marked as recently found for a few trips.
  for (int32_t& mark : g.my.gain_mark)
    if (mark > 0) --mark;

  dealTripBooks(g, true);
  saveBackupByChance(g, kEntryBackup);

  switchScreen(g, smHand);

  // The TP bonuses come after the books are dealt and the screen switches; clamp_vitals then runs
  // over the raised TP.
  if (inBook(g, kWindShoes)) g.my.tp += kWindShoesTp;
  if (inBook(g, kEntranceTpCard)) g.my.tp += kEntranceTpCardTp;
  clamp_vitals(g);
}

bool endBrokenRun(Game& g) {
  // Returns true only when it has ended the run, so the caller should stop its own step then.
  if (!g.run.active) return false;
  const TDungeonRun& r = g.run;
  std::string why;
  if (!dungeonExists(r.dungeon)) {
    why = "存在しないダンジョン(" + std::to_string(r.dungeon) + ")";
  } else if (r.def.length < 1 || g.my.km_walked < 0) {
    // Past the end is no fault: moves that start no event step may carry the player beyond
    // the boss's kilometre, and the next walking card meets the boss node from there.
    why = "現在地(" + std::to_string(g.my.km_walked) + "km)がダンジョンの外";
  } else if (g.books.dBook.count == 0 && hand_count(g, kBookD) == 0) {
    why = "Ｄ.ブックが空";
  } else {
    return false;
  }
  addLog(g, "ダンジョンの状態が正しくないため(" + why + ")、探索を終了して街へ戻ります", "red");
  leaveDungeon(g);
  return true;
}

}  // namespace vq
