#pragma once
// The suite runs once per back end: SQLite in a temporary file, and PostgreSQL in a schema
// of its own inside the database that VQ_TEST_PG names (skipped, visibly, without it).
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "online/wire.h"
#include "rate_limit.h"
#include "request.h"
#include "service.h"
#include "store.h"

namespace vq::server::test {

enum class Backend { Sqlite, Postgres };

std::string backendName(const testing::TestParamInfo<Backend>& info);
inline void PrintTo(Backend b, std::ostream* os) { *os << (b == Backend::Sqlite ? "SQLite" : "PostgreSQL"); }

class ServerTest : public testing::TestWithParam<Backend> {
 protected:
  void SetUp() override;
  void TearDown() override;

  Response get(std::string_view path, std::string_view query);
  Response post(std::string_view path, std::string_view query, std::string_view body);
  // The same database opened again, as a restarted server would.
  std::unique_ptr<Store> reopen();
  // Raw SQL, only to set up a state no request can reach (a count near its limit).
  void execRaw(const std::string& sql);
  // Every list the server can answer, to see that a refused request changed nothing.
  std::string snapshot();

  // What --db names for this back end.
  const std::string& dbArgument() const { return db_; }

  std::unique_ptr<Store> store;
  std::unique_ptr<RateLimiter> limiter = std::make_unique<RateLimiter>(0);
  AnswerCache cache;  // as the real server runs, so every test goes through it
  std::string address = "192.0.2.1";
  int64_t nowMs = 0;

 private:
  std::string db_;
  std::string pgBase_, pgSchema_;
};

// Records as the game builds them.
std::vector<std::string> scoreFields(const std::string& name, int32_t id, int64_t score);
std::vector<std::string> warriorFields(const std::string& name, int32_t id,
                                       const std::string& warrior);
std::string recordBody(const std::vector<std::string>& fields);
ChatPost chatPost(const std::string& name, const std::string& text);
std::string chatBody(const ChatPost& post);
std::vector<std::string> splitLines(const std::string& body);

}  // namespace vq::server::test
