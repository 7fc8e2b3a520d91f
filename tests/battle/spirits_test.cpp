/*
 * Checks spirit beasts: summoning them with Summon, healing them with an action-922 card, the
 * catalog cards they draw, and their turns in SpiritTurns. SpiritArena builds on BattleFixture
 * with the player at MND 10 and the slime in slot 1 at MND 9. Each owner's beasts sit in its
 * fighter's spirits array by entry, with the player as slot 0. summonCard writes a card at kMadeUp
 * whose power chooses the entry, and pin fixes the random draws that a turn then takes in order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/battle_fixture.h"
#include "battle/battle_state.h"
#include "battle/spirits.h"
#include "catalog/catalog.h"
#include "character/progress.h"
#include "character/stat_counters.h"
#include "character/stats.h"
#include "game.h"

namespace vq {

namespace {

using test::beast;

// Catalog id that the tests overwrite with a made-up card; each arena is new, so no case sees
// another case's card.
constexpr int32_t kMadeUp = 6999;

// The player (MND 10) against a slime of MND 9; the slime in slot 1 is the only one alive.
struct SpiritArena : test::BattleFixture {
  SpiritArena() {
    g().my.base_mnd = 10;
    slot(1).mnd = 9;
  }
  tseirei& spirit(int32_t owner, int32_t entry) {
    return slot(owner).spirits[size_t(entry)];
  }
  int32_t summonCard(int32_t power) {
    // The card is written in place in the catalog, so a second call with another power reuses the
    // same id with new fields.
    titem& c = g().catalog.cards[size_t(kMadeUp)];
    c.name = "試し召喚";
    c.action = 920;
    c.power = power;
    return kMadeUp;
  }
  // The pinned values are taken in order by the next random draws, as the turn tests lay them out.
  void pin(std::vector<int32_t> draws) { g().rng.pinned.assign(draws.begin(), draws.end()); }
  int32_t mentions(const std::string& part) {
    int32_t n = 0;
    // Adds the comparison's 0 or 1, so n counts lines that contain part, not occurrences.
    for (const std::string& s : g().log.added) n += s.find(part) != std::string::npos;
    return n;
  }
};

TEST(SpiritsTest, Summon) {
  struct Case {
    const char* what;
    std::function<void(SpiritArena&)> act;
    std::function<void(SpiritArena&)> check;
  };
  const std::vector<Case> cases = {
      {"the player's new spirit beast: 3 × MND + 1",
       [](SpiritArena& a) { Summon(a.g(), 0, a.id("ドゥエルガル")); },
       [](SpiritArena& a) {
         const tseirei& s = a.spirit(0, 1);
         EXPECT_EQ(s.name, "ドゥエルガル");
         // 3 × 10 + 1 = 31 for the player at MND 10.
         EXPECT_EQ(s.hp, 31);
         EXPECT_EQ(s.max_hp, 31);
         EXPECT_EQ(s.picture, "pet1.bmp");
       }},
      {"summoned again, it heals by MND and never past its maximum",
       [](SpiritArena& a) {
         Summon(a.g(), 0, a.id("ドゥエルガル"));
         a.spirit(0, 1).hp = 25;
         // The second summon heals by MND 10: 25 + 10 = 35 is held at 31, while the log still says
         // 10.
         Summon(a.g(), 0, a.id("ドゥエルガル"));
       },
       [](SpiritArena& a) {
         EXPECT_EQ(a.spirit(0, 1).hp, 31);
         EXPECT_EQ(a.spirit(0, 1).max_hp, 31);
         EXPECT_TRUE(a.logged("　ドゥエルガルのHPを 10回復"));
       }},
      {"an ordinary enemy pays MND div 3 + 1 for each of two different summons",
       [](SpiritArena& a) {
         // An enemy beast gets 2 × MND + 1 HP at the MND before summoning, and the MND then falls
         // to MND div 3 + 1: 9 div 3 + 1 = 4, then 4 div 3 + 1 = 2.
         Summon(a.g(), 1, a.id("ドゥエルガル"));
         Summon(a.g(), 1, a.id("デス"));
       },
       [](SpiritArena& a) {
         EXPECT_EQ(a.spirit(1, 1).hp, 19);  // 2 × 9 + 1
         EXPECT_EQ(a.spirit(1, 6).hp, 9);   // 2 × 4 + 1
         EXPECT_EQ(a.slot(1).mnd, 2);       // 9 → 4 → 2
       }},
      {"an enemy summoning the same spirit beast again heals it and pays nothing",
       [](SpiritArena& a) {
         Summon(a.g(), 1, a.id("ドゥエルガル"));
         a.spirit(1, 1).hp = 1;
         // Resummoning a beast that is already out heals it by the current MND, 4, so its 1 HP
         // becomes 5 and the MND stays 4.
         Summon(a.g(), 1, a.id("ドゥエルガル"));
       },
       [](SpiritArena& a) {
         EXPECT_EQ(a.spirit(1, 1).hp, 5);  // healed by its MND, now 4
         EXPECT_EQ(a.slot(1).mnd, 4);
       }},
      {"a boss pays MND div 2 + 1",
       [](SpiritArena& a) {
         a.slot(1).boss_kind = 1;
         // For a boss, HP is 2 × 9 + 1 = 19 and the MND falls to 9 div 2 + 1 = 5.
         Summon(a.g(), 1, a.id("ルクス"));
       },
       [](SpiritArena& a) {
         EXPECT_EQ(a.spirit(1, 5).hp, 19);
         EXPECT_EQ(a.slot(1).mnd, 5);
       }},
      {"an enemy without MND fails",
       [](SpiritArena& a) {
         a.slot(1).mnd = 0;
         // With MND 0 the summon logs a failure and fills no entry.
         Summon(a.g(), 1, a.id("ルクス"));
       },
       [](SpiritArena& a) {
         EXPECT_TRUE(a.logged("　召喚失敗...."));
         EXPECT_TRUE(a.spirit(1, 5).name.empty());
       }},
      {"a power naming no entry fails and touches nothing",
       [](SpiritArena& a) {
         // Powers 10 and -1 name no entry for either owner; both log a failure, and the slime's
         // MND stays 9.
         Summon(a.g(), 0, a.summonCard(10));
         Summon(a.g(), 1, a.summonCard(-1));
       },
       [](SpiritArena& a) {
         EXPECT_EQ(a.mentions("召喚失敗...."), 2);
         EXPECT_EQ(a.slot(1).mnd, 9);
         for (int32_t f : {0, 1}) {
           for (const tseirei& s : a.slot(f).spirits) EXPECT_TRUE(s.name.empty());
         }
       }},
      {"entry 0 exists and takes a spirit beast",
       [](SpiritArena& a) { Summon(a.g(), 0, a.summonCard(0)); },
       [](SpiritArena& a) {
         // Entry 0 gets 3 × 10 + 1 = 31 HP and the picture named after its entry.
         EXPECT_EQ(a.spirit(0, 0).hp, 31);
         EXPECT_EQ(a.spirit(0, 0).picture, "pet0.bmp");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SpiritArena a;
    // Guards the MND baseline that every case's numbers rest on.
    ASSERT_EQ(stat_mnd(a.g(), 0), 10);
    c.act(a);
    c.check(a);
  }
}

TEST(SpiritsTest, TheHealOfAction922) {
  SpiritArena a;
  // Each beast gets a name, HP and max HP, here 3 of 20 and 18 of 20.
  a.spirit(1, 2) = beast("ネーレーイス", 3, 20);
  a.spirit(1, 4) = beast("イリューガー", 18, 20);
  titem& c = a.g().catalog.cards[size_t(kMadeUp)];
  c.name = "精霊回復";
  c.action = 922;
  c.power = 5;
  // Resolved for slot 1, the heal goes to slot 1's beasts: 3 + 5 = 8, while 18 + 5 is held at 20
  // even though the log still says 5.
  ResolveCard(a.g(), 1, 0, kMadeUp);
  EXPECT_EQ(a.spirit(1, 2).hp, 8);
  EXPECT_EQ(a.spirit(1, 4).hp, 20);
  EXPECT_TRUE(a.logged("　ネーレーイスのHPを 5回復"));
  EXPECT_TRUE(a.logged("　イリューガーのHPを 5回復"));
}

TEST(SpiritsTest, EveryCardASpiritBeastDrawsExists) {
  for (const char* name :
       {"体当たり", "土の剣", "防御", "石", "鋼鉄の鎧", "鉄球", "製鉄", "尻尾", "ストーンウォール",
        "数珠", "水の剣", "ﾎﾟｲｽﾞﾝ･ﾌﾗｲ", "エヴィン", "粘膜", "酸牙", "セル", "木の矢", "風の剣",
        "エアープレス", "ベール", "枝", "分身", "ファイアーボール", "火の剣", "火炎の剣", "ヴァハ",
        "石炭", "バズゥ", "ファイアウォール", "数珠Lv3", "聖剣", "光の剣", "天使の涙", "ルゥ",
        "月光", "ステファニア", "霊石", "光の雫", "吸血Lv3", "妖魔の剣", "ﾅｲﾄｲﾝﾅｲﾂ", "闇の剣",
        "呪縛の弓矢", "魔性の杖", "夜叉の矢", "オグマ", "時の呪符"}) {
    SpiritArena a;
    // Each name must resolve through id() to a positive catalog id.
    EXPECT_GT(a.id(name), 0) << name;
  }
}

TEST(SpiritsTest, TurnsOfThePlayersSpiritBeasts) {
  {
    SCOPED_TRACE("doing nothing still costs a MP");
    SpiritArena a;
    a.spirit(0, 1) = beast("ドゥエルガル", 9, 9);
    a.spirit(0, 3) = beast("ヴァルガ", 9, 9);
    a.pin({0, 5, 0, 4});  // each picks the slime, then its draw of nothing
    SpiritTurns(a.g(), 0);
    EXPECT_TRUE(a.logged("　ドゥエルガル＞ニヒル"));
    EXPECT_TRUE(a.logged("　ヴァルガ＞ニヒル"));
    EXPECT_EQ(a.mentions("　何もしなかった"), 2);
    // Each of the two beasts costs the player 1 MP of upkeep, 50 down to 48, even when it does
    // nothing; spirit_context is back to 0 afterwards.
    EXPECT_EQ(a.g().my.mp, 48);
    EXPECT_EQ(a.g().battle.spirit_context, 0);
  }
  {
    SCOPED_TRACE("a spirit beast's card is announced under its name and is free");
    SpiritArena a;
    a.spirit(0, 1) = beast("ドゥエルガル", 9, 9);
    a.inHand({"ストーンウォール"});
    a.st(0).shock = 3;  // a spirit beast's card never fails to the shock
    a.g().battle.player.turn_meter = 7;
    a.g().battle.player.combo_element = kElementFire;
    a.g().battle.player.combo_count = 2;
    a.pin({0, 4});  // the slime, then "ストーンウォール" on the owner
    SpiritTurns(a.g(), 0);
    EXPECT_TRUE(a.logged("　ドゥエルガル＞ストーンウォール"));
    EXPECT_EQ(a.mentions("感電のせいで"), 0);
    // The raised earth armour shows the card took effect on the owner.
    EXPECT_GT(a.st(0).earth_armour.count, 0);
    // The card is still in hand slot 0 after the beast plays it. Apart from the 1 MP upkeep, the
    // player's TP, hunger, turn meter, combo and earth element counter are left as they were.
    EXPECT_EQ(a.g().books.battleHand.slots[0].card, a.id("ストーンウォール"));
    EXPECT_EQ(a.g().my.mp, 49);  // the upkeep alone
    EXPECT_EQ(a.g().my.tp, 50);
    EXPECT_EQ(a.g().my.hunger, 50);
    EXPECT_EQ(a.g().battle.player.turn_meter, 7);
    EXPECT_EQ(a.g().battle.player.combo_count, 2);
    EXPECT_EQ(counter(a.g(), kCounterElementFirst + kElementEarth), 0);
  }
  {
    SCOPED_TRACE("an enemy's spirit beast strikes the player");
    SpiritArena a;
    a.spirit(1, 6) = beast("デス", 9, 9);
    a.pin({0});  // "吸血Lv3" at the player
    // The enemy's MP is read beforehand, so its beast's turn must leave it unchanged.
    const int32_t mp = a.slot(1).mp;
    SpiritTurns(a.g(), 1);
    EXPECT_TRUE(a.logged("　デス＞吸血Lv3"));
    EXPECT_EQ(a.slot(1).mp, mp);
    EXPECT_EQ(a.g().my.mp, 50);  // only the player's spirit beasts cost the player
  }
}

}  // namespace

}  // namespace vq
