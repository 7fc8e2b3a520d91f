#pragma once
// A battle against a slime in slot 1 (and a fallen skeleton in slot 2), the player fed and
// rested, the log kept line by line.
#include <algorithm>
#include <string>
#include <vector>

#include "battle/battle_state.h"
#include "battle/resolve_card.h"
#include "battle/statuses.h"
#include "catalog/catalog.h"
#include "character/books.h"
#include "dungeon/run.h"
#include "game.h"
#include "support/support.h"

namespace vq::test {

// A battle under way in dungeon 1 with the clock at `now` ms: the player (HP 200 of 200, MP 50,
// fed to 80) and no enemy yet; each test fills the slots it needs.
inline void startClockBattle(TestGame& t, int64_t now) {
  Game& g = t.g();
  build_catalog(g);
  tmy& my = g.my;
  my.name = "勇者";
  my.base_maxhp = 200;
  my.base_maxmp = 100;
  my.injury_max = 100;
  my.hp = 200;
  my.mp = 50;
  my.hunger = 80;
  resetPlayerFighter(g);
  g.log.keepAdded = true;
  g.run.dungeon = 1;
  g.run.active = 1;
  setInBattle(g, 1);
  g.battle.battle_on = 1;
  g.battle.enemy_loop_on = 1;
  t.platform.setNow(now);
}

// A spirit beast with its HP.
inline tseirei beast(const char* name, int32_t hp, int32_t max_hp) {
  tseirei s;
  s.name = name;
  s.hp = hp;
  s.max_hp = max_hp;
  return s;
}

struct BattleFixture {
  TestGame t;
  Game& g() { return t.g(); }
  BattleFixture() {
    build_catalog(g());
    tmy& my = g().my;
    my.name = "勇者";
    my.base_maxhp = 200;
    my.base_maxmp = 100;
    my.base_str = 10;
    my.hp = 150;
    my.mp = 50;
    my.tp = 50;
    my.hunger = 50;
    resetPlayerFighter(g());
    g().books.play.inBattle = 1;
    enemy(1, "スライム", 100);
    enemy(2, "骸骨", 100).alive = 0;
    g().log.keepAdded = true;
  }
  tenemy& enemy(int32_t s, const char* name, int32_t hp) {
    tenemy& e = g().battle.fighters[size_t(s)];
    e.name = name;
    e.alive = 1;
    e.hp = e.max_hp = hp;
    return e;
  }
  tenemy& slot(int32_t s) { return g().battle.fighters[size_t(s)]; }
  TStatusSet& st(int32_t f) { return statusesOf(g(), f); }
  int32_t id(const char* name) { return card_id_of(g(), name); }
  void hold(const char* name) { g().my.book_count[size_t(id(name))] = 1; }
  void inHand(std::vector<const char*> names) {
    for (size_t i = 0; i < names.size(); ++i) g().books.battleHand.slots[i].card = id(names[i]);
  }
  bool logged(const std::string& line) {
    const auto& l = g().log.added;
    return std::find(l.begin(), l.end(), line) != l.end();
  }
  void play(const char* name, int32_t target = 1) { ResolveCard(g(), 0, target, id(name)); }
};

}  // namespace vq::test
