// The real transport against servers that misbehave on the socket: a body far past the
// limit, silence after the connection, a stall in the middle of the body, nobody listening.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "online/transport.h"
#include "support/support.h"

namespace vq {
namespace {

enum class Misbehaviour { HugeBody, Silent, StallMidBody };

// A one-connection server on a free loopback port that misbehaves in one way.
class BadServer {
 public:
  // Binding leaves sin_port at zero from the value-initialised address, so the system picks a free
  // loopback port, and getsockname reads the chosen port back. The serving thread starts only
  // after listen, so a connection from the test finds the socket already listening.
  explicit BadServer(Misbehaviour how) : how_(how) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    listen(fd_, 4);
    thread_ = std::thread([this] { serve(); });
  }
  // Setting stop_ ends serve's sleep loop. Shutting down and closing the listening socket lets an
  // accept that is still waiting return an error, so serve returns through the c < 0 check. This
  // is the path NobodyListening takes, and without it join would wait forever.
  ~BadServer() {
    stop_ = true;
    shutdown(fd_, SHUT_RDWR);
    close(fd_);
    thread_.join();
  }
  int port() const { return port_; }

 private:
  // Serves exactly one connection. It reads the request once and never parses it, then announces a
  // 50 MiB body (52428800 = 50 × 1048576) unless the mode is Silent. Whatever it sent, it keeps
  // the connection open until the destructor sets stop_. The client therefore finishes only
  // through its own time-out or its size cap.
  void serve() {
    const int c = accept(fd_, nullptr, nullptr);
    if (c < 0) return;
    char buf[4096];
    (void)!read(c, buf, sizeof buf);
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 52428800\r\n\r\n";
    if (how_ != Misbehaviour::Silent) (void)!write(c, head.data(), head.size());
    if (how_ == Misbehaviour::HugeBody) {
      const std::string chunk(1 << 16, 'x');
      // 50u << 20 is 52,428,800 bytes, the announced length: 800 chunks of 65,536 bytes. A failed
      // write, as when the client closes after hitting its limit, ends the loop early.
      for (size_t sent = 0; sent < (50u << 20) && !stop_; sent += chunk.size()) {
        if (write(c, chunk.data(), chunk.size()) < 0) break;
      }
    } else if (how_ == Misbehaviour::StallMidBody) {
      (void)!write(c, "[m half a line", 14);
    }
    while (!stop_) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    close(c);
  }

  Misbehaviour how_;
  int fd_ = -1;
  int port_ = 0;
  // Atomic because the test thread's destructor writes it while the serving thread polls it.
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// A read of board 1 with the same four service texts as a ranking read, and a time-out the caller
// chooses.
OnlineCall rankRead(int32_t timeoutMs) {
  OnlineCall c;
  c.program = kRankProgram;
  c.query = "read&1";
  c.texts = {"RANK情報を受信中....", "RANK情報 受信完了", "", "RANK"};
  c.timeoutMs = timeoutMs;
  return c;
}

// Each misbehaviour gets a fresh server and game with the real transport switched on. The call
// must give up within its 1000 ms time-out with -1 and the time-out status. It must also leave no
// response lines and set busy back to 0.
TEST(HostileSocket, TheGameGivesUpAndGoesOn) {
  struct Case {
    const char* what;
    Misbehaviour how;
  } cases[] = {
      {"a 50 MB body", Misbehaviour::HugeBody},
      {"silence after the connection", Misbehaviour::Silent},
      {"a stall in the middle of the body", Misbehaviour::StallMidBody},
  };
  for (const Case& c : cases) {
    BadServer server(c.how);
    test::TestGame t;
    t.platform.setRealHttp(true);
    t.g().server = "127.0.0.1:" + std::to_string(server.port());
    EXPECT_EQ(http_request(t.g(), rankRead(1000)), -1) << c.what;
    EXPECT_EQ(t.g().online.status, kTimeoutStatus) << c.what;
    EXPECT_TRUE(t.g().online.responseLines.empty()) << c.what;
    EXPECT_EQ(t.g().online.busy, 0) << c.what;
  }
}

// The inner scope destroys the server before the request, so the port was just given up. The
// refused connection must be reported with the same time-out status as a server that answers
// badly.
TEST(HostileSocket, NobodyListening) {
  int port = 0;
  {
    BadServer gone(Misbehaviour::Silent);  // a port that was free a moment ago
    port = gone.port();
  }
  test::TestGame t;
  t.platform.setRealHttp(true);
  t.g().server = "127.0.0.1:" + std::to_string(port);
  EXPECT_EQ(http_request(t.g(), rankRead(1000)), -1);
  EXPECT_EQ(t.g().online.status, kTimeoutStatus);
}

}  // namespace
}  // namespace vq
