// SQLite: one file in WAL mode, so readers never wait for the writer. Each thread borrows a
// connection from a small pool; each connection keeps its prepared statements.
#include <sqlite3.h>

#include <unordered_map>

#include "pool.h"
#include "sql.h"
#include "store.h"

namespace vq::server {

namespace {

constexpr int kBusyTimeoutMs = 5000;

// Owns one sqlite3 handle and a cache of prepared statements keyed by Statement::name. The
// destructor finalizes each cached statement before closing the handle. Because the cache is keyed
// by name alone, one name must always carry the same SQL text, or the first text prepared under it
// is reused.
class SqliteConnection final : public Transaction {
 public:
  SqliteConnection(sqlite3* db) : db_(db) {}
  ~SqliteConnection() override {
    for (auto& [name, stmt] : prepared_) sqlite3_finalize(stmt);
    sqlite3_close_v2(db_);
  }

  // Runs one or more statements whose results are not needed. SQLite's own message is preferred,
  // and the handle's last error is the fallback. The message buffer is released with sqlite3_free
  // before the throw.
  void exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
      std::string text = message ? message : sqlite3_errmsg(db_);
      sqlite3_free(message);
      throw StoreError(std::string("sqlite: ") + text);
    }
  }

  // Parameters are bound by name in order: params[0] to $1, params[1] to $2, and so on. Every
  // value is bound as text, and SQLITE_TRANSIENT has SQLite copy it. A value with no matching
  // placeholder throws, so {"7", "alice"} needs both $1 and $2 in the SQL.
  Rows run(const Statement& statement, const std::vector<std::string>& params) override {
    sqlite3_stmt* stmt = prepare(statement);
    // The statement is cached, so it can still hold a position or old bindings from its last run.
    // Reset and clear it before binding again.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    for (size_t i = 0; i < params.size(); ++i) {
      const std::string name = "$" + std::to_string(i + 1);
      int index = sqlite3_bind_parameter_index(stmt, name.c_str());
      if (index == 0)
        throw StoreError(std::string("sqlite: no parameter ") + name + " in " + statement.name);
      sqlite3_bind_text(stmt, index, params[i].data(), int(params[i].size()), SQLITE_TRANSIENT);
    }
    Rows rows;
    for (;;) {
      int rc = sqlite3_step(stmt);
      if (rc == SQLITE_DONE) break;
      if (rc != SQLITE_ROW) {
        std::string text = sqlite3_errmsg(db_);
        // Reset even on failure, so the cached statement is ready for the next call on this
        // connection.
        sqlite3_reset(stmt);
        throw StoreError("sqlite: " + text);
      }
      std::vector<std::string> row;
      const int columns = sqlite3_column_count(stmt);
      for (int c = 0; c < columns; ++c) {
        // A NULL column comes back as an empty string. The length is read after the text, as
        // SQLite expects, so text with embedded NUL bytes is kept whole.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
        row.emplace_back(text ? text : "", size_t(sqlite3_column_bytes(stmt, c)));
      }
      rows.push_back(std::move(row));
    }
    sqlite3_reset(stmt);
    return rows;
  }

 private:
  // Prepares each named statement once per connection. SQLITE_PREPARE_PERSISTENT marks it as
  // long-lived because it stays in prepared_ until the connection closes.
  sqlite3_stmt* prepare(const Statement& statement) {
    auto found = prepared_.find(statement.name);
    if (found != prepared_.end()) return found->second;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(db_, statement.sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) !=
        SQLITE_OK)
      throw StoreError(std::string("sqlite: ") + sqlite3_errmsg(db_));
    prepared_.emplace(statement.name, stmt);
    return stmt;
  }

  sqlite3* db_;
  std::unordered_map<std::string, sqlite3_stmt*> prepared_;
};

// Hands out connections through the pool, which builds them with connect(). A Lease returns its
// connection to the pool only after keep(). Without keep(), the connection is closed.
class SqliteDatabase final : public Database {
 public:
  explicit SqliteDatabase(std::string path)
      : path_(std::move(path)), pool_(kMaxConnections, [this] { return connect(); }) {}

  // SQLITE_OPEN_NOMUTEX drops SQLite's per-connection locking. Each connection is used only
  // through a Lease, held by one caller at a time.
  std::unique_ptr<SqliteConnection> connect() {
    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(path_.c_str(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
      // When the open fails before a handle exists, db is null, and the message comes from the
      // result code instead.
      std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
      sqlite3_close_v2(db);
      throw StoreError("sqlite: " + path_ + ": " + text);
    }
    auto c = std::make_unique<SqliteConnection>(db);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    c->exec("PRAGMA journal_mode=WAL");
    // In WAL mode NORMAL loses at most the last commits on a power cut, never the file.
    c->exec("PRAGMA synchronous=NORMAL");
    return c;
  }

  // BEGIN IMMEDIATE takes the write lock first, so the whole schema is applied as one unit. keep()
  // is reached only after COMMIT.
  void createTables() {
    // A failure leaves the transaction open; closing the connection rolls it back.
    Lease c(pool_);
    c->exec("BEGIN IMMEDIATE");
    for (const std::string& statement : sql::kSchema) c->exec(statement.c_str());
    c->exec("COMMIT");
    c.keep();
  }

  // Writers use BEGIN IMMEDIATE, which takes the write lock at the start rather than upgrading a
  // read lock partway through the body. The connection returns to the pool after a commit, or
  // after a rollback that succeeded. The body's exception is always rethrown.
  void transact(bool write, const std::function<void(Transaction&)>& body) override {
    Lease c(pool_);
    c->exec(write ? "BEGIN IMMEDIATE" : "BEGIN");
    try {
      body(*c);
      c->exec("COMMIT");
    } catch (...) {
      try {
        c->exec("ROLLBACK");
        c.keep();
      } catch (const StoreError&) {
        // the lease closes a connection in an unknown state
      }
      throw;
    }
    c.keep();
  }

 private:
  std::string path_;
  Pool<SqliteConnection> pool_;
};

}  // namespace

// Only StoreError becomes nullptr plus a message. Any other exception type passes through to the
// caller.
std::unique_ptr<Store> openSqliteStore(const std::string& path, std::string* error) {
  try {
    auto db = std::make_unique<SqliteDatabase>(path);
    db->createTables();
    return makeSqlStore(std::move(db));
  } catch (const StoreError& e) {
    if (error) *error = e.what();
    return nullptr;
  }
}

}  // namespace vq::server
