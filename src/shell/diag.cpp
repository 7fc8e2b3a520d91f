/*
 * Appends one timestamped line per call to the diagnostic log file, or to stderr when VELQUOR_DIAG
 * is exactly "stderr"; the variable is read again on every call.
 */
#include "shell/diag.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "game.h"
#include "platform/fs.h"

namespace vq {

void diagLog(const Game& g, std::string_view message) {
  // Without a platform, the stamp is built from a default LocalDateTime.
  LocalDateTime t = g.platform ? g.platform->localTime() : LocalDateTime{};
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d:%02d:%02d ", t.year, t.month, t.day,
                t.hour, t.minute, t.second);
  std::string line = stamp;
  line += message;
  line += '\n';

  const char* where = std::getenv("VELQUOR_DIAG");
  if (where && std::strcmp(where, "stderr") == 0) {
    std::fputs(line.c_str(), stderr);
    return;
  }
  // Appending is fine here: a torn diagnostic line costs nothing, unlike a torn save.
  std::string dir = stateDir();
  // If the state folder cannot be made or the file cannot be opened, the line is dropped silently.
  if (!makeDirs(dir)) return;
  if (std::FILE* f = std::fopen(joinPath(dir, "diag.log").c_str(), "a")) {
    std::fputs(line.c_str(), f);
    std::fclose(f);
  }
}

}  // namespace vq
