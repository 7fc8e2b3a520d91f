#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "catalog/card_table.h"
#include "catalog/catalog.h"
#include "character/equipment.h"
#include "character/medals.h"
#include "character/stats.h"
#include "game.h"
#include "render/entry_draw.h"
#include "save/migrate.h"
#include "shell/input.h"
#include "support/support.h"

namespace vq {

namespace {

// Medals of both families, frame and AP sources of every kind, two head pieces and a ring.
const char kFixture[] =
    "id\tname\trarity\textra\tdesc\n"
    "3001\t多め\t3\tap_cost=2\t\n"
    "4100\t重い\t\tap_cost=11\t\n"
    "4101\t一つだけ\t\tap_cost=2\t\n"
    "4105\t埋め草\t5\t\t\n"
    "5000\t兜A\t\t\t\n"
    "5001\t兜B\t\t\t\n"
    "5110\t指輪\t\t\t\n"
    "6001\t枠の札\t\taction=1\t\n"
    "6002\t力の札\t\taction=2 ap_cost=5\t\n"
    "6201\t育つ枠\t\taction=1\t\n";

constexpr int32_t kCommon = 3001, kHeavy = 4100, kSingle = 4101, kFiller = 4105;
constexpr int32_t kFrameItem = 6001, kApItem = 6002, kFrameGrowth = 6201;
constexpr int32_t kHelmA = 5000, kHelmB = 5001, kRing = 5110;

struct MedalFixture {
  test::TestGame t;
  CardTable table = parseCardTable(kFixture, "");
  Game& g() { return t.g(); }
  MedalFixture() {
    for (const auto& e : table.errors) ADD_FAILURE() << e;
    build_catalog_from(g(), table);
  }
  void fillFrames(int32_t n) {
    g().my.owned[kFiller] = n;
    for (int32_t i = 0; i < n; ++i) g().my.medal_slots[size_t(i)] = kFiller;
  }
  const std::string& newest() { return g().log.lines[0].text; }
};

struct CheckCase {
  const char* what;
  std::function<void(MedalFixture&)> set;
  int32_t medal;
  const char* line;
  int32_t filledFrame;  // 0-based frame that the medal lands in; -1 when refused
};

}  // namespace

// The checks run in their order; the first that fails says why and changes nothing.
TEST(Medals, SetChecksInOrder) {
  const CheckCase cases[] = {
      {"AP comes first, even with every frame full",
       [](MedalFixture& f) {
         f.g().my.owned[kHeavy] = 1;
         f.fillFrames(4);
       },
       kHeavy, "使用中の合計APが、最大APを超えるため、これ以上セットできません", -1},
      {"AP items count every copy",
       [](MedalFixture& f) {
         f.g().my.owned[kHeavy] = 1;
         f.g().my.owned[kApItem] = 3;  // 10 + 15
       },
       kHeavy, "枠1に、【重い】をセット", 0},
      {"copies owned before the rarity",
       [](MedalFixture& f) {
         f.g().my.owned[kCommon] = 1;
         f.g().my.medal_slots[0] = kCommon;
       },
       kCommon, "この神メダルは 1個しか持っていないので、これ以上セットできません", -1},
      {"the rarity caps the copies set",
       [](MedalFixture& f) {
         f.g().my.owned[kSingle] = 2;
         f.g().my.medal_slots[0] = kSingle;
       },
       kSingle, "この神メダルは、最大 1個までしかセットできません", -1},
      {"frames last",
       [](MedalFixture& f) {
         f.g().my.owned[kCommon] = 1;
         f.fillFrames(4);
       },
       kCommon, "現在神メダルは、最大 4枠までしかセットできません", -1},
      {"a frame item counts once whatever its copies, a growth one too",
       [](MedalFixture& f) {
         f.g().my.owned[kCommon] = 1;
         f.g().my.owned[kFrameItem] = 3;
         f.g().my.owned[kFrameGrowth] = 1;
         f.fillFrames(5);
       },
       kCommon, "枠6に、【多め】をセット", 5},
      {"the lowest empty frame is taken",
       [](MedalFixture& f) {
         f.g().my.owned[kCommon] = 3;
         f.g().my.medal_slots[0] = kCommon;
         f.g().my.medal_slots[2] = kCommon;
       },
       kCommon, "枠2に、【多め】をセット", 1},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.what);
    MedalFixture f;
    c.set(f);
    const auto before = f.g().my.medal_slots;
    medalClick(f.g(), c.medal, false);
    EXPECT_EQ(f.newest(), c.line);
    auto after = before;
    if (c.filledFrame >= 0) after[size_t(c.filledFrame)] = c.medal;
    EXPECT_EQ(f.g().my.medal_slots, after);
    EXPECT_EQ(f.t.played("box.wav"), c.filledFrame >= 0);
  }
}

TEST(Medals, CountsAndLimitsReadEveryFrame) {
  MedalFixture f;
  Game& g = f.g();
  g.my.medal_slots[1] = kCommon;
  g.my.medal_slots[4] = kCommon;
  g.my.medal_slots[99] = kSingle;
  EXPECT_EQ(medal_count(g, kCommon), 2);
  EXPECT_EQ(medals_set(g), 3);
  EXPECT_EQ(ap_used(g), 2 + 2 + 2);
  EXPECT_EQ(max_ap(g), 10);
  EXPECT_EQ(max_medal_frames(g), 4);
}

// Removing empties the highest frame holding the medal; setting refills the lowest empty one.
TEST(Medals, RemoveHighestFrameFirst) {
  MedalFixture f;
  Game& g = f.g();
  g.my.owned[kCommon] = 3;
  g.my.medal_slots[1] = kCommon;
  g.my.medal_slots[4] = kCommon;
  g.my.base_medal_frames = 6;
  medalClick(g, kCommon, true);
  EXPECT_EQ(f.newest(), "枠5から、【多め】を解除");
  EXPECT_EQ(g.my.medal_slots[4], 0);
  EXPECT_EQ(g.my.medal_slots[1], kCommon);
  EXPECT_TRUE(f.t.played("card_out.wav"));
  medalClick(g, kCommon, false);
  EXPECT_EQ(f.newest(), "枠1に、【多め】をセット");

  medalClick(g, kSingle, true);
  EXPECT_EQ(f.newest(), "この神メダルはセットされていません");
}

// A click, left or right, on a filled line of the frame panel empties exactly that frame.
TEST(Medals, FramePanelClickEmptiesThatFrame) {
  MedalFixture f;
  Game& g = f.g();
  g.my.medal_slots[0] = kCommon;
  g.my.medal_slots[1] = kCommon;
  g.shell.screenMode = smGodMedals;
  g.input.mouseX = 60;
  g.input.mouseY = 123 + 15 + 5;  // the line of frame 2
  g.input.clickState = kClickRight;
  stepCardList(g);
  EXPECT_EQ(g.input.clickState, kClickNone);
  EXPECT_EQ(g.my.medal_slots[0], kCommon);
  EXPECT_EQ(g.my.medal_slots[1], 0);
  EXPECT_EQ(f.newest(), "枠2から、【多め】を解除");

  // An empty line lets the click pass.
  g.input.clickState = kClickLeft;
  stepCardList(g);
  EXPECT_EQ(g.input.clickState, kClickLeft);
}

// The entry order of `equip` is the save's; each entry takes one slot code.
TEST(Equipment, SlotsInEntryOrder) {
  struct Row {
    int32_t entry, slot;
    const char* prefix;
    const char* label;
  };
  const Row rows[] = {
      {kEquipFinger, kSlotFinger, "　指【", "　指："},
      {kEquipShoulders, kSlotShoulders, "　肩【", "　肩："},
      {kEquipKnees, kSlotKnees, "　膝装備【", "　膝："},
      {kEquipWaist, kSlotWaist, "　腰装備【", "　腰："},
      {kEquipNeck, kSlotNeck, "　首装備【", "　首："},
      {kEquipHead, kSlotHead, "　兜【", "　頭："},
      {kEquipGauntlets, kSlotGauntlets, "　篭手【", "篭手："},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.label);
    const EquipSlot& s = equipSlots()[size_t(r.entry)];
    EXPECT_EQ(s.slot, r.slot);
    EXPECT_STREQ(s.logPrefix, r.prefix);
    EXPECT_STREQ(s.panelLabel, r.label);
    EXPECT_EQ(equipEntryOf(r.slot), r.entry);
  }
  EXPECT_EQ(equipEntryOf(0), -1);
  EXPECT_EQ(equipEntryOf(8), -1);
}

TEST(Equipment, WearSwapAndTakeOff) {
  MedalFixture f;
  Game& g = f.g();
  wearClick(g, kHelmA);
  EXPECT_EQ(g.my.equip[kEquipHead], kHelmA);
  EXPECT_EQ(f.newest(), "　兜【兜A】を装備!");
  wearClick(g, kHelmB);  // replaces the worn piece, with one line only
  EXPECT_EQ(g.my.equip[kEquipHead], kHelmB);
  EXPECT_EQ(f.newest(), "　兜【兜B】を装備!");
  EXPECT_NE(g.log.lines[1].text.find("兜A"), std::string::npos);
  wearClick(g, kRing);
  EXPECT_EQ(g.my.equip[kEquipFinger], kRing);
  wearClick(g, kHelmB);
  EXPECT_EQ(g.my.equip[kEquipHead], 0);
  EXPECT_EQ(f.newest(), "　兜【兜B】を外した....");
  EXPECT_TRUE(f.t.played("card_out.wav"));
  wearClick(g, kCommon);  // not a piece: nothing
  EXPECT_EQ(f.newest(), "　兜【兜B】を外した....");
}

// A hand-edited save: cards that are no medals in frames, a piece in another slot's entry,
// the same piece twice, more medals than frames. Loading cleans each, so every bonus counts
// once and nothing reads past what the rules allow.
TEST(Medals, LoadCleansFramesAndSlots) {
  test::TestGame t;
  Game& g = t.g();
  build_catalog(g);
  const int32_t medal = card_id_of(g, "五輪");
  const int32_t helm = card_id_of(g, "紙の兜");
  ASSERT_GT(medal, 0);
  ASSERT_GT(helm, 0);
  g.my.medal_slots[0] = kCardFinger;
  g.my.medal_slots[1] = medal;
  g.my.medal_slots[2] = helm;
  for (int32_t i = 10; i < 16; ++i) g.my.medal_slots[size_t(i)] = medal;  // 7 medals, 4 frames
  g.my.equip[kEquipFinger] = helm;
  g.my.equip[kEquipHead] = helm;
  g.my.equip[kEquipNeck] = medal;
  repairLoadedRecord(g);
  EXPECT_EQ(g.my.medal_slots[0], 0);
  EXPECT_EQ(g.my.medal_slots[2], 0);
  EXPECT_EQ(medals_set(g), 4);
  EXPECT_EQ(g.my.medal_slots[1], medal);  // the lowest frames stay
  EXPECT_EQ(g.my.medal_slots[12], medal);
  EXPECT_EQ(g.my.medal_slots[13], 0);
  EXPECT_EQ(g.my.equip[kEquipFinger], 0);
  EXPECT_EQ(g.my.equip[kEquipHead], helm);
  EXPECT_EQ(g.my.equip[kEquipNeck], 0);
  EXPECT_EQ(equipmentBonus(g, &titem::vit_bonus), card(g, helm).vit_bonus);
}

}  // namespace vq
