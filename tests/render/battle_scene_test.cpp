// The battle scene: the enemies' motion and bars, the target marker, the staggered status
// cues and the spirit beasts' orbits; golden frames of the scene; and a seeded battle that
// plays the same whether it is drawn or not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/battle_clock.h"
#include "battle/battle_fixture.h"
#include "battle/enemy_catalog.h"
#include "battle/statuses.h"
#include "catalog/catalog.h"
#include "character/books.h"
#include "game.h"
#include "menu/rows.h"
#include "platform/canvas.h"
#include "platform/fs.h"
#include "platform/image_io.h"
#include "render/battle_scene.h"
#include "render/frame.h"
#include "shell/effects.h"
#include "shell/screen_mode.h"
#include "shell/shell.h"
#include "support/support.h"

namespace vq {
namespace {

// A battle under way in dungeon 1, the player fed and unhurt, the clock at 10 000 ms.
struct SceneFixture {
  test::TestGame t;
  Game& g() { return t.g(); }

  explicit SceneFixture(uint64_t seed = 1) : t(seed) {
    test::startClockBattle(t, 10000);
    g().battle.next_turn_step = 10000;
  }

  // Catalog enemy `id` in slot s, standing at its home.
  tenemy& enemy(int32_t s, int32_t id, int32_t homeX, int32_t homeY = 160) {
    tenemy& e = g().battle.fighters[size_t(s)];
    e = enemyDef(id);
    e.alive = 1;
    e.hp = e.max_hp = std::max(e.hp, 30);
    e.mp = e.max_mp = 20;
    e.x = e.home_x = homeX;
    e.y = e.home_y = homeY;
    e.pic_height = cachedPicture(g(), e.pic_file).h;
    g().scene.fighters[size_t(s)].shownHp = e.hp;
    return e;
  }

  // The scene alone, on black: the status panel and the background belong to other tests.
  Bitmap drawScene() {
    Bitmap cg, bak;
    cg.resize(kScreenW, kScreenH);
    bak.resize(kScreenW, kScreenH);
    FrameTarget out{cg, bak, g().assets.pictures, g().assets.thumbnails};
    drawEnemies(g(), out);
    drawStatusCues(g(), out);
    orCombine(cg, bak);
    return cg;
  }
  // Steps the scene for n frames the way the main tick does.
  void frames(int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
      g().shell.frameCounter += 1;
      stepBattleScene(g());
    }
  }
};

TEST(BattleSceneBars, WidthsStayWithinTheBarWhateverTheNumbers) {
  struct Case {
    const char* name;
    int32_t got, want;
  };
  const Case cases[] = {
      {"hp half", hpBarWidth(50, 100), 25},
      {"hp above max", hpBarWidth(300, 100), 50},
      {"hp below zero", hpBarWidth(-20, 100), 0},
      {"hp of no max", hpBarWidth(10, 0), 0},
      {"turn half way", turnBarWidth(19, 40), 25},
      {"turn past the threshold", turnBarWidth(90, 40), 50},
      {"turn threshold 0", turnBarWidth(5, 0), 50},
      {"turn threshold negative", turnBarWidth(5, -7), 50},
      {"cast just begun", castBarWidth(100, 100), 0},
      {"cast half way", castBarWidth(100, 57), 25},
      {"cast nearly done", castBarWidth(100, 0), 50},
      // A gauge of 14 leaves no span, one below goes negative: such a cast ends at its first
      // step, and its bar is full.
      {"cast of start 15", castBarWidth(15, 14), 50},
      {"cast of start 14", castBarWidth(14, 14), 50},
      {"cast of start 10", castBarWidth(10, -10), 50},
      {"cast of start 0", castBarWidth(0, -20), 50},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
}

TEST(BattleSceneLabels, TheLabelLineNeverSinksUnderTheFloor) {
  EXPECT_EQ(enemyLabelLine(160, 80), 225);   // 160 + 40 + 25
  EXPECT_EQ(enemyLabelLine(160, 200), 282);  // 285 + 25 > 307
  EXPECT_EQ(enemyLabelLine(200, 114), 282);  // 282 + 25 = 307 is still within
  EXPECT_EQ(enemyLabelLine(200, 112), 281);
}

TEST(BattleSceneMotion, SpritesSlideHomeAndShakeWithoutTheGamesGenerator) {
  SceneFixture f;
  tenemy& e = f.enemy(1, 3, 400);
  e.x = 900;
  e.y = 0;
  f.frames(1);
  EXPECT_EQ(e.x, 649);  // half of 500 and a pixel
  EXPECT_EQ(e.y, 81);
  f.frames(20);
  EXPECT_EQ(e.x, 400);
  EXPECT_EQ(e.y, 160);

  const Rng before = f.g().rng;
  const uint64_t cosmetic = f.g().render.cosmeticState;
  e.shake = 3;
  f.frames(3);
  EXPECT_EQ(e.shake, 0);
  EXPECT_NE(f.g().render.cosmeticState, cosmetic);
  EXPECT_TRUE(std::equal(std::begin(before.s), std::end(before.s), std::begin(f.g().rng.s)));
  f.frames(20);
  EXPECT_EQ(e.x, 400);
}

TEST(BattleSceneMarker, SnapsInOnTheHoveredEnemyAndRestartsOnAnother) {
  SceneFixture f;
  f.enemy(1, 3, 400);
  f.enemy(2, 3, 600);
  Game& g = f.g();
  buildMenu(g);
  g.shell.screenMode = smBattleTarget;
  g.menu.hoveredRow = kRowTargetFirst;
  std::vector<int32_t> drawn;
  for (int i = 0; i < 4; ++i) {
    f.frames(1);
    drawn.push_back(g.scene.markerDrawn);
    if (i == 0) {
      EXPECT_EQ(g.assets.lastSound, "target.wav");
    }
  }
  EXPECT_EQ(drawn, (std::vector<int32_t>{10, 2, 0, 0}));
  EXPECT_EQ(g.scene.markerSlot, 1);

  g.assets.lastSound.clear();
  g.menu.hoveredRow = kRowTargetFirst + 1;
  f.frames(1);
  EXPECT_EQ(g.scene.markerSlot, 2);
  EXPECT_EQ(g.scene.markerDrawn, 10);
  EXPECT_EQ(g.assets.lastSound, "target.wav");

  // Off the target screen nothing is circled; coming back starts the marker again.
  g.shell.screenMode = smBattleMenu;
  f.frames(1);
  EXPECT_EQ(g.scene.markerSlot, 0);
}

// How many effects of a kind were started at (x, y).
int32_t effectsAt(const Game& g, int32_t kind, int32_t x, int32_t y) {
  return int32_t(std::count_if(g.fx.slots.begin(), g.fx.slots.end(), [&](const EffectSlot& e) {
    return e.age > 0 && e.kind == kind && e.x == x && e.y == y;
  }));
}

TEST(BattleSceneCues, PoisonCuesAreStaggeredAndThePlayersOwnFire) {
  SceneFixture f;
  Game& g = f.g();
  for (int32_t s = 1; s <= 3; ++s) f.enemy(s, 3, 200 * s).st.poison = {3, 2};
  g.battle.fighters[0].st.poison = {3, 2};
  // The frame of each fighter's first poison cue: (14n + frame) mod 24 = 0.
  std::vector<int32_t> firstFrame(4, -1);
  g.shell.frameCounter = 0;
  for (int32_t frame = 1; frame <= 24; ++frame) {
    clearEffects(g);
    f.frames(1);
    for (int32_t n = 0; n <= 3; ++n) {
      const tenemy& who = g.battle.fighters[size_t(n)];
      if (effectsAt(g, 392, who.x, who.y) > 0 && firstFrame[size_t(n)] < 0)
        firstFrame[size_t(n)] = frame;
    }
  }
  EXPECT_EQ(firstFrame, (std::vector<int32_t>{24, 10, 20, 6}));

  // A dead enemy keeps its place on the picture but shows no cue.
  g.battle.fighters[1].alive = 0;
  g.shell.frameCounter = 9;
  clearEffects(g);
  f.frames(1);
  EXPECT_EQ(effectsAt(g, 392, 200, 160), 0);
}

TEST(BattleSceneSpirits, OrbitTheirOwnerAndShakeOffAHit) {
  SceneFixture f;
  Game& g = f.g();
  tenemy& me = g.battle.fighters[0];
  tseirei& b = me.spirits[3];
  b.name = "ヴァルガ";
  b.picture = "pet3.bmp";
  b.hp = b.max_hp = 50;
  b.flash = 10;
  g.shell.frameCounter = 0;
  f.frames(1);
  const ScenePoint p = spiritOrbit(0, 3, 1, me.x, me.y, 20);
  EXPECT_EQ(b.x, p.x);
  EXPECT_EQ(b.y, p.y);
  EXPECT_LE(std::abs(b.x - me.x), kSpiritOrbitRadiusX);
  EXPECT_EQ(b.flash, 9);
  f.frames(12);
  EXPECT_EQ(b.flash, 0);
  EXPECT_EQ(g.scene.fighters[0].spiritDx[3], 0);
  // Ten entries of one owner sit at different places on its orbit.
  EXPECT_NE(spiritOrbit(1, 0, 5, 0, 0, 20).x, spiritOrbit(1, 1, 5, 0, 0, 20).x);
}

// Compares a frame with its stored picture; VQ_UPDATE_GOLDEN=1 writes it. A few pixels may
// differ (font hinting between library versions), no more.

TEST(BattleSceneGolden, ThreeEnemiesMidCast) {
  SceneFixture f(7);
  Game& g = f.g();
  tenemy& a = f.enemy(1, 11, 425);
  tenemy& b = f.enemy(2, 13, 550);
  tenemy& c = f.enemy(3, 8, 675);
  a.boss_kind = 1;
  c.is_ex = 1;
  b.hp = b.max_hp / 12;                     // a low enemy's bar background blinks
  const int32_t starts[3] = {100, 60, 14};  // 14: a cast with no span left
  tenemy* all[3] = {&a, &b, &c};
  for (int i = 0; i < 3; ++i) {
    all[i]->gauge = all[i]->gauge_start = all[i]->gauge_full = starts[i];
    all[i]->turn_meter = 5 + 10 * i;
  }
  a.combo_element = 2;
  a.combo_count = 3;
  f.frames(6);
  a.gauge = 40;  // the shown gauge now rolls after it
  f.frames(2);
  g.shell.frameCounter = 8;
  test::expectGolden(f.drawScene(), "render/battle_three_casting", 8, 40);
}

TEST(BattleSceneGolden, AStatusHeavyFighter) {
  SceneFixture f(7);
  Game& g = f.g();
  tenemy& e = f.enemy(1, 13, 450, 150);
  e.st.shield = 2;
  e.st.magic_guard = 1;
  e.st.reflect = 1;
  e.st.barrier = 1;
  e.st.promise = 1;
  e.st.faint = 1;
  e.st.decoy = 3;
  e.st.poison = {4, 6};
  for (int32_t u : {1, 4}) {
    e.spirits[size_t(u)].name = "精霊";
    e.spirits[size_t(u)].picture = "pet" + std::to_string(u) + ".bmp";
    e.spirits[size_t(u)].hp = 10;
  }
  // The player's own cues: a dead enemy beside it shows only its maroon name.
  g.battle.fighters[0].st.barrier = 1;
  g.battle.fighters[0].st.shield = 1;
  tenemy& dead = f.enemy(2, 3, 700);
  dead.alive = 0;
  dead.pic_file = "death.bmp";
  g.shell.frameCounter = 40;
  f.frames(1);
  test::expectGolden(f.drawScene(), "render/battle_status_heavy", 8, 40);
}

// The log of a seeded battle: three enemies hit the player turn after turn while the frame
// steps every tick, drawn or not.
std::vector<std::string> playedLog(bool draw, uint64_t* rngOut) {
  SceneFixture f(42);
  Game& g = f.g();
  g.render.drawEnabled = draw;
  g.shell.titleState = 0;  // playing
  for (int32_t s = 1; s <= 3; ++s) {
    tenemy& e = f.enemy(s, 5 + s, 250 + 150 * s);
    e.x = 900;  // walking in
    e.shake = 5;
  }
  g.battle.fighters[2].st.poison = {5, 6};
  g.battle.fighters[0].spirits[2].name = "ネーレーイス";
  g.battle.fighters[0].spirits[2].picture = "pet2.bmp";
  g.battle.fighters[0].spirits[2].hp = 40;
  for (int i = 0; i < 600; ++i) {
    f.t.platform.advance(50);
    timer1Timer(g);
  }
  *rngOut = g.rng.s[0] ^ g.rng.s[1] ^ g.rng.s[2] ^ g.rng.s[3];
  return g.log.added;
}

TEST(BattleSceneDeterminism, ASeededBattlePlaysTheSameDrawnOrNot) {
  uint64_t drawnRng = 0, blindRng = 0;
  const std::vector<std::string> drawn = playedLog(true, &drawnRng);
  const std::vector<std::string> blind = playedLog(false, &blindRng);
  ASSERT_GT(drawn.size(), 10u);  // the enemies really fought
  EXPECT_EQ(drawn, blind);
  EXPECT_EQ(drawnRng, blindRng);
}

}  // namespace
}  // namespace vq
