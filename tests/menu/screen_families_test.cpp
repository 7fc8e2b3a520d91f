// The table of screen families: every screen has one owner, names are unique and resolve
// both ways, and the flags and hooks each family declares are the ones its screens use.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "menu/screen_family.h"

namespace vq {
namespace {

TEST(ScreenFamilies, EveryScreenHasExactlyOneFamilyAndAUniqueName) {
  std::set<TScreenMode> owned;
  std::set<std::string_view> names;
  for (const ScreenFamily* f : screenFamilies()) {
    SCOPED_TRACE(std::string(f->name));
    EXPECT_NE(f->buildRows, nullptr);
    EXPECT_NE(f->command, nullptr);
    for (const ScreenInfo& s : f->screens) {
      EXPECT_TRUE(isScreenMode(s.mode));
      EXPECT_NE(s.mode, smNone);
      EXPECT_TRUE(owned.insert(s.mode).second) << "screen " << s.mode << " owned twice";
      EXPECT_TRUE(names.insert(s.name).second) << s.name;
      EXPECT_EQ(familyOf(s.mode), f);
    }
  }
  for (TScreenMode m = smNone + 1; m < kScreenModeCount; ++m)
    EXPECT_TRUE(owned.count(m)) << "screen " << m << " has no family";
}

TEST(ScreenFamilies, ModeNamesResolveBothWays) {
  struct Case {
    std::string_view name;
    TScreenMode mode;
  };
  for (const Case& c : {Case{"smNone", smNone}, Case{"smTown", smTown}, Case{"smHand", smHand},
                        Case{"smCatalogueDungeon", smCatalogueDungeon}, Case{"smTitles", smTitles}}) {
    EXPECT_EQ(screenModeNamed(c.name), c.mode) << c.name;
    EXPECT_EQ(screenModeName(c.mode), c.name);
  }
  EXPECT_EQ(screenModeNamed("smtown"), -1) << "names are exact";
  EXPECT_EQ(screenModeNamed(""), -1);
  EXPECT_EQ(screenModeName(kScreenModeCount), "");
  EXPECT_EQ(familyOf(-1), nullptr);
  EXPECT_EQ(familyOf(kScreenModeCount), nullptr);
}

TEST(ScreenFamilies, LayoutFlagsOfTheScreensThatNeedThem) {
  EXPECT_TRUE(screenLayout(smTown) & kLayoutCompact);
  EXPECT_TRUE(screenLayout(smHand) & kLayoutHandSlide);
  EXPECT_TRUE(screenLayout(smHand) & kLayoutDoubleClick);
  EXPECT_FALSE(screenLayout(smTown) & kLayoutDoubleClick) << "the town is guarded against repeats";
  EXPECT_TRUE(screenLayout(smEquipment) & kLayoutDropped);
  EXPECT_GT(screenInfo(smDungeonList)->liftFrom, 0);
  EXPECT_EQ(screenInfo(smTown)->liftFrom, 0);
}

}  // namespace
}  // namespace vq
