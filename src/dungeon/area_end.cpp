/*
 * Builds the boss-node menu rows and carries out their commands, and advances each dungeon's
 * cosmic gate state on every clear. It also handles camps, exchange posts, orb battles and the
 * extra-enemy choice. Each dungeon's gate state runs through hidden, counting down and open for
 * five gates; beating an open gate leads to the next gate's hidden state. gateRow and gateOpen
 * only read that state, and cosmicGateOnClear alone changes it. areaEndCommand repeats the row
 * checks (deeperOffered, gateOpen, sealedReturn) before acting, so a greyed or stale row starts
 * nothing.
 */
#include "dungeon/area_end.h"

// The boss node at the end of the track (the boss, the cosmic gate, the way deeper, the way
// home), the cosmic gates' progress from clear to clear, the player's camps and exchange
// posts, the orb battles and the extra enemy.
#include <algorithm>
#include <string>
#include <vector>

#include "arith.h"
#include "battle/battle_entry.h"
#include "character/books.h"
#include "character/gains.h"
#include "character/progress.h"
#include "character/stats.h"
#include "dungeon/dungeon_cards.h"
#include "dungeon/dungeon_lists.h"
#include "dungeon/dungeon_table.h"
#include "dungeon/exit.h"
#include "dungeon/run.h"
#include "game.h"
#include "menu/build.h"
#include "shell/assets.h"
#include "shell/log.h"
#include "shell/shell.h"

namespace vq {

namespace {

// Page n of the orb list asks easiestFirst to start at 1 + 14n.
constexpr int32_t kOrbPageStep = 14;
// Clears of a dungeon needed before any deeper path is offered.
constexpr int32_t kDeeperFromClears = 11;
constexpr int32_t kGateCountdown = 4;     // clears between a gate's appearing and its opening
constexpr int32_t kChaosGateCard = 6916;  // given for beating the chaos gate
constexpr int32_t kBuildFromKm = 30;

}  // namespace

void buildOrbList(const Game& g, MenuTable& rows) {
  const std::vector<int32_t> ds =
      easiestFirst(g, 1 + kOrbPageStep * g.menu.dungeonListPage, kDungeonListRows);
  for (int32_t i = 0; i < kDungeonListRows; ++i) {
    // Rows past the end of the list are still added, with dungeon 0, and left without text.
    const int32_t d = i < int32_t(ds.size()) ? ds[size_t(i)] : 0;
    tmenu& e = putRow(rows, kRowOrbFirst + i, smOrbList, d, "");
    if (d == 0) continue;
    const std::string_view name = dungeonName(g, d);
    const int32_t held = g.my.orbs_held[size_t(d)];
    // A dungeon with no orb held shows dashes and is disabled, but its wins are still listed.
    e.caption = held > 0 ? std::string(name) + "の宝珠戦" : "--------";
    e.disabled = held > 0 ? 0 : 1;
    e.subText = "勝利 " + std::to_string(g.my.orb_wins[size_t(d)]);
    e.tag = "宝珠所持 " + std::to_string(held) + "個";
  }
  backRow(putRow(rows, kRowOrbBack, smOrbList, kListBack, "戻る"));
}

namespace {

bool deeperOffered(const Game& g) {
  const int32_t d = g.run.dungeon;
  if (d <= 0 || d >= kDungeonSlots || dungeonDeeperPath(g, d) <= 0 ||
      clears(g, d) < kDeeperFromClears)
    return false;
  // Depth 0 needs only the 11 clears. Depth 1 also needs 4 clears at depth 1, and depth 2 needs 3
  // clears at depth 2. Depth 3 or more never offers a way deeper.
  switch (g.run.depth) {
    case 0: return true;
    case 1: return g.my.clears_depth1[size_t(d)] >= 4;
    case 2: return g.my.clears_depth2[size_t(d)] >= 3;
    default: return false;
  }
}

// Row 56: the cosmic gate while it counts down (greyed, with the clears left) or stands open.
void gateRow(const Game& g, tmenu& e) {
  const int32_t d = g.run.dungeon;
  if (d <= 0 || d >= kDungeonSlots || !g.run.gateAvailable || clears(g, d) < 1) return;
  const int32_t s = g.my.gate_state[size_t(d)];
  const std::string left = std::to_string(g.my.gate_countdown[size_t(d)]);
  auto counting = [&](const char* prefix) {
    e.caption = "宇宙門";
    e.subText = prefix + left;
    // Counting states grey the row with disabled set to 2 and show the clears left. Open states
    // leave disabled as putRow set it.
    e.disabled = 2;
  };
  auto open = [&](const char* caption, const char* sub, const char* tag) {
    e.caption = caption;
    e.subText = sub;
    e.tag = tag;
  };
  // Open states are 2, 5, 8, 11 and 14, matching gateOpen. States 1, 4, 7, 10 and 13 count down.
  // Any other state leaves the row empty.
  switch (s) {
    case 1: counting("門が開くまで 残り"); break;
    case 2: open("開きし宇宙門", "たいへん強いボスです", "Very Hard"); break;
    case 4: counting("第二門が開くまで 残り"); break;
    case 5: open("開きし第二宇宙門", "恐ろしく強いボスです", "Ultra Hard"); break;
    case 7: counting("第三門が開くまで 残り"); break;
    case 8: open("開きし第三宇宙門", "強烈に強いボスです", "Legend Hard"); break;
    case 10: counting("最終門が開くまで 残り"); break;
    case 11: open("開きし最終門", "限りなく強いボスです", "Chaostic Hard"); break;
    case 13: counting("混沌門が開くまで 残り"); break;
    case 14:
      open("現われし混沌門", "ＸＸＸＸＸＸ", "Chaostic Hard");
      e.style = kStyleChaos;
      break;
    default: break;
  }
}

bool gateOpen(const Game& g) {
  const int32_t d = g.run.dungeon;
  if (d <= 0 || d >= kDungeonSlots || !g.run.gateAvailable || clears(g, d) < 1) return false;
  switch (g.my.gate_state[size_t(d)]) {
    case 2:
    case 5:
    case 8:
    case 11:
    case 14: return true;
    default: return false;
  }
}

// The gates beyond the first: the line said when one appears and when it opens.
struct GateStep {
  int32_t hidden;  // the state before it appears
  const char* appears;
  const char* opens;
};
// Step k covers states 3k to 3k+2: hidden, counting down and open. Beating the open gate moves to
// 3k+3, the next step's hidden state.
constexpr GateStep kGateSteps[] = {
    {0, "　このダンジョンに宇宙門が出現した....!!", "　このダンジョンの宇宙門の開く音がした....!!"},
    {3, "　なんと、第二宇宙門が出現した....!!", "　このダンジョンの第二宇宙門の開く音がした....!!"},
    {6, "　なんと、第三宇宙門が出現した....!!", "　このダンジョンの第三宇宙門の開く音がした....!!"},
    {9, "　なんと、最終宇宙門が出現した....!!", "　このダンジョンの最終宇宙門の開く音がした....!!"},
    {12, "　ば、馬鹿な、混沌門が出現した....!!",
     "　このダンジョンの混沌門の開く、まるで絶叫のような音がした....!!"},
};

void gateBeaten(Game& g, int32_t& s) {
  playSound(g, "up3.wav");
  playSound(g, "kaihou.wav");
  addLog(g, "　宇宙門より溢れ出しアートマの力が、体内に入り込む！", "pink");
  // The state is advanced before the bonus is computed, so deep_dungeons already counts this
  // dungeon. For example, beating state 8 makes it 9, which is above 8.
  const int32_t beaten = s;
  s = beaten + 1;
  if (beaten == 2) {
    addLog(g, "　なんと、【攻撃力、知力、命中率】がそれぞれ +1された！！", "pink");
  } else if (beaten == 5) {
    addLog(g, "　なんと、【防御、精神、回避】がそれぞれ +1された！！", "pink");
  } else {
    // Ten percent for each dungeon past the third, fourth and fifth gates, counted separately. For
    // example, one dungeon with its chaos gate beaten (state 15) counts in all three, giving 30.
    const int32_t p = 10 * (deep_dungeons(g, 8) + deep_dungeons(g, 11) + deep_dungeons(g, 14));
    addLog(g, "　なんと、【攻撃カードの基礎威力値の影響度】が上昇！→ +" + std::to_string(p) + "％",
           "pink");
    if (beaten == 14) gain_card(g, kChaosGateCard, 1);
  }
}

}  // namespace

void buildAreaEndRows(const Game& g, MenuTable& rows) {
  const int32_t d = g.run.dungeon;
  tmenu& fight = putRow(rows, kRowAreaEndFirst, smAreaEnd, kAreaFight, "挑む");
  // The clear count is shown only once the dungeon has been cleared.
  if (clears(g, d) > 0) fight.subText = "踏破 " + std::to_string(clears(g, d));
  gateRow(g, putRow(rows, kRowAreaEndFirst + 1, smAreaEnd, kAreaGate, ""));
  tmenu& deeper = putRow(rows, kRowAreaEndFirst + 2, smAreaEnd, kAreaDeeper, "");
  if (deeperOffered(g)) {
    switch (g.run.depth) {
      case 0:
        deeper.caption = "更なる奥へ進む";
        deeper.badge = "Another Hard";
        deeper.subText = "更に奥へと続く道がある";
        break;
      case 1:
        deeper.caption = "突き進む";
        deeper.badge = "Holic Hard";
        deeper.subText = "おかしい。知りえない道だ";
        break;
      default:
        deeper.caption = "突き進む";
        deeper.badge = "Chaos Hard";
        deeper.subText = "そんな、まさか！！！";
        break;
    }
  }
  // Both pods must be in the book for the leave row to read as a return instead of a retirement.
  const bool pods = g.my.book_count[kCardEscapePod] > 0 && g.my.book_count[kCardStardustPod] > 0;
  tmenu& leave =
      putRow(rows, kRowAreaEndFirst + 3, smAreaEnd, kAreaLeave, pods ? "帰還する" : "リタイア");
  // A sealed return blanks the caption, and areaEndCommand also refuses to leave in that case.
  if (g.run.sealedReturn) leave.caption.clear();
}

namespace {

void goDeeper(Game& g) {
  TDungeonRun& r = g.run;
  drawCard(g, kBookD);
  addLog(g, "....奥へと繋がる道に侵入した");
  playSound(g, "try.wav");
  switch (r.depth) {
    case 0: addLog(g, "....これまでとは何か様子が違う...."); break;
    case 1:
      addLog(g, "....ただならぬ威圧感だ....");
      // Leaving depth 1 or 2 raises the difficulty by 5; leaving depth 0 does not.
      r.def.difficulty = satAdd(r.def.difficulty, 5);
      break;
    default:
      addLog(g, "....お、恐ろしい気配が漂う....");
      r.def.difficulty = satAdd(r.def.difficulty, 5);
      break;
  }
  // The play context's difficulty is kept equal to the run's.
  g.books.play.difficulty = r.def.difficulty;
  // The walk resumes at the old end and the track doubles; for example, length 40 puts the player
  // at 40 km of 80. depth is raised after the switch, so the switch reads the depth being left.
  g.my.km_walked = r.def.length;
  r.def.length = satMul(r.def.length, 2);
  ++r.depth;
  switchScreen(g, smHand);
}

}  // namespace

void areaEndCommand(Game& g, int32_t command) {
  switch (command) {
    case kAreaFight:
      g.run.battleKind = kBattleBoss;
      startDungeonBattle(g, DungeonBattle::Boss);
      break;
    case kAreaGate:
      // The gate command rechecks gateOpen, so a counting-down row starts no battle.
      if (!gateOpen(g)) return;
      g.run.battleKind = kBattleGate;
      startDungeonBattle(g, DungeonBattle::Gate);
      break;
    case kAreaDeeper:
      if (deeperOffered(g)) goDeeper(g);
      break;
    case kAreaLeave:
      if (!g.run.sealedReturn) returnFromBossNode(g);
      break;
    default: break;
  }
}

void cosmicGateOnClear(Game& g) {
  TDungeonRun& r = g.run;
  const int32_t d = r.dungeon;
  // Nothing moves unless this run has gateAvailable, even when the dungeon already has a gate
  // state.
  if (!r.gateAvailable || d <= 0 || d >= kDungeonSlots) return;
  int32_t& s = g.my.gate_state[size_t(d)];
  int32_t& countdown = g.my.gate_countdown[size_t(d)];
  for (const GateStep& step : kGateSteps) {
    if (s == step.hidden) {
      // State 0 needs more than one clear before the first gate appears.
      if (s == 0 && clears(g, d) <= 1) return;  // the first gate waits for a second clear
      addLog(g, step.appears, "pink");
      s = step.hidden + 1;
      // The countdown starts at 4, and the gate opens on the fourth clear after the one that
      // showed it (4→3→2→1→0).
      countdown = kGateCountdown;
      return;
    }
    if (s == step.hidden + 1) {
      // Clamped at 0, so a countdown already at or below 1 opens the gate on this clear.
      countdown = std::max(0, countdown - 1);
      if (countdown > 0) return;
      addLog(g, step.opens, "pink");
      playSound(g, "gogo.wav");
      s = step.hidden + 2;
      return;
    }
    if (s == step.hidden + 2) {
      // An open gate advances only when this clear was the gate battle; a boss clear leaves it
      // open. State 15, reached after the chaos gate, matches no step and never changes again.
      if (r.battleKind == kBattleGate) gateBeaten(g, s);
      return;
    }
  }
}

namespace {

// The camp and the exchange post stand 30 km in or further, one thing to a kilometre.
bool campOrPostRefused(Game& g) {
  const int32_t d = g.run.dungeon;
  const int32_t km = g.my.km_walked;
  if (km < kBuildFromKm) {
    addLog(g, "※30km未満の地点のため、ここには建設できない", "gray");
    return true;
  }
  // An out-of-range dungeon number is refused without a log line.
  if (d <= 0 || d >= kDungeonSlots) return true;
  // Both checks compare against both builds, so a camp cannot stand on the exchange post's
  // kilometre, and the reverse.
  if (g.my.exchange_km[size_t(d)] == km) {
    addLog(g, "※ここには既に換金場があるため、建設できない", "gray");
    return true;
  }
  if (g.my.camp_km[size_t(d)] == km) {
    addLog(g, "※ここには既にキャンプ換金場があるため、建設できない", "gray");
    return true;
  }
  // The sounds play only once building is allowed; the caller then records the kilometre.
  playSound(g, "home.wav");
  playSound(g, "hanmer.wav");
  playSound(g, "undou.wav");
  return false;
}

}  // namespace

// One camp and one exchange post per dungeon: building again moves it here. The kit stays.
void buildCamp(Game& g) {
  // The checks run left to right, so campOrPostRefused logs only when the kit is owned and the
  // player is in a dungeon.
  if (g.my.owned[kCardCampKit] < 1 || !inDungeon(g) || campOrPostRefused(g)) return;
  addLog(g, "キャンプ場を建設しました!!", "aqua3");
  addLog(g, "　以後、この地点でキャンプイベントが発生するようになった");
  g.my.camp_km[size_t(g.run.dungeon)] = g.my.km_walked;
}

void buildExchangePost(Game& g) {
  if (g.my.owned[kCardExchangeKit] < 1 || !inDungeon(g) || campOrPostRefused(g)) return;
  addLog(g, "換金場を建設しました!!", "aqua3");
  addLog(g, "　以後、この地点で換金場イベントが発生するようになった");
  g.my.exchange_km[size_t(g.run.dungeon)] = g.my.km_walked;
}

void startOrbBattle(Game& g, int32_t d) {
  if (!dungeonExists(d) || g.my.orbs_held[size_t(d)] < 1) return;
  // The trip is begun and its books dealt before the orb is taken, so r.def.name already names
  // dungeon d.
  beginTrip(g, d);
  dealTripBooks(g, false);
  const TDungeonRun& r = g.run;
  int32_t& orbs = g.my.orbs_held[size_t(d)];
  // The orb is used up before the battle starts, whatever the outcome.
  --orbs;
  addLog(g, "　『" + r.def.name + "の宝珠』が砕け散った(残 " + std::to_string(orbs) + ")");
  // The walk is where the battle returns to (and where the player stands if none starts).
  switchScreen(g, smHand);
  startDungeonBattle(g, DungeonBattle::Orb);
}

void acceptExtraEnemy(Game& g) {
  switchScreen(g, smHand);
  startDungeonBattle(g, DungeonBattle::Extra);
}

void declineExtraEnemy(Game& g) {
  // Declining only logs and returns to the walk.
  addLog(g, "　挑戦を諦めました....", "gray");
  switchScreen(g, smHand);
}

void reachAreaEnd(Game& g) {
  addLog(g, "【!】最終地点に到達、このエリアのボスに挑みますか？");
  addLog(g, "　（帰還では、デッキに「脱出ポッド」があれば金塊を全て持ち帰れます）", "gray");
  switchScreen(g, smAreaEnd);
}

}  // namespace vq
