#include <curl/curl.h>

#include <algorithm>
#include <mutex>

#include "platform/platform.h"

namespace vq {

namespace {

struct Transfer {
  std::string* body;
  size_t limit;
};

size_t onData(char* data, size_t size, size_t n, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t bytes = size * n;
  if (t->body->size() + bytes > t->limit) return 0;  // aborts: the answer is too large
  t->body->append(data, bytes);
  return bytes;
}

void initOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

// libcurl has no separate resolve, send and receive time-outs. The resolve and connect
// limits bound the connection phase; the send and receive limits bound the rest of the
// transfer, and a stalled transfer (no byte for that long) is cut off too.
HttpResponse curlRequest(const HttpRequest& request) {
  HttpResponse res;
  initOnce();
  CURL* curl = curl_easy_init();
  if (!curl) {
    res.error = "could not start an HTTP transfer";
    res.noClient = true;
    return res;
  }
  Transfer t{&res.body, request.maxBody};
  const HttpTimeouts& to = request.timeouts;
  long connectMs = std::max(1, to.resolveMs + to.connectMs);
  long totalMs = connectMs + std::max(1, to.sendMs) + std::max(1, to.receiveMs);
  char errbuf[CURL_ERROR_SIZE] = {0};
  curl_slist* headers = nullptr;

  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, connectMs);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, totalMs);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, std::max(1L, long(std::max(to.sendMs, to.receiveMs) / 1000)));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onData);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  if (request.method == "POST") {
    std::string ct = "Content-Type: " + request.contentType;
    headers = curl_slist_append(headers, ct.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, long(request.body.size()));
  } else {
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  }

  CURLcode rc = curl_easy_perform(curl);
  if (rc == CURLE_OK) {
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    res.ok = true;
    res.status = int(status);
  } else {
    res.body.clear();
    res.error = errbuf[0] ? errbuf : curl_easy_strerror(rc);
  }
  if (headers) curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  return res;
}

}  // namespace vq
