/*
 * Shared test plumbing: folder lookups where an environment variable overrides a compiled-in
 * default, fresh temporary folders from mkdtemp, and the TestGame lifetime that pairs a seeded
 * game with a throwaway data folder removed on destruction. expectGolden compares a picture with a
 * stored PNG within a tolerance, and showNewCardInList writes book-editor state straight into the
 * game.
 */
#include "support/support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/bitmap.h"
#include "platform/fs.h"
#include "platform/image_io.h"

namespace vq::test {

std::string fixturesDir() {
  const char* d = std::getenv("VQ_FIXTURES");
  // An empty variable counts as unset, so the macro default is used.
  return d && *d ? d : VQ_TEST_FIXTURES;
}

std::string buildDir() {
  const char* d = std::getenv("VQ_BUILD_DIR");
  return d && *d ? d : VQ_TEST_BUILD_DIR;
}

std::string makeTempDir(const std::string& tag) {
  std::string pattern = (std::filesystem::temp_directory_path() / ("vq-" + tag + "-XXXXXX")).string();
  // mkdtemp replaces the trailing XXXXXX in the buffer itself; on failure it returns null and the
  // caller gets an empty string.
  char* made = ::mkdtemp(pattern.data());
  return made ? std::string(made) : std::string();
}

TestGame::TestGame(uint64_t seed) {
  game = makeGame(platform);
  // Seeded after makeGame so the game's own setup cannot undo it.
  seedRandom(*game, seed);
  game->programDir = buildDir();
  dataDir = makeTempDir("game");
  game->dataDir = dataDir;
}

size_t TestGame::timesPlayed(std::string_view sound) const {
  size_t n = 0;
  for (const std::string& s : platform.soundsPlayed()) n += s.ends_with(sound) ? 1 : 0;
  return n;
}

TestGame::~TestGame() {
  std::error_code ec;
  // An empty dataDir means makeTempDir failed, so there is nothing to remove.
  if (!dataDir.empty()) std::filesystem::remove_all(dataDir, ec);
}

void expectGolden(const Bitmap& b, const std::string& relPath, int levels, int pixels) {
  const std::filesystem::path path = fixturesDir() + "/" + relPath + ".png";
  // Update mode writes the golden and still compares, so the check passes against the fresh file.
  if (std::getenv("VQ_UPDATE_GOLDEN")) {
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(writeFileAtomic(path.string(), encodePng(b)));
  }
  std::string why;
  auto golden = loadImageFile(path.string(), &why);
  ASSERT_TRUE(golden) << why << " (run with VQ_UPDATE_GOLDEN=1 to create it)";
  // Sizes must match before px is indexed with one shared index.
  ASSERT_EQ(golden->w, b.w);
  ASSERT_EQ(golden->h, b.h);
  int differing = 0;
  for (size_t i = 0; i < b.px.size(); ++i) {
    const Colour a = golden->px[i], c = b.px[i];
    // The largest channel difference decides; with levels 8, differences of 3, 10 and 2 give 10,
    // and the pixel counts.
    const int d = std::max({std::abs(redOf(a) - redOf(c)), std::abs(greenOf(a) - greenOf(c)),
                            std::abs(blueOf(a) - blueOf(c))});
    differing += d > levels;
  }
  if (differing > pixels) {
    // The failing picture goes to a new temporary folder that nothing removes.
    writeFileAtomic(makeTempDir("golden") + "/" + path.stem().string() + "_actual.png", encodePng(b));
  }
  EXPECT_LE(differing, pixels) << "pixels differ from " << path.string();
}

void showNewCardInList(Game& g, int32_t id) {
  g.shell.screenMode = smBookEdit;
  g.list.kind = 1;
  titem& c = g.catalog.cards[size_t(id)];
  c.listed = c.visible = 1;
  c.list_x = c.list_tx = 440;
  c.list_y = c.list_ty = 20;
  g.my.owned[size_t(id)] = 1;
  g.my.seen[size_t(id)] = 1;
}

}  // namespace vq::test
