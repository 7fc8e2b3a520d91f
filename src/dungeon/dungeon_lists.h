#pragma once
// Lists of dungeons that other screens show: the ranking and the card catalogue list the
// dungeons with a high score (and the first).
#include <cstdint>
#include <vector>

#include "menu/menu.h"
#include "shell/screen_mode.h"

namespace vq {

struct Game;

// Rows first … first + 29 of `screen`: "⟨prefix⟩⟨dungeon⟩⟨suffix⟩", the command is the
// dungeon's id; row `back` is "戻る".
void buildScoredDungeonRows(const Game& g, MenuTable& rows, TScreenMode screen, int32_t first,
                            int32_t back, const char* prefix, const char* suffix);

// The dungeons among ids first … first + count − 1 that exist, easiest first (ties by id).
std::vector<int32_t> easiestFirst(const Game& g, int32_t first, int32_t count);

// The discard row of the dungeon or battle menu: "【⟨card⟩】を捨てる" for the card the hand
// put into it (its `param`, kept across rebuilds).
void buildDiscardRow(const Game& g, MenuTable& rows, int32_t row, TScreenMode screen, int32_t command);

}  // namespace vq
