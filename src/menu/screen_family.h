#pragma once
// A screen family: the screens one part of the game owns and everything they do. The shell,
// the layout, the input and the frame read the one table of families (menu/families.cpp);
// no other file decides what a screen does.
#include <cstdint>
#include <span>
#include <string_view>

#include "menu/dispatch.h"
#include "menu/menu.h"
#include "shell/screen_mode.h"

namespace vq {

struct Game;
struct FrameTarget;

// How the rows of a screen are laid out on the 4-column grid.
enum LayoutFlag : uint32_t {
  kLayoutPlain = 0,
  kLayoutDropped = 1u << 0,      // rows sit a row lower, under a list or a panel
  kLayoutCompact = 1u << 2,      // short rows once the screen holds nine or more
  kLayoutHandSlide = 1u << 3,    // rows slide in from the right, as the hand's cards do
  kLayoutLowHint = 1u << 4,      // the right-click hint sits at the bottom of the picture
  kLayoutDoubleClick = 1u << 5,  // a second click on a row soon after is the second of a pair
};

struct ScreenInfo {
  TScreenMode mode = smNone;
  uint32_t layout = kLayoutPlain;
  // A dungeon list is lifted a row (100 pixels) once it holds this many captioned rows, and
  // again at every four more, so that all of it stays on the picture; 0 never.
  int32_t liftFrom = 0;
};

struct ScreenFamily {
  std::string_view name;
  std::span<const ScreenInfo> screens;
  // Writes every row of the family's screens from the game state; reads the game, writes
  // only the table.
  void (*buildRows)(const Game& g, MenuTable& rows) = nullptr;
  // Runs the clicked row's command.
  AfterCommand (*command)(Game& g, int32_t row) = nullptr;
  // After a switch to one of the family's screens, once its rows are laid out.
  void (*onEnter)(Game& g, TScreenMode mode) = nullptr;
  // What the family draws over the rows of its screens (lists, panels).
  void (*draw)(const Game& g, FrameTarget& out) = nullptr;
  // A right click on one of the family's screens, before the right-click row is tried; it
  // clears the input's click state when it takes the click.
  void (*rightClick)(Game& g) = nullptr;
  // A left click on one of the family's screens that no row took. A click is handled when it
  // happens: the button is often up again before the next frame.
  void (*leftClick)(Game& g) = nullptr;
  // Layout that depends on the moment (a panel or list open over the family's screens).
  uint32_t (*layoutNow)(const Game& g) = nullptr;
};

// Every family, in the order their rows are built.
std::span<const ScreenFamily* const> screenFamilies();
// The family that owns a screen; nullptr for smNone and unknown modes.
const ScreenFamily* familyOf(TScreenMode mode);
// The screen's entry of its family's table; nullptr when no family owns it.
const ScreenInfo* screenInfo(TScreenMode mode);
// The screen's layout flags (kLayoutPlain when no family owns it).
uint32_t screenLayout(TScreenMode mode);

}  // namespace vq
