#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "game.h"
#include "platform/headless_platform.h"

namespace vq {
struct Bitmap;
}

namespace vq::test {

// The picture against its stored golden, tests/fixtures/⟨relPath⟩.png: at most `pixels`
// pixels may differ by more than `levels` in a channel (fonts rasterise a little differently
// from one FreeType to the next). VQ_UPDATE_GOLDEN=1 writes the golden anew; a failing
// picture is kept in a temporary folder to be looked at.
void expectGolden(const Bitmap& b, const std::string& relPath, int levels, int pixels);

// A headless game with a fixed seed, its own temporary data folder, and the generated
// assets of the build tree as its program folder.
struct TestGame {
  HeadlessPlatform platform;
  std::unique_ptr<Game> game;
  std::string dataDir;

  explicit TestGame(uint64_t seed = 1);
  ~TestGame();
  Game& g() { return *game; }
  // How often a sound whose path ends with the name was played; whether it was.
  size_t timesPlayed(std::string_view sound) const;
  bool played(std::string_view sound) const { return timesPlayed(sound) > 0; }
};

// Folder of tests/fixtures.
std::string fixturesDir();
// The build tree: holds the game, and cg/ and dat/ with the generated assets.
std::string buildDir();
// A fresh empty temporary folder, removed by the caller (or left for inspection).
std::string makeTempDir(const std::string& tag);

// A book editor whose list holds one card, owned and new, in the first row (at 440, 20).
void showNewCardInList(Game& g, int32_t id);

}  // namespace vq::test
