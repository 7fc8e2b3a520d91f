#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "shell/assets.h"
#include "shell/layers.h"
#include "shell_fixture.h"

namespace vq::test {

// The town picture follows the injury percentage; a limit of 0 reads as 100.
TEST_F(ShellTest, TownBackgroundByInjury) {
  struct Case {
    int32_t injury, limit, variant;
  } cases[] = {{0, 100, 0},  {19, 100, 0}, {20, 100, 1}, {39, 100, 1},  {40, 100, 2},
               {65, 100, 3}, {80, 100, 4}, {90, 100, 5}, {100, 100, 6}, {150, 100, 6},
               {10, 20, 2},  {20, 20, 6},  {95, 0, 5},   {-5, 100, 0}};
  formCreate(g);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.injury << " / " << c.limit);
    g.my.injury = c.injury;
    g.my.injury_max = c.limit;
    ASSERT_TRUE(loadBackground(g, "art01.jpg"));
    EXPECT_TRUE(near(backgroundColour(), townColour(c.variant)));
  }
}

// A background that cannot be loaded leaves the old one; so does a name that is not bare.
TEST_F(ShellTest, BackgroundFailureKeepsTheOldPicture) {
  formCreate(g);
  ASSERT_TRUE(loadBackground(g, "0.jpg"));
  writeFile("cg/broken.jpg", "\xFF\xD8\xFF\xE0 not really a jpeg");
  for (const char* name : {"nothere.jpg", "broken.jpg", "../cg/1.jpg", "", "sub/1.jpg"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(loadBackground(g, name));
    EXPECT_TRUE(near(backgroundColour(), 0x808000));
  }
}

// Most sprites are shown at double size; the natural-size families keep the file's size.
TEST_F(ShellTest, CachedPictureNaturalOrDouble) {
  Bitmap sprite = solid(40, 30, 0xFF00FF);
  sprite.set(5, 5, 0x00FF00);
  writePicture("unit0.bmp", sprite);
  writePicture("e_5.bmp", sprite);
  writePicture("hint.bmp", solid(16, 16, 0x0000FF));
  struct Case {
    const char* name;
    int w, h;
  } cases[] = {
      {"unit0.bmp", 80, 60}, {"e_5.bmp", 40, 30}, {"hint.bmp", 16, 16}, {"gone.bmp", 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bitmap& b = cachedPicture(g, c.name);
    EXPECT_EQ(b.w, c.w);
    EXPECT_EQ(b.h, c.h);
    EXPECT_TRUE(b.transparent);
  }
  const Bitmap& doubled = cachedPicture(g, "unit0.bmp");
  EXPECT_EQ(doubled.at(10, 10), 0x00FF00u);
  EXPECT_EQ(doubled.at(11, 11), 0x00FF00u);
  EXPECT_EQ(&cachedPicture(g, "unit0.bmp"), &doubled) << "loaded once, kept by name";
}

// A missing picture is an empty bitmap under its name: asked again, the disk is not read again.
TEST_F(ShellTest, MissingPictureIsLookedForOnce) {
  // The diagnostic log goes to a folder of this test's own for the length of the test.
  const std::string state = makeTempDir("shell-state");
  const char* oldState = std::getenv("XDG_STATE_HOME");
  const char* oldDiag = std::getenv("VELQUOR_DIAG");
  const std::string keptState = oldState ? oldState : "", keptDiag = oldDiag ? oldDiag : "";
  setenv("XDG_STATE_HOME", state.c_str(), 1);
  unsetenv("VELQUOR_DIAG");
  EXPECT_TRUE(cachedPicture(g, "ghost.bmp").empty());
  writePicture("ghost.bmp", solid(8, 8, 0x123456));
  EXPECT_TRUE(cachedPicture(g, "ghost.bmp").empty());
  std::ifstream diag(state + "/velquor/diag.log");
  std::stringstream text;
  text << diag.rdbuf();
  EXPECT_NE(text.str().find("ghost.bmp"), std::string::npos) << "the miss is in the diagnostic log";
  EXPECT_FALSE(logContains(g, "ghost")) << "and not in the player's log";
  if (oldState)
    setenv("XDG_STATE_HOME", keptState.c_str(), 1);
  else
    unsetenv("XDG_STATE_HOME");
  if (oldDiag) setenv("VELQUOR_DIAG", keptDiag.c_str(), 1);
  std::error_code ec;
  std::filesystem::remove_all(state, ec);
}

// The ring hands out 3001 slots before it reuses the oldest.
TEST_F(ShellTest, PictureCacheRingReusesTheOldest) {
  writePicture("first.bmp", solid(4, 4, 0x111111));
  EXPECT_FALSE(cachedPicture(g, "first.bmp").empty());
  for (int i = 0; i < kPictureCacheSlots - 1; ++i)
    cachedPicture(g, "none" + std::to_string(i) + ".bmp");
  EXPECT_EQ(g.assets.pictures.index.count("first.bmp"), 1u);
  std::filesystem::remove(dir + "/cg/first.bmp");
  EXPECT_FALSE(cachedPicture(g, "first.bmp").empty()) << "still cached";
  cachedPicture(g, "one-more.bmp");
  EXPECT_EQ(g.assets.pictures.index.count("first.bmp"), 0u);
  EXPECT_TRUE(cachedPicture(g, "first.bmp").empty()) << "reloaded, and now gone";
  EXPECT_LE(g.assets.pictures.index.size(), size_t(kPictureCacheSlots));
}

// A thumbnail is 198 × 98 and shows the picture from its top-left corner, unscaled.
TEST_F(ShellTest, ThumbnailCutsTheCardFace) {
  Bitmap face = solid(300, 200, 0x00AA00);
  face.set(0, 0, 0xAA0000);
  writePicture("card0001.bmp", face);
  writePicture("tiny.bmp", solid(20, 10, 0x0000AA));
  const Bitmap& t = cachedThumbnail(g, "card0001.bmp");
  EXPECT_EQ(t.w, kThumbnailWidthPx);
  EXPECT_EQ(t.h, kThumbnailHeightPx);
  EXPECT_EQ(t.at(0, 0), 0xAA0000u);
  EXPECT_EQ(t.at(197, 97), 0x00AA00u);
  const Bitmap& small = cachedThumbnail(g, "tiny.bmp");
  EXPECT_EQ(small.at(5, 5), 0x0000AAu);
  EXPECT_EQ(small.at(100, 50), 0xFFFFFFu) << "the rest is the fill";
}

// The event picture zooms in over a few frames and stays; closing makes it fall away.
TEST_F(ShellTest, EventPictureOpensAndFalls) {
  formCreate(g);
  writePicture("trager1.bmp", solid(50, 50, 0xC08040));
  showEventPicture(g, "trager1.bmp", kEventSquare);
  std::vector<int32_t> sizes;
  for (int i = 0; i < 8; ++i) {
    stepEventPicture(g);
    sizes.push_back(g.assets.eventSize);
  }
  EXPECT_EQ(sizes, (std::vector<int32_t>{140, 170, 185, 192, 196, 198, 199, 200}));
  drawEventPicture(g, g.shell.bak);
  EXPECT_EQ(g.shell.bak.at(500, 200), 0xC08040u);

  showEventPicture(g, "not", 0);
  EXPECT_EQ(g.assets.eventPhase, kEventClosing);
  stepEventPicture(g);
  EXPECT_EQ(g.assets.eventPhase, kEventFalling);
  showEventPicture(g, "", 0);  // already closing: nothing changes
  EXPECT_EQ(g.assets.eventPhase, kEventFalling);
  for (int i = 0; i < 20 && g.assets.eventPhase != kEventNone; ++i) stepEventPicture(g);
  EXPECT_EQ(g.assets.eventPhase, kEventNone);
}

// Event pictures are read once: the walk goes back and forth between a few of them, and a
// missing one leaves the picture shown.
TEST_F(ShellTest, EventPicturesAreReadOnceAndTakeTurns) {
  formCreate(g);
  writePicture("mizu.bmp", solid(50, 50, 0x2040C0));
  writePicture("toge.bmp", solid(50, 50, 0xC04020));
  const Bitmap& layer = g.shell.layers[kLayerEventPicture];
  showEventPicture(g, "mizu.bmp", kEventSquare);
  showEventPicture(g, "toge.bmp", kEventSquare);
  writePicture("mizu.bmp", solid(50, 50, 0x000000));  // not read again
  showEventPicture(g, "mizu.bmp", kEventSquare);
  EXPECT_EQ(layer.at(10, 10), 0x2040C0u);
  showEventPicture(g, "toge.bmp", kEventSquare);
  EXPECT_EQ(layer.at(10, 10), 0xC04020u);
  showEventPicture(g, "gone.bmp", kEventSquare);
  EXPECT_EQ(layer.at(10, 10), 0xC04020u);
}

// One sound starts at most once per tick; a missing one is tried and the game goes on.
TEST_F(ShellTest, SoundOncePerTick) {
  startPlaying();
  const int before = soundCount("damage.wav");
  playSound(g, "damage.wav");
  playSound(g, "damage.wav");
  EXPECT_EQ(soundCount("damage.wav"), before + 1);
  timer1Timer(g);
  playSound(g, "damage.wav");
  EXPECT_EQ(soundCount("damage.wav"), before + 2);
  playSound(g, "");
  playSound(g, "../my.dat");
  playSound(g, "nothere.wav");
  EXPECT_EQ(soundCount("my.dat"), 0);
}

// Music: the same music keeps playing, "not" stops it, and with music off nothing happens.
TEST_F(ShellTest, MusicSwitchAndLoop) {
  playMusic(g, "tune.mp3");
  playMusic(g, "tune.mp3");
  EXPECT_EQ(p.musicPlayed().size(), 1u);
  EXPECT_TRUE(p.musicPlaying());

  g.my.bgm_off = 1;
  playMusic(g, "not");
  EXPECT_TRUE(p.musicPlaying()) << "music off does not even stop";
  playMusic(g, "other.mp3");
  EXPECT_EQ(p.musicPlayed().size(), 1u);

  g.my.bgm_off = 0;
  playMusic(g, "not");
  EXPECT_FALSE(p.musicPlaying());
  playMusic(g, "tune.mp3");
  EXPECT_EQ(p.musicPlayed().size(), 1u) << "asking again after a stop does not restart it";
  g.assets.currentMusic.clear();
  playMusic(g, "tune.mp3");
  EXPECT_EQ(p.musicPlayed().size(), 2u);
}

}  // namespace vq::test
