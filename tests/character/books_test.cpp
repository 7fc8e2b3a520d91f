#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "catalog/catalog.h"
#include "character/books.h"
#include "character/progress_flags.h"
#include "game.h"
#include "shell/assets.h"
#include "shell/colour.h"
#include "shell/log.h"
#include "support/support.h"

namespace vq {

namespace {

constexpr int32_t kShoes = 2;      // シューズ
constexpr int32_t kDogShoes = 3;   // 犬の靴
constexpr int32_t kMobius = 946;   // メビウスの幻影
constexpr int32_t kFang = 1001;    // 牙
constexpr int32_t kRing = 1900;    // 石人形の指輪: a plain Ability card
constexpr int32_t kBow = 2207;     // 木の弓: an Ability card that stays
constexpr int32_t kBacklight = 2325;  // 逆光のペンダント

struct BookGame {
  test::TestGame t;
  explicit BookGame(uint64_t seed = 7) : t(seed) { build_catalog(g()); }
  Game& g() { return t.g(); }
  bool played(const std::string& sound) const { return t.played(sound); }
  std::map<int32_t, int32_t> contents(const TBook& b) {
    std::map<int32_t, int32_t> m;
    for (int32_t i = 0; i < b.count; ++i) ++m[b.cards[size_t(i)]];
    return m;
  }
  // A D.Book of the given size in a known order, inside a dungeon.
  void dBookOf(int32_t n) {
    g().run.dungeon = 1;
    g().run.active = 1;
    g().books.dBook = TBook{};
    for (int32_t i = 0; i < n; ++i) g().books.dBook.cards[size_t(i)] = i % 2 ? kShoes : kCardFoot;
    g().books.dBook.count = n;
  }
};

}  // namespace

TEST(Books, CapacityByLevelAndDimensionCards) {
  struct Case {
    int32_t level;
    std::vector<int32_t> dimension;
    int32_t capacity;
  } cases[] = {{0, {}, 50},   {9, {}, 50},   {10, {}, 60},  {11, {}, 60}, {12, {}, 70},
               {15, {}, 80},  {16, {}, 90},  {17, {}, 90},  {18, {}, 100}, {40, {}, 100},
               {18, {2622}, 111}, {5, {2620}, 56}, {18, {2620, 2621, 2622}, 123}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.level);
    test::TestGame t;
    t.g().my.level = k.level;
    for (int32_t id : k.dimension) t.g().my.book_count[size_t(id)] = 1;
    EXPECT_EQ(book_capacity(t.g()), k.capacity);
  }
}

// The book takes exactly the counted copies of its own kind, shuffled.
TEST(Books, BuildTakesTheCountsOfItsKind) {
  BookGame b;
  Game& g = b.g();
  g.my.book_count[kCardFoot] = 30;
  g.my.book_count[kShoes] = 20;
  g.my.book_count[kFang] = 40;  // a battle card: not for the D.Book
  build_book(g, kBookD);
  EXPECT_EQ(g.books.dBook.count, 50);
  EXPECT_EQ(b.contents(g.books.dBook), (std::map<int32_t, int32_t>{{kCardFoot, 30}, {kShoes, 20}}));
  EXPECT_TRUE(logContains(g, "ダンジョンブックをシャッフル"));
  EXPECT_FALSE(logContains(g, "ブックが正常でない"));
  EXPECT_TRUE(b.played("card.wav"));
  // Shuffled: the 30 feet do not all sit on top.
  const auto& c = g.books.dBook.cards;
  EXPECT_FALSE(std::all_of(c.begin(), c.begin() + 30, [](int32_t id) { return id == kCardFoot; }));

  // The same seed deals the same order.
  BookGame again;
  again.g().my.book_count = g.my.book_count;
  build_book(again.g(), kBookD);
  EXPECT_EQ(again.g().books.dBook.cards, g.books.dBook.cards);
}

// Bad counts: more than the capacity, counts on empty slots and below zero, and too few
// cards. The build never spins: it fills what it can and says so once.
TEST(Books, BuildWithBadCounts) {
  {
    BookGame b;
    Game& g = b.g();
    g.my.book_count[kCardFoot] = 45;
    g.my.book_count[kShoes] = 45;
    build_book(g, kBookD);
    EXPECT_EQ(g.books.dBook.count, 50);
    auto m = b.contents(g.books.dBook);
    EXPECT_LE(m[kCardFoot], 45);
    EXPECT_LE(m[kShoes], 45);
  }
  {
    BookGame b;
    Game& g = b.g();
    g.my.book_count[kShoes] = 7;
    g.my.book_count[kDogShoes] = -5;
    g.my.book_count[59] = 100;  // no card bears id 59
    build_book(g, kBookD);
    EXPECT_EQ(g.books.dBook.count, 7);
    EXPECT_EQ(b.contents(g.books.dBook), (std::map<int32_t, int32_t>{{kShoes, 7}}));
    int lines = 0;
    for (const tmoji_efe& l : g.log.lines) lines += l.text == "ブックが正常でない可能性が出たので中断します";
    EXPECT_EQ(lines, 1);
  }
}

// Cards already in the hand are not dealt again, and they take their room in the book.
TEST(Books, BuildLeavesRoomForTheHand) {
  BookGame b;
  Game& g = b.g();
  g.my.book_count[kCardFoot] = 48;
  g.my.book_count[kShoes] = 2;
  g.books.dHand.slots[0] = {kShoes, 0};
  g.books.dHand.slots[1] = {kShoes, 0};
  g.books.dDiscard.cards[0] = kShoes;
  g.books.dDiscard.count = 1;
  build_book(g, kBookD);
  EXPECT_EQ(g.books.dBook.count, 48);
  EXPECT_EQ(b.contents(g.books.dBook), (std::map<int32_t, int32_t>{{kCardFoot, 48}}));
  EXPECT_EQ(g.books.dDiscard.count, 0);
}

TEST(Books, BacklightPendantTakesPlainAbilitiesOut) {
  BookGame b;
  Game& g = b.g();
  g.my.book_count[kCardFinger] = 40;
  g.my.book_count[kRing] = 3;
  g.my.book_count[kBow] = 6;
  g.my.book_count[kBacklight] = 1;
  build_book(g, kBookBattle);
  auto m = b.contents(g.books.battleBook);
  EXPECT_EQ(m.count(kRing), 0u);
  EXPECT_EQ(m.count(kBacklight), 0u);  // the pendant is a plain Ability card itself
  EXPECT_EQ(m[kBow], 6);
  EXPECT_EQ(m[kCardFinger], 40);
  EXPECT_EQ(g.books.battleBook.count, 46);
}

TEST(Books, DrawIntoTheHand) {
  BookGame b;
  Game& g = b.g();
  b.dBookOf(3);
  g.run.dungeon = 0;
  g.run.active = 0;
  drawCard(g, kBookD);  // outside a dungeon nothing happens
  EXPECT_EQ(hand_count(g, kBookD), 0);
  g.run.dungeon = 1;
  g.run.active = 1;
  drawCard(g, kBookD);
  EXPECT_EQ(g.books.dHand.slots[0].card, kCardFoot);
  EXPECT_EQ(g.books.dHand.slots[0].arrival, kHandArrival);
  EXPECT_EQ(g.books.dBook.count, 2);
  EXPECT_EQ(g.books.dBook.cards[0], kShoes);
  EXPECT_TRUE(logContains(g, " 【足】をドロー"));
  EXPECT_EQ(g.log.lines[0].icon, "card_d.bmp");
}

// A full D hand gives up its first card to make room; a full battle hand takes nothing.
TEST(Books, DrawIntoAFullHand) {
  BookGame b;
  Game& g = b.g();
  b.dBookOf(10);
  for (int32_t s = 0; s < kHandSlots; ++s) g.books.dHand.slots[size_t(s)] = {100 + s, 0};
  drawCard(g, kBookD);
  EXPECT_EQ(g.books.dHand.slots[0].card, 101);
  EXPECT_EQ(g.books.dHand.slots[6].card, 107);
  EXPECT_EQ(g.books.dHand.slots[7].card, kCardFoot);
  EXPECT_EQ(g.books.dDiscard.count, 1);
  EXPECT_EQ(g.books.dDiscard.cards[0], 100);

  for (int32_t s = 0; s < kHandSlots; ++s) g.books.battleHand.slots[size_t(s)] = {kFang, 0};
  g.books.battleBook.cards[0] = kCardFinger;
  g.books.battleBook.count = 1;
  drawCard(g, kBookBattle);
  EXPECT_EQ(g.books.battleBook.count, 1);
  EXPECT_EQ(g.books.battleDiscard.count, 0);
}

TEST(Books, EmptyBooks) {
  {  // The D.Book runs dry: the run ends as a death, counted once per exhaustion.
    BookGame b;
    Game& g = b.g();
    b.dBookOf(0);
    draw_to_eight(g, kBookD, 0);
    EXPECT_EQ(g.books.dBookExhausted, 1);
    EXPECT_EQ(g.my.statCounters[105], 1);
    EXPECT_TRUE(b.played("kaminari.wav"));
    EXPECT_TRUE(logContains(g, "　<×警告×>　Ｄ.ブック残り 0枚　<×警告×>"));
  }
  {  // An empty Battle Book is built again and the draw goes on.
    BookGame b;
    Game& g = b.g();
    g.run.dungeon = 1;
    g.run.active = 1;
    g.my.book_count[kCardFinger] = 50;
    drawCard(g, kBookBattle);
    EXPECT_EQ(g.books.battleHand.slots[0].card, kCardFinger);
    EXPECT_EQ(g.books.battleBook.count, 49);
  }
  {  // In a colosseum fight it loses the fight and a fifth of the score.
    BookGame b;
    Game& g = b.g();
    g.run.dungeon = 1;
    g.run.active = 1;
    g.books.play.colosseumFight = 1;
    g.my.hp = 30;
    g.my.progressFlags[kFlagRunScore] = 52;
    drawCard(g, kBookBattle);
    EXPECT_EQ(g.books.battleBookLost, 1);
    EXPECT_EQ(g.my.hp, 0);
    EXPECT_EQ(g.my.progressFlags[kFlagRunScore], 42);
    EXPECT_EQ(hand_count(g, kBookBattle), 0);
  }
}

TEST(Books, DiscardClosesTheGap) {
  BookGame b;
  Game& g = b.g();
  g.books.dHand.slots[0] = {kShoes, 32};
  g.books.dHand.slots[1] = {kMobius, 32};
  g.books.dHand.slots[2] = {kDogShoes, 32};
  discard(g, kBookD, 1);  // メビウスの幻影 vanishes
  EXPECT_EQ(g.books.dDiscard.count, 0);
  EXPECT_EQ(g.books.dHand.slots[1].card, kDogShoes);
  EXPECT_EQ(g.books.dHand.slots[2].card, 0);
  discard(g, kBookD, 0);
  EXPECT_EQ(g.books.dDiscard.count, 1);
  EXPECT_EQ(g.books.dDiscard.cards[0], kShoes);
  EXPECT_EQ(g.books.dHand.slots[0].card, kDogShoes);
  discard(g, kBookD, 9);  // no such slot
  discard(g, kBookD, -1);
  EXPECT_EQ(hand_count(g, kBookD), 1);
  clear_hand(g, kBookD);
  EXPECT_EQ(hand_count(g, kBookD), 0);
  EXPECT_TRUE(logContains(g, "Ｄ.カードの手札を初期化"));
}

// Recycling takes only what may return, and a pile without such a card gives up at once.
TEST(Books, RecycleFromTheDiscardPile) {
  BookGame b;
  Game& g = b.g();
  b.dBookOf(2);
  auto pile = [&](std::initializer_list<int32_t> ids) {
    g.books.dDiscard = TBook{};
    for (int32_t id : ids) g.books.dDiscard.cards[size_t(g.books.dDiscard.count++)] = id;
  };
  pile({800, 911, 53, 59});  // an Ability card, リサイクル, 可逆のシューズ, no card at all
  EXPECT_FALSE(recycle_one(g));
  EXPECT_TRUE(logContains(g, "　捨て札に戻せるカードが見つかりませんでした"));
  EXPECT_EQ(g.books.dDiscard.count, 4);
  EXPECT_EQ(g.books.dBook.count, 2);

  pile({800, kDogShoes, 911});
  EXPECT_TRUE(recycle_one(g));
  EXPECT_EQ(g.books.dBook.count, 3);
  EXPECT_EQ(g.books.dBook.cards[2], kDogShoes);
  EXPECT_EQ(g.books.dDiscard.count, 2);
  EXPECT_EQ(g.books.dDiscard.cards[1], 911);  // the gap closed
  EXPECT_TRUE(logContains(g, "　【犬の靴】を捨札からブックの最後に戻しました"));

  pile({});
  EXPECT_FALSE(recycle_one(g));
}

// The warning counts what is left after the whole draw: 11 → 10 warns, 11 → 9 does not.
TEST(Books, DrawToEightWarnings) {
  {
    BookGame b;
    b.dBookOf(11);
    for (int32_t s = 0; s < 7; ++s) b.g().books.dHand.slots[size_t(s)] = {kShoes, 0};
    draw_to_eight(b.g(), kBookD, 0);
    EXPECT_TRUE(logContains(b.g(), "Ｄ.ブックから手札が8枚になるようドロー"));
    EXPECT_TRUE(logContains(b.g(), "　＊＊＊　Ｄ.ブック残り 10枚　＊＊＊"));
    EXPECT_EQ(b.g().log.lines[0].colour, colourCodeOfTag("pink2"));
    EXPECT_TRUE(b.played("keikoku.wav"));
  }
  {
    BookGame b;
    b.dBookOf(11);
    draw_to_eight(b.g(), kBookD, 2);
    EXPECT_EQ(b.g().books.dBook.count, 9);
    EXPECT_FALSE(logContains(b.g(), "Ｄ.ブック残り"));
    EXPECT_FALSE(b.played("keikoku.wav"));
  }
}

TEST(Books, DrawNamedTakesTheDeepestCopy) {
  BookGame b;
  Game& g = b.g();
  b.dBookOf(6);  // 足 シューズ 足 シューズ 足 シューズ
  g.books.dBook.cards[3] = kDogShoes;
  draw_named(g, kBookD, "シューズ");
  EXPECT_EQ(g.books.dHand.slots[0].card, kShoes);
  EXPECT_EQ(g.books.dBook.count, 5);
  EXPECT_EQ(g.books.dBook.cards[3], kDogShoes);  // the copy at 5 went, the one at 1 stayed
  EXPECT_EQ(g.books.dBook.cards[1], kShoes);
  draw_named(g, kBookD, "ない");
  EXPECT_TRUE(logContains(g, "　『ない』はデッキにありませんでした"));
  EXPECT_EQ(g.books.dBook.count, 5);
}

TEST(Books, CountsAndLookups) {
  BookGame b;
  Game& g = b.g();
  g.my.book_count[kCardFoot] = 10;
  g.my.book_count[800] = 4;  // 体力+1: an Ability D-card
  g.my.book_count[kFang] = 3;
  g.my.book_count[kRing] = 2;
  EXPECT_EQ(count_kind_in_book(g, kKindDCard), 14);
  EXPECT_EQ(count_kind_in_book(g, kKindBattle), 5);
  EXPECT_EQ(count_ability_in_book(g, kKindDCard), 4);
  EXPECT_EQ(count_ability_in_book(g, kKindBattle), 2);
  // Two ids bear "月読": the name means the later one, the god medal.
  g.my.book_count[1268] = 2;
  g.my.book_count[3700] = 5;
  EXPECT_EQ(book_count_of(g, "月読"), 5);
  EXPECT_EQ(book_count_of(g, "ない"), 0);

  g.books.dHand.slots[1] = {kShoes, 0};
  g.books.dHand.slots[4] = {kShoes, 0};
  g.books.battleHand.slots[2] = {kFang, 0};
  EXPECT_EQ(hand_slot_of(g, "シューズ"), 5);
  EXPECT_EQ(hand_slot_of(g, "牙"), 0);
  g.books.play.inBattle = 1;
  EXPECT_EQ(hand_slot_of(g, "牙"), 3);
  g.books.battleBook.count = 12;
  g.books.dBook.count = 30;
  EXPECT_EQ(book_size(g), 12);
  g.books.play.bookSelector = kBookD;
  EXPECT_EQ(book_size(g), 30);
}

}  // namespace vq
