#pragma once
// The one set of SQL statements both back ends run, and the small seam between the store's
// logic and a database. The SQL stays within what PostgreSQL, CockroachDB and SQLite all
// accept: plain tables and indexes, INSERT … ON CONFLICT, RETURNING, numbered parameters,
// no functions or locks of the server's own.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vq::server {

// A statement is prepared once per connection under its name, and always run with bound
// parameters ($1, $2, …); no request text is ever pasted into SQL.
struct Statement {
  const char* name;
  const char* sql;
};

using Rows = std::vector<std::vector<std::string>>;

// One connection inside one transaction.
class Transaction {
 public:
  virtual ~Transaction() = default;
  // Parameters and results travel as text; the database converts them to the column types.
  virtual Rows run(const Statement& statement, const std::vector<std::string>& params) = 0;
};

// A pool of connections. `transact` runs the body in one transaction and commits it; when
// the database reports a serialization failure it rolls back and runs the body again, so
// the body must do nothing but database work. A write transaction takes the write lock at
// its start (SQLite's BEGIN IMMEDIATE) so it never has to be retried for a lock upgrade.
class Database {
 public:
  virtual ~Database() = default;
  virtual void transact(bool write, const std::function<void(Transaction&)>& body) = 0;
};

namespace sql {

// Creating the tables; run once at start-up, each statement on its own.
extern const std::vector<std::string> kSchema;

// The next value of a named counter, created at 1. Entry numbers, post numbers and the
// order in which scores were reached all come from here, inside the transaction that uses
// them, so they are never handed out twice.
extern const Statement kNextCounter;
// The values of one or two counters.
extern const Statement kCounterValues;

extern const Statement kRankingList;
extern const Statement kRankingUpsert;
extern const Statement kRankingCutoff;
extern const Statement kRankingPrune;

extern const Statement kWarriorList;
extern const Statement kWarriorInsert;
extern const Statement kWarriorChange;
extern const Statement kWarriorPrune;

extern const Statement kChatList;
extern const Statement kChatInsert;
extern const Statement kChatPrune;

}  // namespace sql
}  // namespace vq::server

namespace vq::server {
class Store;
// The store over either back end's database, its tables already created.
std::unique_ptr<Store> makeSqlStore(std::unique_ptr<Database> db);
}  // namespace vq::server
