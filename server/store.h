#pragma once
// Where the boards live. The HTTP tier holds nothing between requests; everything is in the
// store, so several servers can share one database. Two back ends: SQLite in a file (one
// machine) and PostgreSQL (several servers, or a distributed database that speaks its
// protocol). Both are safe to call from many threads at once.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "request.h"

namespace vq::server {

// What a board answers: best first (ranking), newest first (colosseum, chat).
inline constexpr int32_t kRankingListed = 2000;
inline constexpr int32_t kWarriorsListed = 1000;
inline constexpr int32_t kChatListed = 40;

// One warrior as stored; its answer line is made from these.
struct WarriorRow {
  int32_t entry = 0;
  int32_t wins = 0;
  int32_t losses = 0;
  std::string wire;  // encode_text of the record
};

class Store {
 public:
  virtual ~Store() = default;

  // Lines are the answer lines, already encoded (the ranking's and chat's stored lines).
  virtual std::vector<std::string> rankingLines(int32_t board) = 0;
  // Keeps the better score of (board, name, player id); `line` is the record encoded.
  virtual void submitScore(const ScoreWrite& write, const std::string& line) = 0;

  virtual std::vector<WarriorRow> warriors(int32_t league) = 0;
  // Files the warrior under the league's next entry number and returns that number.
  virtual int32_t registerWarrior(const WarriorWrite& write, const std::string& wire) = 0;
  // False when the league holds no such entry.
  virtual bool changeWarrior(const WarriorChange& change) = 0;

  virtual std::vector<std::string> chatLines(int32_t board) = 0;
  virtual void postChat(const ChatWrite& write) = 0;

  // A number that changes with every write to a board, league or chat board, kept in the
  // database beside the data, so an answer cached under it is still good while it is the
  // same, whichever server made the write.
  virtual int64_t listVersion(Program program, int32_t n) = 0;
};

// "postgresql://…" or "postgres://…" opens PostgreSQL, anything else is an SQLite file
// (created, with its tables, on first use). nullptr and a reason on failure.
std::unique_ptr<Store> openStore(const std::string& db, std::string* error);
std::unique_ptr<Store> openSqliteStore(const std::string& path, std::string* error);
std::unique_ptr<Store> openPostgresStore(const std::string& uri, std::string* error);

// Thrown by a back end for a database failure that is not the client's fault (a full disk,
// a lost connection); the service answers 503.
struct StoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace vq::server
