// The end of a battle: what each fallen enemy gives, what victory gives by kind of battle,
// and where the battle's end leads.
#include <gtest/gtest.h>

#include "battle/battle_end.h"
#include "battle/battle_fixture.h"
#include "character/progress.h"
#include "character/stat_counters.h"
#include "dungeon/run.h"
#include "shell/screen_mode.h"

namespace vq {
namespace {

using test::BattleFixture;

// A battle in dungeon 1 whose slot 1 is an enemy of the given level.
struct EndFixture : BattleFixture {
  EndFixture() {
    g().my.book_count[kCardFoot] = 50;
    enterDungeon(g(), 1);
    g().books.play.inBattle = 1;
    g().run.inBattle = 1;
    g().battle.battle_on = 1;
    g().battle.player.turn_counter = 2;
    g().my.high_score[1] = 100000;
  }
  tenemy& foe(int32_t level, const char* name = "スライム") {
    tenemy& e = enemy(1, name, 0);
    e.level = level;
    e.drops = {};
    return e;
  }
};

TEST(EnemyDown, ExperienceMoneyAndScore) {
  struct {
    const char* what;
    int32_t level;
    int32_t firstDraw;  // the experience roll (RandInt(2), or RandInt(3) past 9)
    int32_t capDraw;
    int32_t exp, money;
  } const cases[] = {
      {"level 2: 5", 2, 0, 0, 5, 5},
      {"level 2: 6", 2, 1, 0, 6, 6},
      {"level 5 caps: 9", 5, 1, 0, 9, 9},
      {"level 30 caps: 11", 30, 0, 2, 11, 11},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EndFixture f;
    f.foe(c.level);
    f.g().rng.pinned = {c.firstDraw, c.capDraw};
    EnemyDown(f.g(), 1);
    EXPECT_EQ(f.g().battle.battle_exp, c.exp);
    EXPECT_EQ(f.g().my.gold_g, c.money);
    EXPECT_EQ(f.slot(1).alive, 0);
    EXPECT_EQ(f.slot(1).pic_file, "death.bmp");
  }
  // Beaten in the player's first turn: the score doubles (at least 3).
  EndFixture f;
  f.g().battle.player.turn_counter = 1;
  f.foe(2);
  EnemyDown(f.g(), 1);
  EXPECT_EQ(f.g().run.runScore, 12);
  EXPECT_TRUE(f.logged("スライムを倒した!!"));
  EXPECT_EQ(counter(f.g(), kCounterEnemiesBeaten), 1);
  // In an orb battle an ordinary kill pays only its name's bonus.
  EndFixture orb;
  orb.g().battle.orb_battle = 1;
  orb.foe(2, "ミミック");
  EnemyDown(orb.g(), 1);
  EXPECT_EQ(orb.g().my.gold_g, 35);
}

TEST(EnemyDown, DropsByKind) {
  // An ordinary enemy: the second roll only when the first fails, never both.
  EndFixture f;
  tenemy& e = f.foe(2);
  e.drops = {1194, 1195, 0, 0};
  f.g().rng.pinned = {0, 1, 0};  // experience, then the two drop rolls
  EnemyDown(f.g(), 1);
  EXPECT_EQ(f.g().my.owned[1194], 0);
  EXPECT_EQ(f.g().my.owned[1195], 1);
  // A rare enemy always leaves its first drop.
  EndFixture rare;
  tenemy& r = rare.foe(2);
  r.is_ex = 1;
  r.drops = {1194, 0, 0, 0};
  EnemyDown(rare.g(), 1);
  EXPECT_EQ(rare.g().my.owned[1194], 1);
  EXPECT_EQ(counter(rare.g(), kCounterRareBeaten), 1);
  // A dungeon boss at the second depth: its Holic card one time in two, nothing else.
  for (const int32_t roll : {0, 1}) {
    EndFixture boss;
    boss.g().battle.boss_battle = 1;
    boss.g().run.depth = 2;
    tenemy& b = boss.foe(2);
    b.boss_kind = 1;
    b.drops = {1194, 1194, 1194, 1194};
    b.drop_holic = 1195;
    boss.g().rng.pinned = {0, roll};  // experience, then the Holic roll
    EnemyDown(boss.g(), 1);
    EXPECT_EQ(boss.g().my.owned[1195], roll == 0 ? 1 : 0);
    EXPECT_EQ(boss.g().my.owned[1194], 0);
  }
}

TEST(Victory, RewardsByKindOfBattle) {
  // The first EX victory of a dungeon gives a slot right; the second does not.
  for (const int32_t before : {0, 1}) {
    EndFixture f;
    f.g().battle.ex_battle = 1;
    f.g().my.ex_count[1] = before;
    Victory(f.g());
    EXPECT_EQ(f.g().my.ex_count[1], before + 1);
    EXPECT_EQ(f.g().my.slot_rights, before == 0 ? 1 : 0);
    EXPECT_EQ(f.g().shell.screenMode, smBattleResult);
  }
  // A boss gives no experience; an ordinary battle gives what was earned.
  EndFixture boss;
  boss.g().battle.boss_battle = 1;
  boss.g().battle.battle_exp = 7;
  Victory(boss.g());
  EXPECT_EQ(boss.g().my.exp, 0);
  EXPECT_EQ(counter(boss.g(), kCounterBossWins), 1);
  EndFixture plain;
  plain.g().battle.battle_exp = 7;
  Victory(plain.g());
  EXPECT_EQ(plain.g().my.exp, 7);
  EXPECT_EQ(plain.g().battle.battle_exp, 0);
}

TEST(EndBattle, EscapeForfeitsAndDefeatDies) {
  EndFixture f;
  f.g().battle.battle_exp = 9;
  EndBattle(f.g());
  EXPECT_EQ(f.g().my.exp, 0) << "an escape leaves the experience ungranted";
  EXPECT_TRUE(f.logged("----戦闘終了----"));
  EXPECT_EQ(f.g().shell.screenMode, smHand);

  EndFixture down;
  down.g().battle.boss_battle = 1;
  down.g().my.hp = 0;
  EndBattle(down.g());
  EXPECT_EQ(down.g().battle.boss_battle, 0);
  EXPECT_EQ(down.g().shell.screenMode, smReturnOnly);
  EXPECT_EQ(counter(down.g(), kCounterBattleDeaths), 1);
}

}  // namespace
}  // namespace vq
