/*
 * Pins the random draws of the spell code and checks MagicAttack, ElementalModifier and
 * SpiritElementModifier against worked numbers. Each case builds a fresh MagicArena, dresses card
 * id 6999 as the spell, runs its own setup, queues the exact draws the spell should take, then
 * calls the function once and compares HP, statuses and log lines. Because every damage row also
 * demands an empty queue afterwards, a dropped roll fails the test even when the damage is
 * unchanged. The elemental tables call the modifiers directly with a base of 100 or 10, so the
 * result reads as a percentage or a small multiple.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/battle_fixture.h"
#include "battle/battle_state.h"
#include "battle/damage.h"
#include "battle/elements.h"
#include "catalog/catalog.h"
#include "character/progress.h"
#include "character/stat_counters.h"
#include "character/stats.h"
#include "game.h"

namespace vq {

namespace {

using test::beast;

// A free card id dressed up as the spell under test.
constexpr int32_t kSpell = 6999;

// The player (INT 10, fed) against a slime of MND 5 in slot 1, no luck either way unless the
// draws are pinned.
struct MagicArena : test::BattleFixture {
  // The slime's int_ of 10 goes unused while the player casts; it is the INT in the enemy-spell
  // sum, where the slime casts at the player.
  MagicArena() {
    g().my.base_int = 10;
    g().my.hunger = 100;
    tenemy& s = slot(1);
    s.mnd = 5;
    s.int_ = 10;
    s.x = 400;
    s.y = 160;
  }
  // Rewrites the same catalog entry on each call, so a case's hook that edits value2 or the name
  // has to run after this, which the case loop does. The element is not passed from the damage
  // table, so those rows always cast with element 0.
  titem& spell(int32_t action = 200, int32_t power = 20, int32_t element = 0) {
    titem& c = g().catalog.cards[size_t(kSpell)];
    c.name = "試し魔法";
    c.action = action;
    c.power = power;
    c.value2 = 100;  // always within reach of the hit roll unless dazzled
    c.element = element;
    return c;
  }
  // Replaces the queue instead of appending to it. The tests expect the spell's rolls to take
  // draws from the front in step order, so the length of the vector is part of what a row asserts.
  void pin(std::vector<int32_t> draws) { g().rng.pinned.assign(draws.begin(), draws.end()); }
};

// hit, critical, [critical's extra], resist: the draws of one spell in the order of its steps.
constexpr int32_t kHit = 0, kNo = 99;

// One row of the damage table: the draws for a single MagicAttack, the slime's expected HP, an
// optional hook run after spell() and before pinning, log lines that must appear, and the card's
// action and power.
struct MagicCase {
  const char* what;
  std::vector<int32_t> draws;
  int32_t slime_hp_after;  // the slime starts at 100
  std::function<void(MagicArena&)> before = nullptr;
  std::vector<std::string> lines = {};
  int32_t action = 200;
  int32_t power = 20;
};

// Worked figures from a base of 25: a critical is 25 × 1.5 = 37 + 2 = 39, leaving 61. A resist
// halves 25 to 12, leaving 88. Critical and resist give 39 ÷ 2 = 19, leaving 81. Guilt, a chant or
// a weakness doubles to 50. A miss row pins one draw, because a miss ends the spell before the
// critical and resist rolls.
TEST(MagicTest, DamageWithPinnedDraws) {
  // 20 + INT 10 − MND 5 = 25 before the rolls.
  const std::vector<MagicCase> cases = {
      {"a plain hit", {kHit, kNo, kNo}, 75},
      {"a miss leaves the slime whole", {50}, 100,
       [](MagicArena& a) { a.g().catalog.cards[size_t(kSpell)].value2 = 50; }, {"　miss...."}},
      {"a critical: 1.5 × 25 + 2", {kHit, 0, 1, kNo}, 61, nullptr, {"　CRITICAL!!"}},
      {"a resisted spell is halved", {kHit, kNo, 0}, 88, nullptr, {"　レジスト!"}},
      {"critical and resist on one spell", {kHit, 0, 0, 0}, 81},
      {"a critical on nothing gives 1, with no floor of 2", {kHit, 0, 0, kNo}, 99,
       [](MagicArena& a) { a.slot(1).mnd = 100; }},
      {"guilt doubles magic", {kHit, kNo, kNo}, 50,
       [](MagicArena& a) { a.st(1).guilt = {2, 1}; }, {"　罪悪＞被魔法Dmgx2"}},
      {"a dark nature shrugs off guilt", {kHit, kNo, kNo}, 75,
       [](MagicArena& a) {
         a.st(1).guilt = {2, 1};
         // The dark nature cancels the guilt doubling, so the slime loses the plain 25 and ends at
         // 75.
         a.slot(1).nat_dark = 1;
       }},
      {"the cloud halves magic and is used up", {kHit, kNo, kNo}, 88,
       [](MagicArena& a) { a.st(1).magic_guard = 1; }, {"　<雲>＞Dmgを半減"}},
      {"a magic-resistant enemy halves, a magic-weak one doubles", {kHit, kNo, kNo}, 76,
       [](MagicArena& a) {
         // Both flags apply one after the other: 25 halves to 12 and then doubles to 24, which
         // leaves 76.
         a.slot(1).res_magic = 1;
         a.slot(1).weak_magic = 1;
       }, {"　耐性..", "　弱点!!"}},
      {"a chant doubles the next spell", {kHit, kNo, kNo}, 50,
       [](MagicArena& a) { a.st(0).chant = 1; }, {"　<詠唱>＞Dmgx2"}},
      {"a dazzled caster misses whatever the roll", {kHit}, 100,
       [](MagicArena& a) { a.st(0).dazzle = 1; }, {"　目が眩んでいる....", "　miss...."}},
      {"the barrier turns the spell into a heal, then 1 gets through", {kHit, kNo, kNo}, 61,
       [](MagicArena& a) {
         // The slime starts at 50. The barrier turns the 12 into a heal, taking it to 62, and the
         // single point that gets through leaves 61.
         a.slot(1).hp = 50;
         a.st(1).barrier = 1;
         a.slot(1).mnd = 18;  // 12 after the spirit
       }, {"　<バリア>＞スライムは 12回復"}},
      {"a drain spell is halved first and heals the caster", {kHit, kNo, kNo}, 90, nullptr,
       {"　勇者は 10回復"}, 202},
      {"a name with 吸 is halved but heals nobody", {kHit, kNo, kNo}, 90,
       [](MagicArena& a) { a.g().catalog.cards[size_t(kSpell)].name = "吸う魔法"; }},
      // 20 × 1.2 + INT 11 (the gate lends a point of it too) − 5.
      {"two open gates raise the player's power by a fifth", {kHit, kNo, kNo}, 70,
       [](MagicArena& a) {
         a.g().my.gate_state[0] = 12;  // above 8 and above 11
       }},
  };
  // A fresh arena per row means a fresh game, so statuses and the rewritten card do not carry over
  // from one row to the next.
  for (const MagicCase& c : cases) {
    SCOPED_TRACE(c.what);
    MagicArena a;
    // Guards the INT of 10 that every expected figure rests on. If stat_int gained an input, every
    // row would otherwise be off by the same amount.
    ASSERT_EQ(stat_int(a.g(), 0), 10);
    a.spell(c.action, c.power);
    if (c.before) c.before(a);
    a.pin(c.draws);
    MagicAttack(a.g(), 0, 1, c.power, kSpell);
    EXPECT_EQ(a.slot(1).hp, c.slime_hp_after);
    // Leftover draws mean the spell rolled fewer times than the row expects. Running out of draws
    // is not caught here.
    EXPECT_TRUE(a.g().rng.pinned.empty()) << "draws left over";
    for (const std::string& line : c.lines) EXPECT_TRUE(a.logged(line)) << line;
    // Magic misses are not the player's counted misses.
    EXPECT_EQ(counter(a.g(), kCounterMisses), 0);
    // Checked on every row, whether or not the row set them: a cloud or barrier that was present
    // must have been spent by the one spell.
    EXPECT_EQ(a.st(1).magic_guard, 0);
    EXPECT_EQ(a.st(1).barrier, 0);
  }
  {
    SCOPED_TRACE("the drain heal");
    MagicArena a;
    a.spell(202);
    a.pin({kHit, kNo, kNo});
    MagicAttack(a.g(), 0, 1, 20, kSpell);
    // The player starts at 150 and the drain gives back the 10 it took, so the player ends at 160.
    EXPECT_EQ(a.g().my.hp, 160);
  }
}

TEST(MagicTest, EnemySpellOnThePlayer) {
  MagicArena a;
  a.spell(200, 20);
  a.pin({kHit, kNo, kNo});
  // 20 + INT 10 + max HP 200 div 50 − the player's MND 0.
  ASSERT_EQ(stat_mnd(a.g(), 0), 0);
  MagicAttack(a.g(), 1, 0, 20, kSpell);
  // 34 is 20 + 10 + 200 div 50 (4) − 0. The hit draw lands, so the slime's miss counter stays at
  // 0.
  EXPECT_EQ(a.g().my.hp, 150 - 34);
  EXPECT_EQ(counter(a.g(), kCounterEnemyMisses), 0);
}

// Each row looks up a real catalog card by name, casts it with its own power and pins the three
// hit rolls and four damage-number draws, then the effect's own draw if it has one. Rows that list
// none must take no extra draw, or draws remain.
TEST(MagicTest, NamedEffects) {
  struct Effect {
    const char* spell;
    std::vector<int32_t> after_hit;  // the effect's own draw, after the damage
    std::vector<std::string> lines;
    std::function<void(MagicArena&)> check;
  };
  const std::vector<Effect> effects = {
      {"インドラ", {0}, {"　スライムを<感電>化"},
       [](MagicArena& a) { EXPECT_EQ(a.st(1).shock, 3); }},
      {"インドラ", {1}, {}, [](MagicArena& a) { EXPECT_EQ(a.st(1).shock, 0); }},
      {"オーマ", {}, {"　スライムを<罪悪>化"},
       [](MagicArena& a) {
         EXPECT_EQ(a.st(1).guilt.count, 3);
         EXPECT_EQ(a.st(1).guilt.strength, 3);
       }},
      {"アグニ", {}, {"　勇者は 5ターンの間、<火鎧5>化"},
       [](MagicArena& a) { EXPECT_EQ(a.st(0).fire_armour.strength, 5); }},
      {"絶対零度", {}, {"　スライムを<重度凍傷>化"},
       [](MagicArena& a) {
         EXPECT_EQ(a.st(1).frostbite.count, 5);
         EXPECT_EQ(a.st(1).no_discard, 5);
       }},
      {"カリス", {}, {"　勇者は 5ﾀｰﾝの間<結界>化(<気絶><テレキネシス>を無効)"},
       [](MagicArena& a) {
         EXPECT_EQ(a.st(0).poison.count, 0);
         EXPECT_EQ(a.st(0).ward, 5);
       }},
      {"天照", {}, {}, [](MagicArena& a) { EXPECT_EQ(a.st(1).dazzle, 1); }},
      {"クロノス", {}, {"　TPが 15回復"}, [](MagicArena& a) { EXPECT_EQ(a.g().my.tp, 65); }},
      {"トール", {0}, {"　スライムを<気絶>させた!!"}, nullptr},
      {"ディグニティ", {}, {"　スライムの一部の強化ステータスが解除された"},
       [](MagicArena& a) { EXPECT_EQ(a.st(1).shield, 0); }},
  };
  for (const Effect& e : effects) {
    SCOPED_TRACE(e.spell);
    MagicArena a;
    // Every row starts the player with poison 3/1 and the slime with shield 2, so カリス and ディグニティ
    // can show that they clear these.
    a.g().my.base_dex = 40;  // some of these cards carry no hit chance of their own
    a.st(0).poison = {3, 1};
    a.st(1).shield = 2;
    const int32_t id = a.id(e.spell);
    ASSERT_GT(id, 0);
    // The hit's three rolls, then the four that place the damage number over the slime.
    std::vector<int32_t> draws = {kHit, kNo, kNo, 0, 0, 0, 0};
    // For インドラ, a draw of 0 shocks the slime for 3 and a draw of 1 does not, so the same card
    // appears twice with opposite draws.
    draws.insert(draws.end(), e.after_hit.begin(), e.after_hit.end());
    a.pin(draws);
    MagicAttack(a.g(), 0, 1, card(a.g(), id).power, id);
    EXPECT_TRUE(a.g().rng.pinned.empty());
    for (const std::string& line : e.lines) EXPECT_TRUE(a.logged(line)) << line;
    if (e.check) e.check(a);
  }
  {
    SCOPED_TRACE("天照 does not dazzle twice");
    MagicArena a;
    a.st(1).dazzle = 1;
    a.pin({kHit, kNo, kNo});
    // Only the three hit draws are pinned and the queue is not checked afterwards; this row
    // asserts just that an existing dazzle stays at 1.
    MagicAttack(a.g(), 0, 1, 10, a.id("天照"));
    EXPECT_EQ(a.st(1).dazzle, 1);
  }
  {
    SCOPED_TRACE("魔吸血 moves the dealt amount of MP");
    MagicArena a;
    a.slot(1).mp = a.slot(1).max_mp = 100;
    a.g().my.mp = 0;
    const int32_t id = a.id("魔吸血");
    a.pin({kHit, kNo, kNo});
    MagicAttack(a.g(), 0, 1, card(a.g(), id).power, id);
    // The amount is read back from the slime's HP, so the check does not depend on the card's
    // power or on the damage formula.
    const int32_t dealt = 100 - a.slot(1).hp;
    EXPECT_EQ(a.slot(1).mp, 100 - dealt);
    EXPECT_TRUE(a.logged("　MPを " + std::to_string(dealt) + "吸収"));
  }
}

// One nature flag per row against one element, with a base of 100. 50 means resisted, 200 means
// weak, and 100 means the pairing has no effect.
TEST(MagicTest, ElementalModifierEveryPairing) {
  struct Pairing {
    int32_t tenemy::*nature;
    int32_t element;
    int32_t out;  // of 100
  };
  const std::vector<Pairing> table = {
      {&tenemy::nat_water, kElementFire, 50},     {&tenemy::nat_water, kElementIce, 200},
      {&tenemy::nat_water, kElementThunder, 200}, {&tenemy::nat_water, kElementEarth, 100},
      {&tenemy::nat_wind, kElementWind, 50},      {&tenemy::nat_wind, kElementEarth, 50},
      {&tenemy::nat_wind, kElementFire, 200},     {&tenemy::nat_wind, kElementThunder, 200},
      {&tenemy::nat_earth, kElementEarth, 50},    {&tenemy::nat_earth, kElementFire, 50},
      {&tenemy::nat_earth, kElementWater, 200},   {&tenemy::nat_earth, kElementWind, 200},
      {&tenemy::nat_fire, kElementWind, 50},      {&tenemy::nat_fire, kElementFire, 50},
      {&tenemy::nat_fire, kElementWater, 200},    {&tenemy::nat_fire, kElementIce, 100},
      {&tenemy::nat_ice, kElementWind, 50},       {&tenemy::nat_ice, kElementWater, 50},
      {&tenemy::nat_ice, kElementFire, 200},      {&tenemy::nat_ice, kElementJewel, 200},
      {&tenemy::nat_thunder, kElementThunder, 50}, {&tenemy::nat_thunder, kElementLight, 50},
      {&tenemy::nat_thunder, kElementWater, 50},  {&tenemy::nat_thunder, kElementEarth, 200},
      {&tenemy::nat_thunder, kElementCrystal, 200}, {&tenemy::nat_light, kElementLight, 50},
      {&tenemy::nat_light, kElementDark, 200},    {&tenemy::nat_dark, kElementDark, 50},
      {&tenemy::nat_dark, kElementLight, 200},    {&tenemy::nat_dark, kElementNone, 100},
  };
  for (const Pairing& p : table) {
    SCOPED_TRACE("element " + std::to_string(p.element));
    MagicArena a;
    // Sets, through the pointer to member, the one nature flag that the row names on an otherwise
    // plain slime.
    a.slot(1).*p.nature = 1;
    a.spell(200, 0, p.element);
    EXPECT_EQ(ElementalModifier(a.g(), 1, kSpell, 100), p.out);
  }
  {
    // Fire is a weakness of both wind and ice, so 10 doubles twice to 40. A living spirit beast in
    // entry 3 adds a further × 4, giving 160.
    SCOPED_TRACE("fire against wind and ice: × 4, × 16 with a living spirit beast");
    MagicArena a;
    a.slot(1).nat_wind = a.slot(1).nat_ice = 1;
    a.spell(200, 0, kElementFire);
    EXPECT_EQ(ElementalModifier(a.g(), 1, kSpell, 10), 40);
    EXPECT_TRUE(a.logged("　火弱点!!"));
    EXPECT_FALSE(a.logged("　精霊獣の弱点!!"));
    // The first number of beast is its HP; the fallen-beast case further down passes 0 there.
    a.slot(1).spirits[3] = beast("ヴァルガ", 5, 5);
    EXPECT_EQ(ElementalModifier(a.g(), 1, kSpell, 10), 160);
    EXPECT_TRUE(a.logged("　精霊獣の弱点!!"));
  }
  {
    SCOPED_TRACE("a resisted element is not a spirit beast's weakness");
    MagicArena a;
    a.slot(1).nat_water = 1;
    a.slot(1).spirits[3] = beast("ヴァルガ", 5, 5);
    a.spell(200, 0, kElementFire);
    // Water resists fire, 10 halves to 5, and the beast adds nothing on top of a resistance.
    EXPECT_EQ(ElementalModifier(a.g(), 1, kSpell, 10), 5);
    EXPECT_TRUE(a.logged("　火耐性.."));
  }
}

// These modifiers read the player's own spirits in slot 0, not the target's. A base of 100 is
// returned as a percentage.
TEST(MagicTest, SpiritElementModifierByThePlayersSpirits) {
  struct Row {
    std::vector<int32_t> entries;
    int32_t element;
    int32_t out;  // of 100
  };
  const std::vector<Row> rows = {
      {{2, 3}, kElementThunder, 400},  // both fear thunder
      {{2, 3}, kElementFire, 100},     // one resists, one fears
      {{1}, kElementWater, 200},
      {{4}, kElementWind, 50},
      {{5, 6}, kElementLight, 100},
      {{7}, kElementFire, 100},  // an entry no summon fills lends nothing
      {{}, kElementThunder, 100},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("element " + std::to_string(r.element));
    MagicArena a;
    for (int32_t e : r.entries) {
      // Every entry gets the same living beast, so the element a row sways depends only on the
      // entry index.
      a.slot(0).spirits[size_t(e)] = beast("精霊", 9, 9);
    }
    a.spell(200, 0, r.element);
    EXPECT_EQ(SpiritElementModifier(a.g(), kSpell, 100), r.out);
  }
  {
    SCOPED_TRACE("a fallen spirit beast lends nothing");
    MagicArena a;
    a.slot(0).spirits[2] = beast("ネーレーイス", 0, 9);
    a.spell(200, 0, kElementThunder);
    EXPECT_EQ(SpiritElementModifier(a.g(), kSpell, 100), 100);
  }
}

}  // namespace

}  // namespace vq
