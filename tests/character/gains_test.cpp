// Gains: experience one level at a time, card gains in their order with the dungeon's score
// and bonus copy, money with its bullion hint, and the colosseum's own currencies.
#include <gtest/gtest.h>

#include <string>

#include "arith.h"
#include "catalog/catalog.h"
#include "character/books.h"
#include "character/gains.h"
#include "character/progress.h"
#include "character/progress_flags.h"
#include "game.h"
#include "shell/log.h"
#include "support/support.h"

namespace vq {
namespace {

// A player inside dungeon 1 (or in town), with the catalog built.
struct GainGame {
  test::TestGame t;
  Game& g() { return t.g(); }
  // Sets keepAdded so each logged line is also collected in log.added, the list that logged()
  // searches; inside a dungeon both run.dungeon and run.active are 1, in town both are 0.
  explicit GainGame(bool inDungeon = true) {
    build_catalog(g());
    g().log.keepAdded = true;
    g().run.dungeon = inDungeon ? 1 : 0;
    g().run.active = inDungeon ? 1 : 0;
  }
  // Matches a whole line exactly, not a part of one, so an expected line must carry the same
  // leading full-width spaces the game writes.
  bool logged(const std::string& line) {
    for (const std::string& s : g().log.added)
      if (s == line) return true;
    return false;
  }
};

// The bar for level L is L × 5 + 10 and exp must rise strictly above it; each call gives at most
// one level, sets exp back to 0 and grants one slot right.
TEST(GainExp, OneLevelACallStrictlyAboveTheBar) {
  struct {
    const char* what;
    int32_t level, exp, gain;
    int32_t levelAfter, expAfter, rightsAfter;
  } const cases[] = {
      {"25 is not above 3 × 5 + 10", 3, 24, 1, 3, 25, 0},
      {"26 is", 3, 24, 2, 4, 0, 1},
      {"a hundred at once: one level, the rest lost", 3, 0, 100, 4, 0, 1},
      {"near the top of the range", 3, kInt32Max - 1, 5, 4, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GainGame t;
    t.g().my.level = c.level;
    t.g().my.exp = c.exp;
    gain_exp(t.g(), c.gain);
    EXPECT_EQ(t.g().my.level, c.levelAfter);
    EXPECT_EQ(t.g().my.exp, c.expAfter);
    EXPECT_EQ(t.g().my.slot_rights, c.rightsAfter);
  }
  // Level 9 with 55 exp sits exactly on the bar 9 × 5 + 10 = 55, so a single point reaches level
  // 10 and brings its tenth-level lines.
  GainGame up;
  up.g().my.level = 9;
  up.g().my.exp = 55;
  gain_exp(up.g(), 1);
  EXPECT_TRUE(up.logged(" 経験値 1 を入手"));
  EXPECT_TRUE(up.logged("　Lvが 10 になった!!"));
  EXPECT_TRUE(up.logged("　混沌スロット権 +1"));
  EXPECT_TRUE(up.logged("　ブックの収納数が" + std::to_string(book_capacity(up.g())) + "枚になった。"));
  EXPECT_TRUE(up.logged("　SP星屑スロット権 +1"));
  EXPECT_EQ(up.g().my.sp_rights_1, 1) << "every tenth level gives an SP slot right";
  // Each pair names a level and the member its next level raises; exp of level × 5 + 11 is already
  // above the bar, so a gain of 1 lifts 39 to 40 and 79 to 80.
  for (const auto& [level, rights] : {std::pair{39, &tmy::sp_rights_2}, std::pair{79, &tmy::sp_rights_3}}) {
    GainGame later;
    later.g().my.level = level;
    later.g().my.exp = level * 5 + 11;
    gain_exp(later.g(), 1);
    EXPECT_EQ(later.g().my.*rights, 1) << "level " << level + 1;
  }

  GainGame town(false);
  gain_exp(town.g(), 50);
  EXPECT_EQ(town.g().my.exp, 0) << "experience is earned in a dungeon only";
  // Dungeon 1 but inside the colosseum: experience and money are refused while dimension exp and
  // shells are taken.
  GainGame colosseum;
  colosseum.g().online.inColosseum = 1;
  gain_exp(colosseum.g(), 50);
  gain_money(colosseum.g(), 50);
  EXPECT_EQ(colosseum.g().my.exp, 0);
  EXPECT_EQ(colosseum.g().my.gold_g, 0);
  gain_dim_exp(colosseum.g(), 3);
  gain_shells(colosseum.g(), 4);
  EXPECT_EQ(colosseum.g().my.dim_exp, 3);
  EXPECT_EQ(colosseum.g().my.shells, 4);
  gain_shells(up.g(), 4);
  EXPECT_EQ(up.g().my.shells, 0) << "shells only in the colosseum";
}

TEST(GainCard, ScoreBonusCopyAndSilentGhostItems) {
  GainGame t;
  Game& g = t.g();
  // A card of rarity 12 gained three times gives 3 × max(1, 10 − 12) × 2.
  const int32_t id = card_id_of(g, "アイス");
  titem& c = g.catalog.cards[size_t(id)];
  c.rarity = 12;
  gain_card(g, id, 3);
  EXPECT_EQ(g.run.runScore, 6);
  EXPECT_EQ(g.my.owned[size_t(id)], 3);
  EXPECT_EQ(flag(g, kFlagFirstDungeonCard), 1);
  EXPECT_TRUE(t.logged("New card"));
  EXPECT_TRUE(t.logged("Battle.card【アイス】を 3枚入手した(所持:3枚)"));
  EXPECT_EQ(g.gains.lastLine, "Battle.card【アイス】を 3枚入手した(所持:3枚)");

  // A ghost-priced item is added without a word.
  const size_t lines = g.log.added.size();
  // The run score stays at 6 below, so this item adds a copy and nothing to the score.
  gain_card(g, 6150, 1);
  EXPECT_EQ(g.my.owned[6150], 1);
  EXPECT_EQ(g.log.added.size(), lines);
  EXPECT_EQ(g.run.runScore, 6);

  // A cleared dungeon gives a copy more of a card already owned, 70 % of the time.
  g.my.clearCount[1] = 1;
  // A pinned draw of 69 falls inside the 70 % and adds the bonus copy, 3 + 1 + 1 = 5; a draw of 70
  // falls outside, so the next gain gives 5 + 1 = 6.
  g.rng.pinned = {69};
  gain_card(g, id, 1);
  EXPECT_EQ(g.my.owned[size_t(id)], 5);
  EXPECT_TRUE(t.logged("　…入手 +1"));
  g.rng.pinned = {70};
  gain_card(g, id, 1);
  EXPECT_EQ(g.my.owned[size_t(id)], 6);

  // An id outside the table is refused.
  gain_card(g, 7000, 1);
  gain_card(g, 0, 1);
  EXPECT_TRUE(t.logged("存在しないカード(7000)は入手できません"));
}

TEST(GainMoney, BullionInADungeonWithItsHintAndYenInTown) {
  GainGame t;
  // 4 g is not more than the 4 g the hint waits for; the fifth gram sets flag 14 and logs the
  // bullion hint.
  gain_money(t.g(), 4);
  EXPECT_EQ(flag(t.g(), 14), 0) << "the hint waits for more than 4 g";
  gain_money(t.g(), 1);
  EXPECT_EQ(t.g().my.gold_g, 5);
  EXPECT_TRUE(t.logged("　金塊 1gを入手"));
  EXPECT_TRUE(t.logged("→金塊は、無事に持ち帰れば、お金に換金できます。"));
  EXPECT_EQ(flag(t.g(), 14), 1);
  // Adding 100 to kInt32Max − 1 stops at kInt32Max instead of wrapping.
  t.g().my.gold_g = kInt32Max - 1;
  gain_money(t.g(), 100);
  EXPECT_EQ(t.g().my.gold_g, kInt32Max) << "saturates";

  GainGame town(false);
  gain_money(town.g(), 30);
  EXPECT_EQ(town.g().my.yen, 30);
  EXPECT_TRUE(town.logged("　お金 30円を入手"));
}

}  // namespace
}  // namespace vq
