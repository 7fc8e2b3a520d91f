// The chaos slot: a spin's thirty names and its draw, the element and SP slots' rules, the
// odds of many seeded spins against the ones the catalog implies, and a close mid-spin.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "catalog/catalog.h"
#include "menu/rows.h"
#include "shell/assets.h"
#include "shell/log.h"
#include "shell/shell.h"
#include "support/support.h"
#include "town/chaos_slot.h"

namespace vq {
namespace {

int64_t cardsOwned(const Game& g) {
  int64_t n = 0;
  for (int32_t c : g.my.owned) n += c;
  return n;
}

// The one card the last draw gave: its rarity shift rose by one.
int32_t drawnSince(const Game& g, const CardCounts& shiftsBefore) {
  for (int32_t id = 0; id < kCardCount; ++id)
    if (g.my.rarity_shift[size_t(id)] == shiftsBefore[size_t(id)] + 1) return id;
  return -1;
}

struct Fixture : ::testing::Test {
  test::TestGame t;
  Game& g = t.g();
  void SetUp() override {
    g.shell.titleState = 0;
    g.my.name = "TESTER";
    switchScreen(g, smTown);
  }
};

using ChaosSlot = Fixture;

TEST_F(ChaosSlot, ElementSpinShowsThirtyNamesThenDrawsOneCard) {
  g.my.slot_rights = 1;
  openChaosSlot(g);
  ASSERT_EQ(g.shell.screenMode, smChaosSlot);
  const int64_t ownedBefore = cardsOwned(g);
  const CardCounts before = g.my.rarity_shift;
  const size_t clicks = t.timesPlayed("2.wav");
  ASSERT_TRUE(startElementSpin(g, kElementFire));
  EXPECT_EQ(g.my.slot_rights, 0);
  EXPECT_EQ(g.log.lines[2].text, "　スロット権を使用（残 0）");
  for (int32_t tick = 1; tick < kSpinTicks; ++tick) {
    soundTick(g);
    slotSpinStep(g);
    const std::string& newest = g.log.lines[0].text;
    EXPECT_TRUE(newest.starts_with("D.card【") || newest.starts_with("Battle.card【")) << newest;
    EXPECT_FALSE(logContains(g, "レア度"));
  }
  soundTick(g);
  slotSpinStep(g);
  EXPECT_EQ(t.timesPlayed("2.wav") - clicks, 15u);
  const int32_t id = drawnSince(g, before);
  ASSERT_GE(id, 0);
  EXPECT_EQ(cardsOwned(g), ownedBefore + (id == kCardFinger || id == kCardFoot ? 0 : 1))
      << "one copy more (the fillers stay at the books' size)";
  EXPECT_TRUE(logContains(g, "　レア度:<"));
  EXPECT_EQ(logContains(g, "　属性:<"), card(g, id).kind == kKindBattle) << "the element line is for battle cards";
  // The last right is spent: the slot screen comes back with only "戻る".
  EXPECT_EQ(g.shell.screenMode, smChaosSlot);
  for (int32_t r = kRowSlotFirst; r < kRowSlotFirst + 8; ++r) EXPECT_EQ(g.menu.menuTable[size_t(r)].caption, "");
  EXPECT_EQ(g.menu.menuTable[kRowSlotBack].caption, "戻る");
}

TEST_F(ChaosSlot, NoRightNoSpin) {
  openChaosSlot(g);
  EXPECT_EQ(g.shell.screenMode, smTown);
  EXPECT_TRUE(logContains(g, "スロット権がありません"));
  EXPECT_FALSE(startElementSpin(g, kElementWater));
  EXPECT_FALSE(startSpSpin(g, 2));
  EXPECT_TRUE(logContains(g, "SPスターダストスロット権がありません"));
  EXPECT_EQ(g.slot.elementTicks + g.slot.spTicks, 0);
}

// The chance of each card of an element slot, worked out from the catalog: a pass draws a
// threshold 1–10 (one that no card reaches is drawn again), then takes cards at random among
// those rare enough, letting element-less, jewel and crystal ones through two times in three.
std::map<int32_t, double> expectedOdds(const Game& g, int32_t element, int32_t kind) {
  std::vector<std::pair<int32_t, int32_t>> cards;  // id, built rarity
  int32_t highest = 0;
  for (int32_t id = 0; id < kCardCount; ++id) {
    const titem& c = card(g, id);
    const int32_t built = c.rarity - g.my.rarity_shift[size_t(id)];
    const bool neutral = c.element == 0 || c.element == 1 || c.element == 10;
    if (c.name.empty() || c.kind != kind || c.is_action || c.is_special_move || c.is_atma || c.series >= 2 ||
        c.is_phantom_rare || c.clear_mark || built < 1 || (c.element != element && !neutral))
      continue;
    cards.emplace_back(id, built);
    highest = std::max(highest, built);
  }
  std::map<int32_t, double> odds;
  const int32_t top = std::min(highest, 10);
  for (int32_t t = 1; t <= top; ++t) {
    double sum = 0;
    for (auto [id, b] : cards)
      if (b >= t) sum += card(g, id).element == element ? 1.0 : 2.0 / 3.0;
    for (auto [id, b] : cards)
      if (b >= t) odds[id] += (card(g, id).element == element ? 1.0 : 2.0 / 3.0) / sum / top;
  }
  return odds;
}

TEST_F(ChaosSlot, ElementDrawsFollowTheirOddsAndNeverBreakTheRules) {
  constexpr int32_t kSpins = 1200;
  const int32_t element = kElementWater;
  const auto battleOdds = expectedOdds(g, element, kKindBattle);
  double neutralShare = 0, rareShare = 0;  // among battle cards: element-less kinds; built rarity ≥ 6
  for (auto [id, p] : battleOdds) {
    if (card(g, id).element != element) neutralShare += p;
    if (card(g, id).rarity >= 6) rareShare += p;
  }
  int32_t battle = 0, neutral = 0, rare = 0;
  for (int32_t k = 0; k < kSpins; ++k) {
    g.my.slot_rights = 1;
    const CardCounts before = g.my.rarity_shift;
    ASSERT_TRUE(startElementSpin(g, element));
    finishSpins(g);
    const int32_t id = drawnSince(g, before);
    ASSERT_GE(id, 0);
    const titem& c = card(g, id);
    const int32_t built = c.rarity - g.my.rarity_shift[size_t(id)];
    ASSERT_TRUE(c.kind == kKindDCard || c.kind == kKindBattle) << c.name;
    ASSERT_TRUE(c.element == element || c.element == 0 || c.element == 1 || c.element == 10) << c.name;
    ASSERT_EQ(c.is_atma, 0) << c.name;
    ASSERT_LT(c.series, 2) << c.name;
    ASSERT_EQ(c.is_phantom_rare + c.clear_mark + c.is_action + c.is_special_move, 0) << c.name;
    if (c.kind != kKindBattle) continue;
    ++battle;
    if (c.element != element) ++neutral;
    if (built >= 6) ++rare;
  }
  // Bounds of about four standard deviations.
  EXPECT_NEAR(double(battle) / kSpins, 0.75, 0.05);
  EXPECT_NEAR(double(neutral) / battle, neutralShare, 0.07);
  EXPECT_NEAR(double(rare) / battle, rareShare, 0.07);
}

TEST_F(ChaosSlot, SpSlotDrawsOnlyItsSeriesAndReturnsToTown) {
  constexpr int32_t kSpins = 40;
  for (int32_t k = 0; k < kSpins; ++k) {
    g.my.sp_rights_3 = 1;
    const CardCounts before = g.my.rarity_shift;
    ASSERT_TRUE(startSpSpin(g, 3));
    EXPECT_EQ(g.shell.screenMode, smNone);
    EXPECT_TRUE(logContains(g, "　SPスターダンススロット権を使用（残 0）"));
    for (int32_t tick = 0; tick < kSpinTicks; ++tick) slotSpinStep(g);
    const int32_t id = drawnSince(g, before);
    ASSERT_GE(id, 0);
    EXPECT_NE(card(g, id).name.find("☆ｽﾀｰﾀﾞﾝｽの"), std::string::npos) << card(g, id).name;
    EXPECT_EQ(g.shell.screenMode, smTown);
  }
  // Drawn again, a card's shift grows each time.
  int32_t most = 0;
  for (int32_t s : g.my.rarity_shift) most = std::max(most, s);
  EXPECT_GE(most, 2);
}

TEST_F(ChaosSlot, ClosingMidSpinStillGivesTheCard) {
  g.my.slot_rights = 1;
  openChaosSlot(g);
  const CardCounts before = g.my.rarity_shift;
  ASSERT_TRUE(startElementSpin(g, kElementDark));
  for (int32_t tick = 0; tick < 10; ++tick) slotSpinStep(g);
  formClose(g);
  EXPECT_GE(drawnSince(g, before), 0);
  EXPECT_EQ(g.slot.elementTicks, 0);
  EXPECT_EQ(g.my.slot_rights, 0);
}

TEST(ChaosSlotCompletion, PercentagesWithTwoDecimals) {
  EXPECT_EQ(percentText(0), "0.00");
  EXPECT_EQ(percentText(1250), "12.50");
  EXPECT_EQ(percentText(7), "0.07");
  EXPECT_EQ(percentText(10000), "100.00");
  test::TestGame t;
  Game& g = t.g();
  build_catalog(g);
  for (int32_t id = 0; id < kCardCount; ++id)
    if (card(g, id).kind == kKindDCard) g.my.owned[size_t(id)] = 1;
  computeCompletion(g);
  EXPECT_EQ(g.slot.completion[kCompletionDCards], 10000);
}

}  // namespace
}  // namespace vq
