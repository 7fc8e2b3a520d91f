/*
 * Drives PhysicalAttack through a Bout fixture in which the player's blow is 10 before the rolls
 * and the slime's is 14. Each row pins the random draws so that hits, criticals, guards and proc
 * chances come out as chosen. Rows set statuses, natures, held items or the card's name, then
 * compare HP lost, log lines and statuses with a worked figure. The draw vectors also record the
 * order of the rolls: hit, critical with its extra draw, and guard, then four per damage number,
 * then weapon or armour procs. Most tests require that no draw is left over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/battle_fixture.h"
#include "battle/battle_state.h"
#include "battle/damage.h"
#include "battle/status_set.h"
#include "battle/statuses.h"
#include "catalog/catalog.h"
#include "character/books.h"
#include "character/progress.h"
#include "character/stat_counters.h"
#include "character/stats.h"
#include "game.h"

namespace vq {

namespace {

// A card of our own making: power 5, a sure hit before the target's agility, no element.
constexpr int32_t kBlade = 6999;

// The player (STR 10, fed, 150 of 200 HP) against a slime of VIT 5 in slot 1: a plain blow
// of the blade comes to 10 before the rolls.
struct Bout : test::BattleFixture {
  // The card is reset to titem{} before it is filled in, so no field already held by catalog entry
  // 6999 carries into the blade. The plain 10 is power 5 + STR 10 − VIT 5.
  Bout() {
    g().my.hunger = 100;
    tenemy& slime = slot(1);
    slime.vit = 5;
    slime.x = 400;
    slime.y = 160;
    titem& c = blade();
    c = titem{};
    c.name = "練習刀";
    c.action = 100;
    c.power = 5;
    c.value2 = 100;
  }
  titem& blade() { return g().catalog.cards[size_t(kBlade)]; }
  // Always sets is_ranged and overwrites both sub-flags. Called with no arguments, it makes a
  // thrown card that is neither an arrow nor a bullet.
  void ranged(bool arrow = false, bool bullet = false) {
    blade().is_ranged = 1;
    blade().is_arrow = arrow ? 1 : 0;
    blade().is_bullet = bullet ? 1 : 0;
  }
  void draws(std::vector<int32_t> d) { g().rng.pinned.assign(d.begin(), d.end()); }
  // The player in slot 0 strikes the slime in slot 1 with the blade's id. The default power of 5
  // matches the card's power.
  void strike(int32_t power = 5) { PhysicalAttack(g(), 0, 1, power, kBlade); }
  // The slime's blow at the player: 14 before the rolls, from STR 10 and the player's maximum
  // HP div 50 (4); its STR makes up for the VIT the player's held cards bring.
  void struck(int32_t power = 0) {
    slot(1).str = 10 + stat_vit(g(), 0);
    PhysicalAttack(g(), 1, 0, power, kBlade);
  }
  // The slime starts at 100 and the player at 150, so these give the HP lost.
  int32_t slimeLost() { return 100 - slot(1).hp; }
  int32_t playerLost() { return 150 - g().my.hp; }
};

// One row of the blow table. The hook runs on a fresh Bout before the draws are pinned, and lost
// is compared with the slime's HP loss.
struct DamageCase {
  const char* what;
  std::vector<int32_t> draws;  // hit, then critical (with its 0 … 1), then guard
  std::function<void(Bout&)> before;
  int32_t lost;  // the slime's HP lost
  std::vector<std::string> lines = {};
};

// Worked figures from 10: a critical is 10 × 1.5 + 2 = 17 with an extra draw of 1, and 16 with 0.
// A guard (draw 4) halves 10 to 5, and 16 or 17 halves to 8, so both critical-and-guard rows give
// 8. Against VIT 100 a critical still leaves 2, while a plain blow against VIT 50 leaves 1.
TEST(PhysicalAttack, DamageOfOneBlow) {
  const std::vector<DamageCase> cases = {
      {"plain hit", {0, 99, 99}, [](Bout&) {}, 10},
      {"critical", {0, 0, 1, 99}, [](Bout&) {}, 17, {"　CRITICAL!!"}},
      {"critical of nothing is 2", {0, 0, 0, 99}, [](Bout& b) { b.slot(1).vit = 100; }, 2},
      {"guard", {0, 99, 4}, [](Bout&) {}, 5, {"　ガード!"}},
      {"critical and guard, low", {0, 0, 0, 0}, [](Bout&) {}, 8},
      {"critical and guard, high", {0, 0, 1, 0}, [](Bout&) {}, 8},
      {"nothing left after VIT still hurts 1", {0, 99, 99}, [](Bout& b) { b.slot(1).vit = 50; }, 1},
      {"burn", {0, 99, 99}, [](Bout& b) { b.st(1).burn = 2; }, 15, {"　火傷によりDmg+50%"}},
      {"flying takes half of a blade",
       {0, 99, 99},
       [](Bout& b) { b.slot(1).flying = 1; },
       5,
       {"　近接耐性.."}},
      {"flying takes twice as much of an arrow",
       {0, 99, 99},
       [](Bout& b) {
         b.slot(1).flying = 1;
         // Flying doubles an arrow where it halved a melee blow: 20 instead of 5.
         b.ranged(true);
       },
       20,
       {"　遠隔弱点!"}},
      {"ranged guard halves a thrown card",
       {0, 99, 99},
       [](Bout& b) {
         b.slot(1).ranged_guard = 1;
         b.ranged();
       },
       5},
      {"ranged guard lets a bullet through",
       {0, 99, 99},
       [](Bout& b) {
         b.slot(1).ranged_guard = 1;
         // The bullet flag exempts the card from the ranged guard, so the full 10 lands, while a
         // plain thrown card drops to 5.
         b.ranged(false, true);
       },
       10},
      {"ranged resistance",
       {0, 99, 99},
       [](Bout& b) {
         b.slot(1).res_ranged = 1;
         b.ranged(true);
       },
       5,
       {"　遠隔耐性.."}},
      {"physical resistance",
       {0, 99, 99},
       [](Bout& b) { b.slot(1).res_physical = 1; },
       5,
       {"　物理耐性.."}},
      {"melt doubles a blade",
       {0, 99, 99},
       [](Bout& b) {
         // The first number is the melt's count. The blow doubles to 20 unless the slime has a
         // water nature, as the next row shows.
         b.st(1).melt = {3, 1};
       },
       20,
       {"　溶解＞近接物理Dmgx2"}},
      {"melt spares a water nature",
       {0, 99, 99},
       [](Bout& b) {
         b.st(1).melt = {3, 1};
         b.slot(1).nat_water = 1;
       },
       10},
      {"shield halves a blade",
       {0, 99, 99},
       [](Bout& b) { b.st(1).shield = 1; },
       5,
       {"　<盾>＞近接物理Dmgを半減"}},
      {"barrier leaves a blade alone", {0, 99, 99}, [](Bout& b) { b.st(1).barrier = 1; }, 10},
      {"stone wall cuts its strength",
       {0, 99, 99},
       [](Bout& b) {
         // The wall's second number is the amount cut: 10 − 4 = 6. In the next row 40 would cut
         // below zero, and the blow still deals 1.
         b.st(1).earth_armour = {2, 4};
       },
       6,
       {"　ストーンウォールが 4Dmgをカット"}},
      {"stone wall above the blow leaves 1",
       {0, 99, 99},
       [](Bout& b) {
         b.st(1).earth_armour = {2, 40};
       },
       1},
      {"a guardian takes a third",
       {0, 99, 99},
       [](Bout& b) {
         // Places a bat with 100 HP in slot 3, which guardian then names. 10 div 3 = 3 goes to the
         // bat and 7 to the slime.
         b.enemy(3, "蝙蝠", 100);
         b.st(1).guard = 2;
         b.st(1).guardian = 3;
       },
       7,
       {"　蝙蝠がダメージの一部を肩代わりした＞蝙蝠に 3ダメージ"}},
      {"charged blow", {0, 99, 99}, [](Bout& b) { b.st(0).charge = 1; }, 20, {"　<ためる>＞Dmgx2"}},
      {"absorbed blow heals, then hurts 1",
       {0, 99, 99},
       [](Bout& b) {
         // The slime at 50 is healed 10 to 60, then 1 gets through, leaving 59, which counts as 41
         // lost from 100.
         b.slot(1).hp = 50;
         b.st(1).absorb = 1;
       },
       100 - 59,
       {"　<吸収>＞スライムは 10回復"}},
      {"sword bonus and lore books",
       {0, 99, 99},
       [](Bout& b) {
         // The new name, the two owned lore books and the held sword together add 4 to the plain
         // 10. The row checks only the total, not the share of each.
         b.blade().name = "練習剣";
         b.g().my.owned[size_t(b.id("書『近接物理学』"))] = 1;
         b.g().my.owned[size_t(b.id("書『近接物理２巻』"))] = 1;
         b.hold("はじまりの剣");
       },
       10 + 3 + 1},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.what);
    Bout b;
    // The hook runs before the draws are pinned, so setup such as hold() or enemy() cannot take
    // pinned draws.
    c.before(b);
    b.draws(c.draws);
    b.strike();
    EXPECT_EQ(b.slimeLost(), c.lost);
    EXPECT_TRUE(b.g().rng.pinned.empty()) << "draws left: " << b.g().rng.pinned.size();
    for (const std::string& line : c.lines) EXPECT_TRUE(b.logged(line)) << line;
  }
}

TEST(PhysicalAttack, MissesAndDecoysEndTheBlow) {
  struct Case {
    const char* what;
    std::function<void(Bout&)> before;
    std::vector<int32_t> draws;
    std::string line;
    int32_t counterIndex;
  };
  // Each row pins one draw, because a miss, a dazzle or a decoy ends the blow at its first roll.
  // counterIndex of −1 marks decoys and veils, which add to no miss counter.
  const std::vector<Case> cases = {
      {"the player misses",
       [](Bout& b) { b.blade().value2 = 50; },
       {50},
       "　miss....",
       kCounterMisses},
      {"dazzled", [](Bout& b) { b.st(0).dazzle = 1; }, {0}, "　目が眩んでいる....", kCounterMisses},
      {"a decoy takes a blade",
       [](Bout& b) { b.st(1).decoy = 1; },
       {0},
       "　<分身>が攻撃を肩代わりした....!",
       -1},
      {"a veil takes an arrow",
       [](Bout& b) {
         b.st(1).veil = 1;
         b.ranged(true);
       },
       {0},
       "　<ベール>が攻撃を肩代わりした....!",
       -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bout b;
    c.before(b);
    b.draws(c.draws);
    b.strike();
    EXPECT_EQ(b.slimeLost(), 0);
    EXPECT_TRUE(b.logged(c.line));
    EXPECT_TRUE(b.logged("　miss...."));
    EXPECT_TRUE(b.g().rng.pinned.empty());
    if (c.counterIndex >= 0) {
      EXPECT_EQ(counter(b.g(), c.counterIndex), 1);
    }
    // Checked on every row: a dazzle, decoy or veil is spent by the one blow that met it, and
    // stays at 0 where it was never set.
    EXPECT_EQ(b.st(0).dazzle, 0);
    EXPECT_EQ(b.st(1).decoy, 0);
    EXPECT_EQ(b.st(1).veil, 0);
  }
  // A veil does not stop a blade, nor a decoy an arrow.
  Bout b;
  // The veil does not stop a melee blow. The three draws of a full blow are taken, 10 lands and
  // the veil is kept.
  b.st(1).veil = 1;
  b.draws({0, 99, 99});
  b.strike();
  EXPECT_EQ(b.slimeLost(), 10);
  EXPECT_EQ(b.st(1).veil, 1);

  Bout e;  // the slime's own miss is counted apart
  // With value2 50 a draw of 50 misses, as in the player's miss row. The slime's miss is counted
  // under kCounterEnemyMisses.
  e.blade().value2 = 50;
  e.draws({50});
  e.struck();
  EXPECT_EQ(e.playerLost(), 0);
  EXPECT_EQ(counter(e.g(), kCounterEnemyMisses), 1);
}

// Each reflected arrow takes only the four draws of the player's damage number, so two strikes use
// all 8 zeros and the 10 lands on the player twice. No hit roll is made, so the dazzle is not
// spent and reflect 2 falls to 0.
TEST(PhysicalAttack, ReflectionSendsTheRangedBlowBackWithoutRolls) {
  Bout b;
  b.ranged(true);
  b.st(1).reflect = 2;
  b.st(0).dazzle = 1;
  // Draws of 0 would make any rolled blow a critical and a guarded one (16 → 8); the only
  // draws taken are those of the player's damage numbers.
  b.draws(std::vector<int32_t>(8, 0));
  b.strike();
  b.strike();
  EXPECT_TRUE(b.g().rng.pinned.empty());
  EXPECT_EQ(b.st(1).reflect, 0);
  EXPECT_EQ(b.st(0).dazzle, 1);
  EXPECT_EQ(b.slimeLost(), 0);
  EXPECT_EQ(b.playerLost(), 20);
  EXPECT_TRUE(b.logged("　攻撃が<反射>により弾き返された....!"));
  EXPECT_TRUE(b.logged("　反射＞勇者は 10ダメージ"));
  // The third arrow flies: the dazzle spends itself on it.
  b.draws({0});
  // With the reflection gone, the arrow rolls to hit: the dazzle makes it a miss on the single
  // draw and is spent.
  b.strike();
  EXPECT_EQ(b.st(0).dazzle, 0);
  EXPECT_EQ(b.slimeLost(), 0);
}

TEST(PhysicalAttack, EnemyBlowsAtThePlayer) {
  // STR 10 + 200 div 50 = 14 before the rolls.
  struct Case {
    const char* what;
    std::vector<int32_t> draws;
    std::function<void(Bout&)> before;
    int32_t lost;
  };
  const std::vector<Case> cases = {
      {"plain", {0, 99, 99}, [](Bout&) {}, 14},
      {"white cloak of a dark nature",
       {0, 0, 99, 99},
       [](Bout& b) {
         b.slot(1).nat_dark = 1;
         b.hold("白きマント");
       },
       1},
      {"white cloak keeps its draw for the dark alone",
       {0, 99, 99},
       [](Bout& b) { b.hold("白きマント"); },
       14},
      {"red cloak of a water nature",
       {0, 99, 99},
       [](Bout& b) {
         // Against a water nature the red cloak halves 14 to 7. The strength shield row takes 3
         // off, leaving 11.
         b.slot(1).nat_water = 1;
         b.hold("赤きマント");
       },
       7},
      {"strength shield", {0, 99, 99}, [](Bout& b) { b.hold("利力の盾"); }, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bout b;
    b.g().my.base_agi = 0;
    c.before(b);
    b.draws(c.draws);
    b.struck();
    EXPECT_EQ(b.playerLost(), c.lost);
    EXPECT_TRUE(b.g().rng.pinned.empty());
  }
}

TEST(PhysicalAttack, ArmoursStrikeBackAtMeleeOnly) {
  Bout b;
  // The second numbers are strengths. Thunder strikes the player back for 7 and shocks for 3
  // turns, and the water armour cuts the blow to 10 − 4 = 6. The twelve draws are three for the
  // blow, four per damage number and one for the spark.
  b.st(1).thunder_armour = {3, 7};
  b.st(1).water_armour = {3, 4};
  // Hit, critical, guard, the slime's damage number (4), the player's (4), the spark.
  b.draws({0, 99, 99, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  b.strike();
  EXPECT_EQ(b.playerLost(), 7);
  EXPECT_EQ(b.st(0).shock, 3);
  EXPECT_EQ(b.slimeLost(), 10 - 4);
  EXPECT_TRUE(b.logged("　サンダースパイク＞反撃＞勇者は 7ダメージ"));
  EXPECT_TRUE(b.logged("　勇者は<感電>化"));

  Bout r;
  r.ranged(true);
  r.st(1).thunder_armour = {3, 7};
  // A ranged blow draws no counterstrike: the player loses nothing and only the three blow draws
  // are taken.
  r.draws({0, 99, 99});
  r.strike();
  EXPECT_EQ(r.playerLost(), 0);
  EXPECT_EQ(r.slimeLost(), 10);
}

struct WeaponCase {
  const char* card;
  std::vector<int32_t> draws;  // after the blow's and its damage number's
  std::function<void(Bout&)> before;
  std::function<void(Bout&)> check;
  std::vector<std::string> lines = {};
};

// Each row renames the blade to a catalog weapon, whose effect follows the 10-point blow. Worked:
// 杖 raises int_up from 1/2 to 11/7; 水槍 takes poison from 1/2 to 4/3; 凍てつく剣 takes 30 of the slime's
// 50 TP; 呪縛の弓矢 sets chain to 2 on a draw of 1 and leaves it at 0 on a draw of 2.
TEST(PhysicalAttack, WeaponEffects) {
  const std::vector<WeaponCase> cases = {
      {"光槍",
       {},
       [](Bout& b) { b.g().my.hp = 100; },
       [](Bout& b) { EXPECT_EQ(b.g().my.hp, 110); },
       {"　光槍＞勇者は 10回復"}},
      {"妖魔の剣",
       {},
       [](Bout& b) { b.g().my.hp = 100; },
       [](Bout& b) { EXPECT_EQ(b.g().my.hp, 110); }},
      {"土槍",
       {0},
       [](Bout&) {},
       [](Bout& b) { EXPECT_EQ(b.st(0).shield, 1); },
       {"　勇者は<盾+1>化した!"}},
      {"土槍", {1}, [](Bout&) {}, [](Bout& b) { EXPECT_EQ(b.st(0).shield, 0); }},
      {"杖",
       {},
       [](Bout& b) {
         // An existing raise is there to show 杖 adds to it rather than replacing it: count 1 → 11
         // and strength 2 → 7.
         b.st(0).int_up = {1, 2};
       },
       [](Bout& b) { EXPECT_TRUE(b.st(0).int_up.count == 11 && b.st(0).int_up.strength == 7); },
       {"　勇者は 11ﾀｰﾝの間、知力が 7上昇"}},
      {"水槍",
       {},
       [](Bout& b) {
         b.st(1).poison = {1, 2};
       },
       [](Bout& b) {
         EXPECT_EQ(b.st(1).poison.count, 4);
         EXPECT_EQ(b.st(1).poison.strength, 3);
       },
       {"　スライムを 更に毒化"}},
      {"呪縛の弓矢",
       {1},
       [](Bout& b) { b.st(1).chain = 5; },
       [](Bout& b) { EXPECT_EQ(b.st(1).chain, 2); },
       {"　スライムを<鎖>化させた!!"}},
      {"呪縛の弓矢", {2}, [](Bout&) {}, [](Bout& b) { EXPECT_EQ(b.st(1).chain, 0); }},
      {"カルロの金棒",
       {},
       [](Bout&) {},
       [](Bout& b) {
         EXPECT_EQ(b.st(1).bruise.strength, 10);
         EXPECT_EQ(b.st(1).faint, 1);
       }},
      {"アルボル・トロスの双剣",
       {},
       [](Bout&) {},
       [](Bout& b) {
         EXPECT_EQ(b.st(0).speed_up.count, 1);
         EXPECT_EQ(b.st(0).quick_cast, 1);
       },
       {"　1ﾀｰﾝの間、攻撃間隔UP 効果 1", "　勇者は 1ﾀｰﾝの間<早口>化(ｷｬｽﾄ詠唱短縮)"}},
      {"ドラゴンソード",
       {},
       [](Bout&) {},
       [](Bout& b) { EXPECT_EQ(b.st(0).maxhp_up.strength, 10); },
       {"　勇者は 最大HPが更に 10上昇"}},
      {"凍てつく剣",
       {},
       [](Bout& b) { b.slot(1).tp = 50; },
       [](Bout& b) {
         EXPECT_EQ(b.slot(1).tp, 20);
         EXPECT_EQ(b.g().my.tp, 80);
       },
       {"　TPを 30消失させた!!", "　勇者のTPが 30回復"}},
      {"バキューム",
       {},
       [](Bout& b) { b.slot(1).mp = b.slot(1).max_mp = 40; },
       [](Bout& b) {
         EXPECT_EQ(b.slot(1).mp, 30);
         EXPECT_EQ(b.g().my.mp, 60);
       },
       {"　MP 10吸収", "　TP 10吸収"}},
      {"破魔矢",
       {},
       [](Bout& b) {
         // Two spirits and a promise are set up so the row can show that 破魔矢 removes every one of
         // them and faints the slime.
         b.slot(1).spirits[2].hp = 30;
         b.slot(1).spirits[2].name = "火の精";
         b.slot(1).spirits[5].hp = 20;
         b.slot(1).spirits[5].name = "水の精";
         b.st(1).promise = 2;
       },
       [](Bout& b) {
         EXPECT_TRUE(b.slot(1).spirits[2].name.empty());
         EXPECT_TRUE(b.slot(1).spirits[5].name.empty());
         EXPECT_EQ(b.st(1).faint, 1);
         EXPECT_EQ(b.st(1).promise, 0);
       },
       {"　火の精は消滅した..", "　水の精は消滅した..", "　スライムの<約>が解除された"}},
  };
  for (const WeaponCase& c : cases) {
    SCOPED_TRACE(c.card);
    Bout b;
    b.blade().name = c.card;
    b.blade().power = 5;
    c.before(b);
    std::vector<int32_t> d = {0, 99, 99, 0, 0, 0, 0};  // the blow and its damage number
    d.insert(d.end(), c.draws.begin(), c.draws.end());
    b.draws(d);
    b.strike();
    EXPECT_EQ(b.slimeLost(), 10);  // the effects come after the blow
    c.check(b);
    EXPECT_TRUE(b.g().rng.pinned.empty());
    for (const std::string& line : c.lines) EXPECT_TRUE(b.logged(line)) << line;
  }
}

// Only the three blow draws are pinned and the queue is not checked here. Ability cards leave from
// the highest place down, as the order of the three log lines shows, and with card_art on the last
// discard leaves a kind-501 picture at x 0, y 400.
TEST(PhysicalAttack, ChocolateStoneThrowsEveryAbilityCardWithItsPicture) {
  Bout b;
  b.blade().name = "チョコ石";
  b.g().my.card_art = 1;
  b.inHand({"体力+1", "ためる", "ホルスター", "魔力+1"});
  b.draws({0, 99, 99});
  b.strike();
  const THand& hand = b.g().books.battleHand;
  for (const THand::Slot& s : hand.slots) {
    if (s.card != 0) {
      EXPECT_EQ(card(b.g(), s.card).is_ability, 0) << card(b.g(), s.card).name;
    }
  }
  EXPECT_TRUE(b.logged("　4枚目のカード【魔力+1】を捨てた"));
  EXPECT_TRUE(b.logged("　3枚目のカード【ホルスター】を捨てた"));
  EXPECT_TRUE(b.logged("　1枚目のカード【体力+1】を捨てた"));
  // The last discard, place 1: its picture at the hand's first place.
  const auto& fx = b.g().fx.slots;
  EXPECT_TRUE(std::any_of(fx.begin(), fx.end(), [&](const EffectSlot& e) {
    return e.age > 0 && e.kind == 501 && e.x == 0 && e.y == 400 &&
           e.text == card(b.g(), b.id("体力+1")).pic_file;
  }));
}

// The holster in place 1 is passed over and 体力+1 in place 3 is thrown. 魔力+1 then moves from place
// 4 into place 3, as the slots[2] check shows.
TEST(PhysicalAttack, CardBladeThrowsTheLowestAbilityCardButTheHolster) {
  Bout b;
  b.blade().name = "カード剣";
  b.inHand({"ホルスター", "ためる", "体力+1", "魔力+1"});
  b.draws({0, 99, 99});
  b.strike();
  EXPECT_TRUE(b.logged("　3枚目のカード【体力+1】を捨てた"));
  EXPECT_EQ(b.g().books.battleHand.slots[0].card, b.id("ホルスター"));
  EXPECT_EQ(b.g().books.battleHand.slots[2].card, b.id("魔力+1"));
}

// A bullet card with both guns held. The eighth draw follows the blow's seven and brings the
// cosmic gun's extra 6 (10 div 2 + 1), so the slime loses 16 in all.
TEST(PhysicalAttack, ProcsAfterTheBlow) {
  Bout b;
  b.ranged(false, true);
  b.hold("コスモ・ガン");
  b.hold("LUKAの銃");
  // The blow with its damage number, then the cosmic gun fires again: 10 div 2 + 1.
  b.draws({0, 99, 99, 0, 0, 0, 0, 0});
  b.strike();
  EXPECT_EQ(b.slimeLost(), 10 + 6);
  EXPECT_TRUE(b.logged("　コスモ・ガン＞スライムに 6ダメージ"));
  EXPECT_EQ(b.st(0).speed_up.count, 1);
  EXPECT_TRUE(b.g().rng.pinned.empty());
}

}  // namespace

}  // namespace vq
