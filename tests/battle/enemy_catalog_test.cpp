/*
 * Checks the enemy tables that BuildEnemyCatalog loads, once the card catalog has been built so
 * that actions and drops can be looked up as cards. The shipped tables must pass checkEnemyTables
 * with no problems, hold the expected number of filled rows, and read back chosen fields exactly.
 * Broken tables are made by putting a header line before hand-written rows, reading them with
 * readEnemyCatalog and readSpecialTables, and checking that one of the reported problems names the
 * fault.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/enemy_catalog.h"
#include "catalog/catalog.h"
#include "game.h"
#include "support/support.h"

namespace vq {

namespace {

struct CatalogFixture {
  test::TestGame t;
  Game& g() { return t.g(); }
  CatalogFixture() {
    build_catalog(g());
    BuildEnemyCatalog(g());
  }
};

// A substring match, so each case gives only the telling part of the message, such as "unknown
// nature", rather than the whole line.
bool mentions(const std::vector<std::string>& problems, const std::string& part) {
  return std::any_of(problems.begin(), problems.end(),
                     [&](const std::string& p) { return p.find(part) != std::string::npos; });
}

const char* kEnemyHeader =
    "id\tname\tpicture\tlevel\thp\tstr\tvit\tint\tmnd\tdex\tagi\tnatures\tdungeons\tactions\t"
    "drops\trare\tweak_magic\tbomb_countdown\tflee_countdown\tstatuses\n";
const char* kSpecialHeader =
    "kind\tdungeon\tname\tpicture\tbase\tlevel\thp\tstats\tnatures\tstatuses\tactions\tdrops\t"
    "another\tholic\tchaos\tescorts\n";

}  // namespace

TEST(EnemyCatalog, ShippedTablesAreSound) {
  CatalogFixture f;
  const std::vector<std::string> problems = checkEnemyTables(f.g());
  // Each problem becomes its own failure, so a broken shipped table reports every fault instead of
  // stopping at the first.
  for (const std::string& p : problems) ADD_FAILURE() << p;

  const EnemyCatalog& cat = enemyCatalog();
  int32_t named = 0;
  // Ids whose name is empty are not counted, so 75 is the number of rows that were filled.
  for (int32_t id = 0; id < kEnemyCatalogSize; ++id) named += !cat.entries[size_t(id)].name.empty();
  EXPECT_EQ(named, 75);
  // A few rows read back field by field: natures, lists, the extra column.
  const tenemy& dragoon = enemyDef(31);
  EXPECT_EQ(dragoon.name, "DRAGOON!!");
  EXPECT_EQ(dragoon.int_, 24);
  EXPECT_TRUE(dragoon.toxin_proof && dragoon.nat_earth && dragoon.flying && dragoon.res_ranged &&
              dragoon.ranged_guard);
  EXPECT_FALSE(dragoon.nat_fire);
  EXPECT_EQ(enemyDef(27).actions[0], 0);  // the summoners' first action stays empty
  EXPECT_EQ(enemyDef(27).actions[4], 1825);
  EXPECT_EQ(enemyDef(10).st.bomb_countdown, 6);
  EXPECT_EQ(enemyDef(64).st.flee_countdown, 7);
  EXPECT_EQ(enemyDef(21).st.regen.count, 5);
  EXPECT_EQ(enemyDef(21).st.regen.strength, 2);
  EXPECT_EQ(enemyDef(5).weak_magic, 1);
  EXPECT_EQ(enemyDef(75).is_ex, 1);
  EXPECT_EQ(enemyDef(6).dungeons, (std::array<int32_t, 4>{3, 4, 11, 0}));
  EXPECT_EQ(enemyDef(99).id, 99);
  EXPECT_TRUE(enemyDef(1000).name.empty());
  // The borrowed enemies drop their corpse in the first free of two slots.
  EXPECT_EQ(enemyDef(48).drops[1], 6920);
  EXPECT_EQ(enemyDef(62).drops[0], 6934);
  EXPECT_EQ(card(f.g(), 6934).name, "スケルトンの死骸");
  EXPECT_EQ(card(f.g(), 6800).name, "自我のクリスタル片");

  // Zero-initialised per kind, so a kind with no named rows stays at 0; the last kind holds fewer
  // rows than the other three.
  int32_t rows[kSpecialKinds] = {};
  for (int32_t k = 0; k < kSpecialKinds; ++k)
    for (const SpecialRow& r : specialTables().rows[size_t(k)]) rows[k] += !r.name.empty();
  EXPECT_EQ(rows[0], 21);
  EXPECT_EQ(rows[1], 21);
  EXPECT_EQ(rows[2], 21);
  EXPECT_EQ(rows[3], 11);
}

// Each broken table names what is wrong and where.
TEST(EnemyCatalog, ChecksNameTheFault) {
  CatalogFixture f;
  // A valid enemy row with id 1 named 訓練生; each case is appended after it, so special rows that
  // use 訓練生 as their base find it and only the planted fault is reported.
  const std::string good = "1\t訓練生\tunit0.bmp\t0\t1\t1\t0\t0\t0\t0\t0\t\t1/2\t1000\t1610\t0\t0\t0\t0\t\n";
  struct Case {
    const char* what;
    std::string enemies, special;
    const char* expect;
  } const cases[] = {
      {"unknown action", "2\t甲\tx.bmp\t0\t1\t1\t0\t0\t0\t0\t0\t\t1\t999999\t\t0\t0\t0\t0\t\n", "",
       "enemy 2 甲: action 999999 is no card"},
      {"unknown drop", "2\t甲\tx.bmp\t0\t1\t1\t0\t0\t0\t0\t0\t\t1\t1000\t-5\t0\t0\t0\t0\t\n", "",
       "enemy 2 甲: drop -5 is no card"},
      {"no such dungeon", "2\t甲\tx.bmp\t0\t1\t1\t0\t0\t0\t0\t0\t\t98\t1000\t\t0\t0\t0\t0\t\n", "",
       "enemy 2 甲: dungeon 98 does not exist"},
      {"unknown nature", "2\t甲\tx.bmp\t0\t1\t1\t0\t0\t0\t0\t0\t鉄\t1\t1000\t\t0\t0\t0\t0\t\n", "",
       "unknown nature"},
      {"missing base entry", "", "boss\t1\t乙\t\t誰か\t2\t4\t\t\t\t\t1600\t\t\t\t\n",
       "boss of dungeon 1 乙: base entry 誰か does not exist"},
      {"missing escort", "", "ex\t1\t乙\t\t訓練生\t2\t4\t\t\t\t\t1600\t\t\t\t2×幽霊 Lv 1 HP 2\n",
       "escort 幽霊 does not exist"},
      {"special row of no dungeon", "", "boss\t97\t乙\t\t訓練生\t2\t4\t\t\t\t\t1600\t\t\t\t\n",
       "boss of dungeon 97 乙: dungeon 97 does not exist"},
      {"unreadable stats", "", "boss\t1\t乙\t\t訓練生\t2\t4\tSTR\t\t\t\t1600\t\t\t\t\n",
       "bosses.tsv:2: row cannot be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // These catalogs are passed to checkEnemyTables in place of the shipped ones, so each case
    // sees only its own rows.
    const EnemyCatalog cat = readEnemyCatalog(std::string(kEnemyHeader) + good + c.enemies);
    const SpecialTables special = readSpecialTables(std::string(kSpecialHeader) + c.special);
    EXPECT_TRUE(mentions(checkEnemyTables(f.g(), cat, special), c.expect));
  }
}

}  // namespace vq
