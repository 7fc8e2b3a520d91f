// Request bodies for the load test, written by the game's own encoder: `bodies score N`
// prints N ranking writes (one player each), `bodies chat` one chat post.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "online/wire.h"

int main(int argc, char** argv) {
  std::string what = argc > 1 ? argv[1] : "";
  if (what == "score") {
    int n = argc > 2 ? std::atoi(argv[2]) : 100;
    for (int i = 0; i < n; ++i) {
      std::string name = "プレイヤー" + std::to_string(i);
      std::string record = vq::record_text({name, std::to_string(1000 + i), std::to_string(5000 + 37 * i),
                                            "よろしくお願いします", "12", "12/24", "3", "88", "1", "42"});
      std::printf("%s\n", vq::record_body(record, i % 99).c_str());
    }
    return 0;
  }
  if (what == "chat") {
    vq::ChatPost post;
    post.name = "ベンチ";
    post.text = "こんにちは、負荷試験です";
    post.month = 12;
    post.day = 24;
    post.hour = 20;
    post.minute = 15;
    post.dimLevel = 42;
    std::printf("%s\n", vq::percent_encode(vq::chat_line(post)).c_str());
    return 0;
  }
  std::fprintf(stderr, "usage: %s score N | chat\n", argv[0]);
  return 2;
}
