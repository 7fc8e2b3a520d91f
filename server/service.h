#pragma once
// One request in, one answer out: the checks, the rate limit, the store and the answer's
// lines. The HTTP glue only copies fields in and out, so the tests drive this directly.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "rate_limit.h"
#include "store.h"

namespace vq::server {

struct Response {
  int status = 200;
  std::string body;  // lines joined by CRLF, or a short reason when status is not 200
};

struct RequestIn {
  std::string_view method;  // "GET", "POST"
  std::string_view path;
  std::string_view query;  // after "?", as sent
  std::string_view body;
  std::string address;  // the client's address, for the rate limit
  int64_t nowMs = 0;    // a steady clock, for the rate limit
};

// The answers of the lists, each kept under the version it was read at (Store::listVersion).
// A request asks the database for the version, one small query, and reads the whole list
// only when it moved; so a cached answer is never stale, also with several servers on one
// database.
class AnswerCache {
 public:
  std::shared_ptr<const std::string> find(Program program, int32_t n, int64_t version);
  void put(Program program, int32_t n, int64_t version, std::shared_ptr<const std::string> body);

 private:
  struct Entry {
    int64_t version = -1;
    std::shared_ptr<const std::string> body;
  };
  std::mutex mutex_;
  std::map<std::pair<Program, int32_t>, Entry> entries_;
};

// `cache` may be null: every list is then read whole.
Response handleRequest(Store& store, RateLimiter& limiter, const RequestIn& request,
                       AnswerCache* cache = nullptr);

// A colosseum answer line. The game cuts it at "," (entry number, league, wins, losses)
// and reads the whole line leniently as encoded text, so the record after the "+" comes
// out whole while the numbers before it decode to noise it never looks at.
std::string warriorLine(int32_t league, const WarriorRow& row);

}  // namespace vq::server
