#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle/battle_end.h"
#include "catalog/catalog.h"
#include "character/books.h"
#include "character/progress_flags.h"
#include "character/stats.h"
#include "dungeon/area_end.h"
#include "dungeon/d_cards.h"
#include "dungeon/dungeon_table.h"
#include "dungeon/events.h"
#include "dungeon/run.h"
#include "game.h"
#include "support/support.h"

namespace vq {

namespace {

constexpr int32_t kDogShoes = 3;  // 犬の靴: 3 km a step
constexpr int32_t kMaxListedDifficulty = 16;
constexpr int32_t kPlaysPerTrip = 400;

// A seasoned player: every dungeon open, the gates' keys used, the tools of every find owned,
// the altar offered, and HP enough to walk through any trap.
void veteran(Game& g) {
  build_catalog(g);
  g.my.name = "古参";
  g.my.level = 40;
  g.my.base_maxhp = 100000;
  g.my.base_maxmp = 100;
  for (int32_t d = 1; d < kDungeonSlots; ++d) g.my.clearCount[size_t(d)] = 20;
  for (int32_t flag : {kFlagShop, kFlagAltar, kFlagGateRiteOpen, kFlagGateLostRoadOpen,
                       kFlagGateSealedOpen})
    g.my.progressFlags[size_t(flag)] = 1;
  for (int32_t tool = 279; tool <= 289; ++tool) g.my.owned[size_t(tool)] = 1;
  // The equipment keys of every other dungeon: the box where one is held, the key itself
  // lying on the ground where it is not.
  for (int32_t d = 2; d < kDungeonSlots; d += 2)
    if (dungeonDef(d).equipment > 0) g.my.owned[size_t(dungeonDef(d).equipment)] = 1;
  // The radars and goggles that make treasure chests less rare, then shoes for the rest.
  int32_t room = book_capacity(g);
  for (int32_t seeker : {920, 921, 928, 932, 941, 944}) {
    g.my.owned[size_t(seeker)] = g.my.book_count[size_t(seeker)] = 1;
    --room;
  }
  g.my.owned[kDogShoes] = g.my.book_count[kDogShoes] = room;
}

}  // namespace

// Every dungeon a player can choose is walked card by card from the entrance to the boss
// node; together the trips meet every kind of event the track holds.
TEST(EveryDungeon, IsWalkedToItsEndMeetingEveryEventKind) {
  std::set<int32_t> met;
  for (int32_t d = 1; d < kDungeonSlots; ++d) {
    if (!dungeonExists(d) || dungeonDef(d).difficulty > kMaxListedDifficulty) continue;
    for (uint64_t seed = 1; seed <= 6; ++seed) {
      SCOPED_TRACE(dungeonDef(d).name + " seed " + std::to_string(seed));
      test::TestGame t(seed * 100 + uint64_t(d));
      Game& g = t.g();
      veteran(g);
      enterDungeon(g, d);
      ASSERT_EQ(g.shell.screenMode, smHand);
      int32_t plays = 0;
      while (inDungeon(g) && plays++ < kPlaysPerTrip) {
        // This walk is about the track: a battle that starts is over at once, the extra enemy
        // is declined, and bread and medicine are always at hand, so neither the enemies nor
        // the traps of the deep dungeons end the walk.
        if (g.run.inBattle) EndBattle(g);
        if (g.shell.screenMode == smHardBattle) declineExtraEnemy(g);
        if (g.shell.screenMode != smHand) break;
        g.my.hunger = 100;
        g.my.hp = max_hp(g);
        // A spring or a camp also wants a card of its own; the walk takes the road on.
        met.insert(g.run.event);
        if (isClosedGate(g.run.event)) {
          ADD_FAILURE() << "a gate whose key was used still stands";
          break;
        }
        int32_t shoes = -1;
        for (int32_t s = kHandSlots - 1; s >= 0; --s)
          if (g.books.dHand.slots[size_t(s)].card == kDogShoes) shoes = s;
        ASSERT_GE(shoes, 0) << "no shoes left in the hand";
        playHandCard(g, shoes);
      }
      met.insert(g.run.event);
      std::string last;
      for (int32_t i = 6; i >= 0; --i) last += "\n  " + g.log.lines[size_t(i)].text;
      EXPECT_EQ(g.shell.screenMode, smAreaEnd) << "the trip ended at km " << g.my.km_walked << " of "
                                               << g.run.def.length << "; the log ends:" << last;
    }
  }
  // The fixed gates stay shut for a player without their keys; the others are met on the way.
  for (int32_t e = kEventSpring; e <= kEventOddMeat; ++e) {
    if (isClosedGate(e)) continue;
    EXPECT_TRUE(met.count(e)) << "event " << e << " was never met";
  }
}

}  // namespace vq
