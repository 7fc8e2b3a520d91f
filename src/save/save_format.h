#pragma once
// my.dat as bytes: the player's record written one value a line, code page 932, CRLF.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "character/player.h"

namespace vq {

constexpr int32_t kSaveVersion = 9;
// Every line the current version writes.
constexpr int32_t kSaveLineCount = 127894;
// The player's name follows the opening block and the four per-card lines of every id. Every
// version of the file reaches it, so a file that ends before it has been cut short.
constexpr int32_t kSaveNameLine = 20 + 4 * kCardCount + 1;
// Line 2 carries this number; the reader accepts any number there.
constexpr int32_t kSaveLine2 = 1234;

// A text the save cannot hold as it is: the field's line and the characters that code page
// 932 has no code for. The writer puts "?" in their place rather than losing the save.
struct SaveTextProblem {
  int32_t line = 0;
  std::string missing;
};

// The whole file. Line breaks inside a text value become spaces: one would shift every line
// after it.
std::string encodeSave(const tmy& my, std::vector<SaveTextProblem>* problems = nullptr);

enum class SaveReadStatus {
  Ok,
  BadNumber,  // a number line holds something else
  BadText,    // a text line holds bytes that are not code page 932
  CutShort,   // the file ends before the player's name
};

struct SaveReadResult {
  SaveReadStatus status = SaveReadStatus::Ok;
  int32_t badLine = 0;    // 1-based, for BadNumber and BadText
  std::string lineText;   // the offending line as far as it can be shown
  int32_t linesInFile = 0;
  bool ok() const { return status == SaveReadStatus::Ok; }
};

// Reads the file into `my` in the order the writer wrote it. A file that ends early reads
// its missing number lines as 0 and text lines as empty, as older versions of the file need.
// At the first malformed line the reading stops: the fields before it hold what was read,
// the rest keep the values they had.
SaveReadResult decodeSave(std::string_view bytes, tmy& my);

// One line for the player saying what is wrong, in the game's language.
std::string describeReadProblem(const SaveReadResult& r);

}  // namespace vq
