// PostgreSQL through libpqxx, for several servers sharing one database. Every transaction
// is retried when the database reports a serialization failure or a deadlock (SQLSTATE
// 40001, 40P01), which a distributed database speaking the same protocol reports often.
#include <pqxx/pqxx>

#include <unordered_set>

#include "pool.h"
#include "sql.h"
#include "store.h"

namespace vq::server {

namespace {

// Tries per transaction when the database rolls it back. After the eighth rollback the error is
// thrown as a StoreError.
constexpr int kMaxAttempts = 8;

// Serves as both the pooled connection and the Transaction passed to a body. work_ points at the
// open pqxx::work only while transact runs a body.
class PostgresConnection final : public Transaction {
 public:
  explicit PostgresConnection(const std::string& uri) : conn_(uri) {}

  pqxx::connection& conn() { return conn_; }
  void begin(pqxx::work* work) { work_ = work; }

  // Each statement is prepared once per connection, keyed by its name in prepared_. Every field is
  // then copied into a string row.
  Rows run(const Statement& statement, const std::vector<std::string>& params) override {
    if (!prepared_.count(statement.name)) {
      conn_.prepare(statement.name, statement.sql);
      prepared_.insert(statement.name);
    }
    pqxx::result result =
        work_->exec_prepared(statement.name, pqxx::prepare::make_dynamic_params(params));
    Rows rows;
    rows.reserve(result.size());
    for (const auto& r : result) {
      std::vector<std::string> row;
      row.reserve(r.size());
      for (const auto& field : r) row.emplace_back(field.c_str(), field.size());
      rows.push_back(std::move(row));
    }
    return rows;
  }

 private:
  pqxx::connection conn_;
  pqxx::work* work_ = nullptr;
  std::unordered_set<std::string> prepared_;
};

class PostgresDatabase final : public Database {
 public:
  // The pool calls connect lazily, so no connection opens until the first Lease, and at most
  // kMaxConnections are open at once.
  explicit PostgresDatabase(std::string uri)
      : uri_(std::move(uri)), pool_(kMaxConnections, [this] { return connect(); }) {}

  void createTables() {
    Lease c(pool_);
    pqxx::work work(c->conn());
    for (const std::string& statement : sql::kSchema) work.exec(statement);
    work.commit();
    c.keep();
  }

  void transact(bool, const std::function<void(Transaction&)>& body) override {
    for (int attempt = 1;; ++attempt) {
      Lease c(pool_);
      try {
        pqxx::work work(c->conn());
        c->begin(&work);
        body(*c);
        work.commit();
        // The work pointer is cleared before the connection goes back to the pool, so a later run
        // never uses a finished transaction.
        c->begin(nullptr);
        c.keep();
        return;
      } catch (const pqxx::transaction_rollback& e) {
        // Serialization failure or deadlock: the work was undone, so do it again.
        c->begin(nullptr);
        // The rolled-back connection is still usable, so it is pooled again, and the next loop
        // leases afresh.
        c.keep();
        if (attempt == kMaxAttempts) throw StoreError(std::string("postgresql: ") + e.what());
      } catch (const pqxx::broken_connection& e) {
        throw StoreError(std::string("postgresql: ") + e.what());
      } catch (const pqxx::in_doubt_error& e) {
        throw StoreError(std::string("postgresql: ") + e.what());
      } catch (const pqxx::failure& e) {
        // Other failures keep the connection only if it is still open.
        c->begin(nullptr);
        if (c->conn().is_open()) c.keep();
        throw StoreError(std::string("postgresql: ") + e.what());
      } catch (...) {
        c->begin(nullptr);
        if (c->conn().is_open()) c.keep();
        throw;
      }
    }
  }

 private:
  // Turns connection failures into StoreError. Pool::take releases the counted slot before
  // rethrowing.
  std::unique_ptr<PostgresConnection> connect() {
    try {
      return std::make_unique<PostgresConnection>(uri_);
    } catch (const pqxx::failure& e) {
      throw StoreError(std::string("postgresql: ") + e.what());
    }
  }

  std::string uri_;
  Pool<PostgresConnection> pool_;
};

}  // namespace

// Opening also creates the tables. On any failure it returns null and fills *error.
std::unique_ptr<Store> openPostgresStore(const std::string& uri, std::string* error) {
  try {
    auto db = std::make_unique<PostgresDatabase>(uri);
    db->createTables();
    return makeSqlStore(std::move(db));
  } catch (const StoreError& e) {
    if (error) *error = e.what();
  } catch (const pqxx::failure& e) {
    if (error) *error = std::string("postgresql: ") + e.what();
  }
  return nullptr;
}

}  // namespace vq::server
