#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/platform.h"

namespace vq {

namespace {

// A loopback socket that takes connections (into its backlog) but never answers.
struct SilentServer {
  int fd = -1;
  int port = 0;
  SilentServer() {
    fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(fd, 4);
    // bind was given port 0, so the kernel chose a free port; getsockname reads that choice back
    // into a.
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    port = ntohs(a.sin_port);
  }
  ~SilentServer() { ::close(fd); }
};

// A loopback server that answers one request with a fixed reply.
struct OneShotServer {
  SilentServer s;
  std::thread t;
  std::string received;
  explicit OneShotServer(std::string reply) {
    t = std::thread([this, reply] {
      int c = ::accept(s.fd, nullptr, nullptr);
      if (c < 0) return;
      char buf[4096];
      // Only the first recv, at most 4096 bytes, is kept; the POST test looks only for the request
      // line and the short body in it.
      ssize_t n = ::recv(c, buf, sizeof buf, 0);
      if (n > 0) received.assign(buf, size_t(n));
      ::send(c, reply.data(), reply.size(), 0);
      ::close(c);
    });
  }
  // Waits until the request was read and answered.
  void wait() {
    if (t.joinable()) t.join();
  }
  ~OneShotServer() { wait(); }
};

}  // namespace

TEST(Http, FailuresComeBackAsValuesWithinTheirTimeOuts) {
  SilentServer silent;
  // A port nobody listens on: the connection is refused at once.
  int closedPort = 0;
  {
    // The socket closes when tmp leaves this block, so the port it held has no listener.
    SilentServer tmp;
    closedPort = tmp.port;
  }
  struct Case {
    const char* name;
    std::string url;
  } cases[] = {
      {"refused", "http://127.0.0.1:" + std::to_string(closedPort) + "/x"},
      {"no answer", "http://127.0.0.1:" + std::to_string(silent.port) + "/x"},
      {"bad address", "http://[::1/x"},
      {"not http", "file:///etc/passwd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HttpRequest req;
    req.url = c.url;
    // Every time-out is short, so the silent server's case has to end by a time-out, and the
    // 5-second bound below checks that it does.
    req.timeouts = {300, 300, 300, 300};
    auto start = std::chrono::steady_clock::now();
    HttpResponse r = curlRequest(req);
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
    EXPECT_TRUE(r.body.empty());
    EXPECT_LT(secs, 5.0);
  }
}

TEST(Http, PostSendsTheBodyAndReadsTheAnswer) {
  OneShotServer server("HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello");
  HttpRequest req;
  req.method = "POST";
  req.url = "http://127.0.0.1:" + std::to_string(server.s.port) + "/vq2/vq_rank.exe?x=1";
  req.body = "a=b%20c";
  HttpResponse r = curlRequest(req);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, "hello");
  server.wait();
  EXPECT_NE(server.received.find("POST /vq2/vq_rank.exe?x=1 HTTP/1.1"), std::string::npos);
  EXPECT_NE(server.received.find("a=b%20c"), std::string::npos);
}

}  // namespace vq
