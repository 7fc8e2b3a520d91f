// Request bodies for the server load test, made by the game's own encoder: `ranking N` prints
// N ranking records for board 1 (one body a line, distinct players), `chat` one chat post.
#include <cstdio>
#include <cstring>
#include <string>

#include "online/wire.h"

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "ranking") == 0) {
    const int n = std::atoi(argv[2]);
    for (int i = 1; i <= n; ++i) {
      const std::string record = vq::record_text({"旅人" + std::to_string(i), std::to_string(i),
                                                  std::to_string(i * 37 % 100000), "ひとこと", "3", "12/13", "0",
                                                  "20", "1", "5"});
      std::printf("%s\n", vq::record_body(record, i % 99).c_str());
    }
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "chat") == 0) {
    vq::ChatPost post{.name = "旅人", .text = "負荷試験の書き込みです", .month = 12, .day = 13, .hour = 4,
                      .minute = 0, .dimLevel = 3, .kind = 0};
    std::printf("%s", vq::percent_encode(vq::chat_line(post)).c_str());  // no newline: the body as is
    return 0;
  }
  std::fprintf(stderr, "usage: load_bodies ranking N | load_bodies chat\n");
  return 2;
}
