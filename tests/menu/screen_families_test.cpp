// The table of screen families: every screen has one owner, and the layout flags are the
// ones the layout relies on.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "menu/screen_family.h"

namespace vq {
namespace {

// Each family must supply a row builder and a command handler. Each of its screens must be a real
// mode other than smNone, must not appear in any other family, and must map back to this family
// through familyOf.
TEST(ScreenFamilies, EveryScreenHasExactlyOneFamily) {
  std::set<TScreenMode> owned;
  for (const ScreenFamily* f : screenFamilies()) {
    SCOPED_TRACE(std::string(f->name));
    EXPECT_NE(f->buildRows, nullptr);
    EXPECT_NE(f->command, nullptr);
    for (const ScreenInfo& s : f->screens) {
      EXPECT_TRUE(isScreenMode(s.mode));
      EXPECT_NE(s.mode, smNone);
      EXPECT_TRUE(owned.insert(s.mode).second) << "screen " << s.mode << " owned twice";
      EXPECT_EQ(familyOf(s.mode), f);
    }
  }
  // The reverse check: every mode strictly between smNone and kScreenModeCount must have been
  // collected by some family above.
  for (TScreenMode m = smNone + 1; m < kScreenModeCount; ++m)
    EXPECT_TRUE(owned.count(m)) << "screen " << m << " has no family";
  // Outside the owned range, familyOf returns null: for smNone, for -1 and for kScreenModeCount
  // itself.
  EXPECT_EQ(familyOf(smNone), nullptr);
  EXPECT_EQ(familyOf(-1), nullptr);
  EXPECT_EQ(familyOf(kScreenModeCount), nullptr);
}

TEST(ScreenFamilies, LayoutFlagsOfTheScreensThatNeedThem) {
  EXPECT_TRUE(screenLayout(smTown) & kLayoutCompact);
  EXPECT_TRUE(screenLayout(smHand) & kLayoutHandSlide);
  EXPECT_TRUE(screenLayout(smHand) & kLayoutDoubleClick);
  // The town carries kLayoutCompact but not kLayoutDoubleClick, unlike the hand screen.
  EXPECT_FALSE(screenLayout(smTown) & kLayoutDoubleClick) << "the town is guarded against repeats";
  EXPECT_TRUE(screenLayout(smEquipment) & kLayoutDropped);
  // The dungeon list has a positive liftFrom and the town has zero.
  EXPECT_GT(screenInfo(smDungeonList)->liftFrom, 0);
  EXPECT_EQ(screenInfo(smTown)->liftFrom, 0);
}

}  // namespace
}  // namespace vq
