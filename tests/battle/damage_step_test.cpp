// The damage step every blow ends in: hunger, the charms, the records, and the spirit beast
// that takes a blow first.
#include <gtest/gtest.h>

#include "battle/battle_fixture.h"
#include "battle/damage.h"
#include "battle/spirits.h"
#include "character/progress.h"
#include "menu/menu.h"
#include "shell/screen_mode.h"

namespace vq {

namespace {

using test::BattleFixture;

}  // namespace

TEST(DealDamage, HungerTakesMoreAndDealsLess) {
  struct {
    const char* what;
    int32_t attacker, hunger, amount, hpLost;
  } const cases[] = {
      {"starving player hit for 10", 1, 15, 10, 16},
      {"hungry player", 1, 40, 10, 14},
      {"peckish player", 1, 60, 10, 12},
      {"fed player", 1, 70, 10, 10},
      {"a starving player's own blow", 0, 10, 10, 4},
      {"a hungry player's own blow", 0, 20, 10, 6},
      {"a peckish player's own blow", 0, 69, 10, 8},
      {"nothing is still 1", 0, 10, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BattleFixture f;
    f.g().my.hunger = c.hunger;
    const int32_t victim = c.attacker == 0 ? 1 : 0;
    const int32_t before = c.attacker == 0 ? f.slot(1).hp : f.g().my.hp;
    DealDamage(f.g(), c.attacker, victim, "", c.amount);
    const int32_t after = c.attacker == 0 ? f.slot(1).hp : f.g().my.hp;
    EXPECT_EQ(before - after, c.hpLost);
  }
}

// Each charm multiplies on its own and truncates: 100 × 0.8 → 80, × 0.9 → 72, × 0.8 → 57.
TEST(DealDamage, CharmsAgainstTheAttackersNature) {
  BattleFixture f;
  f.g().my.hunger = 100;
  f.slot(1).nat_dark = 1;
  f.hold("星屑のニヒル");
  f.hold("イリューガー");
  f.hold("キャンドラ");
  f.hold("星火のニヒル");  // against ice: no part here
  DealDamage(f.g(), 1, 0, "", 100);
  EXPECT_EQ(f.g().my.hp, 150 - 57);
  EXPECT_TRUE(f.logged("　＞勇者は 57ダメージ"));
  EXPECT_EQ(counter(f.g(), kCounterMaxTaken), 57);
  DealDamage(f.g(), 1, 0, "毒", 10);
  EXPECT_EQ(counter(f.g(), kCounterMaxTaken), 57);  // a record only rises
  EXPECT_TRUE(f.logged("　毒＞勇者は 5ダメージ"));
}

TEST(DealDamage, SpiritBeastTakesTheBlowFirst) {
  BattleFixture f;
  f.g().my.hunger = 100;
  tseirei& spirit = f.slot(0).spirits[3];
  spirit.name = "ヴァルガ";
  spirit.hp = spirit.max_hp = 50;
  f.slot(0).spirits[1] = test::beast("ドゥエルガル", 40, 40);

  DealDamage(f.g(), 1, 0, "", 20);
  EXPECT_EQ(spirit.hp, 30);
  EXPECT_EQ(f.g().my.hp, 130);  // the victim takes the same amount as well
  EXPECT_TRUE(f.logged("　ヴァルガが守った！"));
  EXPECT_TRUE(f.logged("　ヴァルガに 20ダメージ!"));
  EXPECT_EQ(spirit.flash, 10);

  // A blow that fells it is the spirit beast's alone; the owner faints and loses its cast.
  f.g().battle.player.gauge = 30;
  f.g().shell.screenMode = smHand;
  DealDamage(f.g(), 1, 0, "", 60);
  EXPECT_EQ(f.g().my.hp, 130);
  EXPECT_TRUE(spirit.name.empty());
  EXPECT_EQ(spirit.hp, 0);
  EXPECT_TRUE(f.logged("　ヴァルガは消滅した.."));
  EXPECT_TRUE(f.logged("　勇者は精霊獣を失ったことで<気絶>した.."));
  EXPECT_EQ(f.st(0).faint, 1);
  EXPECT_EQ(f.g().battle.player.gauge, 0);
  EXPECT_EQ(f.g().shell.screenMode, smNone);
  EXPECT_EQ(LivingSpiritIndex(f.g(), 0), 1);  // the next one guards now
}

// <無敵> keeps the enemy's HP, but its spirit beast still takes the blow.
TEST(DealDamage, InvincibleEnemyStillLosesItsSpirit) {
  BattleFixture f;
  f.g().my.hunger = 100;
  f.st(1).invincible = 2;
  DealDamage(f.g(), 0, 1, "", 30);
  EXPECT_EQ(f.slot(1).hp, 100);
  EXPECT_TRUE(f.logged("　スライムは無敵のためノンダメージ"));
  EXPECT_EQ(f.g().battle.dealt_damage, 1);
  EXPECT_EQ(counter(f.g(), kCounterMaxDealt), 30);
  f.slot(1).spirits[0] = test::beast("ルクス", 10, 10);
  f.slot(1).gauge = 40;
  DealDamage(f.g(), 0, 1, "", 30);
  EXPECT_TRUE(f.slot(1).spirits[0].name.empty());
  EXPECT_EQ(f.slot(1).gauge, 0);
  EXPECT_EQ(f.st(1).faint, 1);
}

}  // namespace vq
