#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/button.h"
#include "ui/label.h"
#include "ui/list_box.h"
#include "ui/panel.h"

namespace vq {

// One place of a score board. The dungeon boards fill the counts of the dungeon, the
// dimension board the colosseum wins and losses.
struct trank {
  std::string spare_text;
  std::string name;  // empty: nobody holds this place
  std::string date;  // "m/d"
  int32_t dim_level = 0;
  int32_t ex_count = 0;
  int32_t treasure_count = 0;
  int32_t clear_count = 0;
  int32_t player_id = 0;
  int32_t score = 0;
  int32_t level = 0;
  int32_t losses_total = 0;
  int32_t wins_total = 0;
  int32_t win_rate = 0;
};

inline constexpr int32_t kRankingPlaces = 2000;
// The dimension board's number; the dungeon boards are the dungeon ids.
inline constexpr int32_t kDimensionBoard = 100;

// The full-window panel that shows a board, one line per place, the player's own selected.
// Its controls live beside it and are never moved: the panel points at them.
struct RankingPanel {
  Panel rank_box;
  Label title;  // "RANKING"
  ListBox rank_list;
  Button rank_b;  // "<BACK>"

  RankingPanel();
  RankingPanel(const RankingPanel&) = delete;
  RankingPanel& operator=(const RankingPanel&) = delete;
};

// The score board as last read from the server.
struct RankingState {
  std::vector<trank> ranking = std::vector<trank>(size_t(kRankingPlaces));
  // Which board the list holds (a dungeon id or kDimensionBoard); 0 before the first read.
  // A failed read keeps the old list, and this keeps it from being shown as another board.
  int32_t board = 0;
  // 1 after a dimension ranking has been parsed; a colosseum victory sets it back to 0.
  int32_t dimension_loaded = 0;
  RankingPanel panel;
};

}  // namespace vq
