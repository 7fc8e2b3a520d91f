#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vq {

struct Game;

// One line of the message log.
struct tmoji_efe {
  std::string icon;    // small picture drawn left of the text; empty = none
  std::string text;    // empty = the line is not drawn
  int32_t fade = 0;    // counts up to 10 while the line is drawn during a story scene
  int32_t bonus = 0;   // shown as "+⟨bonus⟩" after the text when above 0
  int32_t colour = 0;  // colour code (shell/colour.h)
};

constexpr int kLogLines = 21;       // index 0 is the newest
constexpr int kLogDrawnMax = 14;    // never more lines than this on screen
constexpr int kLogWrapWidth = 498;  // the hidden text box the game wraps log lines in

// The message log: a short stack of coloured lines drawn over the picture, newest on top.
struct LogState {
  std::array<tmoji_efe, kLogLines> lines;
  // While `keepAdded` is on (scripted runs), every line pushed is also kept here, oldest
  // first, until its reader takes it: a script can copy a whole run to a file even when a
  // step adds more lines than the log holds or clears the log right after.
  bool keepAdded = false;
  std::vector<std::string> added;
};

// Adds a line in "silver"; with a tag; with a tag and an icon ("hint.bmp" and "quest.bmp"
// also play their cue).
void addLog(Game& g, std::string_view text);
void addLog(Game& g, std::string_view text, std::string_view tag);
void addLog(Game& g, std::string_view text, std::string_view tag, std::string_view icon);
// The routine every addLog ends in. A text that wraps to two or more display lines takes two
// log lines (the second indented by a full-width space); a tag containing "small" is never
// wrapped. The bonus shows only inside a dungeon.
void addLogLine(Game& g, std::string_view text, std::string_view tag, int32_t bonus,
                std::string_view icon);
// Empties lines 0–19; does nothing once the window is closing.
void clearLog(Game& g);
// Rewrites the newest line's text and icon in place, its other fields kept; adds no line
// (the slot's spinning names).
void setNewestLine(Game& g, std::string_view text, std::string_view icon);
// True when any log line contains the text (for scripted runs and tests).
bool logContains(const Game& g, std::string_view text);

}  // namespace vq
