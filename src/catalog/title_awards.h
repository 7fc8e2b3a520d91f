#pragma once
#include <cstdint>

namespace vq {

struct Game;

// True while the newest twenty log lines hold something the player must read (a yellow, pink,
// hint, quest, purple or title line): an award waits until it has scrolled away.
bool titleAwardBlocked(const Game& g);

// Refreshes the titles and awards the lowest-numbered one whose counter has reached its
// threshold and that the player does not own yet. One a call: the next one waits for the next
// check, so each gets its own line, picture and sound. False when nothing was awarded.
bool check_titles(Game& g);

// Gives title `id` and announces it. Until the catalog is next built, every title's text is
// its ability text, so the list shows what the titles give.
void award_title(Game& g, int32_t id);

}  // namespace vq
