// The yardstick of the load test: cpp-httplib answering a fixed text, nothing else.
#include <httplib.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  int port = argc > 1 ? std::atoi(argv[1]) : 8711;
  std::string body(4000, 'x');
  httplib::Server server;
  server.Get(".*", [&](const httplib::Request&, httplib::Response& res) { res.set_content(body, "text/plain"); });
  server.Post(".*", [&](const httplib::Request&, httplib::Response& res) { res.set_content(body, "text/plain"); });
  std::printf("listening on 127.0.0.1:%d\n", port);
  std::fflush(stdout);
  return server.listen("127.0.0.1", port) ? 0 : 1;
}
