// Files of every older version load at the current one with each upgrade step applied once.
#include <gtest/gtest.h>

#include <filesystem>

#include "game.h"
#include "save/save_file.h"
#include "save/save_format.h"
#include "save_fixtures.h"
#include "shell/new_game.h"
#include "support/support.h"

namespace vq {
namespace {

constexpr int32_t kColoOnlyCard = 1500;
constexpr int32_t kPlainBattleCard = 1501;

// A record of version v holding something every upgrade step touches. Version 0 files end
// before the line of the version number, as the oldest files did.
std::string fixtureOfVersion(int32_t v) {
  auto my = std::make_unique<tmy>();
  for (int32_t id : {5778, 5792, 5560, 5569, 5921, 5944, 5755, 5774, 5701, 5704, kColoOnlyCard,
                     kPlainBattleCard}) {
    my->owned[id] = 1;
    my->seen[id] = 1;
  }
  my->statCounters[109] = 7;
  my->statCounters[110] = 7;
  my->progressFlags[109] = 5;
  my->base_ap = 3;
  my->base_medal_frames = 1;
  my->injury_max = 100;
  my->save_version = v;
  std::string bytes = encodeSave(*my);
  if (v == 0) {
    std::vector<std::string> lines = test::saveLines(bytes);
    lines.resize(28525);  // everything before save_version
    bytes = test::joinLines(lines);
  }
  return bytes;
}

TEST(SaveUpgrade, EveryOlderVersionEndsAtTheCurrentOneWithItsStepsApplied) {
  for (int32_t v = 0; v <= kSaveVersion; ++v) {
    SCOPED_TRACE("version " + std::to_string(v));
    test::TestGame t;
    t.g().catalog.cards[kColoOnlyCard].desc = "闘技場で使う ｺﾛｼｱﾑ専用 の技";
    t.g().catalog.cards[kPlainBattleCard].desc = "ただの技";
    std::filesystem::create_directories(saveFolder(t.g()));
    test::writeText(saveFilePath(t.g(), 0), fixtureOfVersion(v));

    load_game(t.g());
    const tmy& my = t.g().my;
    ASSERT_TRUE(t.platform.messageBoxes().empty());
    EXPECT_EQ(my.save_version, kSaveVersion);
    // Step n → n + 1 runs for every file older than n + 1.
    EXPECT_EQ(my.owned[5778] == 0 && my.owned[5792] == 0, v <= 1);
    EXPECT_EQ(my.seen[5778], 1);  // that step took the titles, not the memory of them
    EXPECT_EQ(my.statCounters[109] == 0 && my.owned[5560] == 0 && my.seen[5569] == 0, v <= 2);
    EXPECT_EQ(my.owned[5921] == 0 && my.seen[5944] == 0, v <= 3);
    EXPECT_EQ(my.owned[5755] == 0 && my.seen[5774] == 0, v <= 4);
    EXPECT_EQ(my.owned[5701] == 0 && my.seen[5704] == 0, v <= 5);
    EXPECT_EQ(my.seen[kColoOnlyCard], v <= 6 ? 2 : 1);
    EXPECT_EQ(my.seen[kPlainBattleCard], 1);
    EXPECT_EQ(my.progressFlags[1] == 1 && my.progressFlags[6] == 1, v <= 7);
    EXPECT_EQ(my.base_ap == 10 && my.base_medal_frames == 4, v <= 8);

    ASSERT_TRUE(save_game(t.g(), 0));
    EXPECT_EQ(test::saveLines(test::readText(saveFilePath(t.g(), 0)))[28526 - 1], "9");
  }
}

TEST(SaveUpgrade, ANewGameIsNeverUpgradedAtTheNextStart) {
  test::TestGame a;
  newGameReset(a.g());
  a.g().my.owned[5778] = 1;  // a title that the upgrade from version 1 would take back
  a.g().my.base_ap = 12;
  ASSERT_TRUE(save_game(a.g(), 0));
  test::TestGame b;
  b.g().dataDir = a.dataDir;
  load_game(b.g());
  EXPECT_EQ(b.g().my.owned[5778], 1);
  EXPECT_EQ(b.g().my.base_ap, 12);
}

TEST(SaveUpgrade, AFileWithoutAnInjuryLimitGetsTheStartingOne) {
  test::TestGame t;
  auto my = std::make_unique<tmy>();
  my->save_version = kSaveVersion;
  my->injury_max = 0;
  std::filesystem::create_directories(saveFolder(t.g()));
  test::writeText(saveFilePath(t.g(), 0), encodeSave(*my));
  load_game(t.g());
  EXPECT_EQ(t.g().my.injury_max, 100);
}

}  // namespace
}  // namespace vq
