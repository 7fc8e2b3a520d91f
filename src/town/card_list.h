#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "catalog/catalog.h"
#include "menu/dispatch.h"
#include "shell/screen_mode.h"

namespace vq {

struct Game;

// The card lists (CardListState::kind): which cards a list holds and what a click on them does.
enum CardListKind : int32_t {
  kListNone = 0,
  kListDBook = 1,
  kListBattleBook = 2,
  kListShop = 10,
  kListSynthesis = 20,
  kListAltar = 30,
  kListMedals = 40,
  kListEquipment = 50,
  kListMaterials = 60,
  kListLearned = 70,
  kListGhostShop = 80,
  kListDimensionShop = 90,
  kListTitles = 110,
};

// Cards per page of a card list, and where a listed card's row goes: it slides in from the
// right to its place, one row of 19 pixels per position on the page.
constexpr int32_t kListPageRows = 23;
constexpr int32_t kListRowX = 450;
constexpr int32_t kListRowTargetX = 440;
constexpr int32_t kListTopY = 20;
constexpr int32_t kListRowStep = 19;

// A card whose text holds this is the colosseum's own: it stays out of the books elsewhere.
constexpr std::string_view kColosseumOnlyMark = "ｺﾛｼｱﾑ専用";

// The book editors' filters (CardListState::filter): the command of a filter button less 10.
enum BookFilter : int32_t {
  kFilterAll = 0,
  kFilterSixStats = 1,
  kFilterMelee = 2,
  kFilterRanged = 3,
  kFilterMagic = 4,
  kFilterByElement = 5,
  kFilterHealing = 6,
  kFilterMoving = 7,
  kFilterSearching = 8,
  kFilterAbility = 10,
  kFilterRecent = 11,
  kFilterInBook = 12,
  kFilterColosseumOnly = 13,
};

// The open card list: which list, which page, its filter, and the book being edited.
struct CardListState {
  int32_t kind = 0;  // 0: no list open
  int32_t page = 0;  // the list's scroll position, in pages
  int32_t prevPage = 0;
  int32_t nextPage = 0;
  int32_t count = 0;  // entries over all passes and pages
  // Book lists: the book copies and the owned copies of every listed card, all pages.
  int32_t bookCopies = 0;
  int32_t ownedCopies = 0;
  int32_t filter = 0;
  int32_t filterRow = 0;  // the filter button pressed last
  int32_t colosseumFilter = 0;
  int32_t colosseumFilterRow = 0;
  int32_t editedBook = 0;  // 0 none, 1 D.Book, 2 Battle Book
  int32_t selectedCard = 0;
  int32_t hoveredCard = -1;
  int32_t catalogueDungeon = 0;  // the dungeon whose card collection smCatalogueDungeon shows
  // The book counts as they were when the editor opened ("元に戻す" goes back to them).
  std::array<int32_t, 7000> editSnapshot{};
  // The altar's look at a card one upgrade level up. Working it out builds the catalog
  // twice, so it is kept for the card it was made for until that card changes.
  int32_t previewCard = 0;  // 0: nothing kept
  titem preview;
};

bool cardListOpen(const Game& g);
bool bookBeingEdited(const Game& g);
// A click on the open list (picking a card, paging).
void cardListClick(Game& g);
// Fills the list of a kind for the current page.
void buildCardList(Game& g, int32_t kind);
// The listed card whose row is under (x, y), 0 when none.
int32_t listedCardAt(const Game& g, int32_t x, int32_t y);
// The card the detail panel shows with the list: the editor's selected card, else the hovered
// one; 0 when neither.
int32_t listPanelCard(const Game& g);
// The step half of the altar's preview: works out the panel card's next upgrade level when it
// is not kept yet. Only on the altar screen.
void refreshCardPreview(Game& g);
// The kept preview of a card, nullptr when none is kept for it.
const titem* cardPreview(const Game& g, int32_t id);
// Drops the kept preview (an upgrade made it stale).
void forgetCardPreview(Game& g);
// Unlists every card and closes the list.
void resetListMarks(Game& g);
// The layout a family's screens take while a card list is open over them: the right-click
// hint moves to the foot of the picture.
uint32_t layoutWithCardList(const Game& g);
// The common "戻る" of a list screen: clears the log and the list, shows the menu screen.
AfterCommand closeListTo(Game& g, TScreenMode menu);

}  // namespace vq
