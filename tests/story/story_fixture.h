#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/fs.h"
#include "platform/image_io.h"
#include "shell/input.h"
#include "shell/layers.h"
#include "shell/shell.h"
#include "support/support.h"

namespace vq::test {

// A started game whose program folder holds the scenes' backgrounds, each a flat colour of
// its own (so a pixel tells which one shows), and every sound and piece of music they ask for.
class StoryTest : public ::testing::Test {
 public:
  // Seed 11 makes every random draw, the town music included, repeat from run to run.
  TestGame t{11};
  Game& g = t.g();
  HeadlessPlatform& p = t.platform;
  std::string dir = makeTempDir("story-assets");

  // Every pair of colours differs by far more than 6 in at least one channel, so JPEG drift cannot
  // make backgroundShown match the wrong entry.
  inline static const std::map<std::string, Colour> kBackgrounds = {
      {"0.jpg", rgb(128, 128, 0)},      {"1.jpg", rgb(64, 64, 64)},
      {"art00.jpg", rgb(200, 40, 40)},  {"old01.jpg", rgb(40, 200, 40)},
      {"old02.jpg", rgb(40, 40, 200)},  {"old03.jpg", rgb(200, 200, 40)},
      {"old04.jpg", rgb(40, 200, 200)}, {"art01.jpg", rgb(120, 0, 200)}};

  void SetUp() override {
    ASSERT_TRUE(makeDirs(dir + "/cg"));
    ASSERT_TRUE(makeDirs(dir + "/dat"));
    for (const auto& [name, colour] : kBackgrounds) writePicture(name, colour);
    writePicture("title.bmp", 0);
    for (const char* s :
         {"1.wav", "b.wav", "learn.wav", "kaihou.wav", "quest_get.wav", "coin.wav",
          "始まりの調べ-3.mp3", "呼び声-41.mp3", "遠方より来る-34.mp3", "混沌の威風対決-6.mp3",
          "混戦-6.mp3", "大いなる伝説-6.mp3", "震える戦い-6.mp3", "星々-6.mp3",
          "ふさがる星芒の濁流-6.mp3", "星村-6.mp3"}) {
      const std::string name = s;
      // Each file holds only the opening marker of its kind, "RIFF" for .wav and "ID3" otherwise.
      ASSERT_TRUE(
          writeFileAtomic(joinPath(dir, "dat/" + name), name.ends_with(".wav") ? "RIFF" : "ID3"));
    }
    // Must be set before formCreate, which then loads assets from this tree and not from the build
    // folder TestGame chose.
    g.programDir = dir;
    formCreate(g);
    ASSERT_EQ(g.shell.startupFailed, 0);
    for (int i = 0; i < 2; ++i) {
      cgMouseDown(g, false, 10, 10);
      cgMouseUp(g);
    }
    g.my.name = "テスト";
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  void writePicture(const std::string& name, Colour c) {
    Bitmap b;
    b.resize(kScreenW, kScreenH);
    for (uint32_t& px : b.px) px = c;
    const bool jpeg = name.ends_with(".jpg");
    ASSERT_TRUE(
        writeFileAtomic(joinPath(dir, "cg/" + name), jpeg ? encodeJpeg(b, 95) : encodeBmp(b)));
  }
  // Which of the backgrounds shows, by the colour in the middle of the composed background.
  std::string backgroundShown() const {
    // A colour within 6 on every channel of a table entry names that entry; the first match in map
    // order wins, and "?" means none matched.
    const Colour c = g.shell.layers[kLayerComposed].at(400, 500);
    for (const auto& [name, colour] : kBackgrounds) {
      if (std::abs(redOf(c) - redOf(colour)) <= 6 && std::abs(greenOf(c) - greenOf(colour)) <= 6 &&
          std::abs(blueOf(c) - blueOf(colour)) <= 6)
        return name;
    }
    return "?";
  }
  std::string lastMusic() const {
    const auto& m = p.musicPlayed();
    if (m.empty()) return "";
    const std::string& path = m.back();
    // With no '/' the npos + 1 wraps to 0 and the whole path is returned.
    return path.substr(path.find_last_of('/') + 1);
  }
  int soundCount(const std::string& name) const {
    int n = 0;
    for (const std::string& s : p.soundsPlayed()) n += s.ends_with("/" + name);
    return n;
  }
  int queued() const {
    int n = 0;
    // Empty entries in the queue are not counted.
    for (const std::string& l : g.story.lines) n += !l.empty();
    return n;
  }
  void click() {
    cgMouseDown(g, false, 400, 300);
    cgMouseUp(g);
  }
};

}  // namespace vq::test
