// The yardstick of the load test: cpp-httplib answering a fixed text, nothing else.
#include <httplib.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  int port = argc > 1 ? std::atoi(argv[1]) : 8711;  // 0: any free port
  // As long as a ranking answer of a few dozen entries.
  std::string body(argc > 2 ? size_t(std::atoi(argv[2])) : 4000, 'x');
  httplib::Server server;
  server.new_task_queue = [] { return new httplib::ThreadPool(128); };
  server.Get(".*", [&](const httplib::Request&, httplib::Response& res) { res.set_content(body, "text/plain"); });
  server.Post(".*", [&](const httplib::Request&, httplib::Response& res) { res.set_content(body, "text/plain"); });
  if (port == 0) port = server.bind_to_any_port("127.0.0.1");
  else if (!server.bind_to_port("127.0.0.1", port)) port = -1;
  if (port < 0) return 1;
  std::printf("listening on 127.0.0.1:%d\n", port);
  std::fflush(stdout);
  return server.listen_after_bind() ? 0 : 1;
}
