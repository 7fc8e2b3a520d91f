// A battle of eight enemies run for 60 simulated seconds on the headless clock: the main
// tick's battle step every 80 ms, turns every 200 ms, enemies casting and the player's meter
// filling. The goal is under 2 ms for the whole minute.
#include <benchmark/benchmark.h>

#include "battle/battle_clock.h"
#include "battle/battle_state.h"
#include "battle/statuses.h"
#include "catalog/catalog.h"
#include "character/books.h"
#include "dungeon/run.h"
#include "game.h"
#include "platform/headless_platform.h"

namespace {

constexpr int64_t kTickMs = 80;
constexpr int64_t kBattleMs = 60000;

void setUpBattle(vq::Game& g, vq::HeadlessPlatform& platform) {
  vq::seedRandom(g, 7);
  vq::build_catalog(g);
  g.my.name = "勇者";
  g.my.base_maxhp = 100000;
  g.my.injury_max = 100;
  g.my.hp = 100000;
  g.my.hunger = 100;
  vq::resetPlayerFighter(g);
  // A Battle Book of plain attacks: the turns draw from it as a player's would.
  g.my.book_count[vq::kCardFinger] = 30;
  vq::build_book(g, vq::kBookBattle);
  g.run.dungeon = 1;
  g.run.active = 1;
  vq::setInBattle(g, 1);
  platform.setNow(0);
  vq::BattleState& b = g.battle;
  b.battle_on = 1;
  b.enemy_loop_on = 1;
  b.next_turn_step = 0;
  // Enemies that never fall (the card actions are another part's): each picks from the plain
  // attack and a cast card, so gauges run all the time.
  const int32_t caster = vq::card_id_of(g, "ねずみ花火");
  for (int32_t s = 1; s <= 8; ++s) {
    vq::tenemy& e = b.fighters[size_t(s)];
    e.name = "スライム";
    e.alive = 1;
    e.hp = e.max_hp = 1000;
    e.mp = 100;
    e.actions = {vq::kCardFinger, caster > 0 ? caster : vq::kCardFinger, vq::kCardFinger,
                 caster > 0 ? caster : vq::kCardFinger, 0, 0, 0, 0, 0, 0};
    e.turn_meter = s;
  }
}

void BM_BattleMinute(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    vq::HeadlessPlatform platform;
    auto game = vq::makeGame(platform);
    vq::Game& g = *game;
    setUpBattle(g, platform);
    state.ResumeTiming();
    for (int64_t t = 0; t < kBattleMs; t += kTickMs) {
      platform.setNow(t);
      vq::battleClockTick(g);
      // The player's turn opens the hand; a click plays nothing, so the screen goes back to
      // the battle view and the meter fills again.
      if (g.shell.screenMode != vq::smNone) {
        g.shell.screenMode = vq::smNone;
        g.battle.player.turn_meter = 0;
      }
    }
    benchmark::DoNotOptimize(g.battle.fighters[1].turn_meter);
  }
}
BENCHMARK(BM_BattleMinute)->Unit(benchmark::kMillisecond);

}  // namespace
