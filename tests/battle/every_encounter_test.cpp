#include <gtest/gtest.h>

#include <string>

#include "battle/battle_clock.h"
#include "battle/battle_end.h"
#include "battle/battle_entry.h"
#include "battle/resolve_card.h"
#include "battle/spawn.h"
#include "catalog/catalog.h"
#include "character/books.h"
#include "character/stats.h"
#include "dungeon/dungeon_table.h"
#include "dungeon/run.h"
#include "game.h"
#include "support/support.h"

namespace vq {

namespace {

constexpr int32_t kMaxListedDifficulty = 16;
constexpr int64_t kTickMs = 80;
constexpr int64_t kBattleMs = 10 * 60 * 1000;  // ten minutes of play at the most

struct Fighter {
  test::TestGame t;
  Game& g() { return t.g(); }
  int64_t now = 1000;

  explicit Fighter(uint64_t seed) : t(seed) {
    build_catalog(g());
    tmy& my = g().my;
    my.name = "挑戦者";
    my.level = 30;
    my.base_maxhp = 2000;  // kept full below: the test is whether battles run and end, not who wins
    my.base_maxmp = 200;
    my.base_str = 2000;  // strong enough to finish even the gate bosses within the time
    my.base_dex = 2000;  // and sure enough to hit the nimblest of them
    const int32_t c = book_capacity(g());
    my.owned[kCardFoot] = my.book_count[kCardFoot] = c;
    my.owned[kCardFinger] = my.book_count[kCardFinger] = c;
    t.platform.setNow(now);
  }

  // Plays the battle as a patient player: every turn 指 on the first enemy still standing.
  // True when the battle ended within the time.
  bool fight() {
    for (int64_t ms = 0; ms < kBattleMs; ms += kTickMs) {
      t.platform.setNow(now += kTickMs);
      g().my.hunger = 100;
      g().my.hp = max_hp(g());
      battleClockTick(g());
      if (!battleOn(g())) return true;
      if (g().shell.screenMode == smHand) {
        const int32_t place = hand_slot_of(g(), "指") - 1;
        if (place < 0) continue;
        PromptTarget(g(), kCardFinger, place);
        for (int32_t s = 1; s < kFighterRows && g().shell.screenMode == smBattleTarget; ++s)
          if (g().battle.fighters[size_t(s)].alive > 0) playerTargetChosen(g(), s);
      }
    }
    return false;
  }
};

}  // namespace

// Every dungeon a player can choose: a random encounter, and each special battle that has a
// row, appears with at least one enemy, runs on its clocks and comes to an end.
TEST(EveryEncounter, StartsRunsAndEnds) {
  struct Kind {
    DungeonBattle kind;
    const char* name;
  } kinds[] = {{DungeonBattle::Encounter, "encounter"}, {DungeonBattle::Boss, "boss"},
               {DungeonBattle::Extra, "EX"},           {DungeonBattle::Gate, "gate"}};
  int32_t fought = 0;
  for (int32_t d = 1; d < kDungeonSlots; ++d) {
    if (!dungeonExists(d) || dungeonDef(d).difficulty > kMaxListedDifficulty) continue;
    for (const Kind& k : kinds) {
      SCOPED_TRACE(dungeonDef(d).name + " " + k.name);
      Fighter f(uint64_t(d) * 10 + uint64_t(k.kind));
      Game& g = f.g();
      enterDungeon(g, d);
      startDungeonBattle(g, k.kind);
      if (!battleOn(g)) {
        // Only a special battle may be missing: then nothing appears at all.
        EXPECT_NE(k.kind, DungeonBattle::Encounter);
        EXPECT_EQ(CountNamedSlots(g), 0);
        continue;
      }
      ASSERT_GE(CountNamedSlots(g), 1);
      EXPECT_EQ(g.run.inBattle, 1);
      const bool ended = f.fight();
      std::string last;
      for (int32_t i = 12; i >= 0; --i) last += "\n  " + g.log.lines[size_t(i)].text;
      EXPECT_TRUE(ended) << "still fighting after ten minutes; the log ends:" << last;
      EXPECT_EQ(CountLivingSlots(g), 0);
      ++fought;
    }
  }
  EXPECT_GE(fought, 19 + 11) << "every encounter and every boss row at the least";
}

}  // namespace vq
