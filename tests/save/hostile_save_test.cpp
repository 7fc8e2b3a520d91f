// Saves holding numbers no game writes: every field at the ends of int32_t. The load puts
// them in range, and nothing the game then computes from them wraps or reads out of bounds
// (the sanitizer tree runs this too).
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "character/stats.h"
#include "game.h"
#include "render/frame.h"
#include "save/save_file.h"
#include "save/save_format.h"
#include "save/save_layout.h"
#include "save/save_ranges.h"
#include "save_fixtures.h"
#include "shell/new_game.h"
#include "shell/shell.h"
#include "support/support.h"
#include "menu/dispatch.h"
#include "menu/menu.h"
#include "menu/rows.h"

namespace vq {
namespace {

// Gives every number line of the file one value (`pick` chooses by line), card ids included.
struct Filler {
  int32_t (*pick)(int32_t line);
  int32_t line = 0;
  void num(int32_t& x) { x = pick(++line); }
  void cardId(int32_t& x) { num(x); }
  void unused() { ++line; }
  void text(std::string&) { ++line; }
};

std::unique_ptr<tmy> filledRecord(int32_t (*pick)(int32_t)) {
  auto my = std::make_unique<tmy>();
  Filler f{pick};
  visitSaveLines(f, *my);
  return my;
}

struct Hostile {
  const char* what;
  int32_t (*pick)(int32_t line);
};
const Hostile kHostile[] = {
    {"INT32_MIN everywhere", [](int32_t) { return INT32_MIN; }},
    {"INT32_MAX everywhere", [](int32_t) { return INT32_MAX; }},
    {"alternating ends", [](int32_t l) { return l % 2 ? INT32_MAX : INT32_MIN; }},
    {"minus one", [](int32_t) { return -1; }},
};

// What the game computes from a loaded record: every screen's rows and the statistics, in
// and out of the colosseum's views.
void computeEverything(Game& g) {
  for (TScreenMode m = smTown; m < kScreenModeCount; ++m) {
    g.shell.screenMode = m;
    buildMenu(g);
  }
  for (int32_t view : {0, 1}) {
    g.books.play.colosseumView = view;
    g.books.play.levelCapActive = view;
    g.books.play.leagueCap = 3;
    for (Stat s : {Stat::Str, Stat::Int, Stat::Vit, Stat::Mnd, Stat::Dex, Stat::Agi})
      EXPECT_GE(stat_of(g, kPlayerRow, s), 0);
    EXPECT_GE(max_hp(g), 1);
    EXPECT_GE(max_mp(g), 0);
    EXPECT_GE(tp_rate(g), 0);
    crit_total(g);
    guard_total(g);
    EXPECT_GE(bonus_total(g, &titem::orb_heal_bonus), 0);
    EXPECT_GE(injury_percent(g), 0);
    clamp_vitals(g);
  }
  g.books.play = PlayContext{};
}

TEST(HostileSave, LoadsInRangeAndEveryScreenAndStatisticComputes) {
  for (const Hostile& h : kHostile) {
    SCOPED_TRACE(h.what);
    test::TestGame t;
    Game& g = t.g();
    std::filesystem::create_directories(saveFolder(g));
    test::writeText(saveFilePath(g, 0), encodeSave(*filledRecord(h.pick)));
    load_game(g);
    EXPECT_TRUE(t.platform.messageBoxes().empty());
    auto copy = std::make_unique<tmy>(g.my);
    EXPECT_TRUE(clampToSaveRanges(*copy).empty()) << "the load left values out of range";
    computeEverything(g);
  }
}

// The four places where a value straight from the file used to overflow.
TEST(HostileSave, TheKnownOverflowsStayInRange) {
  test::TestGame t;
  Game& g = t.g();
  std::filesystem::create_directories(saveFolder(g));
  auto my = std::make_unique<tmy>();
  my->save_version = kSaveVersion;
  my->injury_max = 100;
  my->se_volume = INT32_MIN;
  my->orbs_held.fill(INT32_MAX);   // summed for the town's orb row
  my->upgrade.fill(INT32_MAX);     // the altar shows the next level
  my->book_count.fill(INT32_MAX);  // times each card's bonus, summed
  my->owned.fill(INT32_MAX);
  test::writeText(saveFilePath(g, 0), encodeSave(*my));
  load_game(g);

  EXPECT_EQ(g.my.se_volume, kSaveVolumeQuietest);
  EXPECT_EQ(g.my.upgrade[1000], kSaveUpgradeTop);
  EXPECT_EQ(g.my.book_count[1000], kSaveCopiesTop);
  // 100 dungeons × INT32_MAX wrapped to −100 and hid the row.
  g.shell.screenMode = smTown;
  buildMenu(g);
  EXPECT_EQ(g.menu.menuTable[kRowTownOrbs].caption, "戦いの宝珠");
  EXPECT_GT(stat_str(g, kPlayerRow), 0);
  EXPECT_GT(max_hp(g), 1);
  // Drawing the altar's list writes the next upgrade level of every card.
  switchScreen(g, smAltar);
  renderFrame(g);
}

// Every number the file holds has a row in the range table, so a field added to the layout
// without one is noticed here.
TEST(SaveRanges, CoverEverySavedNumber) {
  auto my = std::make_unique<tmy>();
  std::set<const int32_t*> covered;
  for (const SaveFieldRange& r : saveFieldRanges())
    for (int32_t p = 0; p < r.parts; ++p)
      for (int32_t& v : r.part(*my, p)) covered.insert(&v);
  struct Walk {
    const std::set<const int32_t*>& covered;
    int32_t line = 0, missing = 0;
    void num(int32_t& x) {
      ++line;
      if (!covered.count(&x)) {
        ADD_FAILURE() << "line " << line << " has no range";
        ++missing;
      }
    }
    void cardId(int32_t& x) { num(x); }
    void unused() { ++line; }
    void text(std::string&) { ++line; }
  } walk{covered};
  visitSaveLines(walk, *my);
  EXPECT_EQ(walk.missing, 0);
}

TEST(SaveRanges, OneLinePerFieldAndTheRightReplacement) {
  auto record = std::make_unique<tmy>();
  tmy& my = *record;
  my.owned.fill(-3);
  my.owned[5] = 4;
  my.injury_max = 0;
  my.equip[2] = 7000;
  my.medal_slots[0] = -1;
  my.se_volume = 5;
  my.tp = 101;
  const std::vector<std::string> lines = clampToSaveRanges(my);
  const std::vector<std::string> want = {
      "field se_volume: 1 value outside -4000 … 0, clamped",
      "field tp: 1 value outside 0 … 100, clamped",
      "field injury_max: 1 value outside 1 … 1000000, set to 100",
      "field owned: 6999 values outside 0 … 99999, clamped",
      "field medal_slots: 1 value outside 0 … 6999, set to 0",
      "field equip: 1 value outside 0 … 6999, set to 0",
  };
  EXPECT_EQ(lines, want);
  EXPECT_EQ(my.owned[0], 0);
  EXPECT_EQ(my.owned[5], 4);
  EXPECT_EQ(my.injury_max, 100);
  EXPECT_EQ(my.equip[2], 0);
  EXPECT_EQ(my.medal_slots[0], 0);
  EXPECT_EQ(my.se_volume, 0);
  EXPECT_EQ(my.tp, 100);
  // A new game is in range as it is.
  test::TestGame t;
  newGameReset(t.g());
  auto fresh = std::make_unique<tmy>(t.g().my);
  EXPECT_TRUE(clampToSaveRanges(*fresh).empty());
}

}  // namespace
}  // namespace vq
