// One frame of a full battle scene: eight enemies shaking and casting with element chains,
// statuses with their rings, discs and letters, clones, and spirit beasts circling the player
// and two enemies. The goal is under 4 ms for the step and the drawing together.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "battle/enemy_catalog.h"
#include "battle/statuses.h"
#include "catalog/catalog.h"
#include "character/books.h"
#include "game.h"
#include "platform/headless_platform.h"
#include "render/battle_scene.h"
#include "render/frame.h"
#include "shell/shell.h"

namespace {

// The generated sprites sit beside the game, one folder above this program.
std::string buildTree() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string(".") : exe.parent_path().parent_path().string();
}

void setUpScene(vq::Game& g, vq::HeadlessPlatform& platform) {
  vq::seedRandom(g, 7);
  g.programDir = buildTree();
  vq::build_catalog(g);
  g.my.name = "勇者";
  g.my.hp = g.my.base_maxhp = 500;
  vq::resetPlayerFighter(g);
  g.run.dungeon = 1;
  g.run.active = 1;
  vq::setInBattle(g, 1);
  platform.setNow(0);
  g.battle.battle_on = 1;
  g.shell.titleState = 0;
  static constexpr int32_t kIds[8] = {3, 5, 8, 11, 13, 14, 15, 6};
  for (int32_t s = 1; s <= 8; ++s) {
    vq::tenemy& e = g.battle.fighters[size_t(s)];
    e = vq::enemyDef(kIds[s - 1]);
    e.alive = 1;
    e.hp = e.max_hp = 100;
    e.home_x = 60 + 95 * (s - 1);
    e.home_y = s % 2 == 0 ? 190 : 130;
    e.x = e.home_x;
    e.y = e.home_y;
    e.pic_height = vq::cachedPicture(g, e.pic_file).h;
    e.gauge = e.gauge_start = 100;
    e.turn_meter = 3 * s;
    e.combo_element = s % 10 + 1;
    e.combo_count = 3;
    e.st.poison = {3, 6};
    e.st.shield = 1;
    e.st.magic_guard = s % 2;
    e.st.barrier = s % 3 == 0 ? 1 : 0;
    e.st.promise = s % 4 == 0 ? 1 : 0;
    e.st.faint = s == 5 ? 1 : 0;
    e.st.decoy = s == 2 ? 3 : 0;
  }
  for (int32_t owner : {0, 1, 4}) {
    for (int32_t u = 1; u <= 6; ++u) {
      vq::tseirei& b = g.battle.fighters[size_t(owner)].spirits[size_t(u)];
      b.name = "精霊";
      b.picture = "pet" + std::to_string(u) + ".bmp";
      b.hp = b.max_hp = 30;
    }
  }
}

void BM_BattleSceneFrame(benchmark::State& state) {
  vq::HeadlessPlatform platform;
  std::unique_ptr<vq::Game> game = vq::makeGame(platform);
  vq::Game& g = *game;
  setUpScene(g, platform);
  vq::Bitmap cg, bak;
  cg.resize(vq::kScreenW, vq::kScreenH);
  bak.resize(vq::kScreenW, vq::kScreenH);
  vq::FrameTarget out{cg, bak, g.assets.pictures, g.assets.thumbnails};
  int64_t frame = 0;
  for (auto _ : state) {
    // Keep the enemies busy: hits shake them and their spirit beasts, and casts keep running.
    if (++frame % 10 == 0)
      for (int32_t s = 1; s <= 8; ++s) g.battle.fighters[size_t(s)].shake = 6;
    g.battle.fighters[1].spirits[2].flash = 5;
    g.shell.frameCounter = int32_t(frame % 1000);
    vq::stepBattleScene(g);
    vq::clear(bak);
    vq::drawEnemies(g, out);
    vq::drawStatusCues(g, out);
    vq::orCombine(cg, bak);
    benchmark::DoNotOptimize(cg.px.data());
    benchmark::ClobberMemory();
  }
  if (vq::cachedPicture(g, "unit5.bmp").empty()) state.SetLabel("no generated sprites found");
}
BENCHMARK(BM_BattleSceneFrame)->Unit(benchmark::kMillisecond);

}  // namespace
