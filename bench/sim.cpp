// Bots playing real trips with nothing drawn, one Bot (one Game) per thread: how many battles
// the machine plays per wall-clock second over all threads. The goal is 1,000 battles/s with
// both cores busy. Making a bot, its new game and its town visits stay out of the timed part;
// the trip itself (walking, events, battles, the way home) is what is timed.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "bot.h"
#include "journey.h"
#include "platform/fs.h"

namespace {

using vq::sim::Bot;
using vq::sim::Outcome;
using vq::sim::Trip;

std::string programDir() {
  const char* build = std::getenv("VQ_BUILD_DIR");
  return build ? std::string(build) : vq::executableDir() + "/..";
}

// Seeds apart per thread, so two threads never play the same trips.
uint64_t firstSeed(const benchmark::State& state) { return 1 + uint64_t(state.thread_index()) * 100000; }

// Dungeon 1 as a new player meets it: a fresh character with the starting books every trip.
void BM_NewPlayerDungeon1(benchmark::State& state) {
  const std::string dir = programDir();
  uint64_t seed = firstSeed(state);
  int64_t battles = 0, ticks = 0, clicks = 0;
  std::unique_ptr<Bot> bot;
  for (auto _ : state) {
    state.PauseTiming();
    bot.reset();
    bot = std::make_unique<Bot>(dir, seed++);
    if (!bot->startNewGame("Bench")) {
      state.SkipWithError(("no new game: " + bot->stuckReason()).c_str());
      break;
    }
    const int64_t ticksBefore = bot->counters().ticks, clicksBefore = bot->counters().clicks;
    state.ResumeTiming();
    const Trip t = bot->trip(1);
    if (t.outcome == Outcome::Stuck) {
      state.SkipWithError(("stuck: " + t.stuck).c_str());
      break;
    }
    battles += t.battles;
    ticks += bot->counters().ticks - ticksBefore;
    clicks += bot->counters().clicks - clicksBefore;
  }
  state.counters["battles"] = benchmark::Counter(double(battles), benchmark::Counter::kIsRate);
  state.counters["battles_per_trip"] =
      benchmark::Counter(double(battles), benchmark::Counter::kAvgIterations);
  // Where a trip's time can go: the game's ticks and the bot's clicks.
  state.counters["ticks_per_trip"] = benchmark::Counter(double(ticks), benchmark::Counter::kAvgIterations);
  state.counters["clicks_per_trip"] = benchmark::Counter(double(clicks), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NewPlayerDungeon1)->Threads(1)->Threads(2)->UseRealTime()->Unit(benchmark::kMillisecond);

// A later dungeon (the argument) by the character a short career has made: from a new game
// the bot plays as a player would until that dungeon is next, untimed, then keeps trying it,
// resting and shopping in town between trips.
void BM_CareerLaterDungeon(benchmark::State& state) {
  const int32_t dungeon = int32_t(state.range(0));
  Bot bot(programDir(), firstSeed(state));
  Trip first;
  if (!bot.startNewGame("Bench") || !vq::sim::tripAsPlayerWould(bot, dungeon, 1, 300, first) ||
      first.outcome == Outcome::Stuck) {
    state.SkipWithError(("the career never reached the dungeon: " + bot.stuckReason()).c_str());
    return;
  }
  int64_t battles = 0, ticks = 0, km = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bot.visitTown();
    const int64_t ticksBefore = bot.counters().ticks;
    state.ResumeTiming();
    const Trip t = bot.trip(dungeon);
    if (t.outcome == Outcome::Stuck) {
      state.SkipWithError(("stuck: " + t.stuck).c_str());
      break;
    }
    battles += t.battles;
    ticks += bot.counters().ticks - ticksBefore;
    km += t.km;
  }
  state.counters["battles"] = benchmark::Counter(double(battles), benchmark::Counter::kIsRate);
  state.counters["battles_per_trip"] =
      benchmark::Counter(double(battles), benchmark::Counter::kAvgIterations);
  // A character that walks further or fights longer spends more of the game's ticks on a trip.
  state.counters["ticks_per_trip"] = benchmark::Counter(double(ticks), benchmark::Counter::kAvgIterations);
  state.counters["km_per_trip"] = benchmark::Counter(double(km), benchmark::Counter::kAvgIterations);
  state.counters["level"] = benchmark::Counter(double(bot.level()), benchmark::Counter::kAvgThreads);
}
// The career is replayed for every measurement, so a fixed count of trips keeps it to one.
BENCHMARK(BM_CareerLaterDungeon)
    ->Arg(2)
    ->Threads(1)
    ->Threads(2)
    ->Iterations(400)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
