#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/fs.h"
#include "platform/image_io.h"
#include "support/support.h"

namespace vq::test {

// A headless game whose program folder is a small set of pictures and sounds made here, each
// background a solid colour of its own, so a test can tell by a pixel which one is showing.
class ShellTest : public ::testing::Test {
 public:
  TestGame t{7};
  Game& g = t.g();
  HeadlessPlatform& p = t.platform;
  std::string dir = makeTempDir("shell-assets");

  static Bitmap solid(int w, int h, Colour c) {
    Bitmap b;
    b.resize(w, h);
    for (uint32_t& px : b.px) px = c;
    return b;
  }
  void writePicture(const std::string& name, const Bitmap& b) {
    const bool jpeg = name.ends_with(".jpg");
    ASSERT_TRUE(
        writeFileAtomic(joinPath(dir, "cg/" + name), jpeg ? encodeJpeg(b, 95) : encodeBmp(b)));
  }
  void writeFile(const std::string& rel, std::string_view bytes) {
    ASSERT_TRUE(writeFileAtomic(joinPath(dir, rel), bytes));
  }

  void SetUp() override {
    ASSERT_TRUE(makeDirs(dir + "/cg"));
    ASSERT_TRUE(makeDirs(dir + "/dat"));
    Bitmap title = solid(kScreenW, kScreenH, 0);
    for (int y = 100; y < 140; ++y)
      for (int x = 200; x < 600; ++x) title.set(x, y, 0x2040C0);  // a "logo" on black
    writePicture("title.bmp", title);
    writePicture("0.jpg", solid(kScreenW, kScreenH, 0x808000));
    writePicture("1.jpg", solid(kScreenW, kScreenH, 0x404040));
    const char* town[] = {"art01.jpg",  "art01a.jpg", "art01b.jpg", "art01c.jpg",
                          "art01d.jpg", "art01e.jpg", "art01f.jpg"};
    for (int i = 0; i < 7; ++i) writePicture(town[i], solid(kScreenW, kScreenH, townColour(i)));
    for (const char* s : {"1.wav", "b.wav", "quest_get.wav", "damage.wav", "no.wav"})
      writeFile(std::string("dat/") + s, "RIFF");
    writeFile("dat/tune.mp3", "ID3");
    g.programDir = dir;
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  // The town background and its six injury variants, told apart by their red channel.
  static Colour townColour(int variant) { return rgb(20 + 30 * variant, 0, 200); }

  // The colour near the middle of the composed background.
  Colour backgroundColour() { return g.shell.layers[kLayerComposed].at(400, 500); }

  // Starts the game and clicks past the title banner and the title picture.
  void startPlaying() {
    formCreate(g);
    ASSERT_EQ(g.shell.startupFailed, 0);
    for (int i = 0; i < 2; ++i) {
      cgMouseDown(g, false, 10, 10);
      cgMouseUp(g);
    }
    ASSERT_EQ(g.shell.titleState, 0);
  }
  int soundCount(const std::string& name) {
    int n = 0;
    for (const std::string& s : p.soundsPlayed()) n += s.ends_with("/" + name);
    return n;
  }
};

// Two colours equal within the error of a JPEG of a flat colour.
inline bool near(Colour a, Colour b, int tolerance = 6) {
  return std::abs(redOf(a) - redOf(b)) <= tolerance &&
         std::abs(greenOf(a) - greenOf(b)) <= tolerance &&
         std::abs(blueOf(a) - blueOf(b)) <= tolerance;
}

}  // namespace vq::test
