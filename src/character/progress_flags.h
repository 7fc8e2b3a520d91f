#pragma once
#include <cstdint>

namespace vq {

// Entries of the player's `progressFlags`. The save carries entries 0–99 as a block and a
// few higher ones singly; every reader and writer uses these names.
constexpr int32_t kFlagShop = 0;             // ≠ 0: the shop is open
constexpr int32_t kFlagSynthesis = 1;        // 1 offered (priced), 2 bought
constexpr int32_t kFlagCallStep = 2;         // "～呼び声～" scenes seen
constexpr int32_t kFlagLureStep = 3;         // "～闇への誘い～" scenes seen
constexpr int32_t kFlagGateRiteOpen = 4;     // "リテの門" opened for good (dungeon 3)
constexpr int32_t kFlagGateLostRoadOpen = 5; // "失われた廃道の門" opened for good (dungeon 9)
constexpr int32_t kFlagAltar = 6;            // 1 offered (priced), 2 bought
constexpr int32_t kFlagGateSealedOpen = 10;  // "呪封門" opened for good (dungeon 19)
constexpr int32_t kFlagFirstDungeonCard = 11;  // a card was found in a dungeon
constexpr int32_t kFlagBossHint = 16;        // "→あと１歩進むとボス戦です。" shown
constexpr int32_t kFlagSortedView = 8;       // the book editor's filter buttons
constexpr int32_t kFlagBookManage = 17;      // "＞ブック管理"
constexpr int32_t kFlagMedals = 18;          // ≠ 0: god medals offered
constexpr int32_t kFlagMedalsBought = 19;    // 0 priced, 1 bought
constexpr int32_t kFlagEquipment = 20;       // 1 offered (priced), 2 bought
constexpr int32_t kFlagColosseum = 22;       // 0 priced; then one more per unlocked league
constexpr int32_t kFlagDimensionShop = 23;   // 0 priced
constexpr int32_t kFlagAugusteStep = 25;
constexpr int32_t kFlagAugusteProgress = 26;
constexpr int32_t kFlagRosettiStep = 27;
constexpr int32_t kFlagRosettiProgress = 28;
constexpr int32_t kFlagVeteran = 30;         // the injured veteran's story; the colosseum
constexpr int32_t kFlagCrossStep = 31;
constexpr int32_t kFlagCrossProgress = 32;
constexpr int32_t kFlagOldWoman = 33;        // the weary old woman's story; the book
constexpr int32_t kFlagRedMan = 37;

// The enlightenment chapter counter (scenes 0–8 read so far) and the marks of the book's
// chapters (0 unread, 1 new, 2 read).
constexpr int32_t kFlagChapterCounter = 40;
constexpr int32_t kFlagChapterMarkFirst = 60;
constexpr int32_t kChapterMarkCount = 20;

constexpr int32_t kFlagArk = 90;             // the ARK held (the altar's currency)

constexpr int32_t kFlagBlockCount = 100;     // entries 0–99, saved as one block
constexpr int32_t kFlagStage = 109;          // the story's stage counter
constexpr int32_t kFlagSavedAlone = 122;     // kept in the save; no rule reads it yet
constexpr int32_t kFlagRunScore = 124;       // the score counter of the current run

}  // namespace vq
