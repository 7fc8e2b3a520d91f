#pragma once

namespace vq {

struct Game;

// Rebuilds the title part of the catalog (ids 5500–5999 and 6499–6698). The card builder
// runs it in the middle of every build; until the title table exists it adds nothing.
void build_titles(Game& g);

}  // namespace vq
