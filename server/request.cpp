// Every check a request passes before anything is stored. The game builds its requests in
// one exact form, so anything else is refused rather than repaired.
#include "request.h"

#include <array>
#include <optional>
#include <vector>

#include "online/wire.h"
#include "text/utf8.h"

namespace vq::server {

namespace {

constexpr int32_t kInt32Max = 2'147'483'647;
constexpr int32_t kMaxEntryNo = kInt32Max;
constexpr int32_t kFirstBattleCard = 1000;  // battle cards, the only ones a warrior carries
constexpr int32_t kLastBattleCard = 2999;
constexpr size_t kRankingFields = 10;
constexpr size_t kWarriorFields = 7;
constexpr size_t kStatsDigits = 35;
constexpr size_t kCardDigits = 40;
constexpr std::string_view kIdeographicSpace = "\u3000";

Parsed refuse(int status, std::string reason) {
  return Parsed{Refusal{status, std::move(reason)}};
}
Parsed accept(Command command) {
  return Parsed{std::move(command)};
}

// The query split at "&". A trailing "&" gives a last empty piece.
std::vector<std::string_view> splitQuery(std::string_view query) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  for (;;) {
    size_t amp = query.find('&', start);
    if (amp == std::string_view::npos) {
      pieces.push_back(query.substr(start));
      return pieces;
    }
    pieces.push_back(query.substr(start, amp - start));
    start = amp + 1;
  }
}

bool isRankingBoard(int32_t n) {
  return (n >= 1 && n <= kLastDungeonBoard) || n == kDimensionBoard;
}
bool isLeague(int32_t n) {
  for (int32_t league : kLeagues)
    if (n == league) return true;
  return false;
}
bool isChatBoard(int32_t n) {
  return n >= kFirstChatBoard && n <= kLastChatBoard;
}

bool lengthWithin(std::string_view text, size_t least, size_t most) {
  size_t n = utf8Length(text);
  return n >= least && n <= most;
}

bool allDigits(std::string_view text, size_t count) {
  if (text.size() != count) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

int32_t digitsAt(std::string_view text, size_t at, size_t count) {
  int32_t v = 0;
  for (size_t i = at; i < at + count; ++i) v = v * 10 + (text[i] - '0');
  return v;
}

// The record inside a write's body: "%XX" triples, then the tail, the UTF-7 and the wrapper,
// then the header and the fields, which must be exactly what the game's record_text writes.
std::variant<std::vector<std::string>, Refusal> recordFields(std::string_view body, size_t count,
                                                             std::string* record) {
  if (body.empty()) return Refusal{400, "empty body"};
  if (body.size() > kMaxBodyBytes) return Refusal{413, "body too large"};
  std::optional<std::string> bytes = percent_decode_strict(body);
  if (!bytes) return Refusal{400, "body is not made of %XX triples"};
  std::optional<std::string> text = unwrap_record_body(*bytes);
  if (!text) return Refusal{400, "bad record encoding"};
  std::optional<std::vector<std::string>> fields = split_record(*text);
  if (!fields) return Refusal{400, "bad record header"};
  if (fields->size() != count) return Refusal{400, "wrong number of record fields"};
  if (record_text(*fields) != *text) return Refusal{400, "malformed record"};
  *record = std::move(*text);
  return std::move(*fields);
}

std::optional<std::string> checkName(std::string_view name) {
  if (!lengthWithin(name, 1, kMaxPlayerName)) return "bad player name length";
  if (!cleanText(name)) return "bad character in player name";
  return std::nullopt;
}

Parsed parseScore(int32_t board, std::string_view body) {
  ScoreWrite w;
  w.board = board;
  auto got = recordFields(body, kRankingFields, &w.record);
  if (auto* r = std::get_if<Refusal>(&got)) return Parsed{std::move(*r)};
  const auto& f = std::get<std::vector<std::string>>(got);
  const bool dimension = board == kDimensionBoard;
  int32_t unused = 0;
  if (auto bad = checkName(f[0])) return refuse(400, *bad);
  if (!parseNumber(f[1], kInt32Max, &w.playerId)) return refuse(400, "bad player id");
  if (!parseNumber(f[2], dimension ? kMaxDimensionScore : kMaxDungeonScore, &w.score))
    return refuse(400, "bad score");
  if (!lengthWithin(f[3], 0, kMaxSpareText) || !cleanText(f[3]))
    return refuse(400, "bad spare text");
  if (!parseNumber(f[4], kInt32Max, &unused)) return refuse(400, "bad count in field 5");
  if (!validDate(f[5])) return refuse(400, "bad date");
  if (!parseNumber(f[6], dimension ? 100 : kInt32Max, &unused))
    return refuse(400, "bad count in field 7");
  if (!parseNumber(f[7], kInt32Max, &unused)) return refuse(400, "bad level");
  if (!parseNumber(f[8], kInt32Max, &unused)) return refuse(400, "bad count in field 9");
  if (!parseNumber(f[9], kInt32Max, &unused)) return refuse(400, "bad dimension level");
  w.name = f[0];
  return accept(std::move(w));
}

Parsed parseWarrior(int32_t league, std::string_view body) {
  WarriorWrite w;
  w.league = league;
  auto got = recordFields(body, kWarriorFields, &w.record);
  if (auto* r = std::get_if<Refusal>(&got)) return Parsed{std::move(*r)};
  const auto& f = std::get<std::vector<std::string>>(got);
  if (auto bad = checkName(f[0])) return refuse(400, *bad);
  if (!parseNumber(f[1], kInt32Max, &w.playerId)) return refuse(400, "bad player id");
  if (!lengthWithin(f[2], 1, kMaxWarriorName) || !cleanText(f[2]))
    return refuse(400, "bad warrior name");
  if (!lengthWithin(f[3], 1, kMaxComment) || !cleanText(f[3])) return refuse(400, "bad comment");
  // HP (4), seven statistics (3 each), the picture and four companions (2 each).
  const std::string& stats = f[4];
  if (!allDigits(stats, kStatsDigits)) return refuse(400, "bad statistics");
  if (digitsAt(stats, 25, 2) > kMaxPicture) return refuse(400, "bad picture");
  for (size_t k = 0; k < 4; ++k)
    if (digitsAt(stats, 27 + 2 * k, 2) > kMaxCompanion) return refuse(400, "bad companion");
  const std::string& cards = f[5];
  if (!allDigits(cards, kCardDigits)) return refuse(400, "bad cards");
  for (size_t k = 0; k < 10; ++k) {
    int32_t card = digitsAt(cards, 4 * k, 4);
    if (card != 0 && (card < kFirstBattleCard || card > kLastBattleCard))
      return refuse(400, "bad card id");
  }
  if (!validDate(f[6])) return refuse(400, "bad date");
  w.name = f[0];
  w.warrior = f[2];
  return accept(std::move(w));
}

// The text of a chat field as the client wrapped it: "　" + text + "　", encoded.
std::optional<std::string> chatText(std::string_view wire, size_t most) {
  std::optional<std::string> text = decode_text_strict(wire);
  if (!text) return std::nullopt;
  std::string_view t = *text;
  if (t.size() < 2 * kIdeographicSpace.size() || !t.starts_with(kIdeographicSpace) ||
      !t.ends_with(kIdeographicSpace))
    return std::nullopt;
  std::string inner(t.substr(kIdeographicSpace.size(), t.size() - 2 * kIdeographicSpace.size()));
  if (!lengthWithin(inner, 1, most) || !cleanText(inner)) return std::nullopt;
  return inner;
}

// Takes `open`, the text up to `close` and `close` off the front of `rest`.
std::optional<std::string_view> takeField(std::string_view* rest, std::string_view open,
                                          std::string_view close) {
  if (!rest->starts_with(open)) return std::nullopt;
  size_t end = rest->find(close, open.size());
  if (end == std::string_view::npos) return std::nullopt;
  std::string_view field = rest->substr(open.size(), end - open.size());
  rest->remove_prefix(end + close.size());
  return field;
}

bool validTime(std::string_view text) {
  size_t space = text.find(' ');
  if (space == std::string_view::npos || !validDate(text.substr(0, space))) return false;
  std::string_view clock = text.substr(space + 1);
  size_t colon = clock.find(':');
  if (colon == std::string_view::npos) return false;
  int32_t h = 0, m = 0;
  return parseNumber(clock.substr(0, colon), 23, &h) &&
         parseNumber(clock.substr(colon + 1), 59, &m);
}

Parsed parseChat(int32_t board, std::string_view body) {
  if (body.empty()) return refuse(400, "empty body");
  if (body.size() > kMaxBodyBytes) return refuse(413, "body too large");
  std::optional<std::string> bytes = percent_decode_strict(body);
  if (!bytes) return refuse(400, "body is not made of %XX triples");
  const std::string& line = *bytes;
  // The line goes back out as one line of an answer: printable ASCII only.
  for (char c : line)
    if (c < 0x20 || c > 0x7E) return refuse(400, "bad byte in chat post");
  static constexpr std::array<std::string_view, 10> kMarkers = {"{n", "}n", "{m", "}m", "{t",
                                                                "}t", "{s", "}s", "{d", "}d"};
  for (std::string_view marker : kMarkers)
    if (marker_positions(line, marker).size() != 1)
      return refuse(400, "chat markers not each once");
  std::string_view rest = line;
  auto name = takeField(&rest, "{n", "}n");
  auto message = name ? takeField(&rest, "{m", "}m") : std::nullopt;
  auto time = message ? takeField(&rest, "{t", "}t") : std::nullopt;
  auto level = time ? takeField(&rest, "{s+", "}s") : std::nullopt;
  auto kind = level ? takeField(&rest, "{d+", "}d") : std::nullopt;
  if (!kind || !rest.empty()) return refuse(400, "chat markers out of order");
  if (!chatText(*name, kMaxPlayerName)) return refuse(400, "bad chat name");
  if (!chatText(*message, kMaxChatText)) return refuse(400, "bad chat message");
  if (!validTime(*time)) return refuse(400, "bad chat time");
  int32_t n = 0;
  if (!parseNumber(*level, kMaxChatDimLevel, &n)) return refuse(400, "bad chat level");
  if (!parseNumber(*kind, kMaxChatKind, &n)) return refuse(400, "bad chat kind");
  return accept(ChatWrite{board, line});
}

}  // namespace

bool programForPath(std::string_view path, Program* program) {
  if (path == kRankingPath)
    *program = Program::Ranking;
  else if (path == kColosseumPath)
    *program = Program::Colosseum;
  else if (path == kChatPath)
    *program = Program::Chat;
  else
    return false;
  return true;
}

bool parseNumber(std::string_view text, int32_t max, int32_t* out) {
  if (text.empty() || text.size() > 10 || (text.size() > 1 && text[0] == '0')) return false;
  int64_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  if (v > max) return false;
  *out = int32_t(v);
  return true;
}

bool validDate(std::string_view text) {
  static constexpr int32_t kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  size_t slash = text.find('/');
  if (slash == std::string_view::npos) return false;
  int32_t m = 0, d = 0;
  if (!parseNumber(text.substr(0, slash), 12, &m) || m < 1) return false;
  return parseNumber(text.substr(slash + 1), kDays[m - 1], &d) && d >= 1;
}

bool cleanText(std::string_view utf8) {
  if (!utf8Valid(utf8)) return false;
  for (size_t i = 0; i < utf8.size(); i = utf8Next(utf8, i)) {
    char32_t c = utf8Decode(utf8, i);
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return false;
  }
  for (std::string_view marker : {"#{", "k[", "]k"})
    if (utf8.find(marker) != std::string_view::npos) return false;
  // The chat markers: a brace followed by a letter.
  for (size_t i = 0; i + 1 < utf8.size(); ++i) {
    char next = utf8[i + 1];
    bool letter = (next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z');
    if ((utf8[i] == '{' || utf8[i] == '}') && letter) return false;
  }
  return true;
}

Parsed parseRequest(Program program, std::string_view method, std::string_view query,
                    std::string_view body) {
  const bool get = method == "GET";
  const bool post = method == "POST";
  if (!get && !post) return refuse(405, "method not allowed");
  std::vector<std::string_view> q = splitQuery(query);
  const std::string_view op = q[0];
  int32_t n = 0;

  if (op == "read" || op == "write") {
    if (q.size() != 2 || !parseNumber(q[1], kInt32Max, &n)) return refuse(400, "bad query");
    const bool write = op == "write";
    if (write != post) return refuse(405, write ? "a write is a POST" : "a read is a GET");
    if (!write && !body.empty()) return refuse(400, "a read has no body");
    switch (program) {
      case Program::Ranking:
        if (!isRankingBoard(n)) return refuse(404, "no such board");
        return write ? parseScore(n, body) : accept(RankingRead{n});
      case Program::Colosseum:
        if (!isLeague(n)) return refuse(404, "no such league");
        return write ? parseWarrior(n, body) : accept(WarriorRead{n});
      case Program::Chat:
        if (!isChatBoard(n)) return refuse(404, "no such board");
        return write ? parseChat(n, body) : accept(ChatRead{n});
    }
  }
  if (op == "change" && program == Program::Colosseum) {
    // "change&L&E&A&B&": the trailing "&" leaves an empty sixth piece.
    WarriorChange c;
    if (q.size() != 6 || !q[5].empty() || !parseNumber(q[1], kInt32Max, &c.league) ||
        !parseNumber(q[2], kMaxEntryNo, &c.entry) || !parseNumber(q[3], 1, &c.wins) ||
        !parseNumber(q[4], 1, &c.losses))
      return refuse(400, "bad query");
    if (!get) return refuse(405, "a change is a GET");
    if (!body.empty()) return refuse(400, "a change has no body");
    if (!isLeague(c.league)) return refuse(404, "no such league");
    if (c.wins + c.losses != 1) return refuse(400, "a change adds one win or one loss");
    return accept(c);
  }
  return refuse(400, "bad query");
}

}  // namespace vq::server
