/*
 * Drives the end-of-area actions of a run: building a camp or an exchange post, the gates stepping
 * on each clear, going deeper, arriving at the boss and orb battles. Node sets up an active run in
 * one dungeon and keeps every added log line. said() searches those lines, and row() rebuilds the
 * menu before reading an area-end row.
 */
#include <gtest/gtest.h>

#include <string>

#include "catalog/catalog.h"
#include "character/progress.h"
#include "dungeon/area_end.h"
#include "dungeon/commands.h"
#include "dungeon/dungeon_table.h"
#include "dungeon/run.h"
#include "game.h"
#include "menu/build.h"
#include "menu/rows.h"
#include "shell/log.h"
#include "support/support.h"

namespace vq {

namespace {

constexpr int32_t kCampKit = 600;
constexpr int32_t kExchangeKit = 601;

struct Node {
  test::TestGame t;
  explicit Node(int32_t d = 1) {
    Game& g = t.g();
    build_catalog(g);
    g.my.name = "アリス";
    g.run.dungeon = d;
    g.run.active = 1;
    g.run.def = dungeonDef(d);
    g.log.keepAdded = true;
  }
  Game& g() { return t.g(); }
  // Searches every line logged since the Node was made, not only the last step, so a match proves
  // only that the text appeared at some point.
  bool said(const std::string& text) const {
    for (const std::string& l : t.game->log.added)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
  const tmenu& row(int32_t r) {
    // Rebuilds the rows on each call so they reflect the state set just before.
    buildMenuRows(g());
    return g().menu.menuTable[size_t(r)];
  }
};

}  // namespace

// Buildings are checked per kilometre point. At 30 the camp blocks an exchange post, and at 41 the
// post blocks a camp. At 55 neither stands, so the camp moves there.
TEST(AreaEnd, CampsStandThirtyKilometresInOneToAPlace) {
  Node n(4);
  Game& g = n.g();
  g.my.owned[kCampKit] = 1;
  g.my.owned[kExchangeKit] = 1;
  g.my.km_walked = 29;
  buildCamp(g);
  EXPECT_TRUE(n.said("※30km未満の地点のため、ここには建設できない"));
  EXPECT_EQ(g.my.camp_km[4], 0);

  g.my.km_walked = 30;
  buildCamp(g);
  EXPECT_TRUE(n.said("キャンプ場を建設しました!!"));
  EXPECT_EQ(g.my.camp_km[4], 30);

  buildExchangePost(g);
  EXPECT_TRUE(n.said("※ここには既にキャンプ換金場があるため、建設できない"));
  EXPECT_EQ(g.my.exchange_km[4], 0);

  g.my.km_walked = 41;
  buildExchangePost(g);
  EXPECT_EQ(g.my.exchange_km[4], 41);
  buildCamp(g);
  EXPECT_TRUE(n.said("※ここには既に換金場があるため、建設できない"));
  EXPECT_EQ(g.my.camp_km[4], 30);

  g.my.km_walked = 55;  // a new camp replaces the old one; the kit is kept
  buildCamp(g);
  EXPECT_EQ(g.my.camp_km[4], 55);
  EXPECT_EQ(g.my.owned[kCampKit], 1);
}

// The first gate: it appears at the second clear, counts four clears down, opens, and its
// reward comes only from a clear won against it.
TEST(AreaEnd, CosmicGateStepsOncePerClear) {
  Node n(4);
  Game& g = n.g();
  g.run.gateAvailable = 1;
  g.my.clearCount[4] = 1;
  cosmicGateOnClear(g);
  EXPECT_EQ(g.my.gate_state[4], 0);  // one clear is not enough

  g.my.clearCount[4] = 2;
  cosmicGateOnClear(g);
  EXPECT_EQ(g.my.gate_state[4], 1);
  EXPECT_EQ(g.my.gate_countdown[4], 4);
  EXPECT_TRUE(n.said("　このダンジョンに宇宙門が出現した....!!"));
  EXPECT_EQ(n.row(kRowAreaEndFirst + 1).caption, "宇宙門");
  EXPECT_EQ(n.row(kRowAreaEndFirst + 1).subText, "門が開くまで 残り4");
  EXPECT_EQ(n.row(kRowAreaEndFirst + 1).disabled, 2);

  // With one clear to go, a clear won against the gate's boss opens it and gives nothing more.
  g.my.gate_countdown[4] = 1;
  g.run.battleKind = kBattleGate;
  cosmicGateOnClear(g);
  EXPECT_EQ(g.my.gate_state[4], 2);
  EXPECT_TRUE(n.said("　このダンジョンの宇宙門の開く音がした....!!"));
  EXPECT_FALSE(n.said("アートマの力"));
  EXPECT_EQ(n.row(kRowAreaEndFirst + 1).caption, "開きし宇宙門");
  EXPECT_EQ(n.row(kRowAreaEndFirst + 1).tag, "Very Hard");

  g.run.battleKind = kBattleBoss;  // an ordinary clear does not beat the gate
  cosmicGateOnClear(g);
  EXPECT_EQ(g.my.gate_state[4], 2);

  // A second won gate battle takes state 2 to 3, says the reward and removes the gate's row.
  g.run.battleKind = kBattleGate;
  cosmicGateOnClear(g);
  EXPECT_EQ(g.my.gate_state[4], 3);
  EXPECT_TRUE(n.said("　なんと、【攻撃力、知力、命中率】がそれぞれ +1された！！"));
  EXPECT_TRUE(n.row(kRowAreaEndFirst + 1).caption.empty());
}

TEST(AreaEnd, ChaosGateRowAndReward) {
  Node n(4);
  Game& g = n.g();
  g.run.gateAvailable = 1;
  g.my.clearCount[4] = 30;
  g.my.gate_state[4] = 14;
  EXPECT_EQ(n.row(kRowAreaEndFirst + 1).caption, "現われし混沌門");
  EXPECT_EQ(n.row(kRowAreaEndFirst + 1).style, kStyleChaos);
  g.run.battleKind = kBattleGate;
  // State 14 → 15 also adds one owned copy of card 6916.
  cosmicGateOnClear(g);
  EXPECT_EQ(g.my.gate_state[4], 15);
  EXPECT_EQ(g.my.owned[6916], 1);
  EXPECT_TRUE(n.said("【攻撃カードの基礎威力値の影響度】が上昇！→ +30％"));
}

TEST(AreaEnd, GoingDeeperDoublesTheTrackAndThenHardens) {
  Node n(1);
  Game& g = n.g();
  g.my.clearCount[1] = 11;
  g.run.def.length = 40;
  g.my.km_walked = 40;
  const int32_t diff = g.run.def.difficulty;
  EXPECT_EQ(n.row(kRowAreaEndFirst + 2).badge, "Another Hard");
  // Deeper doubles the length from 40 to 80 with difficulty unchanged; in both steps km_walked
  // ends at the length before doubling, 40 and then 80.
  areaEndCommand(g, kAreaDeeper);
  EXPECT_EQ(g.my.km_walked, 40);
  EXPECT_EQ(g.run.def.length, 80);
  EXPECT_EQ(g.run.def.difficulty, diff);
  EXPECT_EQ(g.run.depth, 1);
  EXPECT_TRUE(n.said("....これまでとは何か様子が違う...."));
  EXPECT_EQ(g.shell.screenMode, smHand);

  // Holic waits for four Another clears.
  EXPECT_TRUE(n.row(kRowAreaEndFirst + 2).caption.empty());
  areaEndCommand(g, kAreaDeeper);
  EXPECT_EQ(g.run.depth, 1);
  g.my.clears_depth1[1] = 4;
  areaEndCommand(g, kAreaDeeper);
  EXPECT_EQ(g.my.km_walked, 80);
  EXPECT_EQ(g.run.def.length, 160);
  // Only the step to depth 2 adds 5 difficulty.
  EXPECT_EQ(g.run.def.difficulty, diff + 5);
  EXPECT_EQ(g.run.depth, 2);
}

TEST(AreaEnd, ArrivalAsksAndTheExtraEnemyCanBeDeclined) {
  Node n(1);
  Game& g = n.g();
  g.my.km_walked = 23;  // a long last stride past the boss's kilometre still meets the boss
  reachAreaEnd(g);
  // The position is not pulled back to the boss's kilometre.
  EXPECT_EQ(g.my.km_walked, 23);
  EXPECT_EQ(g.shell.screenMode, smAreaEnd);
  EXPECT_TRUE(n.said("【!】最終地点に到達、このエリアのボスに挑みますか？"));

  declineExtraEnemy(g);
  EXPECT_TRUE(n.said("　挑戦を諦めました...."));
  EXPECT_EQ(g.shell.screenMode, smHand);
}

TEST(AreaEnd, OrbBattleUsesUpOneOrb) {
  Node n(2);
  Game& g = n.g();
  g.run.active = 0;
  g.my.orbs_held[2] = 3;
  startOrbBattle(g, 2);
  EXPECT_EQ(g.my.orbs_held[2], 2);
  EXPECT_EQ(g.run.dungeon, 2);
  // The orb battle starts at km 0 of the orb's dungeon.
  EXPECT_EQ(g.my.km_walked, 0);
  EXPECT_TRUE(n.said("　『崩壊せし丘の宝珠』が砕け散った(残 2)"));

  g.my.orbs_held[3] = 0;
  startOrbBattle(g, 3);  // no orb, no battle
  EXPECT_EQ(g.run.dungeon, 2);
}

}  // namespace vq
