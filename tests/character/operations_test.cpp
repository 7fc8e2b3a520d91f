// The operations through which the player record changes: payments take from the purse of
// the place or refuse with a reason, and counters, flags, copies and options stay in range.
#include <gtest/gtest.h>

#include <limits>

#include "arith.h"
#include "character/holdings.h"
#include "character/progress.h"
#include "character/settings.h"
#include "character/wallet.h"
#include "game.h"
#include "shell/log.h"
#include "support/support.h"

namespace vq {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// The screen mode and dungeon choose the purse: town takes yen, an active dungeon gold_g and the
// dimension shop shells; each case names its purse by a member pointer.
TEST(Wallet, PaysFromThePurseOfThePlaceOrRefusesWithAReason) {
  struct Case {
    const char* where;
    TScreenMode screen;
    int32_t dungeon;
    int32_t tmy::*purse;
    const char* paid;
    const char* refused;
  };
  for (const Case& c : {Case{"town", smTown, 0, &tmy::yen, "7円を支払った", "....お金が足りません"},
                        Case{"dungeon", smHand, 3, &tmy::gold_g, "金塊 7gを支払った", "....金塊が足りません"},
                        Case{"dimension shop", smDimensionShop, 0, &tmy::shells, "次元貝 7gを支払った",
                             "....次元貝が足りません"}}) {
    SCOPED_TRACE(c.where);
    test::TestGame t;
    Game& g = t.g();
    g.shell.screenMode = c.screen;
    g.run.dungeon = c.dungeon;
    g.run.active = c.dungeon > 0;
    // All three purses start at 10, so after one payment of 7 the total 3 + 10 + 10 = 23 shows the
    // other two untouched.
    g.my.yen = g.my.gold_g = g.my.shells = 10;
    EXPECT_EQ(pay(g, 7), 0);
    EXPECT_EQ(g.my.*c.purse, 3);
    EXPECT_TRUE(logContains(g, c.paid));
    // Only 3 is left, so the second payment of 7 is refused with -1 and its reason line.
    EXPECT_EQ(pay(g, 7), -1);
    EXPECT_EQ(g.my.*c.purse, 3) << "a refused payment takes nothing";
    EXPECT_TRUE(logContains(g, c.refused));
    EXPECT_EQ(g.my.yen + g.my.gold_g + g.my.shells, 23) << "only the purse of the place is touched";
    EXPECT_EQ(pay(g, -5), -1) << "a negative price pays nobody";
    EXPECT_EQ(g.my.*c.purse, 3);
    EXPECT_EQ(pay(g, 3), 0) << "exactly what is held";
    EXPECT_EQ(g.my.*c.purse, 0);
  }
}

TEST(Holdings, CountersFlagsCopiesAndOptionsStayInRange) {
  test::TestGame t;
  Game& g = t.g();
  // kMax − 1 + 5 stops at kMax, and a negative amount is ignored rather than subtracted.
  g.my.statCounters[kCounterRests] = kMax - 1;
  addCounter(g, kCounterRests, 5);
  EXPECT_EQ(counter(g, kCounterRests), kMax);
  addCounter(g, kCounterRests, -9);
  EXPECT_EQ(counter(g, kCounterRests), kMax) << "counters never go down";
  // Indexes outside the record, kStatCounterCount and -1, are ignored on write and read back as 0.
  addCounter(g, kStatCounterCount, 1);  // out of the record: nothing, no crash
  EXPECT_EQ(counter(g, -1), 0);

  setFlag(g, kFlagColosseum, kMax);
  // raiseFlag on a flag already at kMax leaves it at kMax.
  raiseFlag(g, kFlagColosseum);
  EXPECT_EQ(flag(g, kFlagColosseum), kMax);
  setFlag(g, kProgressFlagCount, 1);
  EXPECT_EQ(flag(g, kProgressFlagCount), 0);

  g.my.book_count[kCardFoot] = kMax - 2;
  addToBook(g, kCardFoot, 10);
  EXPECT_EQ(g.my.book_count[kCardFoot], kMax);
  // spendCopy returns false when no copy is held and for the id kCardCount, and the count stays 0.
  g.my.owned[kCardImmortalWater] = 0;
  EXPECT_FALSE(spendCopy(g, kCardImmortalWater));
  EXPECT_EQ(g.my.owned[kCardImmortalWater], 0);
  EXPECT_FALSE(spendCopy(g, kCardCount));

  g.my.yen = 3;
  // loseYen returns what was actually taken, 3 of the 10 asked, leaving 0; healing 12 against 5
  // injury also stops at 0.
  EXPECT_EQ(loseYen(g, 10), 3);
  EXPECT_EQ(g.my.yen, 0);
  g.my.injury = 5;
  healInjury(g, 12);
  EXPECT_EQ(g.my.injury, 0);

  // The int64 argument is clamped to the volume range, so values past int32 in either direction
  // give the two ends, while -1200 comes back unchanged.
  EXPECT_EQ(setSeVolume(g, int64_t(kInt32Min) - 400), kVolumeQuietest);
  EXPECT_EQ(setSeVolume(g, int64_t(kMax) + 400), kVolumeLoudest);
  EXPECT_EQ(setSeVolume(g, -1200), -1200);
}

}  // namespace
}  // namespace vq
