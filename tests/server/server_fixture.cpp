/*
 * Implements the ServerTest fixture and the helpers the server tests share. SetUp gives each test
 * a fresh database, either a new SQLite file in a temporary directory or a new PostgreSQL schema,
 * and opens a Store on it; TearDown closes that Store before dropping the schema. get and post
 * send requests through handleRequest with the fixture's store, limiter, address, time and cache,
 * reopen opens another Store on the same database, and execRaw changes rows around the server. The
 * remaining functions build default score, warrior and chat bodies and split CRLF answers.
 */
#include "server_fixture.h"

#include <sqlite3.h>
#include <unistd.h>
#include <pqxx/pqxx>

#include <atomic>
#include <cstdlib>
#include <filesystem>

#include "support/support.h"

namespace vq::server::test {

// Gives each parameterized instance a readable suffix.
std::string backendName(const testing::TestParamInfo<Backend>& info) {
  return info.param == Backend::Sqlite ? "Sqlite" : "Postgres";
}

void ServerTest::SetUp() {
  if (GetParam() == Backend::Sqlite) {
    db_ = vq::test::makeTempDir("server") + "/velquor.db";
  } else {
    const char* uri = std::getenv("VQ_TEST_PG");
    // Without VQ_TEST_PG the PostgreSQL instances are skipped instead of failing.
    if (!uri || !*uri)
      GTEST_SKIP() << "VQ_TEST_PG is not set: the PostgreSQL back end is not tested";
    // The schema name joins the process id with a counter shared by every test in the process,
    // e.g. vq_test_4242_0 then vq_test_4242_1, so tests in parallel processes or run in turn never
    // share tables.
    static std::atomic<int> serial{0};
    pgBase_ = uri;
    pgSchema_ = "vq_test_" + std::to_string(getpid()) + "_" + std::to_string(serial++);
    pqxx::connection c(pgBase_);
    pqxx::work w(c);
    // A leftover schema of the same name is dropped first.
    w.exec("DROP SCHEMA IF EXISTS " + pgSchema_ + " CASCADE");
    w.exec("CREATE SCHEMA " + pgSchema_);
    w.commit();
    // search_path is set through the URI's options parameter, %3D being '=', with "?" or "&"
    // chosen by whether the URI already has a query; each connection opened from db_, the server
    // child's included, then works in this test's schema.
    db_ = pgBase_ + (pgBase_.find('?') == std::string::npos ? "?" : "&") +
          "options=-csearch_path%3D" + pgSchema_;
  }
  std::string error;
  store = openStore(db_, &error);
  ASSERT_TRUE(store) << error;
}

void ServerTest::TearDown() {
  // The store's connection closes before the schema is dropped.
  store.reset();
  // pgSchema_ is set only for PostgreSQL runs that were not skipped.
  if (!pgSchema_.empty()) {
    pqxx::connection c(pgBase_);
    pqxx::work w(c);
    w.exec("DROP SCHEMA IF EXISTS " + pgSchema_ + " CASCADE");
    w.commit();
  }
}

Response ServerTest::get(std::string_view path, std::string_view query) {
  return handleRequest(*store, *limiter, RequestIn{"GET", path, query, "", address, nowMs}, &cache);
}

Response ServerTest::post(std::string_view path, std::string_view query, std::string_view body) {
  return handleRequest(*store, *limiter, RequestIn{"POST", path, query, body, address, nowMs}, &cache);
}

std::unique_ptr<Store> ServerTest::reopen() {
  std::string error;
  auto again = openStore(db_, &error);
  // EXPECT rather than ASSERT, as ASSERT_* can only be used in functions returning void; on
  // failure the caller gets the empty result and checks it.
  EXPECT_TRUE(again) << error;
  return again;
}

// Runs SQL on a connection of its own, outside the Store, to reach states the server's programs
// cannot make.
void ServerTest::execRaw(const std::string& sql) {
  if (GetParam() == Backend::Sqlite) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(db_.c_str(), &db), SQLITE_OK);
    // Waits up to 5 s for locks the store may hold instead of failing at once.
    sqlite3_busy_timeout(db, 5000);
    char* message = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    // The message is copied before sqlite3_free releases it, and the handle is closed before the
    // ASSERT, which would return early.
    std::string text = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << text;
  } else {
    pqxx::connection c(db_);
    pqxx::work w(c);
    w.exec(sql);
    w.commit();
  }
}

// Dumps every board, each under a "== label" line, so two database states can be compared as one
// string.
std::string ServerTest::snapshot() {
  std::string all;
  auto add = [&](const std::string& label, const std::vector<std::string>& lines) {
    all += "== " + label + "\n";
    for (const auto& line : lines) all += line + "\n";
  };
  for (int32_t board = 1; board <= kLastDungeonBoard; ++board)
    add("rank " + std::to_string(board), store->rankingLines(board));
  add("rank 100", store->rankingLines(kDimensionBoard));
  for (int32_t league : kLeagues) {
    std::vector<std::string> lines;
    for (const auto& row : store->warriors(league)) lines.push_back(warriorLine(league, row));
    add("league " + std::to_string(league), lines);
  }
  for (int32_t board = kFirstChatBoard; board <= kLastChatBoard; ++board)
    add("chat " + std::to_string(board), store->chatLines(board));
  return all;
}

// Ten fields; index 2 is the score and index 6 the win rate that the dimension board caps at 100.
std::vector<std::string> scoreFields(const std::string& name, int32_t id, int64_t score) {
  return {name, std::to_string(id), std::to_string(score), "よろしく", "3", "12/24", "1", "55", "0",
          "7"};
}

std::vector<std::string> warriorFields(const std::string& name, int32_t id,
                                       const std::string& warrior) {
  // HP 0412, MP 045, six statistics, picture 05, companions 01 02 00 29.
  const std::string stats =
      "0412045010011012013014015"
      "05"
      "01020029";
  const std::string cards =
      "1000"
      "2999"
      "0000"
      "1500"
      "0000"
      "0000"
      "0000"
      "0000"
      "0000"
      "1000";
  return {name, std::to_string(id), warrior, "よろしく", stats, cards, "3/1"};
}

std::string recordBody(const std::vector<std::string>& fields) {
  return record_body(record_text(fields), 42);
}

ChatPost chatPost(const std::string& name, const std::string& text) {
  ChatPost post;
  post.name = name;
  post.text = text;
  post.month = 12;
  post.day = 24;
  post.hour = 23;
  post.minute = 59;
  post.dimLevel = 150;
  post.kind = 0;
  return post;
}

// The chat program takes the chat line itself, percent-encoded.
std::string chatBody(const ChatPost& post) {
  return percent_encode(chat_line(post));
}

// Splits on CRLF; an empty body has no lines, and a body ending in CRLF gives a last empty line:
// "a\r\nb" gives {"a", "b"} but "a\r\n" gives {"a", ""}.
std::vector<std::string> splitLines(const std::string& body) {
  std::vector<std::string> lines;
  if (body.empty()) return lines;
  size_t start = 0;
  for (;;) {
    size_t end = body.find("\r\n", start);
    lines.push_back(body.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return lines;
    start = end + 2;
  }
}

}  // namespace vq::server::test
