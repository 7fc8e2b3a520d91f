/*
 * Checks how the spawn functions fill the enemy slots of battle.fighters and start a battle.
 * SpawnFixture builds both catalogs and puts a run under way in a chosen dungeon at a chosen
 * difficulty. It also keeps logged lines so that logged and loggedPart can search them. The tests
 * call SpawnEncounter with 0 for a random draw, with -1 over enemies they placed themselves so
 * that only the stage and level raises apply, and with 1 for the chest mimic. The rare spawn,
 * PickRandomLivingEnemy and the scripted boss and gate starts each get their own test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/battle_entry.h"
#include "battle/enemy_catalog.h"
#include "battle/spawn.h"
#include "catalog/catalog.h"
#include "dungeon/run.h"
#include "game.h"
#include "support/support.h"

namespace vq {

namespace {

// A trip under way in dungeon d at run level `level`, depth stage 0.
struct SpawnFixture {
  test::TestGame t;
  Game& g() { return t.g(); }
  explicit SpawnFixture(int32_t d = 1, int32_t level = 0, uint64_t seed = 1) : t(seed) {
    build_catalog(g());
    BuildEnemyCatalog(g());
    // The player's base max HP of 100 is the 100 in the stage-1 HP expectation of
    // DepthStagesAreCumulativeWithOneLetter.
    g().my.level = 20;
    g().my.base_maxhp = 100;
    g().run.dungeon = d;
    g().run.active = 1;
    g().run.def = dungeonDef(d);
    // The run level a test asks for is written into the run's copy of the dungeon definition, so
    // the dungeon table itself is left alone.
    g().run.def.difficulty = level;
    g().run.openingHandDealt = 1;
    // keepAdded makes log.added hold each added line, which logged and loggedPart search.
    g().log.keepAdded = true;
  }
  // Indexes battle.fighters directly; the tests here put enemies in slots 1 to 8.
  tenemy& slot(int32_t s) { return g().battle.fighters[size_t(s)]; }
  bool logged(const std::string& line) {
    const auto& l = g().log.added;
    return std::find(l.begin(), l.end(), line) != l.end();
  }
  // Matches a fragment, for lines whose count or wording varies.
  bool loggedPart(const std::string& part) {
    const auto& l = g().log.added;
    return std::any_of(l.begin(), l.end(),
                       [&](const std::string& s) { return s.find(part) != std::string::npos; });
  }
};

}  // namespace

// The draw depends on the seed, so each case checks bounds on the enemy count rather than an exact
// roster.
TEST(Spawn, RandomEncounterDrawsFromTheDungeonAndStartsTheClocks) {
  struct Case {
    const char* what;
    int32_t dungeon, level, maxEnemies;
  } const cases[] = {
      {"run level 0 still meets one enemy", 1, 0, 1},
      {"a dungeon no entry lists falls back to entry 1", 99, 0, 1},
      {"a high level meets up to seven", 20, 14, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SpawnFixture f(c.dungeon, c.level);
    SpawnEncounter(f.g(), 0);
    const int32_t n = CountNamedSlots(f.g());
    EXPECT_GE(n, 1);
    EXPECT_LE(n, c.maxEnemies);
    // Every named slot must also be alive: a fresh spawn leaves no named dead enemy.
    EXPECT_EQ(CountLivingSlots(f.g()), n);
    for (int32_t s = 1; s <= n; ++s) {
      const tenemy& e = f.slot(s);
      if (e.is_ex) continue;  // a rare enemy may join any dungeon
      if (c.dungeon == 99) EXPECT_EQ(e.name, "訓練生");
      else EXPECT_NE(std::find(e.dungeons.begin(), e.dungeons.end(), c.dungeon), e.dungeons.end());
      // A fresh enemy is at full HP and already holds at least 10 TP.
      EXPECT_EQ(e.hp, e.max_hp);
      EXPECT_GE(e.tp, 10);
    }
    // The announcement's count must match the named slots, e.g. 3 enemies give "敵が3体現れた!!".
    EXPECT_TRUE(f.logged("敵が" + std::to_string(n) + "体現れた!!"));
    EXPECT_EQ(f.g().battle.battle_on, 1);
    EXPECT_EQ(f.g().battle.enemy_loop_on, 1);
    // Only the player's meter being a multiple of 10 is checked, not its exact value.
    EXPECT_EQ(f.g().battle.player.turn_meter % 10, 0);
  }
}

// Stage raises add up, each stage gives its own letter and only that one; rare enemies none.
TEST(Spawn, DepthStagesAreCumulativeWithOneLetter) {
  struct Case {
    int32_t stage;
    bool rare;
    const char* name;
    int32_t levelUp;
  } const cases[] = {
      {0, false, "訓練生", 0},   {1, false, "訓練生Ａ", 3},  {2, false, "訓練生Ｈ", 8},
      {3, false, "訓練生Ｃ", 13}, {3, true, "裁定者", 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpawnFixture f(1, 0);
    f.g().run.depth = c.stage;
    // enemyDef(75) is the rare case's enemy; placing it before SpawnEncounter(-1) applies the
    // stage raise to it without the letter.
    f.slot(1) = enemyDef(c.rare ? 75 : 1);
    // The expected level is relative to the catalog level read here: stage 2 adds 3 + 5 = 8 and
    // stage 3 adds 3 + 5 + 5 = 13.
    const int32_t base = f.slot(1).level;
    SpawnEncounter(f.g(), -1);
    EXPECT_EQ(f.slot(1).name, c.name);
    EXPECT_EQ(f.slot(1).level, base + c.levelUp);
  }
  // Stage 1 on 訓練生 (HP 1, STR 1): HP = maxHP div 10 + 2, STR 3, DEX 3.
  SpawnFixture f(1, 0);
  f.g().run.depth = 1;
  f.slot(1) = enemyDef(1);
  SpawnEncounter(f.g(), -1);
  // 100 div 10 + 2 = 12, and current HP equals it because the enemy starts full.
  EXPECT_EQ(f.slot(1).max_hp, 100 / 10 + 2);
  EXPECT_EQ(f.slot(1).hp, f.slot(1).max_hp);
  EXPECT_EQ(f.slot(1).str, 3);
  EXPECT_EQ(f.slot(1).dex, 3);
}

// The dungeon's level raises HP and the maximum alike, so a fresh enemy is at full health.
TEST(Spawn, LevelRaisesReachTheMaximum) {
  SpawnFixture f(1, 9);  // over 5, 6, 7, 8: HP +10, stats +2
  f.slot(1) = enemyDef(1);
  SpawnEncounter(f.g(), -1);
  // 1 is the catalog HP of enemyDef(1), so both maximum and current HP become 11.
  EXPECT_EQ(f.slot(1).max_hp, 1 + 10);
  EXPECT_EQ(f.slot(1).hp, 1 + 10);
  EXPECT_EQ(f.slot(1).str, 1 + 2);
}

TEST(Spawn, SlotsOfOnePictureSpreadEvenly) {
  SpawnFixture f(1, 0);
  // Four copies of one catalog enemy share a picture, which is what groups them for spacing.
  for (int32_t s = 1; s <= 4; ++s) f.slot(s) = enemyDef(3);
  SpawnEncounter(f.g(), -1);
  std::vector<int32_t> xs;
  for (int32_t s = 1; s <= 4; ++s) xs.push_back(f.slot(s).home_x);
  // The four slots are spread 100 apart, from 400 to 700.
  EXPECT_EQ(xs, (std::vector<int32_t>{400, 500, 600, 700}));
  // The meters are staggered by slot: t = (living div 2 + 1) × 10 over four named slots.
  EXPECT_LT(f.slot(1).turn_meter, f.slot(4).turn_meter);
}

TEST(Spawn, RareSpawnTakesOnlyAFreeSlotOfEight) {
  for (int32_t filled : {7, 8}) {
    SCOPED_TRACE(filled);
    int32_t added = 0;
    // The loop stops at the first seed that adds a rare enemy: with 7 slots filled, one of 400
    // seeds must add one, and with all 8 filled, none may.
    for (uint64_t seed = 1; seed <= 400 && added == 0; ++seed) {
      SpawnFixture f(10, 10, seed);
      f.g().my.level = 60;
      for (int32_t s = 1; s <= filled; ++s) f.slot(s) = enemyDef(1);
      SpawnRareEnemies(f.g());
      EXPECT_LE(CountNamedSlots(f.g()), 8);
      if (CountNamedSlots(f.g()) > filled) {
        added = 1;
        // The added enemy lands in slot 8, the only free slot, as a rare enemy of level 6.
        EXPECT_EQ(f.slot(8).is_ex, 1);
        EXPECT_EQ(f.slot(8).level, 6);
        EXPECT_EQ(f.g().battle.rare_enemy_seen, 1);
      }
    }
    EXPECT_EQ(added, filled == 7 ? 1 : 0);
  }
}

TEST(Spawn, ChestThatBitesIsAMimic) {
  SpawnFixture f(1, 0);
  // Argument 1 asks for the chest encounter: the spawned enemy is the mimic, with its own picture,
  // drops and actions, and counts as a rare sighting.
  SpawnEncounter(f.g(), 1);
  const tenemy& e = f.slot(1);
  EXPECT_EQ(e.name, "人食い箱");
  EXPECT_EQ(e.pic_file, "e_40.bmp");
  EXPECT_EQ(e.is_ex, 1);
  EXPECT_EQ(e.drops[0], 6913);
  EXPECT_EQ(e.actions[4], 1025);
  EXPECT_EQ(f.g().battle.rare_enemy_seen, 1);
}

TEST(Spawn, PickRandomLivingEnemyOnlyPicksTheLiving) {
  SpawnFixture f;
  // With no fighter both named and alive, 0 comes back.
  EXPECT_EQ(PickRandomLivingEnemy(f.g()), 0);
  f.slot(1).name = "死体";  // named but dead
  f.slot(3).name = "生者";
  f.slot(3).alive = 1;
  f.slot(5).alive = 1;  // alive but empty
  // Only slot 3 is both named and alive, so each of the twenty draws must return it.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(PickRandomLivingEnemy(f.g()), 3);
}

TEST(Spawn, ScriptedBattlesFromTheDungeon) {
  SpawnFixture f(1, 0);
  // Dungeon 1's boss roster is three enemies, with the boss in slot 1; it sets boss_battle to 1
  // and battleKind to kBattleBoss.
  startDungeonBattle(f.g(), DungeonBattle::Boss);
  EXPECT_EQ(f.slot(1).name, "自我");
  EXPECT_EQ(f.slot(1).boss_kind, 1);
  EXPECT_EQ(f.slot(1).dex, 3);
  EXPECT_EQ(f.slot(1).drops_another[0], 1136);
  EXPECT_EQ(f.slot(2).name, "訓練生");
  EXPECT_EQ(f.slot(2).level, 1);
  EXPECT_EQ(f.slot(2).max_hp, 2);
  EXPECT_TRUE(f.logged("＜＜ BOSS BATTLE!! ＞＞"));
  EXPECT_TRUE(f.logged("敵が3体現れた!!"));
  EXPECT_EQ(f.g().battle.boss_battle, 1);
  EXPECT_EQ(f.g().run.battleKind, kBattleBoss);
  EXPECT_EQ(f.g().run.inBattle, 1);

  // A gate boss is built from its level alone; its escorts double.
  SpawnFixture gate(4, 0);
  // Dungeon 4 has a gate row, so StartGateBattle returns true and sets boss_battle to 2, where the
  // boss start set 1.
  ASSERT_TRUE(StartGateBattle(gate.g(), 4));
  EXPECT_EQ(gate.slot(1).name, "火食い鳥");
  EXPECT_EQ(gate.slot(1).max_hp, 180);
  EXPECT_EQ(gate.slot(1).actions[4], 1213);
  EXPECT_EQ(gate.slot(2).name, "朱鳥");
  EXPECT_EQ(gate.slot(2).level, 2);
  EXPECT_EQ(gate.slot(2).max_hp, 40);
  EXPECT_EQ(gate.g().battle.boss_battle, 2);
}

// Where a dungeon has no such row nothing starts: no free win, the walk goes on.
TEST(Spawn, MissingScriptedRowStartsNothing) {
  SpawnFixture f(1, 0);
  // Dungeon 1 has no gate row, no extreme row for 0 and no boss row for 99, so each start returns
  // false.
  EXPECT_FALSE(StartGateBattle(f.g(), 1));
  EXPECT_FALSE(StartExtremeBattle(f.g(), 0));
  EXPECT_FALSE(StartBossBattle(f.g(), 99));
  // With its row missing, startDungeonBattle fills no slot, logs no announcement and leaves the
  // run and battle flags at 0.
  startDungeonBattle(f.g(), DungeonBattle::Gate);
  EXPECT_EQ(CountNamedSlots(f.g()), 0);
  EXPECT_FALSE(f.loggedPart("体現れた"));
  EXPECT_EQ(f.g().run.inBattle, 0);
  EXPECT_EQ(f.g().battle.battle_on, 0);
  EXPECT_EQ(f.g().battle.boss_battle, 0);
}

}  // namespace vq
