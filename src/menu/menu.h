#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/screen_mode.h"

namespace vq {

struct Game;
struct Unlock;

// Every clickable command of the game is one row of this table; row 0 means "no row".
constexpr int32_t kMenuRows = 3000;

// One command row: what it says, which (screen, command) pair it dispatches, where it sits.
struct tmenu {
  std::string badge;    // small label at the top-left ("＊Newカード有り", "Hi: ⟨n⟩点")
  std::string tag;      // second small label ("Very Hard", a dungeon's difficulty line)
  std::string subText;  // line under the caption (an unlock price, "踏破 ⟨n⟩")
  std::string caption;  // empty: the row does not exist on any screen
  int32_t command = 0;  // second key of the dispatcher
  int32_t hintOnly = 0;  // 1: only drawn as the right-click hint, takes no cell of the grid
  int32_t placed = 0;    // 1 once laid out on the current screen
  int32_t enabled = 0;   // recomputed every frame as disabled < 1
  int32_t param = 0;
  int32_t param2 = 0;
  int32_t screen = 0;  // first key of the dispatcher
  int32_t curX = 0, curY = 0;  // drawn position, sliding toward x, y
  int32_t x = 0, y = 0;
  int32_t width = 0, height = 0;
  int32_t style = 0;  // 0 plain, 1 special, 2 quest or Ability, 3 priced or filter, 4 SP slot
  int32_t rightClickDefault = 0;  // 1: a right click anywhere activates this row
  int32_t disabled = 0;  // 1: greyed and not clickable; 2: shown with a requirement
  int32_t smallButton = 0;  // 1: a filter button (80 × 30) at cell `param` of the button strip
  // A facility offered for its price (in `param`): what buying it unlocks; nullptr for rows
  // that are not for sale.
  const Unlock* unlock = nullptr;
};

using MenuTable = std::array<tmenu, kMenuRows>;

// Frame styles of a row.
constexpr int32_t kStylePlain = 0;
constexpr int32_t kStyleSpecial = 1;
constexpr int32_t kStyleQuest = 2;
constexpr int32_t kStylePriced = 3;
constexpr int32_t kStyleSpSlot = 4;
constexpr int32_t kStyleChaos = 5;  // the chaos gate of the boss node

// The command table and the state of the rows on the current screen.
struct MenuState {
  MenuTable menuTable;
  int32_t hoveredRow = 0;     // the row under the mouse, found every frame
  int32_t rightClickRow = 0;  // the row a right click activates; 0 none
  int32_t laidOut = 0;        // cells of the grid filled on the current screen
  int32_t dungeonListPage = 0;  // first dungeon shown by the orb list, in steps of 14

  // Two quick clicks on one row, on screens that take them: the row clicked first, the frames left to
  // click it again, and whether the command now running is the second click.
  int32_t doubleClickRow = 0;
  int32_t doubleClickFrames = 0;
  bool doubleClicked = false;

  // Guards against a command running twice: the row and time of the last click that
  // dispatched.
  int32_t lastClickRow = 0;
  int64_t lastClickMs = -1000000;
};

// Refreshes the card catalog's texts and writes every row of every screen from the game state.
void buildMenu(Game& g);
// Clears `placed` on every row and makes row 1 (never filled) the right-click row.
void clearMenuPlacement(Game& g);
// Hides every row until the next screen switch (before a scene, a spin or a panel).
void clearScreenCommands(Game& g);
// Places one row on the current screen with the given row height.
void layoutEntry(Game& g, int32_t row, int32_t rowHeight);
// Lays out the rows of the current screen (called by the screen switch after buildMenu).
void layoutScreen(Game& g);
// Empties the transient card-use row (509) of the hand.
void clearCardUseEntry(Game& g);

// The current right-click row (0 none) and how many rows are placed on the current screen.
int32_t rightClickRow(const Game& g);
int32_t placedEntryCount(const Game& g);

// One frame of a row's slide into place, and its `enabled` recomputed.
void stepEntry(Game& g, int32_t row);
// A placed, captioned grid row: one that entryAt looks at.
bool hittable(const tmenu& e);
// The last placed, captioned, grid row under the point; 0 when none.
int32_t entryAt(const Game& g, int32_t x, int32_t y);
// entryAt over a list of the rows it looks at (the hittable rows, in table order): the same
// answer, for a caller that asks about many points of one screen.
int32_t entryAmong(const Game& g, const std::vector<int32_t>& rows, int32_t x, int32_t y);
// The box of the right-click hint of a row, as drawn ("右Click>⟨caption⟩").
struct HintBox {
  int32_t left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
};
HintBox rightClickHintBox(const Game& g, int32_t row);
// The placed right-click row whose hint is under the point; 0 when none.
int32_t hintAt(const Game& g, int32_t x, int32_t y);

// A second click of the same row this soon after the first is the second half of a quick
// pair: it would run a purchase, a rest or a start twice, so it is dropped. Screens that take
// such pairs (the hand) are not guarded; their family is told when a click completes a pair.
constexpr int64_t kRepeatGuardMs = 300;

// The entry-list pass of a left click: hit-tests the entries (and the right-click hints)
// at the mouse and dispatches the row under it. True when it took the click.
bool entryListClick(Game& g);
// A right click: dispatches the current right-click row. True when there was one.
bool entryListRightClick(Game& g);
// The per-frame part of the pass: a left click still pending (the button is held) is taken
// by the entry the pointer has moved onto.
void entryListPendingClick(Game& g);
// A card was played: a second click on its row is a new click, not the second of a pair.
void disarmDoubleClick(Game& g);

// True when the rows of the current screen may be clicked at all: not while they are paused
// (a title award on show), a request to the server runs or a story line waits for its click.
bool entriesClickable(const Game& g);

}  // namespace vq
