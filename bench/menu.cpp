// The command table on its busiest screen: the book editor with its filter buttons and a
// full page of cards. Goals: rebuilding and laying out the rows under 200 µs; a whole tick
// that draws the screen under 3 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "catalog/catalog.h"
#include "game.h"
#include "platform/headless_platform.h"
#include "shell/shell.h"
#include "menu/menu.h"
#include "menu/build.h"
#include "character/progress_flags.h"

namespace vq {
namespace {

struct BookEditor {
  HeadlessPlatform platform;
  std::unique_ptr<Game> game = makeGame(platform);

  BookEditor() {
    Game& g = *game;
    seedRandom(g, 1);
    // The generated pictures sit in the build folder, one level above this program.
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    g.programDir = ec ? "." : exe.parent_path().parent_path().string();
    g.dataDir = std::filesystem::temp_directory_path().string();
    formCreate(g);
    g.shell.titleState = 0;
    g.my.progressFlags[kFlagSortedView] = 1;
    g.my.progressFlags[kFlagBookManage] = 1;
    switchScreen(g, smBookEdit);
    g.list.kind = 1;
    g.list.editedBook = 1;
    g.list.nextPage = 1;
    // A full page: 23 cards, each with copies owned and in the book.
    int32_t placed = 0;
    for (int32_t id = 1; id < kCardCount && placed < kListPageRows; ++id) {
      titem& c = g.catalog.cards[size_t(id)];
      if (c.name.empty() || c.kind != kKindDCard) continue;
      c.listed = c.visible = 1;
      c.list_x = c.list_tx = 440;
      c.list_y = c.list_ty = 20 + 19 * placed++;
      g.my.owned[size_t(id)] = 3;
      g.my.book_count[size_t(id)] = 1;
    }
    g.input.mouseX = 450;
    g.input.mouseY = 100;
  }
};

void BM_BuildMenuAndLayout(benchmark::State& state) {
  BookEditor b;
  Game& g = *b.game;
  for (auto _ : state) {
    buildMenu(g);
    clearMenuPlacement(g);
    layoutScreen(g);
    benchmark::DoNotOptimize(g.menu.laidOut);
  }
}
BENCHMARK(BM_BuildMenuAndLayout)->Unit(benchmark::kMicrosecond);

// A card put into the book and taken out again between builds, as the book editor's clicks
// do: the catalog stays unless the card changes what the cards are built from.
void BM_BuildMenuAfterBookEdit(benchmark::State& state) {
  BookEditor b;
  Game& g = *b.game;
  for (auto _ : state) {
    g.my.book_count[2] ^= 1;
    buildMenu(g);
    clearMenuPlacement(g);
    layoutScreen(g);
    benchmark::DoNotOptimize(g.menu.laidOut);
  }
}
BENCHMARK(BM_BuildMenuAfterBookEdit)->Unit(benchmark::kMicrosecond);

// The same without the card catalog's rebuild that every menu build starts with: the rows'
// own share.
void BM_MenuRowsAndLayout(benchmark::State& state) {
  BookEditor b;
  Game& g = *b.game;
  for (auto _ : state) {
    buildMenuRows(g);
    clearMenuPlacement(g);
    layoutScreen(g);
    benchmark::DoNotOptimize(g.menu.laidOut);
  }
}
BENCHMARK(BM_MenuRowsAndLayout)->Unit(benchmark::kMicrosecond);

void BM_TickDrawingTheBookEditor(benchmark::State& state) {
  BookEditor b;
  Game& g = *b.game;
  for (auto _ : state) {
    timer1Timer(g);
    benchmark::DoNotOptimize(g.shell.cg.px.data());
  }
}
BENCHMARK(BM_TickDrawingTheBookEditor)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vq
