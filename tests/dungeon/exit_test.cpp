// The ways out of a dungeon: what a death, a retirement and the boss node's return cost, and
// the one cash-in of the bullion that is left.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "dungeon/dungeon_fixture.h"
#include "dungeon/exit.h"
#include "platform/headless_platform.h"
#include "save/save_file.h"
#include "shell/screen_mode.h"

namespace vq {
namespace {

using test::DungeonGame;

int64_t count(const Game& g, const std::string& line) {
  return std::count(g.log.added.begin(), g.log.added.end(), line);
}

// Death with 101 g: 80 % lost, a stain of 50 g at the last kilometre, and the 20 g left
// cashed in exactly once when the player goes home.
TEST(DungeonExit, DeathLosesFourFifthsAndCashesTheRestOnce) {
  DungeonGame d;
  Game& g = d.g();
  g.my.km_walked = 7;
  g.my.gold_g = 101;
  g.my.yen = 10;
  g.my.high_score[1] = 1000;
  die(g);
  EXPECT_EQ(count(g, "　所持していた金塊 101gの80％をロストした...."), 1);
  EXPECT_EQ(g.my.gold_g, 20);
  EXPECT_EQ(g.my.blood_km[1], 6);
  EXPECT_EQ(g.run.recoverable[1], 50);
  EXPECT_EQ(g.my.deaths, 1);
  EXPECT_EQ(g.shell.screenMode, smReturnOnly);
  EXPECT_TRUE(std::filesystem::exists(saveFilePath(g, kBackupAtDeath)));
  die(g);  // a second blow on the fallen changes nothing
  returnAfterDeath(g);
  returnAfterDeath(g);
  EXPECT_EQ(count(g, "金塊 20gを 20円に換金した"), 1);
  EXPECT_EQ(g.my.yen, 30);
  EXPECT_EQ(g.my.gold_g, 0);
  EXPECT_EQ(g.shell.screenMode, smTown);
  EXPECT_EQ(g.run.dungeon, 0);
}

TEST(DungeonExit, DeathWithOneGramLeavesNoStain) {
  DungeonGame d;
  Game& g = d.g();
  g.my.gold_g = 1;
  die(g);
  EXPECT_EQ(g.my.gold_g, 0);
  EXPECT_EQ(g.run.recoverable[1], 0);
}

// Retiring and returning without an escape pod lose half; the half left is cashed in.
TEST(DungeonExit, RetireAndReturnLoseHalf) {
  for (const bool retiring : {true, false}) {
    SCOPED_TRACE(retiring ? "retire" : "return from the boss node");
    DungeonGame d;
    Game& g = d.g();
    g.my.gold_g = 7;
    g.my.high_score[1] = 1000;
    if (retiring) {
      d.t.platform.queueAnswer(MessageBoxAnswer::Yes);
      retire(g);
    } else {
      returnFromBossNode(g);
    }
    EXPECT_EQ(count(g, "　金塊 3をロストした...."), 1);
    EXPECT_EQ(count(g, "金塊 4gを 4円に換金した"), 1);
    EXPECT_EQ(g.my.gold_g, 0);
  }
  DungeonGame no;
  no.g().my.gold_g = 7;
  no.t.platform.queueAnswer(MessageBoxAnswer::No);
  retire(no.g());
  EXPECT_EQ(no.g().my.gold_g, 7) << "a declined question changes nothing";
  EXPECT_TRUE(inDungeon(no.g()));
}

// A run's score equal to the old record is a new record; below it, the town and a tip.
TEST(DungeonExit, RecordOrTip) {
  struct {
    int32_t score, record;
    TScreenMode screen;
    int32_t recordAfter;
  } const cases[] = {{40, 40, smScoreSend, 40}, {41, 40, smScoreSend, 41}, {39, 40, smTown, 40}};
  for (const auto& c : cases) {
    DungeonGame d;
    Game& g = d.g();
    g.run.runScore = c.score;
    g.my.high_score[1] = c.record;
    returnFromBossNode(g);
    EXPECT_EQ(g.shell.screenMode, c.screen) << c.score;
    EXPECT_EQ(g.my.high_score[1], c.recordAfter);
  }
}

}  // namespace
}  // namespace vq
