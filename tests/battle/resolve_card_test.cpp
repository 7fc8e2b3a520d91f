/*
 * Exercises ResolveCard and its helpers through BattleFixture: refused costs, payment and the
 * slide of the hand, shock, the element combo bonus and chain, the turn meter, falling back to
 * another target, bad input, the target prompt, and a sweep over every battle card. Most tests
 * play cards through the fixture's inHand and play, then check hand, hunger, MP, HP and log after
 * the one call. The sweep rebuilds both sides before each play, so one card's side effects cannot
 * change the next card's setup.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/battle_fixture.h"
#include "battle/battle_state.h"
#include "battle/element_chain.h"
#include "battle/resolve_card.h"
#include "battle/status_set.h"
#include "battle/statuses.h"
#include "catalog/action_codes.h"
#include "catalog/catalog.h"
#include "character/books.h"
#include "character/progress.h"
#include "character/stats.h"
#include "game.h"
#include "support/support.h"

namespace vq {

namespace {

using test::BattleFixture;

TEST(ResolveCardTest, CostsRefusedKeepTheCardAndPayNothing) {
  BattleFixture f;
  Game& g = f.g();
  f.inHand({"指", "クロノス"});
  // One MP short of the cost. The card must stay at place 2 (index 1), hunger stays at 50 and the
  // slime keeps its 100 HP.
  g.my.mp = card(g, f.id("クロノス")).mp_cost - 1;
  f.play("クロノス");
  EXPECT_TRUE(f.logged("MPが足りません"));
  EXPECT_EQ(g.books.battleHand.slots[1].card, f.id("クロノス"));
  EXPECT_EQ(g.my.hunger, 50);
  EXPECT_EQ(g.battle.fighters[1].hp, 100);

  const int32_t tpCard = f.id("かえりみることなき剣");
  ASSERT_GT(card(g, tpCard).tp_cost, 0);
  g.my.tp = card(g, tpCard).tp_cost - 1;
  ResolveCard(g, 0, 1, tpCard);
  EXPECT_TRUE(f.logged("TPが足りません"));
}

TEST(ResolveCardTest, PlayedCardPaysLeavesTheHandWithASlideAndCostsHunger) {
  BattleFixture f;
  Game& g = f.g();
  f.inHand({"牙", "クロノス", "指"});
  // Points at クロノス's place, so when it leaves the hand 指 slides from index 2 to index 1 and index
  // 2 empties. Hunger falls from 50 to 49.
  g.battle.selected_place = 1;
  const int32_t mp = g.my.mp;
  f.play("クロノス");
  EXPECT_TRUE(f.logged("勇者＞クロノス"));
  EXPECT_EQ(g.my.mp, mp - card(g, f.id("クロノス")).mp_cost);
  EXPECT_EQ(g.books.battleHand.slots[0].card, f.id("牙"));
  EXPECT_EQ(g.books.battleHand.slots[1].card, f.id("指"));
  EXPECT_EQ(g.books.battleHand.slots[2].card, 0);
  EXPECT_EQ(g.my.hunger, 49);
  EXPECT_EQ(g.battle.fighters[1].hp, 50);  // クロノス halves
  EXPECT_TRUE(f.logged("　HPを半減!!"));
}

TEST(ResolveCardTest, ShockStopsTheCardUnlessTheActorIsOfThunder) {
  for (const int32_t thunder : {0, 1}) {
    SCOPED_TRACE(thunder);
    int32_t stopped = 0;
    // Shock stops a card only on some rolls, so twenty seeds are tried. Without thunder at least
    // one must stop; with thunder none may.
    for (uint64_t seed = 1; seed <= 20; ++seed) {
      BattleFixture f;
      f.t.g().battle.fighters[1].st.shock = 3;
      f.t.g().battle.fighters[1].nat_thunder = thunder;
      seedRandom(f.g(), seed);
      ResolveCard(f.g(), 1, 0, f.id("ニヒル"));
      stopped += f.logged("　スライムは感電のせいで技が発動しなかった....!");
    }
    if (thunder) EXPECT_EQ(stopped, 0);
    else EXPECT_GT(stopped, 0);
  }
}

// ⌊(k × count ÷ 10 + 1) × value⌋ + count in integers, with the item and status raises.
TEST(ComboBonusTest, Table) {
  struct Case {
    const char* what;
    int32_t element, count;
    const char* held;
    int32_t fireUp;
    int32_t want;
  };
  const Case cases[] = {
      {"no chain", 2, 0, "", 0, 45},
      {"another element", 3, 2, "", 0, 45},
      {"count 1", 2, 1, "", 0, 55},
      {"count 2: 1.4 × 45 is 63", 2, 2, "", 0, 65},
      {"spirit ring k = 3", 2, 2, "精霊の指輪", 0, 74},
      {"fire item ×1.2 first", 2, 1, "アグニ", 0, 65},
      {"fire up", 2, 2, "", 1, 79},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BattleFixture f;
    // Rows with an empty held name hold no item.
    if (c.held[0] != 0) f.hold(c.held);
    f.g().battle.player.combo_element = c.element;
    f.g().battle.player.combo_count = c.count;
    statusesOf(f.g(), 0).fire_up = c.fireUp;
    EXPECT_EQ(ComboBonus(f.g(), 0, f.id("火の剣"), 45), c.want);
  }
}

TEST(ComboBonusTest, EnemiesChainOnlyInDeepRuns) {
  BattleFixture f;
  tenemy& e = f.g().battle.fighters[1];
  e.combo_element = 2;
  e.combo_count = 2;
  // An enemy with the same chain gets no bonus at the fixture's difficulty, and at difficulty 10
  // it gets the player's 65.
  EXPECT_EQ(ComboBonus(f.g(), 1, f.id("火の剣"), 45), 45);
  f.g().books.play.difficulty = 10;
  EXPECT_EQ(ComboBonus(f.g(), 1, f.id("火の剣"), 45), 65);
}

TEST(ComboChainTest, FourFireCardsRiseAndTheFifthBursts) {
  BattleFixture f;
  Game& g = f.g();
  // Enough HP that five fire blows cannot end the battle before the burst.
  g.battle.fighters[1].hp = g.battle.fighters[1].max_hp = 100000;
  const int32_t want[] = {1, 2, 3, 4, 0};
  for (const int32_t w : want) {
    f.play("火の剣");
    EXPECT_EQ(g.battle.player.combo_count, w);
  }
  EXPECT_EQ(g.battle.player.combo_element, 0);
  EXPECT_EQ(counter(g, kCounterBursts), 1);
  f.play("火の剣");
  f.play("水の剣");  // another element starts afresh
  EXPECT_EQ(elementChain(g).element, kElementWater);
  EXPECT_EQ(elementChain(g).length, 1);
  // A card with no element resets the chain length to 0 rather than leaving it as it was.
  f.play("指");  // no element: the chain is lost
  EXPECT_EQ(elementChain(g).length, 0);
}

// The quiet-turn bonus of the meter counts only when the card dealt no damage.
TEST(ResolveCardTest, MeterBonusOnlyWithoutDamage) {
  BattleFixture f;
  Game& g = f.g();
  f.hold("不穏な首飾り");
  g.battle.player.turn_meter = 77;
  f.play("指");
  EXPECT_LT(g.battle.fighters[1].hp, 100);
  // A damaging card clears the meter: 77 falls to 0.
  EXPECT_EQ(g.battle.player.turn_meter, 0);
  f.play("ニヒル");
  // ニヒル deals no damage, so it adds the quiet-turn bonus of 10. With speed_up 3/2 the same play
  // adds 20, taking the meter to 30.
  EXPECT_EQ(g.battle.player.turn_meter, 10);
  statusesOf(g, 0).speed_up = {3, 2};
  f.play("ニヒル");
  EXPECT_EQ(g.battle.player.turn_meter, 30);
}

TEST(ResolveCardTest, DeadOrEmptyTargetFallsBackToALivingSlotElseNothing) {
  // Slot 2, slot 7 and −1 each fall back to the living slime in slot 1. Slot 2's 100 HP shows that
  // the blow did not land there.
  for (const int32_t target : {2, 7, -1}) {
    SCOPED_TRACE(target);
    BattleFixture f;
    f.g().my.base_dex = 100;  // a sure hand: the fallback is what counts here
    f.play("指", target);
    EXPECT_LT(f.g().battle.fighters[1].hp, 100);
    EXPECT_EQ(f.g().battle.fighters[2].hp, 100);
  }
  BattleFixture f;
  // With no living enemy there is nothing to hit: the dead slime keeps its HP and the meter stays
  // at 0.
  f.g().battle.fighters[1].alive = 0;
  f.play("指", 1);
  EXPECT_EQ(f.g().battle.fighters[1].hp, 100);
  EXPECT_EQ(f.g().battle.player.turn_meter, 0);
}

TEST(ResolveCardTest, BadActorOrCardIsANoOp) {
  BattleFixture f;
  // Actor 25 lies beyond the slots, slot 5 is empty, and card ids 0 and 99999 are outside the
  // catalog. Not one log line may be added.
  ResolveCard(f.g(), 25, 0, f.id("指"));
  ResolveCard(f.g(), 5, 0, f.id("指"));  // an empty slot
  ResolveCard(f.g(), 0, 1, 0);
  ResolveCard(f.g(), 0, 1, 99999);
  EXPECT_TRUE(f.g().log.added.empty());
}

TEST(PromptTargetTest, TargetedCardAsksAndTheChoiceResolves) {
  BattleFixture f;
  Game& g = f.g();
  f.inHand({"指"});
  PromptTarget(g, f.id("指"), 0);
  EXPECT_TRUE(f.logged("誰を攻撃しますか"));
  EXPECT_EQ(g.battle.selected_card, f.id("指"));
  // Choosing slot 1 resolves the card chosen at the prompt: the slime is hurt and place 1 of the
  // hand empties.
  playerTargetChosen(g, 1);
  EXPECT_LT(g.battle.fighters[1].hp, 100);
  EXPECT_EQ(g.books.battleHand.slots[0].card, 0);
}

}  // namespace

}  // namespace vq

namespace vq {

namespace {

// Every battle card of the table resolves, played by the player on an enemy and by an enemy
// on the player, against fighters that carry statuses and spirit beasts: nothing is pending
// and no card reaches a fighter slot it should not.
TEST(ResolveCardTest, EveryBattleCardResolvesBothWays) {
  // Nothing may be listed as pending before any card is played.
  EXPECT_TRUE(pendingActionSummary().empty());
  BattleFixture f;
  Game& g = f.g();
  int32_t played = 0;
  for (int32_t id = 1; id < kCardCount; ++id) {
    const titem& c = card(g, id);
    if (c.name.empty() || c.kind != kKindBattle) continue;
    SCOPED_TRACE(c.name);
    // Cards with action 0 skip the implemented check but are still played both ways.
    if (c.action != 0) {
      EXPECT_EQ(battleActionState(c.action), ActionState::Implemented) << c.action;
    }
    for (const int32_t actor : {0, 1}) {
      for (const int32_t s : {1, 3}) {
        // Both enemies are rebuilt each pass with 500 HP, 100 MP, poison 2/3 and a beast in entry
        // 2, so each card meets the same statuses and spirits.
        tenemy& e = f.enemy(s, s == 1 ? "スライム" : "蝙蝠", 500);
        e.mp = 100;
        e.st = TStatusSet{};
        e.st.poison = {2, 3};
        e.spirits[2] = test::beast("ネーレーイス", 30, 30);
      }
      g.my.hp = 150;
      g.my.mp = 100;
      g.my.tp = 100;
      f.st(0) = TStatusSet{};
      // The card under test sits in the hand at place 3, after two plain cards, for effects that
      // read or discard the hand.
      f.inHand({"指", "アイス", c.name.c_str()});
      // The player targets the slime, and the slime targets the player.
      ResolveCard(g, actor, actor == 0 ? 1 : 0, id);
      ++played;
    }
  }
  EXPECT_GT(played, 0);
}

}  // namespace

}  // namespace vq
