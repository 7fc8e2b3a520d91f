#pragma once
// Reading what a client sends: the query of each of the three programs and the bodies of the
// writes. Nothing here touches storage; a request that passes is a plain value the service
// can store as it is, and everything else is refused with a short reason.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace vq::server {

enum class Program { Ranking, Colosseum, Chat };

inline constexpr std::string_view kRankingPath = "/vq2/vq_rank.exe";
inline constexpr std::string_view kColosseumPath = "/vq2/vq_sensi.exe";
inline constexpr std::string_view kChatPath = "/vq2/chat/vq_chat.exe";

// A POST body is never longer than this, before its "%XX" triples are read.
inline constexpr size_t kMaxBodyBytes = 4096;

// Limits of what the game can send.
inline constexpr int32_t kDimensionBoard = 100;
inline constexpr int32_t kLastDungeonBoard = 28;
inline constexpr int32_t kMaxDungeonScore = 99'999'999;
inline constexpr int32_t kMaxDimensionScore = 99'999;
inline constexpr int32_t kLeagues[] = {1, 25, 50, 100, 200};
inline constexpr int32_t kFirstChatBoard = 1;
inline constexpr int32_t kLastChatBoard = 9;
inline constexpr size_t kMaxPlayerName = 16;  // characters
inline constexpr size_t kMaxSpareText = 40;
inline constexpr size_t kMaxWarriorName = 10;
inline constexpr size_t kMaxComment = 20;
inline constexpr size_t kMaxChatText = 120;
inline constexpr int32_t kMaxPicture = 30;
inline constexpr int32_t kMaxCompanion = 29;
inline constexpr int32_t kMaxChatDimLevel = 99'999;
inline constexpr int32_t kMaxChatKind = 3;

// A ranking write that passed every check. `record` is the record text as the client built
// it (UTF-8); the service stores it and sends it back encoded.
struct ScoreWrite {
  int32_t board = 0;
  std::string name;
  int32_t playerId = 0;
  int32_t score = 0;
  std::string record;
};

struct WarriorWrite {
  int32_t league = 0;
  std::string name;
  int32_t playerId = 0;
  std::string warrior;
  std::string record;
};

// A fight's result: a is added to the entry's wins, b to its losses.
struct WarriorChange {
  int32_t league = 0;
  int32_t entry = 0;
  int32_t wins = 0;
  int32_t losses = 0;
};

// A chat post; `line` is the marker text exactly as the client sent it.
struct ChatWrite {
  int32_t board = 0;
  std::string line;
};

struct RankingRead {
  int32_t board = 0;
};
struct WarriorRead {
  int32_t league = 0;
};
struct ChatRead {
  int32_t board = 0;
};

using Command = std::variant<RankingRead, ScoreWrite, WarriorRead, WarriorWrite, WarriorChange,
                             ChatRead, ChatWrite>;

// Why a request was refused: the HTTP status and a short plain-text reason.
struct Refusal {
  int status = 400;
  std::string reason;
};

struct Parsed {
  std::variant<Command, Refusal> result;
  bool ok() const { return result.index() == 0; }
  const Command& command() const { return std::get<Command>(result); }
  const Refusal& refusal() const { return std::get<Refusal>(result); }
};

// Which program a path names, if any.
bool programForPath(std::string_view path, Program* program);

// The whole reading of one request: the program, the method ("GET" or "POST"), the raw
// query (the text after "?", not percent-decoded) and the raw body.
Parsed parseRequest(Program program, std::string_view method, std::string_view query,
                    std::string_view body);

// Pieces shared with the tests.
// A plain decimal number: digits only, no sign, no leading zero, at most `max`.
bool parseNumber(std::string_view text, int32_t max, int32_t* out);
// "m/d" with no leading zeros and a day the month has (29 February is allowed).
bool validDate(std::string_view text);
// Text a player typed: no control characters and none of the record or chat markers.
bool cleanText(std::string_view utf8);

}  // namespace vq::server
