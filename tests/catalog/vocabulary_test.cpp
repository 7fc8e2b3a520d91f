/*
 * Tests the card presentation helpers: the category label, list colour and panel frame, the frame
 * picture, element names, detail text and the panel pulse. Each table-driven case writes a
 * hand-built titem into the catalog at kProbe and sets the matching player state. It then queries
 * the helper by id, so most cases run without build_catalog; only the detail-text check builds the
 * real catalog.
 */
#include <gtest/gtest.h>

#include <functional>

#include "catalog/catalog.h"
#include "catalog/vocabulary.h"
#include "game.h"
#include "shell/colour.h"
#include "support/support.h"

namespace vq {

namespace {

constexpr int32_t kProbe = 1500;  // any id: the cases write the record they need into it

// set fills the category fields. shift is added to the stored rarity and recorded in rarity_shift,
// so the expected label comes from the rarity before the shift.
struct LabelCase {
  const char* what;
  std::function<void(titem&)> set;
  int32_t shift;
  const char* label;
  Colour colour;
  int32_t marker;
  Colour frame;  // 0: the rarity grey
};

}  // namespace

// The rank label, the colour in the dungeon list and the panel outline all read the same
// category fields; each case sets some and checks all three, so a mark that wins one rule
// and loses another shows up.
TEST(Vocabulary, CategoryLabelColourAndFrame) {
  const LabelCase cases[] = {
      {"rank as built, not the shifted one", [](titem& c) { c.rarity = 9; }, 3, "俗", 0x999999, 0, 0},
      {"worthless", [](titem& c) { c.rarity = 10; }, 0, "無価値", 0x999999, 0, 0},
      {"no rank", [](titem& c) { c.rarity = 0; }, 0, "", 0x999999, 0, 0},
      {"synthesis and sale",
       [](titem& c) {
         c.rarity = 3;
         c.price = 10;
         c.synth_source = 6900;
       },
       0, "合成売物Ａ", 0xCC6600, 1, 0x663300},
      {"for sale only",
       [](titem& c) {
         c.rarity = 1;
         c.price = 5;
       },
       0, "売物SS", 0xAAAA99, 0, 0x666666},
      {"rare and treasure: the treasure wins",
       [](titem& c) {
         c.rarity = 2;
         c.is_rare = 1;
         c.is_treasure = 1;
       },
       0, "秘宝", 0xCCCC00, 4, 0x999900},
      {"series 2", [](titem& c) { c.series = 2; }, 0, "ﾎﾘｯｸ", 0x33CC33, 6, 0x009900},
      {"clear mark beats everything",
       [](titem& c) {
         c.is_call = 1;
         c.clear_mark = 3;
         c.is_paid = 1;
       },
       0, "ｸﾘｱ", 0x6666CC, 8, 0x555599},
  };
  test::TestGame t;
  Game& g = t.g();
  for (const LabelCase& k : cases) {
    SCOPED_TRACE(k.what);
    titem c;
    c.name = "試験";
    k.set(c);
    // The rarity is stored shifted and the shift is recorded. The first case stores 12 with shift
    // 3 and still expects the label for rarity 9.
    c.rarity += k.shift;
    g.catalog.cards[kProbe] = c;
    g.my.rarity_shift[kProbe] = k.shift;
    EXPECT_EQ(categoryLabel(g, kProbe), k.label);
    EXPECT_EQ(categoryColour(g, kProbe), k.colour);
    const PanelFrame f = panelFrame(g, kProbe);
    EXPECT_EQ(f.marker, k.marker);
    // A zero frame means the expected outline is the grey darkened by five per stored rarity. For
    // the worthless case that gives shiftColour(0x999999, -50).
    EXPECT_EQ(f.colour, k.frame ? k.frame : shiftColour(0x999999, -5 * c.rarity));
  }
}

TEST(Vocabulary, FramePictures) {
  struct Case {
    const char* what;
    int32_t kind, action, owned;
    std::function<void(titem&)> set;
    const char* picture;
  } cases[] = {
      {"plain D-card", kKindDCard, 1, 0, [](titem&) {}, "card_d.bmp"},
      {"rare battle card", kKindBattle, 100, 0, [](titem& c) { c.is_rare = 1; }, "card_b_boss.bmp"},
      {"atma D-card", kKindDCard, 1, 0, [](titem& c) { c.is_atma = 1; }, "card_d_hihou.bmp"},
      {"series battle card", kKindBattle, 100, 0, [](titem& c) { c.series = 3; }, "card_another_b.bmp"},
      {"god medal", kKindMedal, 0, 0, [](titem&) {}, "card_s.bmp"},
      {"lore book", kKindItem, kItemLoreBook, 0, [](titem&) {}, "card_book.bmp"},
      {"ghost-shop item", kKindItem, 3, 0, [](titem& c) { c.ghost_price = 5; }, "card_a2.bmp"},
      {"dimension item beats ghost", kKindItem, 3, 0,
       [](titem& c) {
         c.ghost_price = 5;
         c.dim_price = 5;
       },
       "card_a3.bmp"},
      {"neck piece", kKindEquipment, kSlotNeck, 0, [](titem&) {}, "card_kubi.bmp"},
      {"equipment without a slot", kKindEquipment, 9, 0, [](titem&) {}, ""},
      {"growth: medal frame", kKindGrowth, kGrowthMedalFrame, 0, [](titem&) {}, "icon_cry0.bmp"},
      {"growth: max HP", kKindGrowth, kGrowthMaxHp, 0, [](titem&) {}, "icon_cry.bmp"},
      {"title not owned", kKindTitle, 0, 0, [](titem&) {}, "icon_syougou0.bmp"},
      {"title owned", kKindTitle, 0, 1, [](titem&) {}, "icon_syougou.bmp"},
      {"lore title owned", kKindTitle, 0, 1, [](titem& c) { c.name = "書『古文書』"; }, "card_book.bmp"},
      {"material", kKindMaterial, 0, 0, [](titem&) {}, ""},
      {"learned action, whatever its kind", kKindMaterial, 0, 0, [](titem& c) { c.is_action = 1; },
       "card_com.bmp"},
  };
  test::TestGame t;
  Game& g = t.g();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    titem c;
    c.name = "試験";
    c.kind = k.kind;
    c.action = k.action;
    k.set(c);
    g.catalog.cards[kProbe] = c;
    // owned matters only for titles, where owned and unowned ones get different icons.
    g.my.owned[kProbe] = k.owned;
    // The cases pin precedence: dimension price over ghost price, a book name over the owned-title
    // icon, and is_action over any kind.
    EXPECT_EQ(framePicture(g, kProbe), k.picture);
  }
}

TEST(Vocabulary, ElementNamesAndDetailText) {
  const char* names[] = {"", "玉", "火", "水", "風", "土", "氷", "雷", "光", "闇", "水晶"};
  // Element 0, and any value outside 0 to 10, gives an empty name.
  for (int32_t e = 0; e <= 10; ++e) EXPECT_EQ(elementName(e), names[e]) << e;
  EXPECT_EQ(elementName(-1), "");
  EXPECT_EQ(elementName(11), "");

  test::TestGame t;
  Game& g = t.g();
  build_catalog(g);
  const int32_t action = 279;  // アクション:鍵を拾う
  // An unowned action card's detail adds a note after its description. Once the card is owned, and
  // for id 2, the detail is the description alone.
  EXPECT_EQ(detailText(g, action),
            card(g, action).desc + " (一度入手すれば自動発動する。所持カードには表示されない)");
  g.my.owned[action] = 1;
  EXPECT_EQ(detailText(g, action), card(g, action).desc);
  EXPECT_EQ(detailText(g, 2), card(g, 2).desc);
}

TEST(Vocabulary, PanelPulseCycles) {
  const int32_t pulse[] = {-40, -25, -10, 0, 10, 25, 40, 25, 10, 0, -10, -25};
  // The pulse repeats every 12 frames; -1 yields -25, the same as frame 11.
  for (int32_t f = 0; f < 24; ++f) EXPECT_EQ(panelPulse(f), pulse[f % 12]) << f;
  EXPECT_EQ(panelPulse(-1), -25);
}

}  // namespace vq
