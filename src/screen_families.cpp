// The one table of screen families. A screen belongs to exactly one family; the shell, the
// menu core, the input and the frame find what a screen does here.
#include <array>

#include "battle/families.h"
#include "dungeon/families.h"
#include "menu/screen_family.h"
#include "online/families.h"
#include "story/chapters.h"
#include "town/families.h"

namespace vq {

namespace {

// In the order their rows are built: a family may read what an earlier one wrote.
constexpr std::array<const ScreenFamily*, 11> kFamilies = {
    &kTownFamily,     &kSubmenuFamily,   &kOptionsFamily,   &kCardEditFamily,
    &kFacilityFamily, &kDungeonFamily,   &kBattleFamily,    &kRankingFamily,
    &kColosseumFamily, &kChaosSlotFamily, &kChapterFamily,
};

struct Owner {
  const ScreenFamily* family = nullptr;
  const ScreenInfo* info = nullptr;
};

std::array<Owner, kScreenModeCount> owners() {
  std::array<Owner, kScreenModeCount> o{};
  for (const ScreenFamily* f : kFamilies) {
    for (const ScreenInfo& s : f->screens)
      if (isScreenMode(s.mode)) o[size_t(s.mode)] = {f, &s};
  }
  return o;
}

const std::array<Owner, kScreenModeCount>& ownerTable() {
  static const std::array<Owner, kScreenModeCount> table = owners();
  return table;
}

}  // namespace

std::span<const ScreenFamily* const> screenFamilies() {
  return kFamilies;
}

const ScreenFamily* familyOf(TScreenMode mode) {
  return isScreenMode(mode) ? ownerTable()[size_t(mode)].family : nullptr;
}

const ScreenInfo* screenInfo(TScreenMode mode) {
  return isScreenMode(mode) ? ownerTable()[size_t(mode)].info : nullptr;
}

uint32_t screenLayout(TScreenMode mode) {
  const ScreenInfo* s = screenInfo(mode);
  return s ? s->layout : kLayoutPlain;
}

}  // namespace vq
