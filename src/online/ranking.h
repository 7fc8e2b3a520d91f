#pragma once

namespace vq {

struct Game;

// Colosseum menu "次元RANKING": sends a fresh dimension record after a win, else reads the
// board, and shows the ranking panel.
void open_dimension_ranking(Game& g);

}  // namespace vq
