// One full main tick of a busy screen: 40 log lines written (the log keeps 21 and draws 14),
// 50 floating effects running, the town background. The goal is under 2 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "game.h"
#include "platform/fs.h"
#include "platform/headless_platform.h"
#include "render/effects_draw.h"
#include "render/frame.h"
#include "shell/effect_kinds.h"

namespace {

struct BusyTick {
  vq::HeadlessPlatform platform;
  std::unique_ptr<vq::Game> game = vq::makeGame(platform);

  BusyTick() {
    vq::Game& g = *game;
    // The generated pictures sit in the build folder, one level above the benchmark.
    const char* build = std::getenv("VQ_BUILD_DIR");
    g.programDir = build ? std::string(build) : vq::executableDir() + "/..";
    vq::seedRandom(g, 1);
    vq::formCreate(g);
    if (g.shell.startupFailed) std::abort();  // no title picture: nothing to measure
    vq::handleClick(g, 10, 10, false);
    vq::handleClick(g, 10, 10, false);
    vq::switchScreen(g, vq::smTown);
    g.run.dungeon = 1;  // bonuses show only in a dungeon
    const char* tags[] = {"green", "yellow", "pink", "rainbow", "silver", "syougou", "red", "aqua"};
    for (int i = 0; i < 40; ++i)
      vq::addLogLine(g, "ログの行 " + std::to_string(i) + " 敵に 123 のダメージを与えた",
                     tags[i % 8], i % 3 == 0 ? 12 : 0, i % 5 == 0 ? "hint.bmp" : "");
  }

  // Fifty effects of the telling kinds, restarted as they end so the count stays at fifty.
  void keepEffects() {
    vq::Game& g = *game;
    static constexpr int32_t kKinds[] = {
        vq::fxNumber,   vq::fxCaption,     vq::fxHpChange,  vq::fxMiss,
        vq::fxCritical, vq::fxBigText,     vq::fxCastFlash, 301,
        vq::fxCastName, vq::fxElementBoost};
    int running = 0;
    for (const vq::EffectSlot& s : g.fx.slots) running += s.age > 0;
    for (int i = 0; running < 50; ++i, ++running) {
      const int32_t kind = kKinds[i % 10];
      vq::addEffect(g, 100 + (i * 37) % 600, 150 + (i * 53) % 300, kind,
                    kind == vq::fxHpChange ? "-250" : "1234");
    }
  }
};

void BM_FullTick(benchmark::State& state) {
  BusyTick t;
  for (auto _ : state) {
    state.PauseTiming();
    t.keepEffects();
    t.game->shell.shakeTicks = 4;
    state.ResumeTiming();
    vq::timer1Timer(*t.game);
    benchmark::DoNotOptimize(t.game->shell.cg.px.data());
  }
}
BENCHMARK(BM_FullTick)->Unit(benchmark::kMicrosecond);

// The log and the effects alone, the part of the frame this benchmark is about.
void BM_LogAndEffects(benchmark::State& state) {
  BusyTick t;
  for (auto _ : state) {
    state.PauseTiming();
    t.keepEffects();
    state.ResumeTiming();
    vq::stepLog(*t.game);
    vq::stepEffects(*t.game);
    vq::FrameTarget out = vq::frameTarget(*t.game);
    vq::drawLog(*t.game, out);
    vq::drawEffects(*t.game, out);
  }
}
BENCHMARK(BM_LogAndEffects)->Unit(benchmark::kMicrosecond);

}  // namespace
