#include <gtest/gtest.h>

#include "render/effects_draw.h"
#include "shell/effect_kinds.h"
#include "shell/effects.h"
#include "shell_fixture.h"

namespace vq::test {

namespace {

int running(const Game& g) {
  int n = 0;
  for (const EffectSlot& s : g.fx.slots) n += s.age > 0;
  return n;
}

// Draws frames until the effect in `slot` is over; the number of frames it took.
int framesUntilFree(Game& g, int slot, int limit) {
  for (int f = 1; f <= limit; ++f) {
    g.shell.frameCounter = (g.shell.frameCounter + 1) % 1000;
    stepEffects(g);
    if (g.fx.slots[size_t(slot)].age <= 0) return f;
  }
  return limit + 1;
}

}  // namespace

// The slot under the cursor is protected while it runs kind 0, 4, 173 or 177 (addEffect), or
// kind 173 (addMovingEffect); everything else is overwritten by the 100th effect after it.
TEST_F(ShellTest, EffectCursorProtection) {
  struct Case {
    int32_t kind;
    bool blocksFixed, blocksMoving;
  } cases[] = {{0, true, false},   {4, true, false},   {173, true, true},
               {177, true, false}, {20, false, false}, {518, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    clearEffects(g);
    addEffect(g, 10, 10, c.kind, "7");
    const int slot = g.fx.cursor;
    for (int i = 0; i < kEffectSlots - 1; ++i) addEffect(g, 0, 0, 31, "");
    addEffect(g, 50, 50, 26, "new");
    EXPECT_EQ(g.fx.slots[size_t(slot)].kind, c.blocksFixed ? c.kind : 26);
    g.fx.slots[size_t(slot)] = EffectSlot{};
    g.fx.slots[size_t(slot)].age = 1;
    g.fx.slots[size_t(slot)].kind = c.kind;
    g.fx.slots[size_t(slot)].text = "keep";
    g.fx.cursor = slot - 1;
    addMovingEffect(g, 0, 0, 300, 200, 40);
    EXPECT_EQ(g.fx.slots[size_t(slot)].kind, c.blocksMoving ? c.kind : 40);
    EXPECT_EQ(g.fx.slots[size_t(slot)].text, "keep") << "a moving effect leaves the text";
  }
}

// Every kind ages and ends within its lifetime (twice that for the half-speed kinds); the
// rising log-colour texts end once they have left the top of the picture.
TEST_F(ShellTest, EveryEffectKindEnds) {
  formCreate(g);
  for (int32_t kind = 0; kind <= 700; ++kind) {
    if (kind == fxTitleAward) continue;
    clearEffects(g);
    addEffect(g, 400, 300, kind, kind == fxCardReveal ? "1" : "123");
    const int slot = g.fx.cursor;
    const bool half = kind == 2 || kind == 4 || (kind >= 301 && kind <= 312);
    const int limit =
        kind >= 301 && kind <= 312 ? 2 * 320 : effectLifetime(kind) * (half ? 2 : 1) + 2;
    ASSERT_GT(effectLifetime(kind), 0) << kind;
    EXPECT_LE(framesUntilFree(g, slot, limit), limit) << "kind " << kind;
  }
  g.input.effectClickClear = 0;
}

TEST_F(ShellTest, EffectLifetimesOfTellingKinds) {
  struct Case {
    int32_t kind, life;
  } cases[] = {{0, 20},   {2, 34},    {16, 82},  {24, 42},  {26, 22}, {217, 22},
               {394, 20}, {518, 300}, {600, 15}, {623, 82}, {62, 15}, {63, 28}};
  for (const Case& c : cases) EXPECT_EQ(effectLifetime(c.kind), c.life) << c.kind;
}

// A caption's text is cleared when it ends; a reveal whose text is not a card id ends at once.
TEST_F(ShellTest, EffectEndRules) {
  formCreate(g);
  addEffect(g, 400, 300, fxCaption, "キャプション");
  const int caption = g.fx.cursor;
  EXPECT_LE(framesUntilFree(g, caption, 80), 80);
  EXPECT_TRUE(g.fx.slots[size_t(caption)].text.empty());

  addEffect(g, 400, 300, fxCardReveal, "abc");
  EXPECT_EQ(framesUntilFree(g, g.fx.cursor, 1), 1);
}

// A card reveal asks to be ended by the next click and starts its sparkles; the click ends it.
TEST_F(ShellTest, CardRevealEndsAtTheNextClick) {
  startPlaying();
  addEffect(g, 400, 300, fxCardReveal, "1");
  timer1Timer(g);
  EXPECT_EQ(g.input.effectClickClear, 1);
  EXPECT_GE(running(g), 3);
  handleClick(g, 100, 100, false);
  EXPECT_EQ(running(g), 0);
  EXPECT_EQ(g.input.effectClickClear, 0);
}

TEST(EffectText, SizesFollowTheNumber) {
  EXPECT_EQ(hpChangeTextSize("-300"), 25);
  EXPECT_EQ(hpChangeTextSize("+12"), 11);
  EXPECT_EQ(hpChangeTextSize("+x"), 9);
  EXPECT_EQ(hpChangeTextSize(""), 9);
  EXPECT_EQ(numberTextSize("12", false), 7);
  EXPECT_EQ(numberTextSize("123", false), 8);
  EXPECT_EQ(numberTextSize("12345", false), 10);
  EXPECT_EQ(numberTextSize("12345", true), 11);
  EXPECT_EQ(numberTextSize("123", true), 8);
  EXPECT_EQ(numberTextSize("1234567890", false), 11);
}

TEST(EffectText, BounceJumpsThenSinks) {
  const int32_t expected[] = {-12, -12, -10, 6, 4, -3, -2, 3, 2, -1, 1, 1};
  for (int32_t age = 0; age < 12; ++age) EXPECT_EQ(bounceOffset(age), expected[age]) << age;
}

}  // namespace vq::test
