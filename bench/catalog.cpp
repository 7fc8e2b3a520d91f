// Speed of the card catalog, the derived statistics and the books. The catalog is built on
// every screen change (kept as it is when nothing it reads has changed) and the statistics are
// recomputed wherever they are shown, so both run on the interface thread many times a second.
#include <benchmark/benchmark.h>

#include <memory>

#include "catalog/catalog.h"
#include "character/books.h"
#include "character/stats.h"
#include "game.h"
#include "platform/headless_platform.h"

namespace vq {

namespace {

// A player well into the game: full books, titles, medals and equipment, upgraded cards.
struct Player {
  HeadlessPlatform platform;
  std::unique_ptr<Game> game = makeGame(platform);
  Player() {
    Game& g = *game;
    seedRandom(g, 3);
    g.my.level = 18;
    for (int32_t id = 1; id < 1000; id += 7) g.my.book_count[size_t(id)] = 2;
    for (int32_t id = 1000; id < 3000; id += 11) g.my.book_count[size_t(id)] = 2;
    g.my.book_count[kCardFoot] = 40;
    g.my.book_count[kCardFinger] = 40;
    for (int32_t id = 0; id < kCardCount; id += 3) g.my.owned[size_t(id)] = 2;
    for (int32_t id = 0; id < kCardCount; id += 5) g.my.upgrade[size_t(id)] = 2;
    for (int32_t f = 0; f < 12; ++f) g.my.medal_slots[size_t(f)] = 3000 + f;
    g.my.equip = {5110, 5150, 5350, 5300, 5100, 5005, 5205};
    for (int32_t d = 1; d <= 21; ++d) g.my.gate_state[size_t(d)] = d % 16;
    g.my.medal_slots[20] = 4220;
    build_catalog(g);
  }
};

}  // namespace

// A build from unchanged progress, as on most screen changes.
static void BM_BuildCatalog(benchmark::State& state) {
  Player p;
  for (auto _ : state) {
    build_catalog(*p.game);
    benchmark::DoNotOptimize(p.game->catalog.cards[1000].power);
  }
}
BENCHMARK(BM_BuildCatalog)->Unit(benchmark::kMicrosecond);

// A build after progress that changes the cards (here an upgrade bought, then undone): every
// record is written again.
static void BM_BuildCatalogAfterProgress(benchmark::State& state) {
  Player p;
  Game& g = *p.game;
  for (auto _ : state) {
    g.my.upgrade[5] ^= 1;  // "星屑の足袋"
    build_catalog(g);
    benchmark::DoNotOptimize(g.catalog.cards[5].power);
  }
}
BENCHMARK(BM_BuildCatalogAfterProgress)->Unit(benchmark::kMicrosecond);

// Everything the status panel and a battle turn ask for.
static void BM_AllDerivedStatistics(benchmark::State& state) {
  Player p;
  Game& g = *p.game;
  for (auto _ : state) {
    int32_t sum = max_hp(g) + max_mp(g) + tp_rate(g) + crit_total(g) + guard_total(g);
    for (Stat s : {Stat::Str, Stat::Int, Stat::Vit, Stat::Mnd, Stat::Dex, Stat::Agi}) {
      sum += stat_of(g, kPlayerRow, s);
    }
    for (int32_t titem::*f : {&titem::sword_bonus, &titem::fang_bonus, &titem::whip_bonus,
                              &titem::spear_bonus, &titem::gun_bonus, &titem::bow_bonus,
                              &titem::magic_bonus, &titem::drain_bonus, &titem::slip_bonus,
                              &titem::summon_bonus, &titem::mnd_heal_bonus,
                              &titem::orb_heal_bonus}) {
      sum += bonus_total(g, f);
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_AllDerivedStatistics)->Unit(benchmark::kMicrosecond);

static void BM_BuildAndShuffleBothBooks(benchmark::State& state) {
  Player p;
  Game& g = *p.game;
  for (auto _ : state) {
    build_book(g, kBookD);
    build_book(g, kBookBattle);
    benchmark::DoNotOptimize(g.books.battleBook.cards[0]);
  }
}
BENCHMARK(BM_BuildAndShuffleBothBooks)->Unit(benchmark::kMicrosecond);

}  // namespace vq
