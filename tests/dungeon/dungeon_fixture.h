#pragma once
// A player inside dungeon 1 with a D.Book of "足", a known name and room in HP and MP, and the
// log kept line by line so a test reads exactly what a card said.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "battle/status_set.h"
#include "battle/statuses.h"
#include "catalog/catalog.h"
#include "character/books.h"
#include "character/stats.h"
#include "dungeon/run.h"
#include "game.h"
#include "support/support.h"

namespace vq::test {

struct DungeonGame {
  TestGame t;
  explicit DungeonGame(uint64_t seed = 3) : t(seed) {
    Game& game = g();
    build_catalog(game);
    game.my.name = "テスト";
    game.my.level = 30;
    game.my.base_maxhp = 200;
    game.my.base_maxmp = 50;
    game.my.book_count[kCardFoot] = 50;
    enterDungeon(game, 1);
    game.log.keepAdded = true;
    game.log.added.clear();
  }
  Game& g() { return t.g(); }
  TStatusSet& st() { return statusesOf(g(), kPlayerRow); }

  // The D hand holds exactly these cards, from slot 0.
  void hand(std::initializer_list<int32_t> ids) {
    g().books.dHand = THand{};
    size_t s = 0;
    for (int32_t id : ids) g().books.dHand.slots[s++] = {id, 0};
  }
  void pile(TBook& b, std::initializer_list<int32_t> ids) {
    b = TBook{};
    for (int32_t id : ids) b.cards[size_t(b.count++)] = id;
  }
  int32_t km() { return g().my.km_walked; }

  // Lines added since the last call.
  std::vector<std::string> lines() {
    std::vector<std::string> out;
    out.swap(g().log.added);
    return out;
  }
  bool played(const std::string& sound) const { return t.played(sound); }
};

// Every expected text is found, in this order, each inside one of the lines.
inline ::testing::AssertionResult saysInOrder(const std::vector<std::string>& lines,
                                              const std::vector<std::string>& expected) {
  size_t at = 0;
  for (const std::string& want : expected) {
    while (at < lines.size() && lines[at].find(want) == std::string::npos) ++at;
    if (at == lines.size()) {
      std::string all;
      for (const std::string& l : lines) all += "\n  " + l;
      return ::testing::AssertionFailure() << "missing (in order) \"" << want << "\" in:" << all;
    }
    ++at;
  }
  return ::testing::AssertionSuccess();
}

inline bool says(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& l : lines)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace vq::test
