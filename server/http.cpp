#include "http.h"

#include <httplib.h>

#include <chrono>
#include <mutex>

#include "request.h"
#include "service.h"

namespace vq::server {

namespace {

constexpr size_t kWorkers = 128;

std::mutex gServerMutex;
httplib::Server* gServer = nullptr;
bool gStopRequested = false;

int64_t steadyMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void answer(Store& store, RateLimiter& limiter, AnswerCache& cache, const httplib::Request& req,
            httplib::Response& res) {
  // The raw query as the client wrote it; cpp-httplib's parsed parameters would lose the
  // exact form ("read&1" has no "=").
  std::string_view target = req.target;
  size_t mark = target.find('?');
  std::string_view query =
      mark == std::string_view::npos ? std::string_view() : target.substr(mark + 1);
  RequestIn in{req.method, req.path, query, req.body, req.remote_addr, steadyMs()};
  Response out = handleRequest(store, limiter, in, &cache);
  res.status = out.status;
  res.body = std::move(out.body);
  res.set_header("Content-Type", "text/plain");
}

}  // namespace

bool serve(Store& store, RateLimiter& limiter, const ServeOptions& options,
           const std::function<void(int port)>& bound, std::string* error) {
  httplib::Server server;
  // A kept-alive connection holds its worker between requests, so there are enough workers
  // for every connection a busy moment brings; they wait on the database's own pool.
  server.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
  // A write body is at most 4 KiB; anything longer is refused before it is read whole.
  server.set_payload_max_length(kMaxBodyBytes);
  server.set_read_timeout(10, 0);
  server.set_write_timeout(10, 0);
  AnswerCache cache;
  auto handler = [&](const httplib::Request& req, httplib::Response& res) {
    answer(store, limiter, cache, req, res);
  };
  for (std::string_view path : {kRankingPath, kColosseumPath, kChatPath}) {
    server.Get(std::string(path), handler);
    server.Post(std::string(path), handler);
  }
  server.set_error_handler([](const httplib::Request&, httplib::Response& res) {
    if (res.body.empty()) {
      res.set_content(res.status == 413   ? "body too large"
                      : res.status == 404 ? "not found"
                                          : "bad request",
                      "text/plain");
    }
  });
  int port = options.port == 0
                 ? server.bind_to_any_port(options.bind)
                 : (server.bind_to_port(options.bind, options.port) ? options.port : -1);
  if (port < 0) {
    if (error) *error = "cannot listen on " + options.bind + ":" + std::to_string(options.port);
    return false;
  }
  {
    std::lock_guard lock(gServerMutex);
    if (gStopRequested) return true;
    gServer = &server;
  }
  bound(port);
  bool ok = server.listen_after_bind();
  bool stopped = false;
  {
    std::lock_guard lock(gServerMutex);
    gServer = nullptr;
    stopped = gStopRequested;
  }
  if (!ok && !stopped && error) *error = "the listening socket failed";
  return ok || stopped;
}

void stopServing() {
  std::lock_guard lock(gServerMutex);
  gStopRequested = true;
  if (gServer) gServer->stop();
}

}  // namespace vq::server
