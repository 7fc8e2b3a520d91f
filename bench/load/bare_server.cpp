// The yardstick for the server load test: cpp-httplib answering the game's three paths with a
// canned body and nothing else (no parsing, no database), so the difference to
// velquor-server is what our own work costs.
#include <httplib.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: load_bare_server PORT BOARD_BYTES CHAT_BYTES\n");
    return 2;
  }
  const int port = std::atoi(argv[1]);
  const std::string board(size_t(std::atol(argv[2])), 'x'), chat(size_t(std::atol(argv[3])), 'x');
  httplib::Server server;
  // As many workers as velquor-server runs, so both serve 64 connections alike.
  server.new_task_queue = [] { return new httplib::ThreadPool(128); };
  auto answer = [](const std::string& body) {
    return [&body](const httplib::Request&, httplib::Response& res) {
      res.set_content(body, "text/plain; charset=Shift_JIS");
    };
  };
  for (const char* path : {"/vq2/vq_rank.exe", "/vq2/vq_sensi.exe"}) {
    server.Get(path, answer(board));
    server.Post(path, answer(board));
  }
  server.Get("/vq2/chat/vq_chat.exe", answer(chat));
  server.Post("/vq2/chat/vq_chat.exe", answer(chat));
  if (!server.listen("127.0.0.1", port)) {
    std::fprintf(stderr, "bare_server: cannot listen on port %d\n", port);
    return 1;
  }
}
