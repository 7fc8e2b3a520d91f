#include <gtest/gtest.h>

#include <vector>

#include "support/support.h"

namespace vq {

// The generator is the game's only source of chance: a seed must replay exactly, and
// Random(n) must stay inside 0 … n−1 for every n a caller can pass.
TEST(Random, SeedReplaysAndStaysInRange) {
  test::TestGame a(42), b(42);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(Random(a.g(), 1000), Random(b.g(), 1000));
  for (int32_t n : {1, 2, 7, 100000, INT32_MAX}) {
    for (int i = 0; i < 200; ++i) {
      int32_t r = Random(a.g(), n);
      ASSERT_GE(r, 0);
      ASSERT_LT(r, n);
    }
  }
  EXPECT_EQ(Random(a.g(), 0), 0);
  EXPECT_EQ(Random(a.g(), -5), 0);
}

// Pinned outputs: a change to the generator or to how Random folds it into 0 … n−1 would
// silently change every seeded script, replay and save fixture. ASSERT_EQ so that the first
// differing draw is the one reported.
TEST(Random, KnownOutputsForKnownSeeds) {
  struct Case {
    uint64_t seed;
    int32_t n;
    std::vector<int32_t> draws;
  };
  for (const Case& c : {Case{42, 1000, {936, 343, 179, 84, 955, 42}},
                        Case{1, INT32_MAX, {1842279821, 854209950, 1793442669}}}) {
    test::TestGame t(c.seed);
    for (size_t i = 0; i < c.draws.size(); ++i)
      ASSERT_EQ(Random(t.g(), c.n), c.draws[i]) << "seed " << c.seed << ", draw " << i;
  }
}

}  // namespace vq
