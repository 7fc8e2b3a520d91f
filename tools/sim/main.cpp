// velquor-sim: bots play the game headless, many at once, and the tables say how it went.
#include <getopt.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "bot.h"
#include "game.h"
#include "journey.h"
#include "platform/fs.h"
#include "report.h"
#include "text/numbers.h"

namespace {

// Each field keeps its default unless parse overwrites it. threads 0 stands for one per core and
// is resolved at the end of parse; journey 0 makes main run single trips instead of careers.
struct Options {
  int32_t runs = 100;
  int32_t dungeon = 1;
  int32_t level = 1;
  uint64_t seed = 1;
  int32_t threads = 0;
  int32_t journey = 0;
  int32_t maxTrips = 600;
  bool csv = false;
  bool describe = false;
};

// The help goes to standard output, and parse returns 0 after printing it, so main exits without
// playing.
void printHelp() {
  std::printf(
      "Usage: velquor-sim [OPTION]...\n"
      "Bots play the game without a window and report how the trips went.\n"
      "\n"
      "  --runs N        how many runs (default 100): trips, or careers with --journey\n"
      "  --dungeon D     the dungeon tried (default 1); a run first plays a career from a new\n"
      "                  game until a player would try D next, then records that one trip\n"
      "  --level L       try the dungeon at level L at least (the career grows in the\n"
      "                  hardest dungeon it has cleared until then; default 1)\n"
      "  --seed S        the first run's seed; run i plays seed S+i (default 1)\n"
      "  --threads T     bots playing at once (default: one per core)\n"
      "  --journey DAYS  play a career from a new game for DAYS trips and list every trip\n"
      "  --max-trips N   trips a career may take to reach the dungeon (default 600)\n"
      "  --csv           print comma-separated values for tools\n"
      "  --describe      print each run's character at entry and how its trip ended (with\n"
      "                  --journey, each trip's), to standard error\n"
      "  --help          show this help and exit\n"
      "\n"
      "Progress goes to standard error.\n");
}

// Returns -1 when the options are complete and play should go on. Otherwise it returns the exit
// code: 0 after --help, and 2 for a bad value, an unknown option, a missing value or a stray
// argument.
int parse(int argc, char** argv, Options& o) {
  // The ids start at 1000 so that no option id can equal a character that getopt_long returns for
  // itself, such as '?' for an error.
  enum { kRuns = 1000, kDungeon, kLevel, kSeed, kThreads, kJourney, kMaxTrips, kCsv, kDescribe, kHelp };
  static const option opts[] = {
      {"runs", required_argument, nullptr, kRuns},       {"dungeon", required_argument, nullptr, kDungeon},
      {"level", required_argument, nullptr, kLevel},     {"seed", required_argument, nullptr, kSeed},
      {"threads", required_argument, nullptr, kThreads}, {"journey", required_argument, nullptr, kJourney},
      {"max-trips", required_argument, nullptr, kMaxTrips}, {"csv", no_argument, nullptr, kCsv},
      {"describe", no_argument, nullptr, kDescribe},
      {"help", no_argument, nullptr, kHelp},             {nullptr, 0, nullptr, 0}};
  // Clearing opterr silences getopt's own messages, so every error below is printed once, in this
  // tool's wording.
  opterr = 0;
  int c;
  long long n = 0;
  // The lambda reads optarg, so it names the value given to the option being handled at that
  // moment.
  auto bad = [&](const char* what, const char* range) {
    std::fprintf(stderr, "velquor-sim: %s needs %s, not '%s'\n", what, range, optarg);
    return 2;
  };
  while ((c = getopt_long(argc, argv, "", opts, nullptr)) != -1) {
    switch (c) {
      case kRuns:
        if (!vq::parseWholeNumber(optarg, 1, 1000000, n)) return bad("--runs", "a number from 1 to 1000000");
        o.runs = int32_t(n);
        break;
      case kDungeon:
        if (!vq::parseWholeNumber(optarg, 1, 100, n)) return bad("--dungeon", "a dungeon number from 1 to 100");
        o.dungeon = int32_t(n);
        break;
      case kLevel:
        if (!vq::parseWholeNumber(optarg, 1, 9999, n)) return bad("--level", "a level from 1 to 9999");
        o.level = int32_t(n);
        break;
      case kSeed:
        // n is a signed long long, so the seed is capped at INT64_MAX. Run i plays seed S+i in the
        // unsigned 64-bit seed.
        if (!vq::parseWholeNumber(optarg, 0, INT64_MAX, n)) return bad("--seed", "a whole number");
        o.seed = uint64_t(n);
        break;
      case kThreads:
        if (!vq::parseWholeNumber(optarg, 1, 256, n)) return bad("--threads", "a number from 1 to 256");
        o.threads = int32_t(n);
        break;
      case kJourney:
        if (!vq::parseWholeNumber(optarg, 1, 100000, n)) return bad("--journey", "a number of trips from 1 to 100000");
        o.journey = int32_t(n);
        break;
      case kMaxTrips:
        if (!vq::parseWholeNumber(optarg, 1, 100000, n)) return bad("--max-trips", "a number from 1 to 100000");
        o.maxTrips = int32_t(n);
        break;
      case kCsv: o.csv = true; break;
      case kDescribe: o.describe = true; break;
      case kHelp: printHelp(); return 0;
      default:
        // optopt is nonzero when a known option lacked its value and zero for an unknown option.
        // argv[optind - 1] is the command-line word being complained about.
        if (optopt) std::fprintf(stderr, "velquor-sim: option '%s' needs a value\n", argv[optind - 1]);
        else std::fprintf(stderr, "velquor-sim: unknown option '%s'\n", argv[optind - 1]);
        std::fprintf(stderr, "Try 'velquor-sim --help' for more information.\n");
        return 2;
    }
  }
  if (optind < argc) {
    std::fprintf(stderr, "velquor-sim: unexpected argument '%s'\n", argv[optind]);
    return 2;
  }
  // hardware_concurrency may report 0, so at least one thread is used.
  if (o.threads == 0) o.threads = int32_t(std::max(1u, std::thread::hardware_concurrency()));
  // There are never more threads than runs. For example, 3 runs on 8 cores start 3 threads.
  o.threads = std::min(o.threads, o.runs);
  return -1;
}

// Runs `work(i)` for i in 0 … runs−1 on the threads, with a progress line on standard error
// every few seconds.
template <typename Work>
void runAll(const Options& o, Work work) {
  // Each thread takes its next run index from `next` until the index passes o.runs. Every index is
  // handed out once, however unevenly the runs last. `done` counts finished runs for the progress
  // line.
  std::atomic<int32_t> next{0}, done{0};
  std::vector<std::thread> pool;
  for (int32_t t = 0; t < o.threads; ++t)
    pool.emplace_back([&] {
      for (int32_t i = next++; i < o.runs; i = next++) {
        work(i);
        ++done;
      }
    });
  const auto start = std::chrono::steady_clock::now();
  auto last = start;
  // The calling thread polls every 100 ms and prints progress at most once per 5 seconds. The
  // workers capture `next`, `done` and `work` by reference, so the joins must come before this
  // function returns.
  while (done < o.runs) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto now = std::chrono::steady_clock::now();
    if (now - last > std::chrono::seconds(5)) {
      last = now;
      std::fprintf(stderr, "velquor-sim: %d of %d runs done\n", int(done), o.runs);
    }
  }
  for (std::thread& t : pool) t.join();
}

bool startBot(vq::sim::Bot& bot, int32_t run) {
  // Runs are numbered from 1 for people, so run 0 plays as "Sim1".
  if (bot.startNewGame("Sim" + std::to_string(run + 1))) return true;
  std::fprintf(stderr, "velquor-sim: run %d never reached the town: %s\n", run + 1,
               bot.stuckReason().c_str());
  return false;
}

// Each career writes into its own buffer, and the buffers are printed in run order after all
// threads finish. Output is therefore ordered by run and not by finishing time.
int journeys(const Options& o, const std::string& dir) {
  std::vector<std::string> outputs(size_t(o.runs));
  std::atomic<int32_t> stuck{0};
  // This seed-0 bot is never played. Its game only lends dungeon and card names to the printed
  // rows.
  vq::sim::Bot names(dir, 0);
  runAll(o, [&](int32_t i) {
    vq::sim::Bot bot(dir, o.seed + uint64_t(i));
    if (!startBot(bot, i)) {
      ++stuck;
      return;
    }
    std::ostringstream out;
    // Indexed by dungeon number from 1 to 100, holding the trip that first cleared it. Trips count
    // from 1, so 0 means the dungeon is not cleared yet.
    std::vector<int32_t> firstClear(101, 0);
    vq::sim::playJourney(bot, o.journey, [&](int32_t trip, const vq::sim::Trip& t) {
      if (o.csv) vq::sim::printJourneyCsvRow(out, trip, t);
      else vq::sim::printJourneyRow(out, trip, t, names.game());
      if (t.outcome == vq::sim::Outcome::Cleared && firstClear[size_t(t.dungeon)] == 0)
        firstClear[size_t(t.dungeon)] = trip;
      if (o.describe)
        std::fprintf(stderr, "career %d trip %d, dungeon %d: %s at km %d\n%s\n", i + 1, trip, t.dungeon,
                     vq::sim::outcomeName(t.outcome), t.km, t.entrant.c_str());
      if (t.outcome == vq::sim::Outcome::Stuck) {
        ++stuck;
        std::fprintf(stderr, "velquor-sim: seed %llu stuck on trip %d: %s\n",
                     static_cast<unsigned long long>(o.seed + uint64_t(i)), trip, t.stuck.c_str());
      }
      // The callback never stops the career. It ends when the trip count is used up, when the
      // route has no dungeon left, or on a Stuck trip, which playJourney stops on.
      return true;
    });
    if (!o.csv) {
      out << bot.describe() << "\nfirst clears (dungeon@trip):";
      for (int32_t d = 1; d <= 100; ++d)
        if (firstClear[size_t(d)] > 0) out << ' ' << d << "@" << firstClear[size_t(d)];
      out << "\n\n";
    }
    outputs[size_t(i)] = out.str();
  });
  if (o.csv) vq::sim::printJourneyCsvHeader(std::cout);
  for (const std::string& s : outputs) std::cout << s;
  // The exit code is 1 when any run never reached the town or got stuck on a trip.
  return stuck > 0 ? 1 : 0;
}

// Every run plays its own career until it tries o.dungeon at o.level or above, and only that one
// trip goes into the report. Runs that never reach the town count as stuck. Runs that miss the
// dungeon within maxTrips count as unreached and add nothing to the report.
int trips(const Options& o, const std::string& dir) {
  vq::sim::Report report;
  std::mutex m;
  std::atomic<int32_t> stuck{0}, unreached{0};
  runAll(o, [&](int32_t i) {
    vq::sim::Bot bot(dir, o.seed + uint64_t(i));
    if (!startBot(bot, i)) {
      ++stuck;
      return;
    }
    vq::sim::Trip t;
    if (!vq::sim::tripAsPlayerWould(bot, o.dungeon, o.level, o.maxTrips, t)) {
      ++unreached;
      return;
    }
    if (t.outcome == vq::sim::Outcome::Stuck) {
      ++stuck;
      std::fprintf(stderr, "velquor-sim: seed %llu stuck: %s\n",
                   static_cast<unsigned long long>(o.seed + uint64_t(i)), t.stuck.c_str());
    }
    // The lock keeps the shared report and the --describe lines from being written by two threads
    // at once. A Stuck trip is still added.
    std::lock_guard lock(m);
    if (o.describe)
      std::fprintf(stderr, "run %d: %s at km %d%s\n%s\n", i + 1, vq::sim::outcomeName(t.outcome), t.km,
                   t.reachedBoss ? " (the boss reached)" : "", t.entrant.c_str());
    report.add(t);
  });
  // This bot is built only after the runs are done. Its game supplies the names the table prints.
  vq::sim::Bot names(dir, 0);
  if (o.csv) report.printCsv(std::cout);
  else report.printTable(std::cout, names.game());
  if (unreached > 0)
    std::fprintf(stderr, "velquor-sim: %d runs never reached dungeon %d within %d trips\n", int(unreached),
                 o.dungeon, o.maxTrips);
  return stuck > 0 || unreached > 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  const int rc = parse(argc, argv, o);
  // A result of 0 or more means help was shown or an error was reported, so the program exits
  // without playing.
  if (rc >= 0) return rc;
  // A bot draws and plays nothing: the program's own folder serves as its picture folder.
  const std::string dir = vq::executableDir();
  // With --journey, the --dungeon, --level and --max-trips options play no part.
  return o.journey > 0 ? journeys(o, dir) : trips(o, dir);
}
