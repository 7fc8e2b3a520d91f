#pragma once
// A game server made of one canned answer, for the headless platform's HTTP hook: it keeps
// every request and answers each with the same status and body, or with nothing at all.
#include <string>
#include <vector>

#include "online/wire.h"
#include "platform/headless_platform.h"

namespace vq::test {

struct FakeServer {
  int status = 200;
  bool silent = false;  // no answer: a time-out
  std::string body;
  std::vector<HttpRequest> requests;

  explicit FakeServer(HeadlessPlatform& p) { p.setHttpHandler(&FakeServer::answer, this); }

  static HttpResponse answer(const HttpRequest& r, void* ctx) {
    auto& s = *static_cast<FakeServer*>(ctx);
    s.requests.push_back(r);
    HttpResponse out;
    if (s.silent) {
      out.error = "timed out";
      return out;
    }
    if (s.body.size() > r.maxBody) {  // as the platform's transport cuts off a flood
      out.error = "answer too large";
      return out;
    }
    out.ok = true;
    out.status = s.status;
    out.body = s.body;
    return out;
  }
};

// A board line as the ranking program sends it: the record as it was posted, wrapped and
// encoded.
inline std::string rankingWireLine(const std::vector<std::string>& fields) {
  return encode_text("＊　" + record_text(fields) + "　＊");
}

inline std::string joinLines(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s;
}

}  // namespace vq::test
