#pragma once
// The score boards on the game server: one per dungeon (the board is the dungeon's id),
// ranked by its high score, and the dimension board of colosseum wins. Every request
// answers with the board's list, which the ranking panel shows.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "online/ranking_state.h"
#include "platform/bitmap.h"
#include "platform/platform.h"

namespace vq {

struct Game;

// The largest score a dungeon board takes; a higher score is sent as this.
inline constexpr int32_t kDungeonScoreCap = 99999999;

// Sends the player's entry for dungeon d with its high score; 0 when the server took it
// (the list then holds board d), −1 otherwise. A board below 1 sends nothing.
int32_t send_dungeon_score(Game& g, int32_t d, int64_t score);
// Reads board d into the list; 0 on success, −1 when the status line says why not.
int32_t read_ranking(Game& g, int32_t d);
// Sends the player's colosseum record to a dimension board with its score, at most
// board × 1000 − 1; 0 or −1 as above.
int32_t send_dimension_record(Game& g, int32_t board, int64_t score);
int32_t read_dimension_ranking(Game& g, int32_t board);

// Fills the list from the response lines (the dimension form reads fields 5, 7 and 9 as
// wins, win rate and losses instead of the dungeon's counts) and notes the board it holds.
void parse_ranking(Game& g, int32_t board);
// 1 + the last place held by the player's name and number; 0 when none is.
int32_t own_rank(const Game& g);
// The panel's line for a place (1 …), its columns padded by their CP932 byte widths.
std::string ranking_line(const trank& e, int32_t place, bool dimension);

// A number field of a server line: an optional sign and decimal digits that fit in 32 bits.
std::optional<int32_t> wire_number(std::string_view text);
// Draws the frame and puts it on the screen now, before a request holds the thread.
void showFrameNow(Game& g);

// Shows the list in the ranking panel, the player's own line selected.
void show_ranking(Game& g);
bool rankingPanelVisible(const Game& g);
// "<BACK>" and a right click in the list: hides the panel and returns to where the board
// was opened from (the colosseum menu, the board list, or the town after a new record).
void close_ranking_panel(Game& g);
// Offers an event to the panel; true when the panel took it.
bool rankingPanelHandleEvent(Game& g, const InputEvent& e);
void rankingPanelDraw(const Game& g, Bitmap& frame);

// Colosseum menu "次元RANKING": sends a fresh dimension record after a win, else reads the
// board, and shows the ranking panel.
void open_dimension_ranking(Game& g);

}  // namespace vq
