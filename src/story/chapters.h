#pragma once
// The chapters of the book 「星屑のヨルム」: they open one by one with the dungeons cleared.
#include <cstdint>

namespace vq {

struct Game;
struct ScreenFamily;

constexpr int32_t kChapterCount = 12;

// The chapter is open: its dungeon has been cleared.
bool chapterOpen(const Game& g, int32_t k);
// Open and not yet read: marked "＊New" in the list and on the submenu's book row.
bool chapterNew(const Game& g, int32_t k);
bool anyChapterNew(const Game& g);

// The chapter list (screen smChapters).
extern const ScreenFamily kChapterFamily;

}  // namespace vq
