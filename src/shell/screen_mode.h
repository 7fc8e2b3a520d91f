/*
 * Holds the screen modes as plain integers, together with a name table kept in step with them at
 * compile time. Each mode is a constant from 0 to 43, and kScreenModeCount is one past the last.
 * kScreenModeNames has one row per mode, and its text comes from stringizing the constant, so a
 * row cannot be misspelled. Two static_asserts check that the table has kScreenModeCount rows and
 * that row i holds mode i, which lets screenModeName index the table directly. To add a mode, give
 * it the next number, raise the count and add its row in the same place.
 */
#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace vq {

// The screen the player sees and can click; changed only through switchScreen().
using TScreenMode = int32_t;

// Mode numbers run from 0 upward with no gaps; the order check below depends on that.
constexpr TScreenMode smNone = 0;
constexpr TScreenMode smTown = 1;
constexpr TScreenMode smQuitConfirm = 2;
constexpr TScreenMode smOptions = 3;
constexpr TScreenMode smSoundOptions = 4;
constexpr TScreenMode smTitleMenu = 5;
constexpr TScreenMode smBookEdit = 6;
constexpr TScreenMode smCardInBook = 7;
constexpr TScreenMode smDungeonList = 8;
constexpr TScreenMode smHand = 9;
constexpr TScreenMode smDungeonMenu = 10;
constexpr TScreenMode smBattleMenu = 11;
constexpr TScreenMode smBattleTarget = 12;
constexpr TScreenMode smBattleResult = 13;
constexpr TScreenMode smReturnOnly = 14;
constexpr TScreenMode smShop = 15;
constexpr TScreenMode smSynthesis = 16;
constexpr TScreenMode smScoreSend = 17;
constexpr TScreenMode smScoreSent = 18;
constexpr TScreenMode smRanking = 19;
constexpr TScreenMode smEscape = 20;
constexpr TScreenMode smOrbList = 21;
constexpr TScreenMode smSubMenu = 22;
constexpr TScreenMode smAltar = 23;
constexpr TScreenMode smCardEffectOptions = 24;
constexpr TScreenMode smBookSummary = 25;
constexpr TScreenMode smCatalogue = 26;
constexpr TScreenMode smCatalogueDungeon = 27;
constexpr TScreenMode smGodMedals = 28;
constexpr TScreenMode smAreaEnd = 29;
constexpr TScreenMode smEditChoice = 30;
constexpr TScreenMode smEquipment = 31;
constexpr TScreenMode smMaterials = 32;
constexpr TScreenMode smLearnedActions = 33;
constexpr TScreenMode smGhostShop = 34;
constexpr TScreenMode smHardBattle = 35;
constexpr TScreenMode smColosseum = 36;
constexpr TScreenMode smWarriorRegister = 37;
constexpr TScreenMode smColosseumList = 38;
constexpr TScreenMode smChallengeConfirm = 39;
constexpr TScreenMode smDimensionShop = 40;
constexpr TScreenMode smChaosSlot = 41;
constexpr TScreenMode smChapters = 42;
constexpr TScreenMode smTitles = 43;

// Must stay one past the highest mode, because isScreenMode and both static_asserts use it.
constexpr TScreenMode kScreenModeCount = 44;

// Accepts 0 to 43; -1, which screenModeByName returns for an unknown name, is rejected.
constexpr bool isScreenMode(int32_t v) { return v >= 0 && v < kScreenModeCount; }

// Each mode's own identifier as text, for scripts ("expect-screen smTown") and messages. The
// text comes from the identifier itself, and the checks below fail the build when a mode is
// added without a row here.
struct ScreenModeName {
  TScreenMode mode;
  std::string_view name;
};
// #m turns the identifier into its own text, so VQ_SCREEN_MODE_NAME(smTown) becomes {1, "smTown"}.
#define VQ_SCREEN_MODE_NAME(m) ScreenModeName{m, #m}
// Row i must hold mode i; screenModeName relies on this.
inline constexpr ScreenModeName kScreenModeNames[] = {
    VQ_SCREEN_MODE_NAME(smNone),
    VQ_SCREEN_MODE_NAME(smTown),
    VQ_SCREEN_MODE_NAME(smQuitConfirm),
    VQ_SCREEN_MODE_NAME(smOptions),
    VQ_SCREEN_MODE_NAME(smSoundOptions),
    VQ_SCREEN_MODE_NAME(smTitleMenu),
    VQ_SCREEN_MODE_NAME(smBookEdit),
    VQ_SCREEN_MODE_NAME(smCardInBook),
    VQ_SCREEN_MODE_NAME(smDungeonList),
    VQ_SCREEN_MODE_NAME(smHand),
    VQ_SCREEN_MODE_NAME(smDungeonMenu),
    VQ_SCREEN_MODE_NAME(smBattleMenu),
    VQ_SCREEN_MODE_NAME(smBattleTarget),
    VQ_SCREEN_MODE_NAME(smBattleResult),
    VQ_SCREEN_MODE_NAME(smReturnOnly),
    VQ_SCREEN_MODE_NAME(smShop),
    VQ_SCREEN_MODE_NAME(smSynthesis),
    VQ_SCREEN_MODE_NAME(smScoreSend),
    VQ_SCREEN_MODE_NAME(smScoreSent),
    VQ_SCREEN_MODE_NAME(smRanking),
    VQ_SCREEN_MODE_NAME(smEscape),
    VQ_SCREEN_MODE_NAME(smOrbList),
    VQ_SCREEN_MODE_NAME(smSubMenu),
    VQ_SCREEN_MODE_NAME(smAltar),
    VQ_SCREEN_MODE_NAME(smCardEffectOptions),
    VQ_SCREEN_MODE_NAME(smBookSummary),
    VQ_SCREEN_MODE_NAME(smCatalogue),
    VQ_SCREEN_MODE_NAME(smCatalogueDungeon),
    VQ_SCREEN_MODE_NAME(smGodMedals),
    VQ_SCREEN_MODE_NAME(smAreaEnd),
    VQ_SCREEN_MODE_NAME(smEditChoice),
    VQ_SCREEN_MODE_NAME(smEquipment),
    VQ_SCREEN_MODE_NAME(smMaterials),
    VQ_SCREEN_MODE_NAME(smLearnedActions),
    VQ_SCREEN_MODE_NAME(smGhostShop),
    VQ_SCREEN_MODE_NAME(smHardBattle),
    VQ_SCREEN_MODE_NAME(smColosseum),
    VQ_SCREEN_MODE_NAME(smWarriorRegister),
    VQ_SCREEN_MODE_NAME(smColosseumList),
    VQ_SCREEN_MODE_NAME(smChallengeConfirm),
    VQ_SCREEN_MODE_NAME(smDimensionShop),
    VQ_SCREEN_MODE_NAME(smChaosSlot),
    VQ_SCREEN_MODE_NAME(smChapters),
    VQ_SCREEN_MODE_NAME(smTitles),
};
#undef VQ_SCREEN_MODE_NAME

// Fails the build when a mode is added without a row, or a row without a mode.
static_assert(std::size(kScreenModeNames) == size_t(kScreenModeCount));
// Runs at compile time, comparing each row's mode with its row index.
constexpr bool screenModeNamesInOrder() {
  for (size_t i = 0; i < std::size(kScreenModeNames); ++i)
    if (kScreenModeNames[i].mode != TScreenMode(i)) return false;
  return true;
}
static_assert(screenModeNamesInOrder(), "kScreenModeNames lists the modes in order, one row each");

// The mode called `name`, or -1.
constexpr TScreenMode screenModeByName(std::string_view name) {
  for (const ScreenModeName& n : kScreenModeNames)
    if (n.name == name) return n.mode;
  return -1;
}

// The name of mode `m`, or an empty view when `m` is no mode.
constexpr std::string_view screenModeName(int32_t m) {
  // Direct indexing is valid because of the order check: screenModeName(1) is "smTown",
  // screenModeName(44) is empty.
  return isScreenMode(m) ? kScreenModeNames[size_t(m)].name : std::string_view();
}

}  // namespace vq
