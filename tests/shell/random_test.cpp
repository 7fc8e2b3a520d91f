#include <gtest/gtest.h>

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

}  // namespace vq
