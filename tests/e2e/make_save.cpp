// Writes a player's save from a short recipe, so that an end-to-end script can start from a
// player who has got somewhere (a card collection, dungeons cleared) without playing there.
//
//   vq_make_save DATA_DIR RECIPE
//
// A recipe has one line a setting; blank lines and lines starting with # are skipped:
//   name 勇者            the player's name
//   level 3              the level
//   exp 55               the experience toward the next level
//   mp 30                the largest MP, and the MP now
//   card アイス 20 12    owns 20 copies of the card, 12 of them in its book (the last number
//                        may be left out: none in the book)
//   clear 2 1            dungeon 2 cleared once
//   counter 119 5000     statistic counter 119 (character/stat_counters.h) at 5000
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "catalog/catalog.h"
#include "character/new_record.h"
#include "game.h"
#include "platform/headless_platform.h"
#include "save/save_file.h"
#include "save/save_format.h"

namespace {

int fail(const std::string& what) {
  std::fprintf(stderr, "vq_make_save: %s\n", what.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return fail("usage: vq_make_save DATA_DIR RECIPE");
  vq::HeadlessPlatform platform;
  auto game = vq::makeGame(platform);
  vq::Game& g = *game;
  g.dataDir = argv[1];
  vq::build_catalog(g);
  vq::startNewRecord(g, vq::kSaveVersion);
  vq::namePlayer(g, "勇者", 1234);

  std::ifstream in(argv[2]);
  if (!in) return fail(std::string("cannot read ") + argv[2]);
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string key;
    words >> key;
    const std::string where = std::string(argv[2]) + ":" + std::to_string(lineNo) + ": ";
    if (key == "name") {
      std::string name;
      words >> name;
      vq::namePlayer(g, name, g.my.player_id);
    } else if (key == "level") {
      words >> g.my.level;
    } else if (key == "exp") {
      words >> g.my.exp;
    } else if (key == "mp") {
      words >> g.my.base_maxmp;
      g.my.mp = g.my.base_maxmp;
    } else if (key == "card") {
      std::string name;
      int32_t owned = 0, inBook = 0;
      words >> name >> owned;
      if (!(words >> inBook)) inBook = 0;
      const int32_t id = vq::card_id_of(g, name);
      if (id <= 0) return fail(where + "no card named " + name);
      if (owned < inBook || inBook < 0) return fail(where + "more in the book than owned");
      g.my.owned[size_t(id)] = owned;
      g.my.seen[size_t(id)] = 2;
      g.my.book_count[size_t(id)] = inBook;
    } else if (key == "yen") {
      words >> g.my.yen;
    } else if (key == "slot_rights") {
      words >> g.my.slot_rights;
    } else if (key == "hearts") {
      words >> g.my.hearts;
    } else if (key == "shells") {
      words >> g.my.shells;
    } else if (key == "dim_level") {
      words >> g.my.dim_level;
    } else if (key == "registrations_made") {
      words >> g.my.registrations_made;
    } else if (key == "clear") {
      int32_t dungeon = 0, times = 0;
      words >> dungeon >> times;
      if (dungeon < 1 || dungeon >= int32_t(g.my.clearCount.size()))
        return fail(where + "no dungeon " + std::to_string(dungeon));
      g.my.clearCount[size_t(dungeon)] = times;
    } else if (key == "counter") {
      int32_t n = -1, value = 0;
      words >> n >> value;
      if (n < 0 || n >= int32_t(g.my.statCounters.size()))
        return fail(where + "no statistic counter " + std::to_string(n));
      g.my.statCounters[size_t(n)] = value;
    } else if (key == "flag") {
      int32_t n = -1, value = 0;
      words >> n >> value;
      if (n < 0 || n >= int32_t(g.my.progressFlags.size()))
        return fail(where + "no progress flag " + std::to_string(n));
      g.my.progressFlags[size_t(n)] = value;
    } else {
      return fail(where + "unknown setting " + key);
    }
  }
  if (!vq::save_game(g, 0)) return fail("the save could not be written under " + g.dataDir);
  return 0;
}
