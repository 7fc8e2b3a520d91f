// The bot as the balance tables rely on it: a seed replays the same career on any thread,
// a career keeps the player's books and purse within the game's rules, and the tables add up.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "bot.h"
#include "catalog/catalog.h"
#include "character/books.h"
#include "character/medals.h"
#include "character/progress.h"
#include "character/progress_flags.h"
#include "character/stats.h"
#include "dungeon/dungeon_table.h"
#include "game.h"
#include "journey.h"
#include "report.h"
#include "support/support.h"

namespace vq::sim {
namespace {

// What a trip leaves behind that the tables read.
struct TripFacts {
  int32_t dungeon, level;
  Outcome outcome;
  int64_t gameMs;
  int32_t exp, money, cards, battles;
  bool operator==(const TripFacts&) const = default;
};

std::ostream& operator<<(std::ostream& os, const TripFacts& f) {
  return os << "{d" << f.dungeon << " Lv" << f.level << ' ' << outcomeName(f.outcome) << ' '
            << f.gameMs << "ms exp " << f.exp << " money " << f.money << " cards " << f.cards
            << " battles " << f.battles << '}';
}

std::vector<TripFacts> career(uint64_t seed, int32_t trips) {
  std::vector<TripFacts> out;
  Bot bot(test::buildDir(), seed);
  if (!bot.startNewGame("Sim")) return out;
  playJourney(bot, trips, [&](int32_t, const Trip& t) {
    out.push_back({t.dungeon, t.level, t.outcome, t.gameMs, t.exp, t.money, t.cards, t.battles});
    return true;
  });
  return out;
}

TEST(SimBot, SeedReplaysTheSameCareerAloneOrBesideAnotherBot) {
  constexpr uint64_t kSeed = 11;
  constexpr int32_t kTrips = 8;
  const std::vector<TripFacts> alone = career(kSeed, kTrips);
  ASSERT_EQ(alone.size(), size_t(kTrips));
  // Something happened worth comparing: the trips gained and spent game time.
  int64_t ms = 0;
  for (const TripFacts& f : alone) ms += f.gameMs;
  EXPECT_GT(ms, 0);

  // Two bots at once, one Game each: the same seed again and a different one, so a shared
  // generator or cache between Games would disturb the replay.
  std::vector<TripFacts> again, other;
  std::thread a([&] { again = career(kSeed, kTrips); });
  std::thread b([&] { other = career(kSeed + 1, kTrips); });
  a.join();
  b.join();
  EXPECT_EQ(again, alone);
  EXPECT_EQ(other.size(), size_t(kTrips));
  EXPECT_NE(other, alone) << "another seed should play another career";
}

// A table run records the trip a career would make: the first try at the dungeon, no sooner
// (the career farms the last dungeon until it is routine, even once its walking could reach
// the next boss).
TEST(SimBot, TableRunIsTheCareersFirstTry) {
  constexpr uint64_t kSeed = 1;
  constexpr int32_t kDungeon = 3;
  const std::vector<TripFacts> journey = career(kSeed, 150);
  const auto first = std::find_if(journey.begin(), journey.end(),
                                  [](const TripFacts& f) { return f.dungeon == kDungeon; });
  ASSERT_NE(first, journey.end()) << "the career never tried dungeon " << kDungeon;

  Bot bot(test::buildDir(), kSeed);
  ASSERT_TRUE(bot.startNewGame("Sim")) << bot.stuckReason();
  Trip t;
  ASSERT_TRUE(tripAsPlayerWould(bot, kDungeon, 1, 150, t));
  EXPECT_EQ((TripFacts{t.dungeon, t.level, t.outcome, t.gameMs, t.exp, t.money, t.cards, t.battles}), *first);
}

int32_t countKind(const Game& g, int32_t kind) {
  int32_t n = 0;
  for (int32_t id = 1; id < kCardCount; ++id)
    if (card(g, id).kind == kind) n += g.my.book_count[size_t(id)];
  return n;
}

TEST(SimBot, ShortCareerStaysWithinTheRules) {
  Bot bot(test::buildDir(), 3);
  ASSERT_TRUE(bot.startNewGame("Sim")) << bot.stuckReason();
  int32_t played = 0;
  playJourney(bot, 25, [&](int32_t trip, const Trip& t) {
    SCOPED_TRACE("trip " + std::to_string(trip) + " into dungeon " + std::to_string(t.dungeon));
    ++played;
    const Game& g = bot.game();
    EXPECT_NE(t.outcome, Outcome::Stuck) << t.stuck;
    EXPECT_GE(bot.yen(), 0);
    const int32_t room = book_capacity(g);
    EXPECT_LE(countKind(g, kKindBattle), room);
    EXPECT_LE(countKind(g, kKindDCard), room);
    EXPECT_LE(count_ability_in_book(g, kKindBattle), kMaxAbilityInBook);
    EXPECT_LE(count_ability_in_book(g, kKindDCard), kMaxAbilityInBook);
    // Never more copies in a book than the player owns; the D.Book it walked with could
    // reach the boss (an empty D.Book ends the trip).
    int32_t strides = 0;
    for (int32_t id = 1; id < kCardCount; ++id) {
      const titem& c = card(g, id);
      EXPECT_LE(g.my.book_count[size_t(id)], g.my.owned[size_t(id)]) << c.name;
      if (c.kind == kKindDCard && c.action == 1 && c.is_ability == 0)
        strides += g.my.book_count[size_t(id)] * std::max(c.power, 1);
    }
    EXPECT_GT(strides, dungeonDef(t.dungeon).length);
    return !HasFailure();
  });
  EXPECT_EQ(played, 25);
}

// The boss of the cursed waterway brings three flying bats that drink back what a fist takes
// off them: a fist goes to the boss, a stone to a bat, and a bomb counting down before either.
TEST(SimBot, StrikesTheEnemyWeakestAgainstTheBlow) {
  test::TestGame t;
  Game& g = t.g();
  build_catalog(g);
  g.my.base_str = 9;
  auto enemy = [&](int32_t s, const char* name, int32_t hp, int32_t vit, bool flying) -> tenemy& {
    tenemy& e = g.battle.fighters[size_t(s)];
    e.name = name;
    e.alive = 1;
    e.hp = e.max_hp = hp;
    e.vit = vit;
    e.flying = flying ? 1 : 0;
    return e;
  };
  enemy(1, "死せる銃使い", 24, 2, false);
  enemy(2, "蝙蝠", 10, 4, true);
  enemy(3, "蝙蝠", 6, 4, true).alive = 0;
  const titem* fist = &card(g, card_id_of(g, "指"));
  const titem* stone = &card(g, card_id_of(g, "石"));
  struct Case {
    const titem* blow;
    int32_t target;
  };
  for (const Case& c : std::vector<Case>{{fist, 1}, {stone, 2}, {nullptr, 2}})
    EXPECT_EQ(strikeTarget(g, c.blow), c.target) << (c.blow ? c.blow->name : "no blow");
  g.battle.fighters[1].st.bomb_countdown = 3;
  EXPECT_EQ(strikeTarget(g, stone), 1);
  for (int32_t s = 1; s < kFighterRows; ++s) g.battle.fighters[size_t(s)].alive = 0;
  EXPECT_EQ(strikeTarget(g, fist), 0);
}

// A boss that grows with its dungeon's clears can outgrow a player who farms there. After two
// lost fights in a row the player goes home from its boss node (half the bullion kept, no
// death's injury) until three levels have been gained; a win ends the losing run.
TEST(SimBot, GoesHomeFromABossThatHasOutgrownIt) {
  struct Run {
    bool shy;
    bool fought;
  };
  for (const Run& r : std::vector<Run>{{false, true}, {true, false}}) {
    SCOPED_TRACE(r.shy ? "shy" : "not shy");
    Bot bot(test::buildDir(), 5);
    ASSERT_TRUE(bot.startNewGame("Sim")) << bot.stuckReason();
    bot.game().my.clearCount[1] = 1;  // a dungeon farmed, not one being tried
    bot.setBossShy(r.shy);
    const Trip t = bot.trip(1);
    ASSERT_TRUE(t.reachedBoss) << "seed 5 should walk to the boss node";
    EXPECT_EQ(t.bossFought, r.fought);
    if (r.shy) {
      EXPECT_EQ(t.outcome, Outcome::Retired);
    }
  }

  Route route;
  auto bossTrip = [](int32_t level, Outcome o) {
    Trip t;
    t.dungeon = 2;
    t.level = level;
    t.outcome = o;
    t.reachedBoss = t.bossFought = true;
    return t;
  };
  noteTrip(route, bossTrip(8, Outcome::Died));
  EXPECT_FALSE(bossOutgrown(route, 2, 8)) << "one loss is bad luck";
  Trip home = bossTrip(8, Outcome::Retired);
  home.bossFought = false;
  noteTrip(route, home);
  noteTrip(route, bossTrip(8, Outcome::Died));
  EXPECT_TRUE(bossOutgrown(route, 2, 8));
  EXPECT_TRUE(bossOutgrown(route, 2, 10));
  EXPECT_FALSE(bossOutgrown(route, 2, 11)) << "three levels later the boss is worth a try";
  EXPECT_FALSE(bossOutgrown(route, 3, 8)) << "another dungeon's boss";
  noteTrip(route, bossTrip(11, Outcome::Cleared));
  EXPECT_FALSE(bossOutgrown(route, 2, 8));
}

// A walk eats about a point of fullness a kilometre, and a hungry player's blows lose up to
// 60 %. Before 絶望門's 51 km the bot buys bread ahead of anything it would save for, and
// packs enough to reach the boss well fed (which takes the book editor's removals: 足 makes
// way for it).
TEST(SimBot, FeedsTheWalkBeforeSavingForAnythingElse) {
  Bot bot(test::buildDir(), 7);
  ASSERT_TRUE(bot.startNewGame("Sim")) << bot.stuckReason();
  Game& g = bot.game();
  g.my.clearCount[1] = g.my.clearCount[2] = 1;
  setFlag(g, kFlagShop, 1);
  bot.trip(1);  // the town the trip comes home to lists the shop
  g.my.level = 11;      // a book of 60,
  g.my.owned[4] = 6;    // and 裏シューズ of three kilometres leave room beside the walking cards
  g.my.yen = 200;
  bot.visitTown(3);
  int32_t fullness = 0;
  for (int16_t id : g.catalog.namedIds) {
    const titem& c = card(g, id);
    if (c.kind == kKindDCard && c.action == kBread) fullness += g.my.book_count[size_t(id)] * c.power;
  }
  // The walk's 51 points of fullness would leave the player below the 70 where blows weaken.
  EXPECT_GE(fullness, dungeonDef(3).length - 30);
  EXPECT_EQ(g.my.owned[297], 1) << "the gate's key still comes first";
}

// Most of what 呪水路's enemies do is cast (its bats' bites are spells that drain), and a point
// of MND takes one off each spell as a point of VIT takes one off each blow. A player setting
// out for 呪水路 fills its medal frames with MND, one setting out for 絶望門, whose enemies
// strike, with VIT.
TEST(SimBot, ArmsAgainstSpellsWhereTheEnemiesCast) {
  constexpr int32_t kMndMedal = 3800, kVitMedal = 3900;  // この花咲くや, わかたけ彦
  for (const auto& [dungeon, wanted, other] : {std::tuple{3, kVitMedal, kMndMedal}, {6, kMndMedal, kVitMedal}}) {
    SCOPED_TRACE("setting out for dungeon " + std::to_string(dungeon));
    Bot bot(test::buildDir(), 7);
    ASSERT_TRUE(bot.startNewGame("Sim")) << bot.stuckReason();
    Game& g = bot.game();
    for (int32_t d = 1; d < dungeon; ++d) g.my.clearCount[size_t(d)] = 1;
    setFlag(g, kFlagMedals, 1);
    setFlag(g, kFlagMedalsBought, 1);
    g.my.owned[kMndMedal] = g.my.owned[kVitMedal] = 4;  // as many of each as there are frames
    bot.trip(1);  // the town the trip comes home to lists the medals
    bot.visitTown(dungeon);
    EXPECT_GT(medal_count(g, wanted), medal_count(g, other));
    EXPECT_EQ(medal_count(g, wanted) + medal_count(g, other), max_medal_frames(g));
  }
}

TEST(SimReport, LevelBandsAreFiveLevelsWide) {
  const std::vector<std::pair<int32_t, int32_t>> cases = {
      {-3, 1}, {0, 1}, {1, 1}, {5, 1}, {6, 6}, {10, 6}, {11, 11}, {49, 46}, {50, 46}, {51, 51}};
  for (const auto& [level, band] : cases) EXPECT_EQ(levelBand(level), band) << "level " << level;
}

Trip makeTrip(int32_t dungeon, int32_t level, Outcome o, int64_t ms, int32_t exp, int32_t money,
              int32_t cards) {
  Trip t;
  t.dungeon = dungeon;
  t.level = level;
  t.outcome = o;
  t.gameMs = ms;
  t.exp = exp;
  t.money = money;
  t.cards = cards;
  return t;
}

TEST(SimReport, TableGroupsByDungeonAndBandAndItsRowsAddUp) {
  Report r;
  // Levels 2 and 4 share a band; level 7 starts the next; dungeon 2 is its own row.
  r.add(makeTrip(1, 2, Outcome::Cleared, 10000, 10, 30, 2));
  r.add(makeTrip(1, 4, Outcome::Died, 20000, 5, 0, 0));
  r.add(makeTrip(1, 4, Outcome::Retired, 30000, 6, 9, 1));
  r.add(makeTrip(1, 3, Outcome::Stuck, 60000, 3, 1, 1));
  r.add(makeTrip(1, 7, Outcome::Cleared, 15000, 20, 50, 3));
  r.add(makeTrip(2, 7, Outcome::Died, 5000, 1, -4, 0));
  EXPECT_EQ(r.trips(), 6);

  const std::vector<Group> groups = r.groups();
  ASSERT_EQ(groups.size(), 3u);
  for (const Group& g : groups) {
    SCOPED_TRACE("dungeon " + std::to_string(g.dungeon) + " band " + std::to_string(g.band));
    EXPECT_EQ(g.runs, g.cleared + g.died + g.retired + g.stuck);
  }
  EXPECT_EQ(std::tie(groups[0].dungeon, groups[0].band, groups[0].runs, groups[0].stuck),
            std::make_tuple(1, 1, 4, 1));

  std::ostringstream csv;
  r.printCsv(csv);
  EXPECT_EQ(csv.str(),
            "dungeon,level,runs,cleared,died,retired,avg_trip_s,avg_exp,avg_money,avg_cards\n"
            "1,1,4,1,1,1,30.0,6.0,10.0,1.0\n"
            "1,6,1,1,0,0,15.0,20.0,50.0,3.0\n"
            "2,6,1,0,1,0,5.0,1.0,-4.0,0.0\n");
}

TEST(SimReport, JourneyCsvHasOneFlagPerOutcome) {
  std::ostringstream csv;
  printJourneyCsvHeader(csv);
  printJourneyCsvRow(csv, 1, makeTrip(1, 1, Outcome::Cleared, 14800, 3, 18, 2));
  printJourneyCsvRow(csv, 2, makeTrip(2, 3, Outcome::Died, 1300, 0, 0, 0));
  printJourneyCsvRow(csv, 3, makeTrip(2, 3, Outcome::Retired, 900, 4, 2, 1));
  printJourneyCsvRow(csv, 4, makeTrip(2, 3, Outcome::Stuck, 0, 0, 0, 0));
  EXPECT_EQ(csv.str(),
            "trip,level,dungeon,cleared,died,retired,trip_s,exp,money,cards\n"
            "1,1,1,1,0,0,14.8,3,18,2\n"
            "2,3,2,0,1,0,1.3,0,0,0\n"
            "3,3,2,0,0,1,0.9,4,2,1\n"
            "4,3,2,0,0,0,0.0,0,0,0\n");
}

}  // namespace
}  // namespace vq::sim
