// velquor-server: the ranking boards, the colosseum and the chat board of the game, over
// HTTP, stored in SQLite or PostgreSQL.
#include <getopt.h>
#include <pthread.h>
#include <signal.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "http.h"
#include "rate_limit.h"
#include "store.h"

namespace {

// Used both as the starting value of the port option and as the default printed by usage, so the
// help text cannot drift from the behaviour.
constexpr int kDefaultPort = 8710;
// Writes a minute per client address; the help text says 0 turns the limit off, and
// RateLimiter::allow lets every request through when its rate is zero or less.
constexpr int kDefaultRateLimit = 30;

void usage(FILE* out) {
  std::fprintf(out,
               "Usage: velquor-server [OPTION]...\n"
               "Serves the ranking boards, the colosseum and the chat board of VELQUOR over HTTP.\n"
               "\n"
               "  -p, --port N          listen on port N (default %d; 0 picks a free port and\n"
               "                        prints it)\n"
               "  -b, --bind ADDR       listen on address ADDR (default 127.0.0.1; 0.0.0.0 for\n"
               "                        every interface)\n"
               "  -d, --db DB           an SQLite file, created on first start, or a PostgreSQL\n"
               "                        URI postgresql://USER@HOST:PORT/NAME (default\n"
               "                        $XDG_DATA_HOME/velquor-server/velquor.db)\n"
               "  -r, --rate-limit N    writes a minute allowed per client address (default %d;\n"
               "                        0 turns the limit off)\n"
               "      --help            show this help and exit\n"
               "      --version         show the version and exit\n"
               "\n"
               "It prints \"listening on ADDR:PORT\" once it accepts connections and stops\n"
               "cleanly on SIGINT or SIGTERM.\n",
               kDefaultPort, kDefaultRateLimit);
}

// Accepts only a whole base-10 number within [low, high]: "8080x" fails on the trailing 'x', ""
// fails because nothing was read, and a value beyond long sets errno. On failure *out is left
// untouched.
bool parseInt(const char* text, int low, int high, int* out) {
  char* end = nullptr;
  errno = 0;
  long v = std::strtol(text, &end, 10);
  if (errno || end == text || *end || v < low || v > high) return false;
  *out = int(v);
  return true;
}

// Falls back from XDG_DATA_HOME to HOME/.local/share and then to the current folder, skipping
// variables that are unset or empty. For example, HOME=/home/u alone gives
// /home/u/.local/share/velquor-server/velquor.db.
std::string defaultDatabase() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  std::filesystem::path base = xdg && *xdg     ? std::filesystem::path(xdg)
                               : home && *home ? std::filesystem::path(home) / ".local/share"
                                               : std::filesystem::path(".");
  return (base / "velquor-server" / "velquor.db").string();
}

}  // namespace

int main(int argc, char** argv) {
  // The long-only options start at 1000 so getopt_long's return for them can never equal a short
  // option's character.
  enum { kHelp = 1000, kVersion };
  static const option kOptions[] = {{"port", required_argument, nullptr, 'p'},
                                    {"bind", required_argument, nullptr, 'b'},
                                    {"db", required_argument, nullptr, 'd'},
                                    {"rate-limit", required_argument, nullptr, 'r'},
                                    {"help", no_argument, nullptr, kHelp},
                                    {"version", no_argument, nullptr, kVersion},
                                    {nullptr, 0, nullptr, 0}};
  vq::server::ServeOptions serveOptions;
  serveOptions.port = kDefaultPort;
  std::string db;
  int rateLimit = kDefaultRateLimit;
  // Each short option takes an argument. An unknown option or a missing argument comes back as '?'
  // and ends in the default branch with exit code 2.
  for (int c; (c = getopt_long(argc, argv, "p:b:d:r:", kOptions, nullptr)) != -1;) {
    switch (c) {
      case 'p':
        if (!parseInt(optarg, 0, 65535, &serveOptions.port)) {
          std::fprintf(stderr, "velquor-server: bad port '%s'\n", optarg);
          return 2;
        }
        break;
      case 'b':
        serveOptions.bind = optarg;
        break;
      case 'd':
        db = optarg;
        break;
      case 'r':
        if (!parseInt(optarg, 0, INT_MAX, &rateLimit)) {
          std::fprintf(stderr, "velquor-server: bad rate limit '%s'\n", optarg);
          return 2;
        }
        break;
      case kHelp:
        usage(stdout);
        return 0;
      case kVersion:
        std::printf("velquor-server %s\n", VQ_VERSION);
        return 0;
      default:
        std::fprintf(stderr, "Try 'velquor-server --help' for more information.\n");
        return 2;
    }
  }
  if (optind < argc) {
    std::fprintf(stderr, "velquor-server: unexpected argument '%s'\n", argv[optind]);
    return 2;
  }
  // Decided before the default is filled in, so an empty --db always means an SQLite file.
  const bool postgres = db.starts_with("postgresql://") || db.starts_with("postgres://");
  if (db.empty()) {
    db = defaultDatabase();
    std::error_code ec;
    // The error_code form does not throw, and a failure is not reported here.
    std::filesystem::create_directories(std::filesystem::path(db).parent_path(), ec);
  }

  // SIGINT and SIGTERM are taken by one thread, which stops the server; every other thread
  // (the HTTP workers) inherits the blocked mask.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // The signals must be blocked in every thread for sigwait to receive them. This runs before the
  // signal thread and the server's workers exist, so all of them inherit the mask.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  // Without this, writing to a client that has already closed its connection would kill the
  // process instead of failing the write.
  signal(SIGPIPE, SIG_IGN);

  std::string error;
  std::unique_ptr<vq::server::Store> store = vq::server::openStore(db, &error);
  if (!store) {
    std::fprintf(stderr, "velquor-server: cannot open the database: %s\n", error.c_str());
    return 1;
  }
  // stopServing records the stop even when serve has not yet registered its server. A signal that
  // arrives during startup therefore makes serve return true as soon as it binds.
  std::thread([stopSignals] {
    int sig = 0;
    sigwait(&stopSignals, &sig);
    vq::server::stopServing();
  }).detach();

  vq::server::RateLimiter limiter(rateLimit);
  // True after a clean stop; false with a reason when binding fails or the listening socket fails
  // without a stop.
  bool ok = vq::server::serve(
      *store, limiter, serveOptions,
      [&](int port) {
        std::printf("listening on %s:%d\n", serveOptions.bind.c_str(), port);
        // For PostgreSQL only the kind is printed, not the URI.
        std::printf("database: %s\n", postgres ? "postgresql" : db.c_str());
        std::fflush(stdout);
      },
      &error);
  if (!ok) {
    std::fprintf(stderr, "velquor-server: %s\n", error.c_str());
    return 1;
  }
  // Exit codes: 0 for a clean stop, 1 for a runtime failure and 2 for bad arguments.
  return 0;
}
