#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/catalog.h"
#include "character/books.h"
#include "character/progress.h"
#include "shell/log.h"
#include "story/hints.h"
#include "story/tips.h"
#include "story_fixture.h"

namespace vq::test {

namespace {

// The hint lines now in the log, oldest first.
std::vector<std::string> hintLines(const Game& g) {
  std::vector<std::string> out;
  for (int i = 19; i >= 0; --i)
    if (g.log.lines[size_t(i)].colour == 309 && !g.log.lines[size_t(i)].text.empty())
      out.push_back(g.log.lines[size_t(i)].text);
  return out;
}

}  // namespace

// The screen hints, one switch after another: which hint shows (only the first due row of the
// table), and where its flag stands afterwards.
TEST_F(StoryTest, ScreenHintsShowOncePerSwitchInTheirOrder) {
  struct Step {
    TScreenMode screen;
    const char* firstLine;  // nullptr: no hint
    int32_t flag, value;    // the flag as it stands after the switch
  };
  struct Case {
    const char* name;
    std::function<void(Game&)> setup;
    std::vector<Step> steps;
  } cases[] = {
      {"after the first death with injury 25 and a slot right: the slot, then the injury",
       [](Game& g) {
         g.my.progressFlags[21] = 1;
         g.my.injury = 25;
         g.my.slot_rights = 1;
       },
       {{smTown, "混沌スロットが出現しています。", 21, 1},
        {smTown,
         "死ぬと、[負傷度]が少し上昇します。[負傷度]"
         "は洞窟内で入手できる「不死の水」を持ち帰ることで回復できます",
         21, 2},
        {smTown, nullptr, 21, 2}}},
      {"injury 65 in one trip: both injury hints, on two switches",
       [](Game& g) {
         g.my.progressFlags[21] = 1;
         g.my.injury = 65;
       },
       {{smTown,
         "死ぬと、[負傷度]が少し上昇します。[負傷度]"
         "は洞窟内で入手できる「不死の水」を持ち帰ることで回復できます",
         21, 2},
        {smTown,
         "[負傷度]が60%"
         "を超え、状態異常を負いました。洞窟内で「不死の水」を見つけ、静養しないとたいへんなことに"
         "なります",
         21, 3}}},
      {"never died: no injury hint however high the injury",
       [](Game& g) { g.my.injury = 95; },
       {{smTown, nullptr, 21, 0}}},
      {"the new-card hint outranks the god medals' one",
       [](Game& g) {
         g.my.progressFlags[11] = 1;
         g.my.progressFlags[18] = 1;
       },
       {{smTown,
         "→新しいカードを入手したら、[カード編集]でブックに挿入してみましょう！ "
         "ちなみにカードには[D.カード]と[バトルカード]の２種類があります",
         18, 1},
        {smTown, "→メニュー【神メダル】が出現しています。", 18, 2},
        {smGodMedals, "→【神メダル】をセットして、ステータスを強化できます", 18, 3}}},
      {"the shop guide from the found shop to the first shop visit",
       [](Game& g) { g.my.progressFlags[0] = 1; },
       {{smShop, nullptr, 12, 0},
        {smTown, "→【SHOP】を発見しています。カードを買ってみましょう！", 12, 1},
        {smShop, "→最初のお薦めは[脱出ポッド]です。", 12, 2},
        {smTown, "→買ったカードは、カード編集でブックに挿入しましょう。", 12, 3}}},
      {"a shop page without the rusty key waits; with it the guide goes on",
       [](Game& g) { g.my.progressFlags[12] = 3; },
       {{smShop, nullptr, 12, 3}}},
      {"the near-death hint waits until the hand is shown outside a battle",
       [](Game& g) {
         g.my.hp = 1;
         g.run.inBattle = 1;
       },
       {{smHand, nullptr, 13, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g.my.progressFlags.fill(0);
    g.my.injury = 0;
    g.my.slot_rights = 0;
    c.setup(g);
    for (const Step& s : c.steps) {
      SCOPED_TRACE(int(s.screen));
      clearLog(g);
      switchScreen(g, s.screen);
      const std::vector<std::string> lines = hintLines(g);
      if (s.firstLine == nullptr) {
        EXPECT_TRUE(lines.empty()) << lines.front();
      } else {
        ASSERT_FALSE(lines.empty());
        // A long hint wraps in the log: its first display line begins the text.
        EXPECT_TRUE(std::string_view(s.firstLine).starts_with(lines.front())) << lines.front();
      }
      EXPECT_EQ(flag(g, s.flag), s.value);
    }
  }
}

// A hint's first line carries the icon and its cue; its continuation lines have neither.
TEST_F(StoryTest, HintLinesIconAndCue) {
  g.my.slot_rights = 1;
  const int cues = soundCount("b.wav");
  clearLog(g);
  switchScreen(g, smTown);
  EXPECT_EQ(soundCount("b.wav"), cues + 1);
  EXPECT_EQ(g.log.lines[1].icon, "hint.bmp");
  EXPECT_EQ(g.log.lines[1].text, "混沌スロットが出現しています。");
  EXPECT_EQ(g.log.lines[0].icon, "");
  EXPECT_EQ(g.log.lines[0].colour, 309);
}

// The shop's listed marks drive the guide's last steps; the near-death and book-limit hints
// on their own screens.
TEST_F(StoryTest, ListedCardsHandAndBookLimitHints) {
  g.my.progressFlags[12] = 3;
  g.catalog.cards[240].listed = 1;
  switchScreen(g, smShop);
  EXPECT_EQ(flag(g, 12), 4);
  g.catalog.cards[240].listed = 0;
  g.catalog.cards[280].listed = 1;
  switchScreen(g, smShop);
  EXPECT_EQ(flag(g, 12), 5);
  switchScreen(g, smShop);
  EXPECT_EQ(flag(g, 12), 5) << "解読 is not on the page";

  g.my.hp = 1;
  g.run.inBattle = 0;
  clearLog(g);
  switchScreen(g, smHand);
  EXPECT_EQ(flag(g, 13), 1);
  ASSERT_FALSE(hintLines(g).empty());
  EXPECT_TRUE(hintLines(g).front().starts_with("→おっと死にそう！"));

  g.list.editedBook = 2;
  const int32_t c = book_capacity(g);
  int32_t battleCard = 1;
  while (battleCard < kCardCount && card(g, battleCard).kind != kKindBattle) ++battleCard;
  ASSERT_LT(battleCard, kCardCount);
  g.my.book_count.fill(0);
  g.my.book_count[size_t(battleCard)] = c - 1;
  switchScreen(g, smCardInBook);
  EXPECT_EQ(flag(g, 15), 0) << "one short of the capacity";
  g.my.book_count[size_t(battleCard)] = c;
  ASSERT_EQ(count_kind_in_book(g, kKindBattle), c);
  clearLog(g);
  switchScreen(g, smCardInBook);
  EXPECT_EQ(flag(g, 15), 1);
  EXPECT_EQ(hintLines(g), (std::vector<std::string>{
                              "→ブックに入れられるのは最初は" + std::to_string(c) + "枚まで。",
                              "　　既に挿入済みのカードをまず減らしましょう"}));
}

// The return to the town: what the log already holds decides whether a tip follows, the
// badly injured may get water instead, and the draws come in their order.
TEST_F(StoryTest, ReturnWithTipCases) {
  constexpr int32_t kWater = 6990;
  struct Case {
    const char* name;
    const char* logTag;  // a line in the log before the return, or nullptr
    int32_t injury;
    int32_t waterOwned;
    std::vector<int32_t> pinned;
    bool tip;
    int32_t waterAfter;
  } cases[] = {
      {"a yellow line stops the tip", "yellow", 0, 0, {5}, false, 0},
      {"a quest line stops the tip", "quest", 0, 0, {5}, false, 0},
      {"a yellow2 line does not", "yellow2", 0, 0, {5}, true, 0},
      {"injury 95, the one in three: water and no tip", nullptr, 95, 0, {0, 5}, false, 1},
      {"injury 95, the other two: a tip", nullptr, 95, 0, {1, 5}, true, 0},
      {"injury 95 with water owned: always a tip", nullptr, 95, 1, {0, 5}, true, 1},
      {"injury 89 draws no one-in-three", nullptr, 89, 0, {5}, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clearLog(g);
    if (c.logTag) addLog(g, "前からある行", c.logTag);
    g.my.injury = c.injury;
    g.my.owned[kWater] = c.waterOwned;
    g.my.level = 5;
    g.rng.pinned.assign(c.pinned.begin(), c.pinned.end());
    returnWithTip(g);
    EXPECT_EQ(g.shell.screenMode, smTown);
    EXPECT_EQ(g.run.dungeon, 0);
    bool tipShown = false;
    for (const tmoji_efe& l : g.log.lines) tipShown |= l.text.find("【Tips】") != std::string::npos;
    EXPECT_EQ(tipShown, c.tip);
    if (c.tip) {
      // Pinned tip 5 names the book capacity: 50 at level 5 (the line wraps in the log).
      EXPECT_EQ(tipText(g, 5),
                "　【Tips】ブックはＤ."
                "ブックとバトルブックの２種類があり、常にそれぞれが50枚でなければならない");
      EXPECT_TRUE(logContains(g, "　【Tips】ブックはＤ.ブックとバトルブック"));
    }
    EXPECT_EQ(g.my.owned[kWater], c.waterAfter);
  }
}

}  // namespace vq::test
