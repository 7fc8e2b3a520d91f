// One step of the kilometre track with every event kind possible: a dungeon with trees,
// strata, iron chests and an equipment box, a veteran player whose books hold the radar and
// goggle cards the rolls ask about, and a full catalog for the medal and equipment picks. The
// position is reset between steps so each measured step leaves an event and meets one. The
// goal is under 20 µs.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "catalog/catalog.h"
#include "character/progress.h"
#include "character/stats.h"
#include "dungeon/dungeon_table.h"
#include "dungeon/events.h"
#include "dungeon/track.h"
#include "game.h"
#include "platform/fs.h"
#include "platform/headless_platform.h"

namespace {

struct TrackWalk {
  vq::HeadlessPlatform platform;
  std::unique_ptr<vq::Game> game = vq::makeGame(platform);

  TrackWalk() {
    vq::Game& g = *game;
    // The generated pictures sit in the build folder, one level above the benchmark.
    const char* build = std::getenv("VQ_BUILD_DIR");
    g.programDir = build ? std::string(build) : vq::executableDir() + "/..";
    vq::seedRandom(g, 1);
    vq::build_catalog(g);
    g.my.name = "ベンチ";
    g.my.level = 60;
    g.my.base_maxhp = 5000;
    g.my.base_maxmp = 500;
    g.run.dungeon = 10;
    g.run.active = 1;
    g.run.def = vq::dungeonDef(10);
    g.run.def.tree = 1;
    g.my.clearCount[10] = 5;
    g.my.clearCount[2] = 1;
    vq::setFlag(g, vq::kFlagShop, 1);
    vq::setFlag(g, vq::kFlagAltar, 1);
    for (const char* name :
         {"EXレーダー", "加奈のゴーグル", "トレジャーレーダー", "ファントムシューズ"})
      if (const int32_t id = vq::card_id_of(g, name); id > 0) g.my.book_count[size_t(id)] = 1;
    for (int32_t tool : {279, 280, 281, 282, 283, 284, 285, 286, 287, 288, 289, 510, 520})
      g.my.owned[size_t(tool)] = 1;
  }

  void resetPosition(int32_t step) {
    vq::Game& g = *game;
    g.my.hp = vq::max_hp(g);
    g.my.mp = vq::max_mp(g);
    g.my.km_walked = 10 + step % 80;
    // Leave a different event each time (the ones that hold the player are skipped).
    int32_t e = 1 + step % 29;
    if (e == vq::kEventTree || vq::isClosedGate(e)) e = vq::kEventSpring;
    g.run.event = e;
    g.run.eventLevel = e == vq::kEventTrap ? 1 + step % 6 : 0;
  }
};

void BM_Advance(benchmark::State& state) {
  TrackWalk w;
  int32_t step = 0;
  // Resetting the position is a few stores, cheaper than pausing the clock around it.
  for (auto _ : state) {
    w.resetPosition(step++);
    vq::advance(*w.game);
    benchmark::DoNotOptimize(w.game->run.event);
  }
}
BENCHMARK(BM_Advance);

}  // namespace
