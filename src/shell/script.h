#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bitmap.h"
#include "platform/headless_platform.h"

namespace vq {

// A command row as the player sees it: its caption and a point inside it.
struct VisibleEntry {
  std::string text;
  int x = 0, y = 0;
  int32_t row = 0;  // its row of the command table
};

// What a script drives. The game and the controls demo each fill these in; a target may leave
// the log and entry calls empty (no log, no rows).
struct ScriptTarget {
  std::function<bool(const InputEvent&)> input;  // false: the window asked to close
  std::function<void()> tick;                    // one main tick (the clock moves by its interval)
  std::function<const Bitmap&()> frame;
  std::function<int()> screenMode;
  std::function<bool(std::string_view)> logContains;
  std::function<std::vector<std::string>()> logLines;  // the texts the log holds now
  std::function<std::vector<std::string>()>
      takeAddedLogLines;  // added since the last call, oldest first
  std::function<std::vector<VisibleEntry>()> entries;
  std::function<void()> close;  // the window closes as a player would close it
  std::function<void(uint64_t)> reseed;  // the game's generator starts again from a seed
  std::string dataDir;
};

struct ScriptResult {
  bool ok = true;
  std::string message;  // on failure: "FILE:LINE: what went wrong"
};

// Plays a script, one command a line ('#' starts a comment); docs/scripts.md describes every
// command. The whole script is read first, so a mistyped line fails before anything runs;
// then it stops at the first failed line. A message box that opens with no answer queued
// fails unless `answers yes|no` gave a default.
ScriptResult runScript(const std::string& path, HeadlessPlatform& platform, ScriptTarget& target);
ScriptResult runScriptText(std::string_view text, const std::string& name,
                           HeadlessPlatform& platform, ScriptTarget& target);

}  // namespace vq
