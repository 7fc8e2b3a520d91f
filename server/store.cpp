// The boards' rules, written once over the SQL both back ends run.
#include "store.h"

#include <string_view>

#include "sql.h"

namespace vq::server {

namespace {

std::string num(int64_t v) {
  return std::to_string(v);
}
// std::stoll throws std::invalid_argument on text that is not a number, and std::out_of_range on a
// value too big for int64_t.
int64_t toInt(const std::string& text) {
  return std::stoll(text);
}

// Builds counter names such as "rank/3" or "colo-results/12".
std::string counterName(std::string_view kind, int32_t n) {
  return std::string(kind) + "/" + num(n);
}

// The counter query must yield exactly one row holding the new value. Callers draw inside their
// write transaction, so the counter's growth commits or rolls back together with the write.
int64_t nextCounter(Transaction& t, const std::string& name) {
  Rows rows = t.run(sql::kNextCounter, {name});
  if (rows.size() != 1 || rows[0].empty()) throw StoreError("counter " + name + " gave no value");
  return toInt(rows[0][0]);
}

// row.at(0) throws std::out_of_range on a row with no columns.
std::vector<std::string> firstColumn(const Rows& rows) {
  std::vector<std::string> out;
  out.reserve(rows.size());
  for (const auto& row : rows) out.push_back(row.at(0));
  return out;
}

// Every method is a single db_->transact call. Reads pass false, and writes pass true and draw
// their board's counter first.
class SqlStore final : public Store {
 public:
  explicit SqlStore(std::unique_ptr<Database> db) : db_(std::move(db)) {}

  std::vector<std::string> rankingLines(int32_t board) override {
    Rows rows;
    db_->transact(false, [&](Transaction& t) {
      rows = t.run(sql::kRankingList, {num(board), num(kRankingListed)});
    });
    return firstColumn(rows);
  }

  // The counter value is stored with the score as `reached`. The cutoff query reads the row at
  // offset kRankingListed − 1: with 2000 listed, that is place 2000. Its two columns then bound
  // the prune.
  void submitScore(const ScoreWrite& w, const std::string& line) override {
    db_->transact(true, [&](Transaction& t) {
      const int64_t reached = nextCounter(t, counterName("rank", w.board));
      t.run(sql::kRankingUpsert,
            {num(w.board), w.name, num(w.playerId), num(w.score), num(reached), w.record, line});
      // Only the listed places are kept: whoever falls past the last one is forgotten.
      Rows last = t.run(sql::kRankingCutoff, {num(w.board), num(kRankingListed - 1)});
      // When fewer places are filled than are listed, no cutoff row comes back and nothing is
      // pruned.
      if (!last.empty()) t.run(sql::kRankingPrune, {num(w.board), last[0].at(0), last[0].at(1)});
    });
  }

  // Columns are read by position as entry, wins, losses and wire. The wire string is moved out of
  // the row rather than copied.
  std::vector<WarriorRow> warriors(int32_t league) override {
    Rows rows;
    db_->transact(false, [&](Transaction& t) {
      rows = t.run(sql::kWarriorList, {num(league), num(kWarriorsListed)});
    });
    std::vector<WarriorRow> out;
    out.reserve(rows.size());
    for (auto& row : rows)
      out.push_back(WarriorRow{int32_t(toInt(row.at(0))), int32_t(toInt(row.at(1))),
                               int32_t(toInt(row.at(2))), std::move(row.at(3))});
    return out;
  }

  // Entry numbers come from the league's "colo" counter. A value past INT32_MAX aborts the
  // transaction, so the counter's growth rolls back too.
  int32_t registerWarrior(const WarriorWrite& w, const std::string& wire) override {
    int32_t entry = 0;
    db_->transact(true, [&](Transaction& t) {
      const int64_t next = nextCounter(t, counterName("colo", w.league));
      if (next > INT32_MAX)
        throw StoreError("league " + num(w.league) + " ran out of entry numbers");
      entry = int32_t(next);
      t.run(sql::kWarriorInsert,
            {num(w.league), num(entry), w.name, num(w.playerId), w.warrior, w.record, wire});
      // Numbers run without gaps, so the listed warriors are the last ones handed out.
      t.run(sql::kWarriorPrune, {num(w.league), num(next - kWarriorsListed)});
    });
    return entry;
  }

  bool changeWarrior(const WarriorChange& c) override {
    bool found = false;
    db_->transact(true, [&](Transaction& t) {
      // The results counter is drawn before the change, inside the same transaction, so a change
      // moves the league's version.
      nextCounter(t, counterName("colo-results", c.league));
      found = !t.run(sql::kWarriorChange, {num(c.league), num(c.entry), num(c.wins), num(c.losses)})
                   .empty();
    });
    return found;
  }

  // Every write draws from its board's counter (a result from a second one), so the counters
  // are the version: they only grow.
  int64_t listVersion(Program program, int32_t n) override {
    std::string first, second;
    switch (program) {
      case Program::Ranking: first = second = counterName("rank", n); break;
      case Program::Colosseum:
        first = counterName("colo", n);
        second = counterName("colo-results", n);
        break;
      case Program::Chat: first = second = counterName("chat", n); break;
    }
    Rows rows;
    db_->transact(false, [&](Transaction& t) { rows = t.run(sql::kCounterValues, {first, second}); });
    int64_t version = 0;
    for (const auto& row : rows) version += toInt(row.at(0));
    return version;
  }

  std::vector<std::string> chatLines(int32_t board) override {
    Rows rows;
    db_->transact(false, [&](Transaction& t) {
      rows = t.run(sql::kChatList, {num(board), num(kChatListed)});
    });
    return firstColumn(rows);
  }

  void postChat(const ChatWrite& w) override {
    db_->transact(true, [&](Transaction& t) {
      const int64_t seq = nextCounter(t, counterName("chat", w.board));
      t.run(sql::kChatInsert, {num(w.board), num(seq), w.line});
      // Example: message 100 on a board that lists 40 gives 60 as the prune bound.
      t.run(sql::kChatPrune, {num(w.board), num(seq - kChatListed)});
    });
  }

 private:
  std::unique_ptr<Database> db_;
};

}  // namespace

std::unique_ptr<Store> makeSqlStore(std::unique_ptr<Database> db) {
  return std::make_unique<SqlStore>(std::move(db));
}

// The scheme prefixes are checked as exact text, so they are case-sensitive. Any other string is
// treated as an SQLite file path.
std::unique_ptr<Store> openStore(const std::string& db, std::string* error) {
  std::string_view d = db;
  if (d.starts_with("postgresql://") || d.starts_with("postgres://"))
    return openPostgresStore(db, error);
  return openSqliteStore(db, error);
}

}  // namespace vq::server
