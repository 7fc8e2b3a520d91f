// The score boards: what the game sends, how it reads the lists back, and the lines the
// ranking panel shows.
#include "online/ranking.h"

#include <algorithm>

#include "game.h"
#include "online/transport.h"
#include "online/wire.h"
#include "render/frame.h"
#include "shell/log.h"
#include "shell/panels.h"
#include "text/cp932.h"

namespace vq {

namespace {

// Sends dungeon scores and dimension records to the rank program as field lists and reads a board
// back into a fixed array of entries. Each post or get goes through http_request and, on success,
// parses the reply as that board, so a send also refreshes the held list. Server message lines are
// logged; the other record lines fill entries in order until the array is full. ranking_line
// formats one entry as padded CP932 columns, the dimension board reusing three number fields for
// wins, win rate and losses.
constexpr ServiceTexts kRankWrite{"RANK情報を送信中....", "RANK情報 送信完了", "RANK情報 送信失敗",
                                  "RANK"};
constexpr ServiceTexts kRankRead{"RANK情報を受信中....", "RANK情報 受信完了", "", "RANK"};
constexpr ServiceTexts kDimensionWrite{"rank情報を送信中....", "sensi_rank情報 送信完了",
                                       "rank情報 送信失敗", "rank"};
constexpr ServiceTexts kDimensionRead{"rank情報を受信中....", "rank情報 受信完了", "", "rank"};

// Clamps into 0..cap before narrowing: -5 becomes 0, and a larger 64-bit score becomes the cap.
int32_t capped(int64_t v, int64_t cap) {
  return int32_t(std::clamp<int64_t>(v, 0, cap));
}

// Month and day unpadded, as in 3/7.
std::string today(Game& g) {
  const LocalDateTime t = g.platform->localTime();
  return std::to_string(t.month) + "/" + std::to_string(t.day);
}

// A nonzero result skips the parse and leaves the held list as it was.
int32_t post(Game& g, int32_t board, const std::vector<std::string>& fields,
             const ServiceTexts& texts) {
  OnlineCall call;
  call.method = "POST";
  call.program = kRankProgram;
  call.query = "write&" + std::to_string(board);
  call.body = record_body(record_text(fields), Random(g, 99));
  call.texts = texts;
  call.timeoutMs = kSlowServiceTimeoutMs;
  call.boxWhenNoClient = true;
  const int32_t r = http_request(g, call);
  if (r == 0) parse_ranking(g, board);
  return r;
}

int32_t get(Game& g, int32_t board, const ServiceTexts& texts) {
  OnlineCall call;
  call.program = kRankProgram;
  call.query = "read&" + std::to_string(board);
  call.texts = texts;
  call.timeoutMs = kSlowServiceTimeoutMs;
  const int32_t r = http_request(g, call);
  if (r == 0) parse_ranking(g, board);
  return r;
}

// league_record alternates wins and losses, so first 0 sums the even slots and 1 the odd ones;
// negatives count as 0 and the 64-bit sum is capped at INT32_MAX.
int32_t sumWins(const Game& g, int32_t first) {
  int64_t n = 0;
  for (size_t i = size_t(first); i < g.my.league_record.size(); i += 2)
    n += std::max(g.my.league_record[i], 0);
  return capped(n, INT32_MAX);
}

// Whole per cent of the fights won, 0 with none.
int32_t winRate(int32_t wins, int32_t losses) {
  // Truncated: 2 wins and 1 loss give 200/3 = 66.
  return int32_t(int64_t(wins) * 100 / std::max<int64_t>(int64_t(wins) + losses, 1));
}

// Fills one entry from a decoded record; a number field that does not convert (or is not
// there at all) ends the filling, and the entry keeps what it has.
void fillEntry(trank& e, std::string_view line, bool dimension) {
  // fields counts separators, and field k is read only when k is at most that count.
  const size_t fields = marker_positions(line, kFieldSeparator).size();
  auto text = [&](int k, std::string& out) {
    if (size_t(k) > fields) return false;
    out = record_field(line, k);
    return true;
  };
  auto number = [&](int k, int32_t& out) {
    if (size_t(k) > fields) return false;
    const std::optional<int32_t> v = wire_number(record_field(line, k));
    if (v) out = *v;
    return v.has_value();
  };
  if (!text(1, e.name) || !number(2, e.player_id) || !number(3, e.score) || !text(4, e.spare_text))
    return;
  if (!number(5, dimension ? e.wins_total : e.clear_count) || !text(6, e.date)) return;
  if (!number(7, dimension ? e.win_rate : e.ex_count) || !number(8, e.level)) return;
  if (!number(9, dimension ? e.losses_total : e.treasure_count)) return;
  // A record of nine fields runs on into the wrapper's closing "　＊".
  if (record_field(line, 10).starts_with("　")) return;
  number(10, e.dim_level);
}

// The column padded with spaces until it is longer than `width` bytes in CP932.
void column(std::string& line, std::string_view text, int width) {
  // At least one space always follows: "12" at width 4 gets three spaces, ending at five bytes.
  line += text;
  for (int n = cp932Length(text); n <= width; ++n) line += ' ';
}

}  // namespace

// Takes an optional sign and digits only; empty text, a lone sign or any other character gives
// nullopt.
std::optional<int32_t> wire_number(std::string_view text) {
  size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) i = 1;
  if (i == text.size()) return std::nullopt;
  int64_t v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    v = v * 10 + (text[i] - '0');
    // Stops before long digit runs overflow; INT32_MAX+1 passes so that -2147483648 converts, and
    // the range check below rejects it when positive.
    if (v > int64_t(INT32_MAX) + 1) return std::nullopt;
  }
  if (negative) v = -v;
  if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
  return int32_t(v);
}

void showFrameNow(Game& g) {
  renderFrame(g);
  panelsDraw(g, g.shell.cg);
  g.platform->present(g.shell.cg);
}

int32_t send_dungeon_score(Game& g, int32_t d, int64_t score) {
  // Boards are dungeon numbers from 1 to clearCount.size()-1; any other returns -1 without a
  // request.
  if (d < 1 || size_t(d) >= g.my.clearCount.size()) return -1;
  const tmy& my = g.my;
  const size_t i = size_t(d);
  // Fields follow the order fillEntry reads back: name, id, score, spare text, clears, date, EX
  // count, level, treasures, dimension level.
  return post(g, d,
              {wire_player_name(g), std::to_string(my.player_id),
               std::to_string(capped(score, kDungeonScoreCap)), my.spare_text,
               std::to_string(my.clearCount[i]), today(g), std::to_string(my.ex_count[i]),
               std::to_string(my.level), std::to_string(my.treasure_count[i]),
               std::to_string(my.dim_level)},
              kRankWrite);
}

int32_t read_ranking(Game& g, int32_t d) {
  return get(g, d, kRankRead);
}

int32_t send_dimension_record(Game& g, int32_t board, int64_t score) {
  if (board < 1) return -1;
  const tmy& my = g.my;
  const int32_t wins = sumWins(g, 0), losses = sumWins(g, 1);
  return post(g, board,
              {wire_player_name(g), std::to_string(my.player_id),
               std::to_string(capped(score, int64_t(board) * 1000 - 1)), my.spare_text,
               std::to_string(wins), today(g), std::to_string(winRate(wins, losses)),
               std::to_string(my.level), std::to_string(losses), std::to_string(my.dim_level)},
              kDimensionWrite);
}

int32_t read_dimension_ranking(Game& g, int32_t board) {
  return get(g, board, kDimensionRead);
}

void parse_ranking(Game& g, int32_t board) {
  RankingState& s = g.online.ranking;
  const bool dimension = board == kDimensionBoard;
  // Every entry is reset first, so places past the records read keep empty names and print as
  // dashes.
  std::fill(s.ranking.begin(), s.ranking.end(), trank{});
  size_t filled = 0;
  int32_t messages = 0;
  for (std::string_view raw : g.online.responseLines) {
    if (filled >= s.ranking.size()) break;
    if (log_server_message(g, raw, messages)) continue;
    const std::string line = decode_text(raw);
    if (!is_record(line)) continue;
    fillEntry(s.ranking[filled++], line, dimension);
  }
  s.board = board;
  if (dimension) s.dimension_loaded = 1;
}

int32_t own_rank(const Game& g) {
  const std::vector<trank>& list = g.online.ranking.ranking;
  const std::string name = wire_player_name(g);
  // Searches from the end, so among duplicates the lowest place wins; name and player id must both
  // match, and 0 means not listed.
  for (size_t i = list.size(); i-- > 0;)
    if (list[i].name == name && list[i].player_id == g.my.player_id) return int32_t(i + 1);
  return 0;
}

std::string ranking_line(const trank& e, int32_t place, bool dimension) {
  const std::string p = std::to_string(place);
  // An empty place is right-aligned in five characters: place 7 gives four spaces, then 7 and the
  // dashes.
  if (e.name.empty()) return std::string(p.size() < 5 ? 5 - p.size() : 0, ' ') + p + "--------";
  auto n = [](int32_t v) { return std::to_string(v); };
  std::string line;
  column(line, p, 4);
  column(line, n(e.score), 9);
  column(line, e.name, 17);
  if (dimension) {
    column(line, "次元Lv" + n(e.dim_level), 7);
    column(line, "(Lv" + n(e.level) + ")", 11);
    column(line, "撃波 " + n(e.wins_total) + "人", 11);
    column(line, "勝率 " + n(e.win_rate) + "％", 11);
    column(line, "敗北 " + n(e.losses_total) + "回", 11);
  } else {
    column(line, "Lv" + n(e.level), 7);
    column(line, "(次元Lv" + n(e.dim_level) + ")", 11);
    column(line, "踏破 " + n(e.clear_count) + "回", 11);
    // A zero EX or treasure count leaves its column blank but padded, so the date stays aligned.
    column(line, e.ex_count != 0 ? "EX " + n(e.ex_count) + "回" : "", 9);
    column(line, e.treasure_count != 0 ? "秘宝 " + n(e.treasure_count) + "回" : "", 11);
  }
  column(line, e.date, 4);
  return line + e.spare_text;
}

}  // namespace vq
