// The palettes, the title line, the casting aura and the decorative effect kinds.
#include <gtest/gtest.h>

#include <string>

#include "render/composition.h"
#include "render/effect_particles.h"
#include "render/effects_draw.h"
#include "render/frame.h"
#include "shell/effects.h"
#include "support/support.h"

namespace vq {
namespace {

// True only when every pixel is 0, so an empty bitmap counts as black; the tests use it to tell
// whether a pass wrote to the picture (cg) or to the overlay (bak).
bool allBlack(const Bitmap& b) {
  for (uint32_t p : b.px)
    if (p != 0) return false;
  return true;
}

// Sizes the picture and the overlay to 800×600 so that the draw passes below have somewhere to
// write.
void blankFrame(Game& g) {
  g.shell.cg.resize(800, 600);
  g.shell.bak.resize(800, 600);
}

TEST(Palettes, CycleWithTheFrameCounter) {
  struct Case {
    const char* name;
    Colour (*pulse)(int32_t);
    int32_t frame;
    Colour want;
  };
  // Red gives the same colour at frames 0 and 8 but a different one at 7, so its cycle repeats by
  // frame 8; green flips between frames 6 and 7.
  const Case cases[] = {
      {"red", redPulse, 0, 0xFF5533},        {"red", redPulse, 7, 0x550000},
      {"red", redPulse, 8, 0xFF5533},        {"grey", greyPulse, 4, 0x000000},
      {"grey", greyPulse, 13, 0x222222},     {"slow grey", slowGreyPulse, 5, 0x292929},
      {"slow grey", slowGreyPulse, 19, 0x494949}, {"lilac", lilacPulse, 3, 0x666699},
      {"cyan", cyanPulse, 7, 0x003355},      {"green", greenPulse, 6, 0x007700},
      {"green", greenPulse, 7, 0x55FF55},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.frame));
    EXPECT_EQ(c.pulse(c.frame), c.want);
  }
  // A colour of 0 falls back to the grey pulse, while any other colour comes back unchanged at
  // phase 4.
  EXPECT_EQ(statusPulse(0, 3), greyPulse(3)) << "black pulses grey";
  EXPECT_EQ(statusPulse(0x336633, 4), 0x336633u) << "phase 4 is the colour itself";
}

// The frame times the step gives the angle in degrees: frame 5 with step 40 is 200°, and sin(200°)
// × 50 = −17.1, which gives −17. A step of 999 is held to 360, so frame 3 lands on 1080° and gives
// 0.
TEST(Palettes, SineWave) {
  EXPECT_EQ(sineWave(0, 50, 40, 0), 0);
  EXPECT_EQ(sineWave(1, 50, 40, 0), 32);  // sin(40°) × 50
  EXPECT_EQ(sineWave(9, 50, 40, 0), 0) << "a period of 360 div 40 = 9 frames";
  EXPECT_EQ(sineWave(5, 50, 40, 0), -17);  // sin(200°) × 50
  EXPECT_EQ(sineWave(3, 10, 0, 0), sineWave(3, 10, 1, 0)) << "the step is kept to 1–360";
  EXPECT_EQ(sineWave(3, 10, 999, 0), 0);
}

// Setting only the dungeon draws nothing and returns 0; the line appears, with a result above 13,
// only once the run is active.
TEST(TitleLine, OnlyInsideADungeon) {
  test::TestGame t;
  Game& g = t.g();
  Bitmap& composed = g.shell.layers[kLayerComposed];
  composed.resize(800, 600);
  EXPECT_EQ(drawTitleLine(g, composed), 0);
  EXPECT_TRUE(allBlack(composed));
  g.run.dungeon = 1;
  EXPECT_EQ(drawTitleLine(g, composed), 0) << "after the exit the last dungeon is kept, not shown";
  g.run.active = 1;
  EXPECT_GT(drawTitleLine(g, composed), 13);
  EXPECT_FALSE(allBlack(composed));
}

// Over 40 frames, every live particle keeps a positive r, a speed of at least 8 and a length of at
// least 4, and all the light lands on the overlay.
TEST(CastingAura, LightsTheOverlayOnly) {
  test::TestGame t;
  Game& g = t.g();
  blankFrame(g);
  for (int frame = 0; frame < 40; ++frame) {
    stepCastingAura(g);
    FrameTarget out = frameTarget(g);
    drawCastingAura(g, out);
    for (const AuraParticle& p : g.render.aura) {
      if (p.age == 0) continue;  // reborn on the next frame
      EXPECT_GT(p.r, 0);
      EXPECT_GE(p.speed, 8);
      EXPECT_GE(p.len, 4);
    }
  }
  EXPECT_TRUE(allBlack(g.shell.cg));
  EXPECT_FALSE(allBlack(g.shell.bak));
}

// Every decorative kind: shapes light the overlay and leave the picture alone, and the slot
// is free again by the end of the kind's life.
TEST(EffectParticles, ShapesStayOnTheOverlayAndEnd) {
  // One game for all the kinds (a fresh one each costs more than the kind itself); each kind
  // starts from empty effect slots and frame 0.
  test::TestGame t;
  Game& g = t.g();
  blankFrame(g);
  // Walks kind ids 0–699 and skips the families that have no shape. Resetting the effect state and
  // the frame counter for each kind keeps one kind's leftovers from affecting the next.
  for (int32_t kind = 0; kind < 700; ++kind) {
    const ParticleFamily f = particleFamily(kind);
    if (f == ParticleFamily::None || f == ParticleFamily::Picture || f == ParticleFamily::TextRing)
      continue;
    SCOPED_TRACE(kind);
    g.fx = EffectState{};
    g.shell.frameCounter = 0;
    addEffect(g, 400, 300, kind, "");
    const int32_t life = effectLifetime(kind);
    ASSERT_GT(life, 0);
    auto running = [&] {
      for (const EffectSlot& e : g.fx.slots)
        if (e.age > 0) return true;
      return false;
    };
    ASSERT_TRUE(running());
    bool lit = false;
    int32_t frames = 0;
    // The 2 × life + 4 cap stops a kind that never ends from hanging the loop; such a kind then
    // fails the frames ≤ life + 1 check.
    while (running() && frames < 2 * life + 4) {
      // Only the overlay is cleared each frame, so the final picture check covers everything drawn
      // over all the frames.
      clear(g.shell.bak);
      stepEffects(g);
      FrameTarget out = frameTarget(g);
      drawEffects(g, out);
      lit = lit || !allBlack(g.shell.bak);
      ++frames;
      g.shell.frameCounter += 1;
    }
    EXPECT_TRUE(lit);
    EXPECT_TRUE(allBlack(g.shell.cg));
    EXPECT_LE(frames, life + 1);
  }
}

}  // namespace
}  // namespace vq
