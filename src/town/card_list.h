#pragma once
#include <array>
#include <cstdint>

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

// Cards per page of a card list.
constexpr int32_t kListPageRows = 23;

// The open card list: which list, which page, its filter, and the book being edited.
struct CardListState {
  int32_t kind = 0;  // 0: no list open
  int32_t page = 0;  // the list's scroll position, in pages
  int32_t prevPage = 0;
  int32_t nextPage = 0;
  int32_t count = 0;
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
};

bool cardListOpen(const Game& g);
bool bookBeingEdited(const Game& g);
// A click on the open list (picking a card, paging).
void cardListClick(Game& g);
// Fills the list of a kind for the current page.
void buildCardList(Game& g, int32_t kind);
// Unlists every card and closes the list.
void resetListMarks(Game& g);
// The layout a family's screens take while a card list is open over them: the right-click
// hint moves to the foot of the picture.
uint32_t layoutWithCardList(const Game& g);
// The common "戻る" of a list screen: clears the log and the list, shows the menu screen.
AfterCommand closeListTo(Game& g, TScreenMode menu);

}  // namespace vq
