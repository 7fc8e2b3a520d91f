/*
 * Checks the character statistics against a small card table: each source that feeds STR, VIT and
 * maximum HP, the totals for critical, guard, TP rate and weapons, the per-stat status
 * adjustments, the clamp of the vitals and the injury rules. Each table that touches the game
 * builds a fresh fixture or TestGame per row, so nothing carries from one row to the next.
 * Expected values are written as sums of the fixture's bonuses where that shows where they come
 * from.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "catalog/card_table.h"
#include "catalog/catalog.h"
#include "character/books.h"
#include "character/stats.h"
#include "game.h"
#include "support/support.h"

namespace vq {

namespace {

// One card of each source the statistics read, with bonuses that are easy to tell apart.
const char kFixture[] =
    "id\tname\textra\tdesc\n"
    "1001\t剣A\tstr_bonus=2 vit_bonus=-1 maxhp_bonus=3 crit_bonus=1 guard_bonus=2 tp_rate_bonus=1 "
    "sword_bonus=2\t\n"
    "1002\t剣B\tstr_bonus=-1 sword_bonus=-3\t\n"
    "1500\t戦士の技\tstr_bonus=4 maxhp_bonus=20\tｺﾛｼｱﾑ専用\n"
    "3000\tににぎ\tstr_bonus=5 maxhp_bonus=4 crit_bonus=10\t\n"
    "4400\t書『体』\taction=8 maxhp_bonus=7\t\n"
    "5000\t兜\tstr_bonus=3 vit_bonus=2 maxhp_bonus=6 guard_bonus=1\t\n"
    "5500\t称号\tkind=9 str_bonus=1 maxhp_bonus=10 crit_bonus=50\t\n"
    "6200\t育つ\tmaxhp_bonus=2\t\n";

// Sets the base STR 3, VIT 5 and max HP 10 that every SourcesAddUp row starts from, then builds
// the catalog from kFixture; a parse error in the table fails the test here.
struct StatsFixture {
  test::TestGame t;
  CardTable table = parseCardTable(kFixture, "");
  Game& g() { return t.g(); }
  StatsFixture() {
    EXPECT_TRUE(table.errors.empty());
    g().my.base_str = 3;
    g().my.base_vit = 5;
    g().my.base_maxhp = 10;
    build_catalog_from(g(), table);
  }
};

// One row: a label for SCOPED_TRACE, a change applied to the fresh fixture, and the STR, VIT and
// max HP expected afterwards.
struct StatCase {
  const char* what;
  std::function<void(Game&)> set;
  int32_t str, vit, maxhp;
};

}  // namespace

// Each source of the sum, one row each, against a baseline of STR 3, VIT 5, HP 10.
TEST(Stats, SourcesAddUp) {
  const StatCase cases[] = {
      {"base only", [](Game&) {}, 3, 5, 10},
      {"gates above 2 raise STR, above 5 VIT",
       [](Game& g) {
         // Each gate above 2 adds one STR and each above 5 also one VIT, so gate 1 at 3 and gate 2
         // at 6 give STR 3 + 1 + 1 = 5 and VIT 5 + 1 = 6.
         g.my.gate_state[1] = 3;
         g.my.gate_state[2] = 6;
       },
       5, 6, 10},
      {"book copies count per copy, negative bonuses too",
       [](Game& g) {
         g.my.book_count[1001] = 3;
         g.my.book_count[1002] = 2;
       },
       3 + 6 - 2, 5 - 3, 10 + 9},
      {"max HP ignores book counts of ids 3000 and above",
       [](Game& g) { g.my.book_count[3000] = 2; }, 3 + 10, 5, 10},
      {"an owned title counts once",
       [](Game& g) { g.my.owned[5500] = 3; }, 4, 5, 20},
      {"a medal counts per frame; other cards in a frame do not",
       [](Game& g) {
         // Slots 0 and 7 both hold 3000, so its STR 5 and HP 4 count twice: 3 + 10 = 13 and 10 + 8
         // = 18. The rule on ids 3000 and above applies to book counts, not medals, and the 5000
         // in slot 1 adds nothing.
         g.my.medal_slots[0] = 3000;
         g.my.medal_slots[7] = 3000;
         g.my.medal_slots[1] = 5000;
       },
       13, 5, 18},
      {"worn equipment", [](Game& g) { g.my.equip[kEquipHead] = 5000; }, 6, 7, 16},
      {"growth items per copy, lore books once",
       [](Game& g) {
         g.my.owned[6200] = 3;
         g.my.owned[4400] = 2;
       },
       3, 5, 10 + 6 + 7},
      {"colosseum cards only in the registration view",
       [](Game& g) { g.my.colo_cards[0] = 1500; }, 3, 5, 10},
      {"colosseum cards in the registration view",
       [](Game& g) {
         g.my.colo_cards[0] = 1500;
         g.books.play.colosseumView = 1;
       },
       7, 5, 30},
      {"league cap 10 at level 20 halves",
       [](Game& g) {
         // Cap 10 at level 20 scales each value by 10/20 with truncation: 41 → 20, 9 → 4, 10 → 5.
         g.my.base_str = 41;
         g.my.base_vit = 9;
         g.my.level = 20;
         g.books.play.levelCapActive = 1;
         g.books.play.leagueCap = 10;
       },
       20, 4, 5},
      {"league cap 10 at level 9 keeps full values",
       [](Game& g) {
         g.my.level = 9;
         g.books.play.levelCapActive = 1;
         g.books.play.leagueCap = 10;
       },
       3, 5, 10},
      {"an atma treasure divides STR by 10",
       [](Game& g) {
         g.my.base_str = 47;
         g.books.play.sealed = 1;
       },
       4, 5, 10},
      {"never below 0",
       [](Game& g) {
         // Four copies of 1001 take VIT 0 − 4, held at 0, while STR reaches 3 + 8 = 11 and HP 10 +
         // 12 = 22.
         g.my.base_vit = 0;
         g.my.book_count[1001] = 4;
       },
       11, 0, 22},
      {"a book count no game reaches saturates instead of wrapping",
       [](Game& g) { g.my.book_count[1001] = INT32_MAX; }, INT32_MAX, 0, INT32_MAX},
      {"base values at the top of the range stay there",
       [](Game& g) {
         // Gate 1 at 9 and the helmet would push STR and HP past INT32_MAX, where they stay; VIT
         // is 5 + 1 + 2 = 8.
         g.my.base_str = INT32_MAX;
         g.my.base_maxhp = INT32_MAX;
         g.my.gate_state[1] = 9;
         g.my.equip[kEquipHead] = 5000;
       },
       INT32_MAX, 8, INT32_MAX},
  };
  for (const StatCase& k : cases) {
    SCOPED_TRACE(k.what);
    StatsFixture f;
    k.set(f.g());
    EXPECT_EQ(stat_str(f.g(), kPlayerRow), k.str);
    EXPECT_EQ(stat_vit(f.g(), kPlayerRow), k.vit);
    EXPECT_EQ(max_hp(f.g()), k.maxhp);
  }
}

TEST(Stats, TotalsOfTheWeaponAndChanceBonuses) {
  StatsFixture f;
  Game& g = f.g();
  g.my.book_count[1001] = 2;
  g.my.medal_slots[0] = 3000;
  g.my.equip[kEquipHead] = 5000;
  g.my.owned[5500] = 1;  // titles do not count towards critical and guard
  // Crit is book 1001's 1 per copy twice plus the medal's 10; the title's 50 is left out. Guard is
  // 2 per copy of 1001 plus the helmet's 1, and the 2 in the TP rate is 1001's 1 per copy.
  EXPECT_EQ(crit_total(g), 2 + 10);
  EXPECT_EQ(guard_total(g), 4 + 1);
  EXPECT_EQ(tp_rate(g), 5 + 2);
  // Weapon totals run over owned copies and skip negative bonuses.
  g.my.owned[1001] = 3;
  g.my.owned[1002] = 5;
  // Three owned 1001 give 3 × 2 = 6; the five 1002 at −3 add nothing, and the two book copies of
  // 1001 play no part.
  EXPECT_EQ(bonus_total(g, &titem::sword_bonus), 6);
  EXPECT_EQ(medal_count(g, 3000), 1);
  g.my.colo_cards[3] = 1500;
  g.my.colo_cards[50] = 1500;
  EXPECT_EQ(colo_count(g, 1500), 2);
  g.my.gate_state[4] = 9;
  g.my.gate_state[5] = 15;
  // Gate 4 at 9 and gate 5 at 15 both lie above 8; only gate 5 lies above 14.
  EXPECT_EQ(deep_dungeons(g, 8), 2);
  EXPECT_EQ(deep_dungeons(g, 14), 1);
}

// The status adjustments in their order: aging uses the value reached before it, halvings
// and fifths truncate, and nothing goes below 0 (1 for the maximum HP).
TEST(Stats, StatusAdjustments) {
  // capL and capM carry the league cap and the level, as the league rows' labels show; 0 and 0
  // leave the cap off.
  struct Case {
    const char* what;
    Stat stat;
    int32_t value;
    FighterStatus st;
    bool sealed;
    int32_t capL, capM, want;
  } cases[] = {
      {"aging 3 on 50", Stat::Str, 50, {.aging = 3}, false, 0, 0, 34},
      {"attack up then aging", Stat::Str, 40, {.up = 10, .aging = 3}, false, 0, 0, 34},
      {"cold takes three per point", Stat::Str, 20, {.cold = 2}, false, 0, 0, 14},
      {"INT ignores downs", Stat::Int, 20, {.down = 5}, false, 0, 0, 20},
      {"pierced VIT halves", Stat::Vit, 15, {.pierced = true}, false, 0, 0, 7},
      {"magic circle while casting", Stat::Vit, 10, {.circleCasting = true}, false, 0, 0, 12},
      {"darkness halves before aging", Stat::Mnd, 20, {.aging = 1, .darkness = true}, false, 0, 0, 8},
      {"frostbite", Stat::Dex, 10, {.frostbite = 3}, false, 0, 0, 7},
      {"sealed AGI", Stat::Agi, 25, {}, true, 0, 0, 2},
      {"sealed leaves DEX", Stat::Dex, 25, {}, true, 0, 0, 25},
      {"not below 0", Stat::Str, 2, {.down = 5}, false, 0, 0, 0},
      {"league cap", Stat::Str, 30, {}, false, 10, 20, 15},
      {"cap ignored below the league", Stat::Str, 30, {}, false, 10, 9, 30},
      {"league cap 3 at level 11: 231 × 3 ÷ 11 is exactly 63", Stat::Str, 231, {}, false, 3, 11, 63},
      {"league cap on a negative sum truncates toward zero", Stat::Agi, -10, {.up = 4}, false, 1, 3, 1},
      {"aging truncates a tenth per degree: 3 × 45 ÷ 10 = 13", Stat::Dex, 45, {.aging = 3}, false, 0, 0, 31},
      {"an up at the top of the range saturates", Stat::Vit, INT32_MAX, {.up = 5}, false, 0, 0, INT32_MAX},
      {"a circle at the top of the range saturates", Stat::Mnd, INT32_MAX, {.circleCasting = true}, false, 0, 0, INT32_MAX},
      {"cold on the lowest value saturates", Stat::Int, 0, {.cold = INT32_MAX}, false, 0, 0, 0},
      {"max HP never below 1", Stat::MaxHp, 10, {.aging = 20}, false, 0, 0, 1},
      {"max MP may reach 0", Stat::MaxMp, 10, {.aging = 20}, false, 0, 0, 0},
      {"max HP up", Stat::MaxHp, 10, {.maxUp = 5}, false, 0, 0, 15},
  };
  // The negative-sum row shows the cap comes before the up: −10 × 1 ÷ 3 truncates to −3, then +4
  // gives 1, where the up first would give −6 ÷ 3 = −2, floored to 0. In the aging rows each
  // expected value is one below value − degree × value ÷ 10, as in 45 − 13 − 1 = 31.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(adjustStat(k.stat, k.value, k.st, k.sealed, k.capL, k.capM), k.want);
  }
}

TEST(Stats, ClampVitals) {
  struct Case {
    const char* what;
    int32_t injury, injuryMax, depth;
    int32_t hp, mp, tp, hunger;  // after the clamp, with maxima 40 HP and 20 MP
  } cases[] = {
      {"healthy", 0, 100, 0, 40, 20, 100, 100},
      {"holic depth", 0, 100, 2, 28, 20, 100, 70},
      {"injury 60 %", 60, 100, 0, 40, 20, 70, 100},
      {"injury 75 %", 75, 100, 0, 28, 20, 70, 100},
      {"injury 90 %", 90, 100, 0, 28, 20, 70, 70},
      {"injury 100 %", 100, 100, 0, 20, 10, 50, 50},
      {"a limit of 0 counts as 100", 50, 0, 0, 40, 20, 100, 100},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    test::TestGame t;
    Game& g = t.g();
    g.my.base_maxhp = 40;
    g.my.base_maxmp = 20;
    // Every vital starts far above its maximum, so each expected value shows the cap in force: 100
    // for TP and hunger when nothing lowers them.
    g.my.hp = 999;
    g.my.mp = 999;
    g.my.tp = 999;
    g.my.hunger = 999;
    // Whatever the injury or depth, exp 999 comes back as 80 at level 3 and DEX −4 as 0.
    g.my.exp = 999;
    g.my.level = 3;
    g.my.base_dex = -4;
    g.my.injury = k.injury;
    // With injury_max 0 the row's 50 is read as 50 of 100, below the 60 % row, so nothing is
    // lowered.
    g.my.injury_max = k.injuryMax;
    g.run.depth = k.depth;
    clamp_vitals(g);
    EXPECT_EQ(g.my.hp, k.hp);
    EXPECT_EQ(g.my.mp, k.mp);
    EXPECT_EQ(g.my.tp, k.tp);
    EXPECT_EQ(g.my.hunger, k.hunger);
    EXPECT_EQ(g.my.exp, 80);
    EXPECT_EQ(g.my.base_dex, 0);
  }
}

// The two rules that cap HP at seven tenths of its maximum (the holic depths and an injury above
// 74 %), at maxima where 0.7 in binary floating point came out one short.
TEST(Stats, SevenTenthsOfMaxHpIsExact) {
  struct Case {
    int32_t maxHp, hp;
  } cases[] = {{90, 63}, {170, 119}, {180, 126}, {330, 231}, {100, 70}, {1, 0}};
  // Each maximum runs once at depth 3 and once at injury 75 of 100; a maximum of 1 gives 0.7
  // truncated, leaving HP at 0.
  for (const Case& k : cases) {
    for (bool byInjury : {false, true}) {
      SCOPED_TRACE(std::to_string(k.maxHp) + (byInjury ? " injury" : " depth"));
      test::TestGame t;
      Game& g = t.g();
      g.my.base_maxhp = k.maxHp;
      g.my.hp = k.maxHp;
      g.my.injury_max = 100;
      g.my.injury = byInjury ? 75 : 0;
      g.run.depth = byInjury ? 0 : 3;
      clamp_vitals(g);
      EXPECT_EQ(g.my.hp, k.hp);
    }
  }
}

// injury × 100 ÷ limit, truncated: 1 of 3 is 33, 2 of 3 is 66. INT32_MAX of 1 saturates, and a
// negative injury passes through unchanged.
TEST(Stats, InjuryPercentIsExact) {
  struct Case {
    int32_t injury, limit, percent;
  } cases[] = {
      {29, 100, 29}, {57, 100, 57}, {58, 100, 58},  // 0.29 × 100 is 28.999… in floating point
      {1, 3, 33},    {2, 3, 66},    {50, 0, 50},    // a limit below 1 counts as 100
      {INT32_MAX, 1, INT32_MAX},    {-7, 100, -7},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.injury) + " of " + std::to_string(k.limit));
    test::TestGame t;
    t.g().my.injury = k.injury;
    t.g().my.injury_max = k.limit;
    EXPECT_EQ(injury_percent(t.g()), k.percent);
  }
}

// At levels 3, 5 and 10 an injury of 40 becomes 5, 10 and 20, an eighth, a quarter and a half.
// From level 12 it counts in full, is capped at injury_max 100, and a negative amount leaves the
// injury at 0.
TEST(Stats, InjuryIsSofterAtLowLevels) {
  struct Case {
    int32_t level, amount, injury;
  } cases[] = {{3, 40, 5}, {5, 40, 10}, {10, 40, 20}, {12, 40, 40}, {12, 500, 100}, {20, -30, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.level);
    test::TestGame t;
    t.g().my.level = k.level;
    t.g().my.injury_max = 100;
    injure(t.g(), k.amount);
    EXPECT_EQ(t.g().my.injury, k.injury);
  }
}

}  // namespace vq
