/*
 * Checks the status rules: StatusTick for one fighter's turn, enemy and player revival, stuns,
 * buff and debuff removal, the label texts, and how statuses reach stat_of, max_hp and max_mp.
 * StatusFixture builds the catalog and sets up the player at half HP, MP and TP with 50 hunger. It
 * then rebuilds the player's fighter with resetPlayerFighter and names the slime in slot 1.
 * Statuses are reached through statusesOf by row, kPlayerRow for the player and slot numbers for
 * enemies, and most timed statuses are pairs of count and strength. Table-driven tests build one
 * fixture per row, so no case inherits another's state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/battle_state.h"
#include "battle/status_set.h"
#include "battle/statuses.h"
#include "catalog/catalog.h"
#include "character/stats.h"
#include "game.h"
#include "support/support.h"

namespace vq {

namespace {

// The player at half HP, MP and TP, fed, unhurt, with no cards: the tick's own baseline is
// one point of hunger and nothing else.
struct StatusFixture {
  test::TestGame t;
  Game& g() { return t.g(); }
  // Defaults to the player's row; pass a slot number for an enemy.
  TStatusSet& st(int32_t row = kPlayerRow) { return statusesOf(g(), row); }
  StatusFixture() {
    build_catalog(g());
    tmy& my = g().my;
    my.name = "勇者";
    my.base_maxhp = 200;
    my.base_maxmp = 100;
    my.injury_max = 100;
    my.hp = 100;
    my.mp = 50;
    my.tp = 50;
    my.hunger = 50;
    // Called after my is filled, so the player's fighter is built from these numbers.
    resetPlayerFighter(g());
    // Only a name is given; tests that need enemy HP or natures set them themselves.
    g().battle.fighters[1].name = "スライム";
    g().log.keepAdded = true;
  }
  const std::vector<std::string>& lines() { return g().log.added; }
  bool logged(const std::string& line) {
    return std::find(lines().begin(), lines().end(), line) != lines().end();
  }
  // Position of the line in the log, or -1.
  int64_t at(const std::string& line) {
    const auto it = std::find(lines().begin(), lines().end(), line);
    // A missing line gives -1, which is never above the previous index, so Order fails on any
    // missing line.
    return it == lines().end() ? -1 : it - lines().begin();
  }
  // Setting book_count to 1 marks the card as held, which the upkeep rows and the 神楽 stun rely on.
  void hold(const char* name) { g().my.book_count[size_t(card_id_of(g(), name))] = 1; }
};

struct TickCase {
  const char* what;
  std::function<void(TStatusSet&)> set;
  // Expected changes in the player's HP, MP and TP over one tick, measured from the values just
  // before it.
  int32_t dHp, dMp, dTp;
  std::function<int32_t(const TStatusSet&)> after;  // a counter read after the tick
  int32_t afterWant;
  const char* line;  // a line the tick logs; "" for none to check
};

}  // namespace

// One player tick per row: what the status does, what is left of it, and the line it logs.
TEST(StatusTick, EachStatusOnePlayerTurn) {
  const TickCase cases[] = {
      {"poison hurts by its strength",
       [](TStatusSet& s) {
         // Pairs are {count, strength}: count 2 drops to 1, and the HP loss is the strength, 5.
         s.poison = {2, 5};
       },
       -5, 0, 0, [](const TStatusSet& s) { return s.poison.count; }, 1, "　毒＞勇者は 5ダメージ"},
      {"poison's last turn clears its strength",
       [](TStatusSet& s) {
         // On a count of 1 the status still deals its damage this tick, then ends with its
         // strength reset to 0.
         s.poison = {1, 5};
       },
       -5, 0, 0, [](const TStatusSet& s) { return s.poison.strength; }, 0, "....毒の効果が切れた"},
      {"gunshot",
       [](TStatusSet& s) {
         s.gunshot = {1, 3};
       },
       -3, 0, 0, [](const TStatusSet& s) { return s.gunshot.count; }, 0, "....銃傷の効果が切れた"},
      {"regeneration heals",
       [](TStatusSet& s) {
         s.regen = {1, 10};
       },
       10, 0, 0, [](const TStatusSet& s) { return s.regen.strength; }, 0,
       "....オートヒールの効果が切れた"},
      {"disease halves the regeneration after its own damage",
       [](TStatusSet& s) {
         // Disease deals 4 first, then the regeneration of 10 is halved to 5, a net +1.
         s.disease = {2, 4};
         s.regen = {2, 10};
       },
       -4 + 5, 0, 0, [](const TStatusSet& s) { return s.disease.count; }, 1,
       "　病気＞勇者は 4ダメージ"},
      {"<足> heals as well",
       [](TStatusSet& s) {
         s.foot = {1, 3};
       },
       3, 0, 0, [](const TStatusSet& s) { return s.foot.strength; }, 0, "....<足>化の効果が切れた"},
      {"<魔> restores MP",
       [](TStatusSet& s) {
         // With 2 turns left nothing expires, so no line is checked.
         s.mp_regen = {3, 7};
       },
       0, 7, 0, [](const TStatusSet& s) { return s.mp_regen.count; }, 2, ""},
      {"<精> restores TP",
       [](TStatusSet& s) {
         s.tp_regen = {1, 6};
       },
       0, 0, 6, [](const TStatusSet& s) { return s.tp_regen.count; }, 0,
       "....オートテクニカルの効果が切れた"},
      {"lethargy takes 10 TP", [](TStatusSet& s) { s.lethargy = 1; }, 0, 0, -10,
       [](const TStatusSet& s) { return s.lethargy; }, 0, "　TP -10"},
      {"water armour heals among the count-downs",
       [](TStatusSet& s) {
         s.water_armour = {1, 4};
       },
       4, 0, 0, [](const TStatusSet& s) { return s.water_armour.count; }, 0,
       "....ウォーターベールの効果が切れた"},
      {"invincibility blocks the poison",
       [](TStatusSet& s) {
         // Invincibility counts down from 2 to 1, and the poison deals nothing this turn.
         s.invincible = 2;
         s.poison = {2, 5};
       },
       0, 0, 0, [](const TStatusSet& s) { return s.invincible; }, 1,
       "　勇者は無敵のためノンダメージ"},
      {"a stat raise counts down and loses its strength",
       [](TStatusSet& s) {
         s.str_up = {1, 9};
       },
       0, 0, 0, [](const TStatusSet& s) { return s.str_up.strength; }, 0,
       "....攻撃UPの効果が切れた"},
      {"<命↓>",
       [](TStatusSet& s) {
         s.dex_down = {1, 2};
       },
       0, 0, 0, [](const TStatusSet& s) { return s.dex_down.count; }, 0,
       "....命中Downの効果が切れた"},
      {"aging", [](TStatusSet& s) { s.aging = 1; }, 0, 0, 0,
       [](const TStatusSet& s) { return s.aging; }, 0, "....老化の効果が切れた"},
      {"<透過> has its own line", [](TStatusSet& s) { s.pierce = 1; }, 0, 0, 0,
       [](const TStatusSet& s) { return s.pierce; }, 0, "....透過の効果が切れた"},
      {"<守> lets its guardian go",
       [](TStatusSet& s) {
         // When <守> ends, the guardian is reset to -1; the next row, with guard 2, keeps guardian
         // 3.
         s.guard = 1;
         s.guardian = 3;
       },
       0, 0, 0, [](const TStatusSet& s) { return s.guardian; }, -1, "....<守>の効果が切れた"},
      {"<守> keeps its guardian while it lasts",
       [](TStatusSet& s) {
         s.guard = 2;
         s.guardian = 3;
       },
       0, 0, 0, [](const TStatusSet& s) { return s.guardian; }, 3, ""},
      {"charges are not counted by turns", [](TStatusSet& s) { s.shield = 3; }, 0, 0, 0,
       [](const TStatusSet& s) { return s.shield; }, 3, ""},
      {"the bomb is the clock's, not the tick's", [](TStatusSet& s) { s.bomb_countdown = 2; }, 0, 0,
       0, [](const TStatusSet& s) { return s.bomb_countdown; }, 2, ""},
      {"<×捨>", [](TStatusSet& s) { s.no_discard = 1; }, 0, 0, 0,
       [](const TStatusSet& s) { return s.no_discard; }, 0, "....<×捨>が切れた"},
  };
  for (const TickCase& c : cases) {
    SCOPED_TRACE(c.what);
    StatusFixture f;
    c.set(f.st());
    // Snapshot before the tick, so each case checks only its own deltas; the fixture's hunger loss
    // touches none of these three.
    const int32_t hp = f.g().my.hp, mp = f.g().my.mp, tp = f.g().my.tp;
    StatusTick(f.g(), kPlayerRow);
    EXPECT_EQ(f.g().my.hp - hp, c.dHp);
    EXPECT_EQ(f.g().my.mp - mp, c.dMp);
    EXPECT_EQ(f.g().my.tp - tp, c.dTp);
    EXPECT_EQ(c.after(f.st()), c.afterWant);
    // An empty line skips the log check.
    if (*c.line) {
      EXPECT_TRUE(f.logged(c.line)) << c.line;
    }
  }
}

// Damage over time first, in its own order, then the regenerations, then the count-downs.
TEST(StatusTick, Order) {
  // Each status has one turn left, so every one of them expires and logs in this single tick.
  StatusFixture f;
  TStatusSet& s = f.st();
  s.no_discard = 1;
  s.agi_up = {1, 2};
  s.aging = 1;
  s.cut = {1, 1};
  s.lethargy = 1;
  s.darkness = {1, 1};
  s.poison = {1, 1};
  StatusTick(f.g(), kPlayerRow);
  const char* order[] = {"　毒＞勇者は 1ダメージ", "....毒の効果が切れた",
                         "....暗黒の効果が切れた", "　TP -10",
                         "....無気力が切れた",     "....切傷の効果が切れた",
                         "....老化の効果が切れた", "....回避UPの効果が切れた",
                         "....<×捨>が切れた"};
  int64_t last = -1;
  // Each expected line must come after the one before it.
  for (const char* line : order) {
    const int64_t i = f.at(line);
    EXPECT_GT(i, last) << line;
    last = i;
  }
}

// Hunger and the MP that held cards draw: the player's turn only.
TEST(StatusTick, HungerAndUpkeep) {
  StatusFixture f;
  f.g().my.hunger = 0;
  f.st().invincible = 3;  // starving is no blow: invincibility does not help
  StatusTick(f.g(), kPlayerRow);
  EXPECT_TRUE(f.logged("お腹が減ってフラフラする....HP-5"));  // 200 div 50 + 1
  // 100 - 5 = 95, and hunger stays at 0 rather than going below it.
  EXPECT_EQ(f.g().my.hp, 95);
  EXPECT_EQ(f.g().my.hunger, 0);

  StatusFixture fed;
  StatusTick(fed.g(), kPlayerRow);
  // A fed player loses one point of hunger and no HP.
  EXPECT_EQ(fed.g().my.hunger, 49);
  EXPECT_EQ(fed.g().my.hp, 100);

  // Each held card draws its MP only while the MP is above its floor.
  struct {
    std::vector<const char*> held;
    int32_t mpBefore, mpAfter;
  } const upkeep[] = {
      {{"魔星の剣"}, 5, 3},
      {{"魔星の剣"}, 1, 1},
      {{"ウラヌス"}, 1, 0},
      {{"ウラヌス"}, 0, 0},
      {{"魔星の剣", "ウラヌス"}, 5, 2},
      {{"ＲＡＩＮＢＯＷ", "魔星の矢"}, 2, 1},  // the arrow draws first
  };
  // Worked rows: 魔星の剣 takes 2 from 5 but nothing from 1; ウラヌス takes 1 from 1 and nothing from 0;
  // the two together take 3 from 5.
  for (const auto& u : upkeep) {
    SCOPED_TRACE(std::string(u.held[0]) + " from " + std::to_string(u.mpBefore));
    StatusFixture h;
    // Holding is set before the MP, so only the tick changes MP.
    for (const char* card : u.held) h.hold(card);
    h.g().my.mp = u.mpBefore;
    StatusTick(h.g(), kPlayerRow);
    EXPECT_EQ(h.g().my.mp, u.mpAfter);
  }
}

// The god medals pay the player on an enemy's turn too; an enemy's turn has no hunger.
TEST(StatusTick, MedalsOnEveryFightersTurn) {
  StatusFixture f;
  const int32_t wave = card_id_of(f.g(), "ｳｪｰﾌﾞｺｲﾗﾋﾞｰﾄﾙ");
  const int32_t magic4 = card_id_of(f.g(), "マジカルⅣ");
  ASSERT_GT(wave, 0);
  ASSERT_GT(magic4, 0);
  // Two ｳｪｰﾌﾞｺｲﾗﾋﾞｰﾄﾙ medals in separate slots add 2 HP, 100 to 102, on slot 1's tick, and another
  // 2 on the player's tick.
  f.g().my.medal_slots[0] = wave;
  f.g().my.medal_slots[5] = wave;
  f.g().my.medal_slots[9] = magic4;
  StatusTick(f.g(), 1);
  EXPECT_EQ(f.g().my.hp, 102);
  EXPECT_EQ(f.g().my.mp, 53);  // the fourth magic medal gives 3, not 4
  // An enemy's tick leaves the player's hunger at 50.
  EXPECT_EQ(f.g().my.hunger, 50);
  StatusTick(f.g(), kPlayerRow);
  EXPECT_EQ(f.g().my.hp, 104);
}

// An enemy row counts its statuses and logs their ends; the player's HP is not touched.
TEST(StatusTick, EnemyRowCountsDown) {
  StatusFixture f;
  f.st(1).poison = {1, 5};
  f.st(1).str_down = {2, 4};
  StatusTick(f.g(), 1);
  EXPECT_TRUE(f.logged("....毒の効果が切れた"));
  // The two-turn <攻↓> drops to one turn; the player's HP and the player's own poison are untouched
  // by an enemy's tick.
  EXPECT_EQ(f.st(1).str_down.count, 1);
  EXPECT_EQ(f.g().my.hp, 100);
  EXPECT_EQ(f.st().poison.count, 0);
}

// A nature turns a damage over time into nothing (no line at all) or into a heal; the count
// runs and the expiry is logged either way.
TEST(StatusTick, NaturesResistOrFeed) {
  struct {
    const char* what;
    // Pointers to members pick the nature flags and the status under test, so one loop covers
    // every row.
    int32_t tenemy::*nature;
    int32_t tenemy::*second;  // nullptr: one nature
    StatusPair TStatusSet::*status;
    int32_t dHp;
    const char* line;  // "" when nothing may be logged for the tick's amount
    const char* expiry;
  } const cases[] = {
      {"toxin-proof poison", &tenemy::toxin_proof, nullptr, &TStatusSet::poison, 0, "",
       "....毒の効果が切れた"},
      {"a water enemy drinks poison", &tenemy::nat_water, nullptr, &TStatusSet::poison, 5,
       "　毒＞スライムは 5回復", "....毒の効果が切れた"},
      {"a flying wind enemy ignores air pressure", &tenemy::flying, &tenemy::nat_wind,
       &TStatusSet::air_pressure, 0, "", "....空圧の効果が切れた"},
      {"a wind enemy feeds on air pressure", &tenemy::nat_wind, nullptr,
       &TStatusSet::air_pressure, 5, "　空圧＞スライムは 5回復", "....空圧の効果が切れた"},
      {"light shrugs off darkness", &tenemy::nat_light, nullptr, &TStatusSet::darkness, 0, "",
       "....暗黒の効果が切れた"},
      {"fire shrugs off frostbite", &tenemy::nat_fire, &tenemy::nat_ice, &TStatusSet::frostbite,
       0, "", "....凍傷の効果が切れた"},
      // The heal is logged whole and then halved by the disease itself.
      {"earth feeds on disease", &tenemy::nat_earth, nullptr, &TStatusSet::disease, 2,
       "　病気＞スライムは 5回復", "....病気の効果が切れた"},
      {"no nature: melt hurts", &tenemy::nat_fire, nullptr, &TStatusSet::melt, -5,
       "　溶解＞スライムに 5ダメージ", "....溶解の効果が切れた"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StatusFixture f;
    tenemy& e = f.g().battle.fighters[1];
    e.hp = 50;
    e.max_hp = 100;
    e.*c.nature = 1;
    if (c.second) e.*c.second = 1;
    // Every status starts at one turn of strength 5 on a slime at 50 of 100 HP, so it ends in this
    // tick.
    f.st(1).*c.status = {1, 5};
    StatusTick(f.g(), 1);
    // For earth and disease, the heal of 5 is halved: 5 div 2 = 2, so 50 becomes 52.
    EXPECT_EQ(e.hp, 50 + c.dHp);
    if (*c.line) {
      EXPECT_TRUE(f.logged(c.line));
    }
    if (c.dHp == 0) {
      // When the tick neither hurts nor heals, the expiry must be the only line logged.
      EXPECT_EQ(f.lines().size(), 1u);  // the expiry alone
    }
    EXPECT_TRUE(f.logged(c.expiry));
  }
}

TEST(StatusTick, InvincibleBlocksPoisonButNotHunger) {
  StatusFixture f;
  f.g().my.hunger = 0;
  f.st().invincible = 2;
  f.st().poison = {2, 7};
  StatusTick(f.g(), kPlayerRow);
  // Hunger still takes 200 div 50 + 1 = 5 even though invincibility blocks the poison.
  EXPECT_EQ(f.g().my.hp, 100 - (200 / 50 + 1));
  EXPECT_TRUE(f.logged("　勇者は無敵のためノンダメージ"));
}

// An enemy spends <約束> before <約束Ⅱ>, the reverse of the player, and tries the next one
// while still down.
TEST(EnemyRevival, PromisesInTheEnemysOrder) {
  struct {
    const char* what;
    int32_t hp, promise, promise2, baptism;
    int32_t hpAfter, promiseLeft, promise2Left, baptismLeft;
  } const cases[] = {
      {"<約束> first", 0, 1, 1, 0, 11, 0, 1, 0},
      {"a deep fall needs both promises", -15, 1, 1, 0, 7, 0, 0, 0},
      {"<洗礼> heals a fifth", 0, 0, 0, 1, 21, 0, 0, 0},
      {"still alive: nothing used", 3, 1, 1, 1, 3, 1, 1, 1},
  };
  // The expected numbers fit a heal of max HP div 10 + 1 per promise and max HP div 5 + 1 for
  // <洗礼>. At 100 max HP, 0 rises to 11 or 21. A fall to -15 rises to -4 after <約束>, still down,
  // then to 7 after <約束Ⅱ>.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StatusFixture f;
    tenemy& e = f.g().battle.fighters[1];
    e.max_hp = 100;
    e.hp = c.hp;
    f.st(1).promise = c.promise;
    f.st(1).promise2 = c.promise2;
    f.st(1).baptism = c.baptism;
    EnemyRevival(f.g(), 1);
    EXPECT_EQ(e.hp, c.hpAfter);
    EXPECT_EQ(f.st(1).promise, c.promiseLeft);
    EXPECT_EQ(f.st(1).promise2, c.promise2Left);
    EXPECT_EQ(f.st(1).baptism, c.baptismLeft);
  }
  StatusFixture f;
  f.g().battle.fighters[1].max_hp = 100;
  f.st(1).promise = 1;
  EnemyRevival(f.g(), 1);
  // The revival line names the fighter by the name the fixture gave it.
  EXPECT_TRUE(f.logged("スライムは、死んだと思ったが、<約束>によって復活した!!"));
}

TEST(StunFighter, FaintUnlessWardedAndTheCastIsLost) {
  StatusFixture f;
  tenemy& e = f.g().battle.fighters[1];
  // The stun empties the gauge of 40 along with setting the faint.
  e.gauge = 40;
  StunFighter(f.g(), 1);
  EXPECT_EQ(f.st(1).faint, 1);
  EXPECT_EQ(e.gauge, 0);
  EXPECT_TRUE(f.logged("　スライムを<気絶>させた!!"));

  // With <結界> set, the second stun is blocked and logged; faint stays 1 from the first stun.
  f.st(1).ward = 2;
  StunFighter(f.g(), 1);
  EXPECT_EQ(f.st(1).faint, 1);
  EXPECT_TRUE(f.logged("結界＞無効"));

  f.hold("神楽");
  // Pinned draws 0 then 1: the first stun on the player is danced off by the held 神楽, and the
  // second one lands.
  f.g().rng.pinned = {0, 1};
  StunFighter(f.g(), kPlayerRow);  // one time in three the kagura dances it off
  EXPECT_EQ(f.st().faint, 0);
  EXPECT_TRUE(f.logged("神楽＞気絶回避"));
  f.g().battle.player.gauge = 25;
  StunFighter(f.g(), kPlayerRow);
  EXPECT_EQ(f.st().faint, 1);
  // The landed stun empties the player's gauge, as it did the enemy's.
  EXPECT_EQ(f.g().battle.player.gauge, 0);
}

TEST(StatusRemoval, BuffsLeaveTheCircleForOneMoreTurn) {
  StatusFixture f;
  TStatusSet& s = f.st();
  s.circle = 4;
  s.str_up = {2, 5};
  s.foot = {2, 3};
  s.promise2 = 1;
  s.shield = 2;
  s.poison = {2, 4};
  // A player spirit beast, to show that RemoveBuffs clears beasts as well.
  tseirei& spirit = f.g().battle.fighters[0].spirits[2];
  spirit.name = "ネーレーイス";
  spirit.hp = 30;
  RemoveBuffs(f.g(), kPlayerRow);
  EXPECT_TRUE(spirit.name.empty());
  EXPECT_EQ(spirit.hp, 0);
  EXPECT_EQ(s.faint, 0);  // no shock: the beasts were dispelled, not struck down
  // The circle is cut to 1 instead of cleared, so it lasts one more turn and ends in the next
  // tick.
  EXPECT_EQ(s.circle, 1);
  EXPECT_EQ(s.str_up.count, 0);
  EXPECT_EQ(s.str_up.strength, 5);  // idle while the count is 0
  // <足> loses its strength too; <約束Ⅱ> and the shield charges are cleared, while the poison is left
  // alone.
  EXPECT_EQ(s.foot.strength, 0);
  EXPECT_EQ(s.promise2, 0);
  EXPECT_EQ(s.shield, 0);
  EXPECT_EQ(s.poison.count, 2);
  // Only the circle is left, shown with its one remaining turn.
  EXPECT_EQ(BuffLabels(f.g(), kPlayerRow), "<魔方陣1>");
  EXPECT_TRUE(f.logged("　勇者の一部の強化ステータスが解除された"));
  EXPECT_EQ(f.g().assets.lastSound, "kaijyo.wav");
  StatusTick(f.g(), kPlayerRow);
  EXPECT_EQ(s.circle, 0);
  EXPECT_TRUE(f.logged("....<魔方陣>化の効果が切れた"));
}

TEST(StatusRemoval, DebuffsStopFlightAndBomb) {
  StatusFixture f;
  TStatusSet& s = f.st(1);
  s.flee_countdown = 5;
  s.bomb_countdown = 3;
  s.poison = {2, 4};
  s.dex_down = {2, 6};
  s.burn = 1;
  s.str_up = {2, 5};
  ASSERT_FALSE(DebuffLabels(f.g(), 1).empty());
  RemoveDebuffs(f.g(), 1);
  // Debuff removal stops the flee and bomb countdowns and zeroes the poison strength, while <攻↑5>
  // survives.
  EXPECT_EQ(s.flee_countdown, 0);
  EXPECT_EQ(s.bomb_countdown, 0);
  EXPECT_EQ(s.poison.strength, 0);
  EXPECT_EQ(DebuffLabels(f.g(), 1), "");
  EXPECT_EQ(BuffLabels(f.g(), 1), "<攻↑5>");
  EXPECT_TRUE(f.logged("　スライムの一部の弱体ステータスが解除された"));
}

TEST(StatusLabels, TextsInPanelOrder) {
  StatusFixture f;
  TStatusSet& s = f.st();
  s.promise2 = 1;
  s.fire_up = 2;
  s.str_up = {1, 7};
  s.circle = 4;
  s.foot = {2, 3};
  s.barrier = 2;
  s.vit_up = {0, 9};  // a strength without a count is no buff
  // Labels come in panel order, not the order the statuses were set; <足3> shows foot's strength of
  // 3, not its count of 2.
  EXPECT_EQ(BuffLabels(f.g(), kPlayerRow), "<足3><魔方陣4><ﾊﾞﾘｱ2><攻↑7><火↑><約Ⅱ1>");
  s.bomb_countdown = 3;
  s.burn = 1;
  s.dex_down = {2, 6};
  s.poison = {1, 5};
  s.dazzle = 2;
  s.discard_hurts = 1;
  s.flee_countdown = 4;  // a rare enemy's flight shows no label
  // <毒5> and <命↓6> show the strengths, and flee_countdown adds no label.
  EXPECT_EQ(DebuffLabels(f.g(), kPlayerRow), "<眩2><毒5><命↓6><火傷><爆↓3><↓捨>");
}

TEST(StatusLabels, Conditions) {
  struct {
    int32_t sealed, depth, injury;
    const char* want;
  } const cases[] = {
      {0, 0, 0, ""},
      {1, 2, 59, "<ｱｰﾄﾏ><中毒>"},
      {0, 3, 60, "<中毒><混沌><Tp↓>"},
      {0, 1, 75, "<Tp↓><Hp↓>"},
      {0, 0, 90, "<Tp↓><Hp↓><お腹↓>"},
      {0, 0, 100, "<Tp↓><Hp↓><お腹↓><瀕死>"},
  };
  // The rows bracket thresholds. Depth 1 shows no <中毒> but depth 2 does, and <混沌> appears at depth
  // 3. Injury 59 shows nothing, while 60 shows <Tp↓>. A sealed return adds <ｱｰﾄﾏ>.
  for (const auto& c : cases) {
    StatusFixture f;
    f.g().run.sealedReturn = c.sealed;
    f.g().run.depth = c.depth;
    f.g().my.injury = c.injury;
    EXPECT_EQ(ConditionLabels(f.g()), c.want) << c.injury;
  }
}

TEST(PlayerRevival, PromisesInOrder) {
  struct {
    const char* what;
    int32_t promise, promise2, baptism;  // before
    int32_t result, hp;
    int32_t promiseLeft, promise2Left, baptismLeft;
    const char* line;
  } const cases[] = {
      {"<約束Ⅱ> before <約束>", 1, 1, 1, 0, 21, 1, 0, 1,
       "　死んだと思ったが、<約束Ⅱ>によって復活した!!"},
      {"<約束> before <洗礼>, used up whole", 2, 0, 1, 0, 21, 0, 0, 1,
       "　死んだと思ったが、<約束>によって復活した!!"},
      {"<洗礼> heals a fifth", 0, 0, 1, 0, 41, 0, 0, 0, "　洗礼＞勇者は 41回復"},
      {"none: down for good", 0, 0, 0, 1, 0, 0, 0, 0, ""},
  };
  // PlayerRevival returns 1 only when the player stays down. At 200 max HP, either promise brings
  // HP to 21 and <洗礼> brings it to 41.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StatusFixture f;
    TStatusSet& s = f.st();
    s.promise = c.promise;
    s.promise2 = c.promise2;
    s.baptism = c.baptism;
    f.g().my.hp = 0;
    EXPECT_EQ(PlayerRevival(f.g()), c.result);
    EXPECT_EQ(f.g().my.hp, c.hp);
    EXPECT_EQ(s.promise, c.promiseLeft);
    EXPECT_EQ(s.promise2, c.promise2Left);
    EXPECT_EQ(s.baptism, c.baptismLeft);
    if (*c.line) {
      EXPECT_TRUE(f.logged(c.line)) << c.line;
    }
  }
  StatusFixture alive;
  alive.st().promise = 1;
  // A living player spends nothing, and the result is 0.
  EXPECT_EQ(PlayerRevival(alive.g()), 0);
  EXPECT_EQ(alive.st().promise, 1);
}

// The player's statuses reach the derived statistics: base 20 everywhere.
TEST(StatusStats, RaisesAndCuts) {
  struct {
    const char* what;
    std::function<void(TStatusSet&)> set;
    Stat stat;
    int32_t want;
  } const cases[] = {
      {"<攻↑>",
       [](TStatusSet& s) {
         s.str_up = {2, 5};
       },
       Stat::Str, 25},
      {"<攻↑> run out",
       [](TStatusSet& s) {
         s.str_up = {0, 5};
       },
       Stat::Str, 20},
      {"<攻↓>",
       [](TStatusSet& s) {
         s.str_down = {2, 6};
       },
       Stat::Str, 14},
      {"cold on STR",
       [](TStatusSet& s) {
         s.cold = {1, 2};
       },
       Stat::Str, 14},
      {"cold on INT",
       [](TStatusSet& s) {
         s.cold = {1, 2};
       },
       Stat::Int, 14},
      {"<知↑>",
       [](TStatusSet& s) {
         s.int_up = {1, 4};
       },
       Stat::Int, 24},
      {"<防↓>",
       [](TStatusSet& s) {
         s.vit_down = {1, 6};
       },
       Stat::Vit, 14},
      {"<透過> halves VIT", [](TStatusSet& s) { s.pierce = 1; }, Stat::Vit, 10},
      {"<暗黒> halves MND",
       [](TStatusSet& s) {
         s.darkness = {1, 3};
       },
       Stat::Mnd, 10},
      {"<精↑>",
       [](TStatusSet& s) {
         s.mnd_up = {1, 3};
       },
       Stat::Mnd, 23},
      {"frostbite on DEX",
       [](TStatusSet& s) {
         s.frostbite = {1, 3};
       },
       Stat::Dex, 17},
      {"frostbite on AGI",
       [](TStatusSet& s) {
         s.frostbite = {1, 3};
       },
       Stat::Agi, 17},
      {"<命↓>",
       [](TStatusSet& s) {
         s.dex_down = {1, 4};
       },
       Stat::Dex, 16},
      {"<避↑>",
       [](TStatusSet& s) {
         s.agi_up = {1, 2};
       },
       Stat::Agi, 22},
      {"aging 3", [](TStatusSet& s) { s.aging = 3; }, Stat::Str, 13},
      {"the circle only while casting", [](TStatusSet& s) { s.circle = 3; }, Stat::Vit, 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StatusFixture f;
    tmy& my = f.g().my;
    // All six bases are 20, so each expectation reads as 20 moved by the status: <攻↑5> gives 25,
    // <攻↓6> gives 14, and <透過> halves VIT to 10.
    my.base_str = my.base_int = my.base_vit = my.base_mnd = my.base_dex = my.base_agi = 20;
    c.set(f.st());
    EXPECT_EQ(stat_of(f.g(), kPlayerRow, c.stat), c.want);
  }
  // A raised maximum that runs out takes the HP above the old one with it.
  StatusFixture f;
  // Max HP is 200 + 50 = 250 and max MP is 100 + 5 = 105; the HP raise has one turn left.
  f.st().maxhp_up = {1, 50};
  f.st().maxmp_up = {2, 5};
  EXPECT_EQ(max_hp(f.g()), 250);
  EXPECT_EQ(max_mp(f.g()), 105);
  f.g().my.hp = 250;
  StatusTick(f.g(), kPlayerRow);
  EXPECT_EQ(max_hp(f.g()), 200);
  // When the raise expires, max HP falls back to 200 and HP of 250 is cut to it.
  EXPECT_EQ(f.g().my.hp, 200);
  EXPECT_TRUE(f.logged("....最大HPUPの効果が切れた"));
}

// An enemy's statistics are its own numbers with its statuses on top: a battle reads them
// for every blow it takes and deals.
TEST(StatusStats, EnemiesUseTheirOwnNumbers) {
  StatusFixture f;
  tenemy& e = f.g().battle.fighters[3];
  e.name = "スライム";
  e.alive = 1;
  e.str = 12;
  e.int_ = 7;
  e.vit = 5;
  e.mnd = 4;
  e.dex = 9;
  e.agi = 3;
  e.st.str_up = {2, 3};
  e.st.vit_down = {2, 2};
  // The enemy's STR is 12 + 3 = 15 and its VIT is 5 - 2 = 3; the rest are its own numbers
  // unchanged.
  EXPECT_EQ(stat_of(f.g(), 3, Stat::Str), 15);
  EXPECT_EQ(stat_of(f.g(), 3, Stat::Int), 7);
  EXPECT_EQ(stat_of(f.g(), 3, Stat::Vit), 3);
  EXPECT_EQ(stat_of(f.g(), 3, Stat::Mnd), 4);
  EXPECT_EQ(stat_of(f.g(), 3, Stat::Dex), 9);
  EXPECT_EQ(stat_of(f.g(), 3, Stat::Agi), 3);
}

}  // namespace vq
