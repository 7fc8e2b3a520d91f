#pragma once
// The status panel: level and experience at the top left, the currencies at the top right,
// the distance and the cast bar in a dungeon, and the right-hand block with the statuses,
// HP, MP, TP, fullness, the six stats, the element chain, the turn meter and the book counter.
#include <array>
#include <cstdint>

namespace vq {

struct Game;
struct FrameTarget;

// How fast each shown number rolls toward its real value: a step is |real − shown| div rate
// + 1, so a big change moves fast at first and settles exactly.
constexpr int32_t kRollInjury = 10;
constexpr int32_t kRollExp = 7;  // experience and dimension experience
constexpr int32_t kRollDistance = 8;
constexpr int32_t kRollMp = 2;
constexpr int32_t kRollOther = 4;

// One frame's step of a shown number toward the real one; it never passes the real value.
int32_t rollToward(int32_t shown, int32_t real, int32_t rate);

// The numbers as the panel shows them, one step behind the real ones while they roll. They
// live for the whole run and start at 0, so a loaded game counts up on its first frames.
struct PanelShown {
  int32_t injury = 0;
  int32_t exp = 0;
  int32_t dimExp = 0;
  int32_t km = 0;
  int32_t hp = 0;
  int32_t mp = 0;
  int32_t tp = 0;
  int32_t hunger = 0;
  int32_t yen = 0;
  int32_t ark = 0;
  int32_t shells = 0;
  int32_t bullion = 0;
  int32_t points = 0;
  int32_t cast = 0;
  int32_t turn = 0;
};

// What the panel keeps between frames, and the places it leaves for others: stat changes at
// their labels, the chain's last mark.
struct StatusPanelState {
  PanelShown shown;
  int32_t pointFlash = 0;  // frames left of the run points' flash after a gain
  int32_t lastPoints = 0;  // the run points last seen, to notice a gain
  int32_t castFull = 0;    // the start of the cast the shown gauge follows; 0 between casts
  std::array<int32_t, 6> statX{};
  int32_t statY = 0;
  int32_t lastChainMarkX = 0;
};

// The top-right corner of the right-hand block: (800, 307), or (400, 30) while a book is
// edited and on the screens that fill the lower part of the picture with a list.
struct PanelAnchor {
  int32_t right = 0;
  int32_t top = 0;
};
PanelAnchor panelAnchor(const Game& g);

// Nothing of the panel shows on the title menu or while the opening or a story scene runs.
bool statusPanelShown(const Game& g);

// The frame's step: rolls the shown numbers, runs the points' flash, starts the element
// chain's sparks and notes the anchors (the top-left block's right end for the dungeon title
// line among them).
void stepStatusPanel(Game& g);
// Draws the panel onto the visible picture as the step left it.
void drawStatusPanel(const Game& g, FrameTarget& out);

}  // namespace vq
