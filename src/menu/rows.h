/*
 * Fixed row numbers of the command table that code outside the row builders addresses directly,
 * along with the text prefix and font size of the right-click hint. Each screen's rows occupy a
 * fixed range of the table. The constants name the first rows, the back rows and the single rows
 * that other code looks for. The layout code treats kRowHandLast and kRowToolPrompt specially, and
 * the hint box is measured from kHintPrefix and kHintFontSize.
 */
#pragma once
#include <cstdint>
#include <string_view>

namespace vq {

// Row numbers of the command table that code outside the builder relies on. Each screen's
// rows lie in a fixed range; the builder (town/menu_build*.cpp) writes them.
constexpr int32_t kRowTownFirst = 3;        // "ダンジョンに入る"
// layoutScreen places a screen's captioned rows in increasing row order, so these numbers decide
// the grid cell: the fourth row placed sits at x = 3 × 200 = 600, and the fifth starts the next
// line.
constexpr int32_t kRowTownCardEdit = 6;
constexpr int32_t kRowTownEquipment = 7;
constexpr int32_t kRowTownMedals = 8;
constexpr int32_t kRowTownShop = 9;
constexpr int32_t kRowTownSynthesis = 10;
constexpr int32_t kRowTownAltar = 11;
constexpr int32_t kRowTownEnlightenment = 12;
constexpr int32_t kRowTownCall = 13;
constexpr int32_t kRowTownLure = 14;
constexpr int32_t kRowTownRosetti = 15;
constexpr int32_t kRowTownAuguste = 16;
constexpr int32_t kRowTownCross = 17;
constexpr int32_t kRowTownChaosSlot = 22;
constexpr int32_t kRowTownRest = 23;
constexpr int32_t kRowTownOrbs = 24;
constexpr int32_t kRowTownSpSlot1 = 25;
constexpr int32_t kRowTownSpSlot2 = 26;
constexpr int32_t kRowTownSpSlot3 = 27;
constexpr int32_t kRowTownSubmenu = 28;
constexpr int32_t kRowTownQuit = 29;
constexpr int32_t kRowQuitYes = 40;
constexpr int32_t kRowQuitNo = 41;
constexpr int32_t kRowSubTitles = 32;
constexpr int32_t kRowSubColosseum = 33;
constexpr int32_t kRowSubCatalogue = 34;
constexpr int32_t kRowSubLearned = 35;
constexpr int32_t kRowSubBook = 36;
constexpr int32_t kRowSubRanking = 37;
constexpr int32_t kRowSubOption = 38;
constexpr int32_t kRowSubBack = 39;
constexpr int32_t kRowAreaEndFirst = 55;     // 55–58: the boss node
constexpr int32_t kRowOptionsFirst = 60;     // 60–63, 69
constexpr int32_t kRowOptionsBack = 69;
constexpr int32_t kRowSoundFirst = 100;      // 100–104
constexpr int32_t kRowCardEffectFirst = 105;  // 105–109
constexpr int32_t kRowTitleOpening = 200;
constexpr int32_t kRowTitleStart = 201;
constexpr int32_t kRowBookManage = 301;
constexpr int32_t kRowBookEditEnd = 302;
constexpr int32_t kRowBookFilterFirst = 310;  // 310–319
constexpr int32_t kRowCardInBookFirst = 321;  // 321–324, 329
constexpr int32_t kRowCardInBookCancel = 329;
constexpr int32_t kRowDungeonListFirst = 400;  // 400–429
// The back row is numbered above the list's range, so it is laid out after every listed dungeon;
// listLift counts it as the list's last line.
constexpr int32_t kRowDungeonListBack = 499;
constexpr int32_t kRowHandFirst = 500;  // 500–507: the eight hand slots
// stepEntry slides this row with a divisor of 8 instead of 4 or 2. A 100-pixel gap closes by 100 /
// 8 + 1 = 13 pixels in the first frame, against 26 for the other right-sliding rows.
constexpr int32_t kRowHandLast = 507;
constexpr int32_t kRowHandMenu = 508;
// layoutEntry parks this row at the right edge of the screen and gives it no grid cell.
// fitOnPicture leaves it out, and clearCardUseEntry empties its caption.
constexpr int32_t kRowToolPrompt = 509;  // the transient card-use row
constexpr int32_t kRowDungeonMenuFirst = 600;  // 600 discard … 604
constexpr int32_t kRowDungeonDiscard = 600;
constexpr int32_t kRowBattleMenuFirst = 650;
constexpr int32_t kRowBattleDiscard = 650;
constexpr int32_t kRowTargetFirst = 700;  // 700–707, 708 back
constexpr int32_t kRowTargetBack = 708;
constexpr int32_t kRowBattleEnd = 720;
constexpr int32_t kRowReturn = 740;
constexpr int32_t kRowShopBack = 760;
constexpr int32_t kRowSynthesisBack = 780;
constexpr int32_t kRowScoreSend = 790;
constexpr int32_t kRowScoreNoSend = 791;
constexpr int32_t kRowScoreOk = 795;
constexpr int32_t kRowRankingFirst = 800;  // 800–829
constexpr int32_t kRowRankingBack = 899;
constexpr int32_t kRowEscape = 900;
constexpr int32_t kRowOrbFirst = 1000;  // 1000–1029
constexpr int32_t kRowOrbBack = 1030;
constexpr int32_t kRowAltarBack = 1031;
constexpr int32_t kRowCatalogueFirst = 1200;  // 1200–1229
constexpr int32_t kRowCatalogueBack = 1299;
constexpr int32_t kRowCatalogueDungeonBack = 1300;
constexpr int32_t kRowMedalsBack = 1310;
constexpr int32_t kRowEditChoiceFirst = 1320;  // 1320–1323
constexpr int32_t kRowEquipmentBack = 1330;
constexpr int32_t kRowEquipFilterFirst = 1340;  // 1340–1348
constexpr int32_t kRowMaterialsBack = 1360;
constexpr int32_t kRowLearnedBack = 1370;
constexpr int32_t kRowGhostShopBack = 1380;
constexpr int32_t kRowHardBattleFirst = 1390;
constexpr int32_t kRowColosseumFirst = 1400;  // 1400–1409
constexpr int32_t kRowRegisterFirst = 1411;
constexpr int32_t kRowRegisterFilterFirst = 1415;  // 1415–1423
constexpr int32_t kRowOpponentsFirst = 1430;  // 1430 "全表示"
constexpr int32_t kRowOpponentsBack = 1439;
constexpr int32_t kRowChallengeFirst = 1440;
constexpr int32_t kRowDimensionShopBack = 1450;
constexpr int32_t kRowSlotFirst = 1461;  // 1461–1468 the element slots
constexpr int32_t kRowSlotBack = 1469;
constexpr int32_t kRowChapterFirst = 1480;  // 1480–1491
constexpr int32_t kRowChaptersBack = 1509;
// Every row number must stay below kMenuRows (3000), because dispatchCommand and layoutEntry
// ignore rows outside 1 to 2999.
constexpr int32_t kRowTitlesBack = 1510;

// The command of every "戻る" of the dungeon, ranking, catalogue and chapter lists.
constexpr int32_t kCommandBack99 = 99;

// The right-click hint: "右Click>⟨caption⟩" at 8 points.
constexpr std::string_view kHintPrefix = "右Click>";
// rightClickHintBox measures the prefixed caption at this size, so hintAt's hit box moves together
// with any change to it.
constexpr int32_t kHintFontSize = 8;

}  // namespace vq
