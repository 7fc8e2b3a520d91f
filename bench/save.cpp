// Saving and loading a full save (every card owned, every preset filled) next to plain
// fwrite/fread of the same bytes, in the same run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "game.h"
#include "platform/fs.h"
#include "platform/headless_platform.h"
#include "save/save_file.h"
#include "save/save_format.h"
#include "shell/new_game.h"

namespace {

using namespace vq;

// A game at its largest: every number has several digits, every text is filled.
void fillFullSave(Game& g) {
  newGameReset(g);
  tmy& my = g.my;
  my.name = "Velquorian";
  my.level = 999;
  for (int32_t id = 1; id < kCardCount; ++id) {
    my.owned[id] = 100 + id % 900;
    my.seen[id] = 2;
    my.book_count[id] = id % 50;
    my.upgrade[id] = id % 5;
    my.gain_mark[id] = 2;
    my.list_mark[id] = 1;
    my.rarity_shift[id] = id % 3;
    for (auto& preset : my.bookPresets) preset[id] = 10 + id % 40;
  }
  for (int32_t i = 0; i < kPresetNameCount; ++i) my.presetNames[i] = "プリセット" + std::to_string(i);
  for (int32_t i = 0; i < kBeatenKeyCount; ++i) my.beaten_keys[i] = "200-" + std::to_string(10000 + i);
  for (int32_t i = 0; i < kRegistrationCount; ++i) {
    my.registrations[i].text = "ｺﾛｼｱﾑ戦士" + std::to_string(i);
    my.registrations[i].value = 1000 + i;
  }
  for (auto& x : my.clearCount) x = 1234;
  for (auto& x : my.statCounters) x = 54321;
  for (auto& x : my.medal_slots) x = 4321;
}

struct Fixture {
  HeadlessPlatform platform;
  std::unique_ptr<Game> g = makeGame(platform);
  std::string dir;
  std::string bytes;

  Fixture() {
    char pattern[] = "/tmp/vq-bench-save-XXXXXX";
    dir = ::mkdtemp(pattern);
    g->dataDir = dir;
    fillFullSave(*g);
    bytes = encodeSave(g->my);
    save_game(*g, 0);
  }
  ~Fixture() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

void BM_SaveGame(benchmark::State& state) {
  Fixture& f = fixture();
  for (auto _ : state) benchmark::DoNotOptimize(save_game(*f.g, 0));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(f.bytes.size()));
}

void BM_LoadGame(benchmark::State& state) {
  Fixture& f = fixture();
  for (auto _ : state) {
    load_game(*f.g);
    benchmark::DoNotOptimize(f.g->my.level);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(f.bytes.size()));
}

void BM_EncodeOnly(benchmark::State& state) {
  Fixture& f = fixture();
  for (auto _ : state) benchmark::DoNotOptimize(encodeSave(f.g->my));
}

void BM_DecodeOnly(benchmark::State& state) {
  Fixture& f = fixture();
  auto my = std::make_unique<tmy>();
  for (auto _ : state) benchmark::DoNotOptimize(decodeSave(f.bytes, *my));
}

// What the save and the load are measured against: the same bytes, written and read with
// plain stdio. The sync variant adds the flush to disk a save cannot do without.
void plainWrite(const std::string& path, const std::string& bytes, bool sync) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fflush(f);
  if (sync) ::fsync(fileno(f));
  std::fclose(f);
}

void BM_PlainFwrite(benchmark::State& state) {
  Fixture& f = fixture();
  const std::string path = f.dir + "/plain.dat";
  for (auto _ : state) plainWrite(path, f.bytes, false);
}

void BM_PlainFwriteFsync(benchmark::State& state) {
  Fixture& f = fixture();
  const std::string path = f.dir + "/plain.dat";
  for (auto _ : state) plainWrite(path, f.bytes, true);
}

// The save's own way of writing (temporary file, flush, rename, flush the folder) with the
// same bytes: what the save costs beyond writing them safely is the formatting.
void BM_AtomicWriteSameBytes(benchmark::State& state) {
  Fixture& f = fixture();
  const std::string path = f.dir + "/atomic.dat";
  for (auto _ : state) benchmark::DoNotOptimize(writeFileAtomic(path, f.bytes));
}

void BM_PlainFread(benchmark::State& state) {
  Fixture& f = fixture();
  const std::string path = f.dir + "/plain.dat";
  plainWrite(path, f.bytes, false);
  std::string buf(f.bytes.size(), '\0');
  for (auto _ : state) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    benchmark::DoNotOptimize(std::fread(buf.data(), 1, buf.size(), file));
    std::fclose(file);
  }
}

// A plain stdio reader of the same lines: fgets and strtol on every line, nothing stored.
void BM_PlainFgetsLines(benchmark::State& state) {
  Fixture& f = fixture();
  const std::string path = f.dir + "/plain.dat";
  plainWrite(path, f.bytes, false);
  char line[4096];
  for (auto _ : state) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    long sum = 0;
    while (std::fgets(line, sizeof line, file)) sum += std::strtol(line, nullptr, 10);
    std::fclose(file);
    benchmark::DoNotOptimize(sum);
  }
}

BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AtomicWriteSameBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainFwriteFsync)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainFwrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainFread)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainFgetsLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeOnly)->Unit(benchmark::kMillisecond);

}  // namespace
