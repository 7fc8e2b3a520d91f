#include <gtest/gtest.h>

#include "catalog/card_table.h"
#include "catalog/catalog.h"
#include "support/support.h"

namespace vq {

// Other parts of the game name these ids; the card list must put them where they are.
TEST(Catalog, IdsOtherCodeNames) {
  test::TestGame t;
  Game& g = t.g();
  build_catalog(g);
  EXPECT_TRUE(cardTable().errors.empty()) << cardTable().errors.front();
  EXPECT_EQ(cardTable().rows.size(), 1568u);
  EXPECT_EQ(card(g, 1).name, "足");
  EXPECT_EQ(card(g, 1000).name, "指");
  EXPECT_EQ(card(g, 4220).name, "蚶貝姫蛤貝姫");
  EXPECT_EQ(card(g, 4223).name, "高御産巣日神");
  EXPECT_EQ(card(g, 6020).name, "書『生物玉学』");
  EXPECT_EQ(card(g, 6039).name, "");
  EXPECT_EQ(card_id_of(g, "月読"), 3700);
}

}  // namespace vq
