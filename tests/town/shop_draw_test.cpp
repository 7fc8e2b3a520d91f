// Screen 16's right-hand texts: the material's count, dimmed below ten, and the arrow that
// leads from the recipe to the card.
#include <gtest/gtest.h>

#include "catalog/catalog.h"
#include "render/entry_draw.h"
#include "render/frame.h"
#include "support/support.h"

namespace vq {
namespace {

constexpr int32_t kMosquito = 6200;      // made from ten of 6900
constexpr int32_t kMosquitoBody = 6900;
constexpr int32_t kRowY = 40;

bool anyPixel(const Bitmap& b, int32_t x0, int32_t x1, Colour want) {
  for (int32_t y = kRowY; y < kRowY + 20; ++y)
    for (int32_t x = x0; x < x1; ++x)
      if (b.inside(x, y) && b.at(x, y) == want) return true;
  return false;
}

TEST(SynthesisRow, TheMaterialCountDimsBelowTen) {
  struct Case {
    int32_t materials;
    Colour count, absent;
  };
  for (const Case& k : {Case{3, 0x777777, 0x999999}, Case{12, 0x999999, 0x777777}}) {
    SCOPED_TRACE(k.materials);
    test::TestGame t;
    Game& g = t.g();
    build_catalog(g);
    g.shell.titleState = 0;
    g.shell.cg.resize(800, 600);
    g.shell.bak.resize(800, 600);
    g.shell.screenMode = smSynthesis;
    g.list.kind = 20;
    titem& c = g.catalog.cards[kMosquito];
    c.listed = c.visible = 1;
    c.list_x = c.list_tx = 440;
    c.list_y = c.list_ty = kRowY;
    g.my.owned[kMosquitoBody] = k.materials;
    FrameTarget out = frameTarget(g);
    drawCardList(g, out);
    // "(⟨n⟩)" ends at 796; the price and the arrow stand further left, beyond the row's box.
    EXPECT_TRUE(anyPixel(g.shell.cg, 760, 797, k.count));
    EXPECT_FALSE(anyPixel(g.shell.cg, 760, 797, k.absent));
    EXPECT_TRUE(anyPixel(g.shell.cg, 440, 797, 0x999966));  // "\800+"
  }
}

}  // namespace
}  // namespace vq
