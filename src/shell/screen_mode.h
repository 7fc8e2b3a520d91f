#pragma once
#include <cstdint>

namespace vq {

// The screen the player sees and can click; changed only through switchScreen().
using TScreenMode = int32_t;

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

constexpr TScreenMode kScreenModeCount = 44;

constexpr bool isScreenMode(int32_t v) { return v >= 0 && v < kScreenModeCount; }

}  // namespace vq
