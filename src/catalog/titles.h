#pragma once

namespace vq {

struct Game;

// Rebuilds the title part of the catalog (the blocks of kTitleBlocks). The card builder
// runs it in the middle of every build; until the title table exists it adds nothing. A build
// that keeps the rest of the catalog runs it too, on the two ranges blanked: it must write
// nothing outside them.
void build_titles(Game& g);

}  // namespace vq
