#include "support/support.h"

#include <cstdlib>
#include <filesystem>

namespace vq::test {

std::string fixturesDir() {
  const char* d = std::getenv("VQ_FIXTURES");
  return d && *d ? d : VQ_TEST_FIXTURES;
}

std::string buildDir() {
  const char* d = std::getenv("VQ_BUILD_DIR");
  return d && *d ? d : VQ_TEST_BUILD_DIR;
}

std::string makeTempDir(const std::string& tag) {
  std::string pattern = (std::filesystem::temp_directory_path() / ("vq-" + tag + "-XXXXXX")).string();
  char* made = ::mkdtemp(pattern.data());
  return made ? std::string(made) : std::string();
}

TestGame::TestGame(uint64_t seed) {
  game = makeGame(platform);
  seedRandom(*game, seed);
  game->programDir = buildDir();
  dataDir = makeTempDir("game");
  game->dataDir = dataDir;
}

TestGame::~TestGame() {
  std::error_code ec;
  if (!dataDir.empty()) std::filesystem::remove_all(dataDir, ec);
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
