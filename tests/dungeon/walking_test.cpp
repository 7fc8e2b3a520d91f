/*
 * Checks what dungeon cards do when played through useDCard on a DungeonGame fixture: how far the
 * walker moves, how the event blocking the path is resolved, and what the log says. It also covers
 * the drop fallbacks and the refusals and costs of discardDCard. Each test reads back km walked,
 * game fields and the printed lines. Where the outcome is random, a test loops over seeds and
 * requires both outcomes to appear at least once, so a change that always gives one result also
 * fails.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "character/stat_counters.h"
#include "dungeon/d_card_effects.h"
#include "dungeon/d_cards.h"
#include "dungeon/dungeon_fixture.h"
#include "dungeon/events.h"
#include "menu/rows.h"
#include "shell/shell.h"

namespace vq {

namespace {

using test::DungeonGame;
using test::says;
using test::saysInOrder;

// Card ids, passed to useDCard and used as indexes into the catalog. The Japanese notes name each
// card and give the powers the tests below rely on.
constexpr int32_t kShoes = 2;
constexpr int32_t kDogShoes = 3;       // 犬の靴: M = 3
constexpr int32_t kHiltonShoes = 21;   // ヒルトンの靴: distance RandInt(M) + 1
constexpr int32_t kReversible = 53;    // 可逆のシューズ: M 3, N 2
constexpr int32_t kFeather = 11;       // 羽
constexpr int32_t kIntuition = 154;    // 直感
constexpr int32_t kRustyKey = 240;     // 錆びた鍵
constexpr int32_t kIronKey = 298;
constexpr int32_t kAxe = 510;

TEST(Walking, FootStatusAddsItsStrength) {
  DungeonGame d;
  // The second value is the distance added, as the log line shows: the dog shoes' 3 plus 2 gives 5
  // km.
  d.st().foot = {4, 2};
  useDCard(d.g(), kDogShoes);
  EXPECT_EQ(d.km(), 5);
  EXPECT_TRUE(saysInOrder(d.lines(), {"　<足>によって移動距離追加+2", "　5km進んだ"}));
}

// Arriving at the length goes to the boss node without the event step: none of the step's
// own effects (the warning, the drain of the hard dungeons) happen. One short of it they do.
TEST(Walking, ExactLengthSkipsTheEventStep) {
  // The walk starts at length - startKm. Card 1 walks 1, so startKm 1 lands exactly on the length
  // and startKm 4 stops three short. The dog shoes walk 3, so startKm 2 ends one past the length.
  struct Case {
    const char* what;
    int32_t startKm;  // this far short of the length: 足 walks 1, the dog shoes 3
    bool stepRuns;
  } cases[] = {{"exactly at the end", 1, false}, {"past the end", 2, false}, {"three short", 4, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DungeonGame d;
    Game& g = d.g();
    // At difficulty 12 the event step drains HP and MP: 100 to 96 and 10 to 8 when the step runs.
    g.run.def.difficulty = 12;
    g.my.km_walked = g.run.def.length - c.startKm;
    g.my.hp = 100;
    g.my.mp = 10;
    // Only the "past the end" case needs the 3 km of the dog shoes. The other cases play card 1.
    useDCard(g, c.startKm == 2 ? kDogShoes : 1);
    const std::vector<std::string> lines = d.lines();
    EXPECT_EQ(says(lines, "　ボスまで残り "), c.stepRuns);
    EXPECT_EQ(g.my.hp, c.stepRuns ? 96 : 100);
    EXPECT_EQ(g.my.mp, c.stepRuns ? 8 : 10);
  }
}

// The gate rite event holds the walker in place. Each push costs HP and leaves the event in place,
// so a second card meets the same gate.
TEST(Walking, ClosedGateCostsHpEachTimeAndHolds) {
  DungeonGame d;
  Game& g = d.g();
  g.run.event = kEventGateRite;
  g.my.km_walked = 10;
  for (int32_t i = 0; i < 2; ++i) {
    const int32_t hp = g.my.hp;
    useDCard(g, kShoes);
    EXPECT_EQ(d.km(), 10);
    // 200 / 20 + 1 = 11 and 200 / 20 + 2 = 12, so each push costs 11 or 12 HP.
    EXPECT_GE(hp - g.my.hp, 200 / 20 + 1);
    EXPECT_LE(hp - g.my.hp, 200 / 20 + 2);
    EXPECT_TRUE(says(d.lines(), "門はビクともしない"));
    EXPECT_EQ(g.run.event, kEventGateRite);
  }
}

// A tree: two times in three the walker bounces off, else it breaks; never a step.
TEST(Walking, TreeStopsTheStep) {
  // Over seeds 1 to 12 both outcomes must occur. Either way km stays 0, and the event clears only
  // when the tree breaks.
  int32_t broken = 0, bounced = 0;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    DungeonGame d(seed);
    d.g().run.event = kEventTree;
    useDCard(d.g(), kShoes);
    EXPECT_EQ(d.km(), 0);
    const std::vector<std::string> lines = d.lines();
    if (says(lines, "　体当たりで木を破壊した....")) {
      ++broken;
      EXPECT_EQ(d.g().run.event, 0);
    } else {
      ++bounced;
      EXPECT_TRUE(says(lines, "木に体当たり....!"));
      EXPECT_EQ(d.g().run.event, kEventTree);
    }
  }
  EXPECT_GT(broken, 0);
  EXPECT_GT(bounced, 0);
}

TEST(Walking, FeatherOverSpikes) {
  DungeonGame d;
  d.g().run.event = kEventSpikes;
  useDCard(d.g(), kFeather);
  // The move comes first and the spikes are cancelled after it. Afterwards the event is cleared.
  EXPECT_TRUE(saysInOrder(d.lines(), {"　3km進んだ", "　トゲトゲ床を無効化した"}));
  EXPECT_EQ(d.g().run.event, 0);
}

// With nothing in the discard pile to return, the card still walks 3 and clears the chest event.
TEST(Walking, ReversibleShoesWithAnEmptyPileStillMove) {
  DungeonGame d;
  d.g().run.event = kEventChest;
  useDCard(d.g(), kReversible);
  const std::vector<std::string> lines = d.lines();
  int32_t notFound = 0;
  for (const std::string& l : lines) notFound += l == "　捨て札に戻せるカードが見つかりませんでした";
  // The "not found" line is expected exactly twice, matching the card's N of 2.
  EXPECT_EQ(notFound, 2);
  EXPECT_TRUE(saysInOrder(lines, {"　3km進んだ"}));
  EXPECT_EQ(d.km(), 3);
  EXPECT_EQ(d.g().run.event, 0);
}

// A rolled distance of a card whose M is 0 never asks for Random(0): it is one step.
TEST(Walking, RolledDistanceWithoutRange) {
  // Power 0 and -2 both give a 1 km walk. The catalog's own power gives a distance from 1 to 8.
  for (int32_t m : {0, -2}) {
    DungeonGame d;
    d.g().catalog.cards[kHiltonShoes].power = m;
    useDCard(d.g(), kHiltonShoes);
    EXPECT_EQ(d.km(), 1);
  }
  DungeonGame d;
  useDCard(d.g(), kHiltonShoes);
  EXPECT_GE(d.km(), 1);
  EXPECT_LE(d.km(), 8);
}

TEST(Walking, EveryFiftiethWalkRestoresADimensionLife) {
  struct Case {
    int32_t walks, hearts, walksAfter, heartsAfter;
  } cases[] = {{48, 2, 49, 2}, {49, 2, 0, 3}, {49, 5, 0, 5}};
  for (const Case& c : cases) {
    DungeonGame d;
    d.g().my.statCounters[kCounterWalksToLife] = c.walks;
    d.g().my.hearts = c.hearts;
    useDCard(d.g(), 1);
    EXPECT_EQ(d.g().my.statCounters[kCounterWalksToLife], c.walksAfter);
    EXPECT_EQ(d.g().my.hearts, c.heartsAfter);
  }
}

// The cipher goes whether the decoding works or not; across seeds both happen.
TEST(Decoding, CipherAlwaysRemoved) {
  bool failed = false, succeeded = false;
  for (uint64_t seed = 1; seed <= 15; ++seed) {
    DungeonGame d(seed);
    // Whether the decoding fails or succeeds, the cipher event is cleared. Failure leaves km at 0,
    // and success walks at least 3.
    d.g().run.event = kEventCipher;
    useDCard(d.g(), kIntuition);
    EXPECT_EQ(d.g().run.event, 0);
    const std::vector<std::string> lines = d.lines();
    if (says(lines, "暗号の解読に失敗....！")) {
      failed = true;
      EXPECT_EQ(d.km(), 0);
    } else {
      succeeded = true;
      EXPECT_TRUE(says(lines, "暗号の解読に成功！"));
      EXPECT_GE(d.km(), 3);  // "直感" moves M after a success
    }
  }
  EXPECT_TRUE(failed);
  EXPECT_TRUE(succeeded);
}

TEST(Chests, EveryRollOpensTheChestAndEndsTheEvent) {
  // The rusty key is tried on an ordinary chest over 15 seeds and the iron key on an iron chest
  // over 10 seeds. Every roll must open the chest and clear the event.
  for (uint64_t seed = 1; seed <= 15; ++seed) {
    DungeonGame d(seed);
    d.g().run.event = kEventChest;
    useDCard(d.g(), kRustyKey);
    EXPECT_EQ(d.g().run.event, 0);
    EXPECT_TRUE(saysInOrder(d.lines(), {"宝箱を開けた!"}));
  }
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    DungeonGame d(seed);
    d.g().run.event = kEventIronChest;
    useDCard(d.g(), kIronKey);
    EXPECT_EQ(d.g().run.event, 0);
    EXPECT_TRUE(saysInOrder(d.lines(), {"鉄の宝箱を開けた!"}));
  }
}

TEST(Chests, TreasureAndAtma) {
  DungeonGame t;
  Game& g = t.g();
  g.run.event = kEventTreasureChest;
  // The dungeon's own key opens its treasure chest. That adds one copy of the dungeon's treasure
  // card and bumps the treasure statistic, and does not seal the return.
  useDCard(g, g.run.def.key);
  EXPECT_EQ(g.my.owned[size_t(g.run.def.treasure)], 1);
  EXPECT_EQ(g.my.treasure_count[1], 1);
  EXPECT_EQ(g.my.statCounters[kCounterTreasures], 1);
  EXPECT_FALSE(g.run.sealedReturn);

  DungeonGame a;
  Game& h = a.g();
  // With atmaChest set, the same key opens the atma chest instead. Card 1 shows as 【足】 in the log.
  h.run.def.atma = 1;  // any card stands in for the atma card
  h.run.event = kEventTreasureChest;
  h.run.atmaChest = 1;
  const int32_t diff = h.run.def.difficulty;
  useDCard(h, h.run.def.key);
  EXPECT_TRUE(saysInOrder(a.lines(), {"アートマ宝の宝箱を開けた!", "アートマ宝の【足】のカードを入手したが...."}));
  EXPECT_EQ(h.run.atmaChest, 0);
  EXPECT_EQ(h.run.temporaryCard, 1);
  EXPECT_EQ(h.run.sealedReturn, 1);
  EXPECT_EQ(h.books.play.sealed, 1);
  // Taking the atma card adds 15 to the difficulty, marks the card temporary and seals the return.
  EXPECT_EQ(h.run.def.difficulty, diff + 15);
  EXPECT_EQ(h.run.event, 0);
}

// Dungeon 1 has no tree or strata drops of its own: the fallbacks come.
TEST(Drops, FallBackWhenTheDungeonDropsNothing) {
  DungeonGame d;
  for (int32_t i = 0; i < 5; ++i) {
    const int32_t tree = dcard::treeDrop(d.g());
    // Each drop must be one of four fixed fallback ids, tried five times so random picks are
    // covered.
    EXPECT_TRUE(tree == 1009 || tree == 1500 || tree == 1600 || tree == 6909) << tree;
    const int32_t strata = dcard::strataDrop(d.g());
    EXPECT_TRUE(strata == 1510 || strata == 1004 || strata == 1750 || strata == 6908) << strata;
  }
  // A card that drops here turns up within the tries.
  d.g().catalog.cards[kShoes].tree_drop = 1;
  bool own = false;
  // The || stops calling treeDrop after the first hit. Five tries must include the shoes once they
  // drop from trees here.
  for (int32_t i = 0; i < 5; ++i) own = own || dcard::treeDrop(d.g()) == kShoes;
  EXPECT_TRUE(own);
}

TEST(Axe, FellsTheTreeAndCounts) {
  DungeonGame d;
  d.g().run.event = kEventTree;
  d.g().my.hunger = 50;
  useDCard(d.g(), kAxe);
  EXPECT_EQ(d.g().run.event, 0);
  // Felling costs one hunger (50 to 49), walks 1 km, clears the tree and counts one tree felled.
  EXPECT_EQ(d.g().my.hunger, 49);
  EXPECT_EQ(d.km(), 1);
  EXPECT_EQ(d.g().my.statCounters[kCounterTreesFelled], 1);
  EXPECT_TRUE(saysInOrder(d.lines(), {"　木を伐採した!!", "　1km進んだ"}));
}

TEST(Discard, Refusals) {
  struct Case {
    const char* what;
    int32_t slot;
    std::function<void(DungeonGame&)> setup;
    const char* line;
  } cases[] = {
      {"no slot chosen", -1, [](DungeonGame&) {}, "捨てるカードが選ばれていません"},
      {"an empty slot", 5, [](DungeonGame&) {}, "捨てるカードが選ばれていません"},
      {"slot past the hand", 8, [](DungeonGame&) {}, "捨てるカードが選ばれていません"},
      {"<×捨>", 0, [](DungeonGame& d) { d.st().no_discard = 2; }, "<×捨>状態のため、捨てられない!!"},
      {"one card left", 0, [](DungeonGame& d) { d.hand({1}); }, "これ以上捨てられません"},
      {"too hungry", 0, [](DungeonGame& d) { d.g().my.hunger = 20; }, "お腹が減りすぎています"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DungeonGame d;
    d.hand({1, kShoes, 1});
    c.setup(d);
    const int32_t hunger = d.g().my.hunger;
    const int32_t inHand = hand_count(d.g(), kBookD);
    discardDCard(d.g(), c.slot, false);
    EXPECT_TRUE(saysInOrder(d.lines(), {c.line}));
    // A refusal changes nothing. The discard pile stays empty, hand size and hunger are unchanged,
    // and the refusal sound plays.
    EXPECT_EQ(d.g().books.dDiscard.count, 0);
    EXPECT_EQ(hand_count(d.g(), kBookD), inHand);
    EXPECT_EQ(d.g().my.hunger, hunger);
    EXPECT_TRUE(d.played("no.wav"));
  }
}

TEST(Discard, HungerCostAndTheSlide) {
  struct Case {
    const char* what;
    bool hair, stardust, doubleClick;
    int32_t hungerAfter;
  } cases[] = {
      {"both ヤムヤム cards", true, true, false, 9},
      {"one", true, false, true, 5},
      {"none", false, false, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DungeonGame d;
    Game& g = d.g();
    // Owning a copy in book 900 or book 903 stands for holding each of the ヤムヤム cards named in the
    // cases.
    g.my.book_count[900] = c.hair ? 1 : 0;
    g.my.book_count[903] = c.stardust ? 1 : 0;
    g.my.hunger = 21;
    d.hand({1, kShoes, 1});
    g.shell.screenMode = smDungeonMenu;
    // After discarding slot 1, a double click keeps the dungeon menu and sets this row's curX to
    // 200. A plain discard switches to the hand screen.
    g.menu.menuTable[kRowHandFirst + 2].curX = 0;
    discardDCard(g, 1, c.doubleClick);
    EXPECT_EQ(g.my.hunger, c.hungerAfter);
    EXPECT_TRUE(saysInOrder(d.lines(), {"【シューズ】を捨てた"}));
    EXPECT_EQ(g.books.dDiscard.cards[0], kShoes);
    // The hand still counts three cards after the discard.
    EXPECT_EQ(hand_count(g, kBookD), 3);
    if (c.doubleClick) {
      EXPECT_EQ(g.menu.menuTable[kRowHandFirst + 2].curX, 200);
      EXPECT_EQ(g.shell.screenMode, smDungeonMenu);
    } else {
      EXPECT_EQ(g.shell.screenMode, smHand);
    }
  }
  DungeonGame d;
  d.hand({1, 1});
  d.st().discard_hurts = 3;
  const int32_t hp = d.g().my.hp;
  discardDCard(d.g(), 0, false);
  // With discard_hurts set, a discard costs 200 / 10 = 20 HP.
  EXPECT_EQ(hp - d.g().my.hp, 200 / 10);
}

}  // namespace

}  // namespace vq
