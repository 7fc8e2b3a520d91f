/*
 * Checks how D cards act in a dungeon run. familyCases holds one row per card family, with its
 * setup, the lines it must say in order and the checks after. Other tests cover the part shared by
 * every card (score, MP cost, a downed player, battle), playing from a hand slot, the tool prompt
 * and the dungeon menu. DungeonGame gives a fresh run per row. Its lines() returns what was said
 * since the last call, so tests call it once to drop earlier output before the step they check.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/vitals.h"
#include "character/progress.h"
#include "dungeon/d_cards.h"
#include "dungeon/events.h"
#include "dungeon/exit.h"
#include "dungeon/dungeon_fixture.h"
#include "menu/rows.h"
#include "platform/headless_platform.h"
#include "shell/shell.h"

namespace vq {

namespace {

using test::DungeonGame;
using test::says;
using test::saysInOrder;

constexpr int32_t kShoes = 2;          // シューズ
constexpr int32_t kDemonShoes = 8;     // 魔靴: MP 1
constexpr int32_t kCampKitCard = 600;  // an Ability card
constexpr int32_t kExchangeKitCard = 601;
constexpr int32_t kDecode = 222;
constexpr int32_t kEscapePod = 220;
constexpr int32_t kMobius = 946;

// One family: the card used, the state before, the lines it says (in order) and the state
// after. Every row runs in a fresh dungeon with HP at 50 of 200, MP 10, TP 0 and hunger 50.
struct FamilyCase {
  const char* what;
  int32_t card;
  std::function<void(DungeonGame&)> before;
  std::vector<std::string> lines;
  std::function<void(DungeonGame&)> after;
};

// The before or after step of rows that need none.
void noSetup(DungeonGame&) {}

// Built on the first call and kept for the rest of the program; rows run in table order.
const std::vector<FamilyCase>& familyCases() {
  static const std::vector<FamilyCase> cases = {
      {"walk", 1, noSetup, {"＞足を使用", "　1km進んだ"}, [](DungeonGame& d) { EXPECT_EQ(d.km(), 1); }},
      {"ladle heals, moves N, one more per held staff", 202,
       [](DungeonGame& d) { d.g().my.book_count[939] = 1; },
       {"　テストは 15回復", "　3km進んだ"},
       [](DungeonGame& d) {
         // 50 + 15 = 65 HP, and 3 km with one book copy of 939.
         EXPECT_EQ(d.g().my.hp, 65);
         EXPECT_EQ(d.km(), 3);
       }},
      {"boots clear the spikes", 221, [](DungeonGame& d) { d.g().run.event = kEventSpikes; },
       {"　トゲトゲ床を無効化した"},
       [](DungeonGame& d) {
         EXPECT_EQ(d.g().run.event, 0);
         EXPECT_EQ(d.km(), 0);
       }},
      {"bread feeds; a step with ヤムヤムの足", 101, [](DungeonGame& d) { d.g().my.book_count[933] = 1; },
       {"　1km進んだ"},
       [](DungeonGame& d) {
         // Bread takes hunger from 50 to 62.
         EXPECT_EQ(d.g().my.hunger, 62);
         EXPECT_EQ(d.km(), 1);
       }},
      {"medicine with 薬学: 3 + 25 % + 1", 300, [](DungeonGame& d) { d.g().my.book_count[350] = 1; },
       {"　テストは 4回復"}, [](DungeonGame& d) { EXPECT_EQ(d.g().my.hp, 54); }},
      {"healing water gives <癒>", 401, noSetup, {"　テストは 5ターンの間 2ずつ回復"},
       [](DungeonGame& d) {
         EXPECT_EQ(d.st().regen.count, 5);
         EXPECT_EQ(d.st().regen.strength, 2);
       }},
      {"camp goods before km 30: no <足>", 232, noSetup,
       {"　テストは 12回復", "　MPが 2回復", "　TPが 12回復", "　30Km未満のため、<足>効果は付与されなかった"},
       [](DungeonGame& d) {
         // Hunger 50 → 55, and before km 30 no <足> count is set.
         EXPECT_EQ(d.g().my.hunger, 55);
         EXPECT_EQ(d.st().foot.count, 0);
       }},
      {"camp goods at km 30 give <足>", 232, [](DungeonGame& d) { d.g().my.km_walked = 30; },
       {"　10ﾀｰﾝの間、<足+1>化"},
       [](DungeonGame& d) {
         EXPECT_EQ(d.st().foot.count, 10);
         EXPECT_EQ(d.st().foot.strength, 1);
       }},
      {"trap tool disarms", 502,
       [](DungeonGame& d) {
         d.g().run.event = kEventTrap;
         d.g().run.eventLevel = 3;
       },
       {"　トラップを解除した!!"},
       [](DungeonGame& d) {
         EXPECT_EQ(d.g().run.event, 0);
         EXPECT_EQ(d.g().run.eventLevel, 0);
       }},
      {"exchange ID cashes what is carried", 223, [](DungeonGame& d) { d.g().my.gold_g = 15; },
       {"金塊 15gを 30円に換金した"},
       [](DungeonGame& d) {
         // 15 g of gold becomes 30 yen and the gold is used up.
         EXPECT_EQ(d.g().my.gold_g, 0);
         EXPECT_EQ(d.g().my.yen, 30);
       }},
      {"herb doubled by the magic cloak, which also steps", 320,
       [](DungeonGame& d) { d.g().my.book_count[937] = 1; }, {"　MPが 4回復", "　2km進んだ"},
       [](DungeonGame& d) { EXPECT_EQ(d.g().my.mp, 14); }},
      {"drug restores TP", 340, noSetup, {"　TPが 8回復"}, [](DungeonGame& d) { EXPECT_EQ(d.g().my.tp, 8); }},
      {"demon water gives <魔>", 411, noSetup, {"　テストは 5ターンの間 MPが 2ずつ回復"},
       [](DungeonGame& d) { EXPECT_EQ(d.st().mp_regen.count, 5); }},
      {"wind blows the first hand card away", 901, [](DungeonGame& d) { d.hand({kShoes, 1}); },
       {"　→手札の1枚目のカード【シューズ】が捨札へ移動してしまった", "　3km進んだ"},
       [](DungeonGame& d) {
         // The blown card lands in the discard pile and a draw refills its slot, leaving 2 cards.
         EXPECT_EQ(d.g().books.dDiscard.cards[0], kShoes);
         EXPECT_EQ(hand_count(d.g(), kBookD), 2);  // one drawn in its place
       }},
      {"wind over an empty slot takes nothing", 901, [](DungeonGame& d) { d.hand({}); },
       {"　何もおきなかった", "　3km進んだ"},
       [](DungeonGame& d) {
         EXPECT_EQ(d.g().books.dDiscard.count, 0);
         EXPECT_EQ(hand_count(d.g(), kBookD), 0);
       }},
      {"wind with M outside the hand takes nothing", 901,
       [](DungeonGame& d) {
         // Power 9 puts M past the eight held cards, so nothing is blown away.
         d.g().catalog.cards[901].power = 9;
         d.hand({1, 1, 1, 1, 1, 1, 1, 1});
       },
       {"　何もおきなかった"}, [](DungeonGame& d) { EXPECT_EQ(d.g().books.dDiscard.count, 0); }},
      {"blue wind discards the Ability cards from the back", 907,
       [](DungeonGame& d) { d.hand({1, kCampKitCard, 1, kExchangeKitCard}); },
       {"　4枚目のカード【換金場建造KIT】を捨てた", "　2枚目のカード【キャンプ場建造KIT】を捨てた", "　2km進んだ"},
       [](DungeonGame& d) { EXPECT_EQ(d.g().books.dDiscard.count, 2); }},
      {"vermilion wind: M tries, the first Ability card each", 910,
       [](DungeonGame& d) { d.hand({1, kCampKitCard}); },
       {"　2枚目のカード【キャンプ場建造KIT】が捨札へ移動", "　何も起こらなかった", "　何も起こらなかった",
        "　5km進んだ"},
       noSetup},
      {"gate key opens its gate for good", 297,
       [](DungeonGame& d) {
         d.g().run.event = kEventGateRite;
         d.g().my.owned[297] = 2;
       },
       {"　門が開いた!!"},
       [](DungeonGame& d) {
         // The key's copies go to 0 and the rite event clears, while the open flag stays set.
         EXPECT_EQ(flag(d.g(), kFlagGateRiteOpen), 1);
         EXPECT_EQ(d.g().my.owned[297], 0);
         EXPECT_EQ(d.g().run.event, 0);
       }},
      {"recycle: one found, then none", 911, [](DungeonGame& d) { d.pile(d.g().books.dDiscard, {kShoes}); },
       {"　【シューズ】を捨札からブックの最後に戻しました", "　捨て札に戻せるカードが見つかりませんでした"},
       [](DungeonGame& d) {
         // The shoes go to the end of the book, and a second search finds nothing more.
         const TBook& b = d.g().books.dBook;
         EXPECT_EQ(b.cards[size_t(b.count - 1)], kShoes);
         EXPECT_TRUE(d.played("card.wav"));
       }},
      {"time loop sends the hand under the book", 912, [](DungeonGame& d) { d.hand({1, kShoes}); },
       {"　【シューズ】をブックの最後に戻しました", "　【足】をブックの最後に戻しました", "　2km進んだ"},
       [](DungeonGame& d) {
         // The hand goes back from its last slot to its first, each card appended. Slot 0's 足 ends
         // last in the book with the shoes before it, and two cards are drawn in their place.
         const TBook& b = d.g().books.dBook;
         EXPECT_EQ(b.cards[size_t(b.count - 1)], 1);
         EXPECT_EQ(b.cards[size_t(b.count - 2)], kShoes);
         EXPECT_EQ(hand_count(d.g(), kBookD), 2);
       }},
      {"second chance refused on an empty book", 914, [](DungeonGame& d) { d.g().books.dBook = TBook{}; },
       {"残りブックが0枚の時には使用できない"}, noSetup},
      {"second chance keeps the card just played last", 914,
       [](DungeonGame& d) { d.pile(d.g().books.dDiscard, {kShoes, 914}); },
       {"　捨札の【シューズ】を、ブックの上から ", "　捨て札に戻せるカードが見つかりませんでした"},
       [](DungeonGame& d) {
         // Only the shoes go back; 914 stays as the one discard, so the second search finds
         // nothing.
         EXPECT_EQ(d.g().books.dDiscard.count, 1);
         EXPECT_EQ(d.g().books.dDiscard.cards[0], 914);
       }},
      {"jump shoes clear the pit", 530, [](DungeonGame& d) { d.g().run.event = kEventPit; },
       {"　落とし穴を飛び越えた!!", "　1km進んだ"}, [](DungeonGame& d) { EXPECT_EQ(d.g().run.event, 0); }},
      {"fountain heals and fills the hand to seven", 540, [](DungeonGame& d) { d.hand({1, 1, 1}); },
       {"　テストは 20回復"}, [](DungeonGame& d) { EXPECT_EQ(hand_count(d.g(), kBookD), 7); }},
      {"score card", 918, noSetup, {"　4km進んだ"}, [](DungeonGame& d) { EXPECT_GE(d.g().run.runScore, 30); }},
      {"serum cures poison and disease", 351,
       [](DungeonGame& d) {
         d.st().poison = {3, 2};
         d.st().disease = {3, 1};
       },
       {"　<毒>が回復!!", "　<病気>が回復!!"},
       [](DungeonGame& d) {
         // With a status to cure, the serum cures it and sets no <癒>.
         EXPECT_EQ(d.st().poison.count, 0);
         EXPECT_EQ(d.st().regen.count, 0);
       }},
      {"serum without poison regenerates", 351, noSetup, {"　5ターンの間、<癒1>の効果の効果"},
       [](DungeonGame& d) { EXPECT_EQ(d.st().regen.strength, 1); }},
      {"treatment without a bad status regenerates", 352, noSetup, {"　5ターンの間、<癒2>の効果の効果"},
       [](DungeonGame& d) { EXPECT_EQ(d.st().regen.strength, 2); }},
      {"glasses heal 2M", 922, noSetup, {"　テストは 20回復"}, noSetup},
      {"pen restores 5M TP", 924, noSetup, {"　TPが20回復"}, [](DungeonGame& d) { EXPECT_EQ(d.g().my.tp, 20); }},
      {"memo outside an event finds nothing", 925, noSetup, {"適当なカードが見つからなかった"}, noSetup},
      {"memo brings the event's card to the top", 925,
       [](DungeonGame& d) {
         // In the cipher event the memo moves kDecode from index 2 to the top without changing the
         // book's size.
         d.g().run.event = kEventCipher;
         d.pile(d.g().books.dBook, {1, 1, kDecode, 1});
       },
       {"発見!!"},
       [](DungeonGame& d) {
         EXPECT_EQ(d.g().books.dBook.cards[0], kDecode);
         EXPECT_EQ(d.g().books.dBook.count, 4);
       }},
      {"neck chain falls back to the discard pile", 931,
       [](DungeonGame& d) {
         // With no kDecode in the book, the chain takes it from the discard pile.
         d.g().run.event = kEventCipher;
         d.pile(d.g().books.dDiscard, {kDecode});
       },
       {"捨て札より発見!!"}, [](DungeonGame& d) { EXPECT_EQ(d.g().books.dBook.cards[0], kDecode); }},
      {"spring staff makes a spring", 939, noSetup, {"....回復の泉が湧き出た！"},
       [](DungeonGame& d) { EXPECT_EQ(d.g().run.event, kEventSpring); }},
      {"spring staff during an event fails", 939, [](DungeonGame& d) { d.g().run.event = kEventChest; },
       {"....発動しなかった"}, [](DungeonGame& d) { EXPECT_EQ(d.g().run.event, kEventChest); }},
      {"rucksack", 942, noSetup, {"　お腹が 10回復", "　TPが 10回復", "　10ﾀｰﾝの間、<足+2>化"},
       [](DungeonGame& d) {
         EXPECT_EQ(d.st().foot.strength, 2);
         // Hunger 50 → 60.
         EXPECT_EQ(d.g().my.hunger, 60);
       }},
      {"flower", 282, [](DungeonGame& d) { d.g().run.event = kEventArkFlower; }, {"お花を摘んだ 点数ゲット"},
       [](DungeonGame& d) { EXPECT_EQ(d.g().run.event, 0); }},
      {"gold pile", 285, noSetup, {"金塊の山を拾った！！"}, [](DungeonGame& d) { EXPECT_EQ(d.g().my.gold_g, 10); }},
      {"magic circle", 283, noSetup, {"→魔方陣の力が発動した....!", "　テストは 41回復"},
       [](DungeonGame& d) { EXPECT_EQ(d.g().my.tp, 50); }},
      {"odd meat halves HP and TP", 288,
       [](DungeonGame& d) {
         d.g().run.event = kEventOddMeat;
         d.g().my.tp = 30;
       },
       {"肉を食べた！！", "....う、これは腐っていたかもしれない...."},
       [](DungeonGame& d) {
         // Halving: HP 50 → 25, TP 30 → 15.
         EXPECT_EQ(d.g().my.hp, 25);
         EXPECT_EQ(d.g().my.tp, 15);
         EXPECT_EQ(d.g().run.event, 0);
       }},
      {"phantom", kMobius, noSetup, {"　テストは 3ターンの間<幻影>化"},
       [](DungeonGame& d) { EXPECT_EQ(d.st().phantom, 3); }},
      {"angel", 947, noSetup, {"　1km進んだ"},
       [](DungeonGame& d) {
         EXPECT_EQ(d.st().promise, 30);
         // HP 50 → 90 and hunger 50 → 70.
         EXPECT_EQ(d.g().my.hp, 90);
         EXPECT_EQ(d.g().my.hunger, 70);
       }},
      {"ghost shop door opens the shop; 戻る comes back", 287,
       [](DungeonGame& d) { d.g().run.event = kEventGhostShop; },
       {"幽霊猫『どれをお買い求めですかにゃ？』", "　（購入すると、今だけ効果します）"},
       [](DungeonGame& d) {
         EXPECT_EQ(d.g().shell.screenMode, smGhostShop);
         EXPECT_EQ(d.g().run.event, 0);
         // The event is used up on entering the shop; leaving returns to the hand.
         leaveGhostShop(d.g());
         EXPECT_EQ(d.g().shell.screenMode, smHand);
       }},
      {"escape pod leaves with everything", kEscapePod, [](DungeonGame& d) { d.g().my.gold_g = 40; }, {},
       [](DungeonGame& d) {
         EXPECT_FALSE(d.g().run.active);
         // The 40 g carried is cashed as 40 yen on leaving.
         EXPECT_EQ(d.g().my.yen, 40);
       }},
  };
  return cases;
}

TEST(DCardFamilies, EachFamilyAsTheTableSays) {
  for (const FamilyCase& c : familyCases()) {
    SCOPED_TRACE(c.what);
    DungeonGame d;
    Game& g = d.g();
    g.my.hp = 50;
    g.my.mp = 10;
    g.my.tp = 0;
    g.my.hunger = 50;
    // before runs after the fixed vitals, so a row can override them.
    c.before(d);
    // Drops what setup said, so only the card's lines are checked.
    d.lines();
    useDCard(g, c.card);
    EXPECT_TRUE(saysInOrder(d.lines(), c.lines));
    c.after(d);
  }
}

// Score p = 10 − rarity, at least 1, +1 with "メイデイ" held; a name with "戻す" takes a tenth
// away instead.
TEST(DCardCommonPart, ScoreAndCosts) {
  struct Case {
    const char* what;
    int32_t card;
    bool mayday;
    int32_t scoreBefore, scoreAfter;
  } cases[] = {
      {"rarity above 10 still scores 1", 1, false, 0, 1},
      {"rarity 9 scores 1, with メイデイ 2", kShoes, true, 0, 2},
      {"rarity 3 scores 7", 918, false, 0, 7 + 30},  // 忘却のファトマ also scores its 30
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DungeonGame d;
    if (c.mayday) d.g().my.book_count[916] = 1;
    d.g().run.runScore = c.scoreBefore;
    useDCard(d.g(), c.card);
    EXPECT_EQ(d.g().run.runScore, c.scoreAfter);
  }
  DungeonGame d;
  // With 戻す in its name the card takes a tenth away: the tenth of 105 truncates to 10, leaving 95.
  d.g().catalog.cards[kShoes].name = "時を戻す靴";
  d.g().run.runScore = 105;
  useDCard(d.g(), kShoes);
  EXPECT_EQ(d.g().run.runScore, 95);

  d.g().my.mp = 5;
  // The demon shoes cost 1 MP: 5 → 4.
  useDCard(d.g(), kDemonShoes);
  EXPECT_EQ(d.g().my.mp, 4);
}

TEST(DCardCommonPart, DownPlayerDiesInsteadAndBattleOnlyLogs) {
  DungeonGame d;
  Game& g = d.g();
  g.run.event = kEventChest;
  g.my.hp = 0;
  // At 0 HP the card is never carried out; the run ends and the pending event is cleared.
  useDCard(g, 1);
  EXPECT_EQ(g.run.event, 0);
  EXPECT_TRUE(g.run.ended);
  EXPECT_EQ(g.shell.screenMode, smReturnOnly);
  EXPECT_FALSE(says(d.lines(), "＞足を使用"));

  DungeonGame b;
  // In battle the card's line still appears, but km and score stay at 0.
  setInBattle(b.g(), 1);
  useDCard(b.g(), 1);
  EXPECT_TRUE(saysInOrder(b.lines(), {"＞足を使用"}));
  EXPECT_EQ(b.km(), 0);
  EXPECT_EQ(b.g().run.runScore, 0);
}

TEST(PlayHandCard, CardLeavesTheHandSlidesAndIsReplaced) {
  DungeonGame d;
  Game& g = d.g();
  d.hand({1, kShoes, 1, 1, 1, 1, 1, 1});
  // Positions are zeroed first, so the values after the play show which rows moved.
  for (int32_t r = kRowHandFirst; r <= kRowHandLast; ++r) g.menu.menuTable[size_t(r)].curX = 0;
  g.menu.menuTable[kRowHandLast].curY = 0;
  const int32_t bookBefore = g.books.dBook.count;
  playHandCard(g, 1);
  EXPECT_EQ(g.books.dDiscard.count, 1);
  EXPECT_EQ(g.books.dDiscard.cards[0], kShoes);
  EXPECT_EQ(g.menu.menuTable[kRowHandFirst].curX, 0);
  // Slot 1 and every row after it move to curX 200 and the last row to curY 100, while slot 0
  // stays. The hand is back at 8 with one card drawn from the book, and the shoes walk 2 km.
  for (int32_t r = kRowHandFirst + 1; r <= kRowHandLast; ++r) EXPECT_EQ(g.menu.menuTable[size_t(r)].curX, 200);
  EXPECT_EQ(g.menu.menuTable[kRowHandLast].curY, 100);
  EXPECT_EQ(hand_count(g, kBookD), 8);
  EXPECT_EQ(g.books.dBook.count, bookBefore - 1);
  EXPECT_EQ(d.km(), 2);
}

TEST(PlayHandCard, Refusals) {
  DungeonGame d;
  Game& g = d.g();
  d.hand({kDemonShoes, 1});
  g.my.mp = 0;
  // With MP 0 the demon shoes are refused and stay in slot 0.
  playHandCard(g, 0);
  EXPECT_TRUE(saysInOrder(d.lines(), {"MPが足りません"}));
  EXPECT_EQ(g.books.dHand.slots[0].card, kDemonShoes);
  playHandCard(g, 5);  // an empty slot plays nothing
  EXPECT_EQ(hand_count(g, kBookD), 2);
  EXPECT_TRUE(d.lines().empty());

  // An ended run only switches to the return screen.
  g.run.ended = 1;
  playHandCard(g, 1);
  EXPECT_EQ(g.shell.screenMode, smReturnOnly);
  EXPECT_EQ(d.km(), 0);
}

// Under <幻影> the card stays and the turns count down; the phantom card itself draws and
// does not count its own play.
TEST(PlayHandCard, Phantom) {
  DungeonGame d;
  Game& g = d.g();
  d.hand({kMobius, 1});
  const int32_t bookBefore = g.books.dBook.count;
  // The phantom card sets 3 turns, skips the discard pile and draws one.
  playHandCard(g, 0);
  EXPECT_EQ(d.st().phantom, 3);
  EXPECT_EQ(g.books.dDiscard.count, 0);  // the phantom card vanishes
  EXPECT_EQ(g.books.dBook.count, bookBefore - 1);

  d.hand({1, 1});
  // With one turn left the played card stays, nothing is drawn and the turns reach 0, with the
  // message after the card's own line.
  d.st().phantom = 1;
  d.lines();
  playHandCard(g, 0);
  EXPECT_EQ(g.books.dHand.slots[0].card, 1);
  EXPECT_EQ(hand_count(g, kBookD), 2);  // kept, and nothing drawn
  EXPECT_EQ(d.st().phantom, 0);
  EXPECT_TRUE(saysInOrder(d.lines(), {"　1km進んだ", "幻影の効果が消えた...."}));
}

TEST(PlayHandCard, EscapePodAsksFirst) {
  struct Case {
    const char* what;
    bool sealed;
    MessageBoxAnswer answer;
    bool leaves;
  } cases[] = {
      {"sealed: no question, no effect", true, MessageBoxAnswer::Yes, false},
      {"no", false, MessageBoxAnswer::No, false},
      {"yes", false, MessageBoxAnswer::Yes, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DungeonGame d;
    Game& g = d.g();
    d.hand({kEscapePod, 1});
    g.run.sealedReturn = c.sealed ? 1 : 0;
    // The answer is queued before the play. In the sealed row the message box count stays 0, so no
    // question is asked.
    d.t.platform.queueAnswer(c.answer);
    playHandCard(g, 0);
    EXPECT_EQ(g.run.active == 0, c.leaves);
    EXPECT_EQ(d.t.platform.messageBoxes().size(), c.sealed ? 0u : 1u);
    if (c.sealed) {
      EXPECT_TRUE(says(d.lines(), "....何故か、このカードの効果が発動しない....!!"));
    }
  }
}

// The draw after a play finds the D.Book empty: the run ends as a death.
TEST(PlayHandCard, ExhaustedBookEndsTheRun) {
  DungeonGame d;
  Game& g = d.g();
  d.hand({1, 1});
  // An empty book leaves nothing to draw after the play.
  g.books.dBook = TBook{};
  playHandCard(g, 0);
  EXPECT_TRUE(g.run.ended);
  EXPECT_EQ(g.shell.screenMode, smReturnOnly);
}

TEST(PlayToolCard, UsesThePromptsCardAndClearsTheRow) {
  DungeonGame d;
  Game& g = d.g();
  g.run.event = kEventGoldPile;
  tmenu& e = g.menu.menuTable[kRowToolPrompt];
  // The prompt row carries the card to use in param.
  e.param = 285;
  e.caption = "アクション:金塊を拾う";
  e.placed = 1;
  playToolCard(g);
  EXPECT_EQ(g.my.gold_g, 10);
  EXPECT_TRUE(e.caption.empty());
  // After use the row is emptied and left as a hint only.
  EXPECT_EQ(e.placed, 0);
  EXPECT_EQ(e.hintOnly, 1);
}

TEST(DungeonMenu, RemembersTheHoveredSlot) {
  struct Case {
    int32_t hovered;
    bool battle;
    int32_t slot;
    TScreenMode screen;
  } cases[] = {
      {kRowHandFirst + 3, false, 3, smDungeonMenu},
      {kRowHandMenu, false, -1, smDungeonMenu},
      {0, true, -1, smBattleMenu},
  };
  for (const Case& c : cases) {
    DungeonGame d;
    setInBattle(d.g(), c.battle ? 1 : 0);
    d.hand({1, 1, 1, 1});
    // Only a hand-slot row gives a selected slot. The menu row and any row in battle give −1, and
    // the discard row's param follows: 1 with a slot, 0 without.
    d.g().menu.hoveredRow = c.hovered;
    openDungeonMenu(d.g());
    EXPECT_EQ(d.g().run.selectedSlot, c.slot);
    const int32_t discardRow = c.battle ? kRowBattleDiscard : kRowDungeonDiscard;
    EXPECT_EQ(d.g().menu.menuTable[discardRow].param, c.slot >= 0 ? 1 : 0);
    EXPECT_EQ(d.g().shell.screenMode, c.screen);
  }
}

}  // namespace

}  // namespace vq
