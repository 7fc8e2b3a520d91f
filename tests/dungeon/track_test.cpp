#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/status_set.h"
#include "battle/statuses.h"
#include "catalog/catalog.h"
#include "character/progress.h"
#include "character/stats.h"
#include "dungeon/dungeon_table.h"
#include "dungeon/events.h"
#include "dungeon/track.h"
#include "game.h"
#include "menu/rows.h"
#include "shell/log.h"
#include "support/support.h"

namespace vq {

namespace {

constexpr int32_t kAxe = 510;
constexpr int32_t kPick = 520;

// One draw the track makes: Random(n) must land in lo … hi.
struct Draw {
  int32_t n, lo, hi;
};

// A walk in a dungeon, part-way along the track, with a logged history of every line.
// The first dungeon of the table whose walk may meet trees.
int32_t forestDungeon() {
  for (int32_t d = 1; d < 100; ++d)
    if (dungeonExists(d) && dungeonDef(d).tree > 0) return d;
  return 0;
}

// The first dungeon of at least that difficulty (the table's numbers are tuned for balance).
int32_t dungeonOfDifficulty(int32_t atLeast) {
  for (int32_t d = 1; d < 100; ++d)
    if (dungeonExists(d) && dungeonDef(d).difficulty >= atLeast) return d;
  return 0;
}

struct Walk {
  test::TestGame t;
  explicit Walk(int32_t d = 1, int32_t km = 5) {
    Game& g = t.g();
    build_catalog(g);
    g.my.name = "アリス";
    g.my.level = 1;
    g.my.base_maxhp = 200;
    g.my.hp = max_hp(g);
    g.my.base_maxmp = 100;
    g.my.mp = max_mp(g);
    g.run.dungeon = d;
    g.run.active = 1;
    g.run.def = dungeonDef(d);
    g.my.km_walked = km;
    setFlag(g, kFlagShop, 1);  // the traveller has been met
    g.log.keepAdded = true;
  }
  Game& g() { return t.g(); }

  bool said(const std::string& text) const {
    for (const std::string& l : t.game->log.added)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }

  // Seeds the generator so that the track's next draws are the ones asked for.
  void seedFor(const std::vector<Draw>& draws) {
    for (uint64_t seed = 1; seed < 500000; ++seed) {
      seedRandom(g(), seed);
      bool fits = true;
      for (const Draw& d : draws) {
        const int32_t v = Random(g(), d.n);
        if (v < d.lo || v > d.hi) {
          fits = false;
          break;
        }
      }
      if (fits) {
        seedRandom(g(), seed);
        return;
      }
    }
    FAIL() << "no seed gives those draws";
  }
};

constexpr Draw kNoBattle{6, 1, 5};

}  // namespace

// Each row: the draws of the walk, the event they meet and what the log says about it.
TEST(Track, EachRollMeetsItsEvent) {
  struct Case {
    const char* name;
    int32_t dungeon;
    std::function<void(Game&)> setup;
    std::vector<Draw> draws;
    int32_t event;
    const char* line;
  };
  const auto none = [](Game&) {};
  // Cracks open from difficulty 4. A trap's level is drawn below the difficulty: the third
  // level needs a difficulty of 5.
  const int32_t trapDungeon = dungeonOfDifficulty(5);
  const int32_t trapLevels = dungeonDef(trapDungeon).difficulty - 1;
  // clang-format off: one row per line reads better than the formatter's one field per line
  const std::vector<Case> cases = {
      {"spring", 1, none, {kNoBattle, {20, 0, 0}, {5, 0, 3}}, kEventSpring, "....回復の泉だ！"},
      {"camp", 2, none, {kNoBattle, {20, 0, 0}, {5, 4, 4}}, kEventCamp, "....キャンプだ！"},
      {"no camp in the first dungeon", 1, none, {kNoBattle, {20, 0, 0}, {5, 4, 4}}, kEventNothing,
       "....何もなかった"},
      {"spikes", 1, none, {kNoBattle, {20, 1, 1}}, kEventSpikes, "....トゲトゲ床だ！"},
      {"crack", dungeonOfDifficulty(4), none, {kNoBattle, {20, 1, 1}, {4, 0, 0}}, kEventCrack, "....亀裂だ！"},
      {"plain chest", 1, none, {kNoBattle, {20, 2, 2}, {100, 1, 99}, {100, 1, 99}, {9, 0, 7}}, kEventChest,
       "....宝箱だ！"},
      {"treasure chest", 1, none, {kNoBattle, {20, 2, 2}, {100, 0, 0}}, kEventTreasureChest,
       "....こ、これは....秘宝の宝箱だ!!!!"},
      {"iron chest", 3, none, {kNoBattle, {20, 2, 2}, {100, 1, 99}, {100, 1, 99}, {5, 0, 0}}, kEventIronChest,
       "....鉄の宝箱だ！"},
      {"key item", 3, none, {kNoBattle, {20, 2, 2}, {100, 1, 99}, {100, 1, 99}, {5, 1, 4}, {9, 8, 8}},
       kEventKeyItem, "....「キーゲッター」があれば...."},
      {"cipher", 1, none, {kNoBattle, {20, 3, 3}, {5, 0, 3}}, kEventCipher, "....何かの暗号だ!!"},
      {"exchange post", 3, none, {kNoBattle, {20, 3, 3}, {5, 4, 4}}, kEventExchangePost, "....換金場！"},
      {"no exchange post in the second dungeon", 2, none, {kNoBattle, {20, 3, 3}, {5, 4, 4}}, kEventNothing,
       "....何もなかった"},
      {"pit", 1, none, {kNoBattle, {20, 4, 4}, {6, 2, 2}}, kEventPit, "....落とし穴だ!!"},
      {"chill", 1, none, {kNoBattle, {20, 4, 4}, {6, 4, 4}}, kEventNothing, "....寒気がした"},
      {"trap", trapDungeon, none, {kNoBattle, {20, 5, 5}, {trapLevels, 3, 3}}, kEventTrap, "....トラップLv3だ！"},
      {"no trap below difficulty 2", 2, none, {kNoBattle, {20, 5, 5}}, kEventNothing, ""},
      {"tree", forestDungeon(), none, {kNoBattle, {20, 6, 6}}, kEventTree, "....木が立ちふさがっている!"},
      {"strata", 8, none, {kNoBattle, {20, 7, 7}}, kEventStrata, "....地層が剥き出しになっている...."},
      {"crystal", 3, none, {kNoBattle, {20, 9, 9}, {9, 1, 1}}, kEventCrystal, "....クリスタルだ!!...."},
      {"no crystal at difficulty 1", 2, none, {kNoBattle, {20, 9, 9}, {9, 1, 1}}, kEventNothing, "....何もない"},
      {"gold pile", 1, none, {kNoBattle, {20, 9, 9}, {9, 5, 5}}, kEventGoldPile, "....金塊の山だ!!...."},
      {"ghost shop", 1, [](Game& g) { g.my.level = 20; }, {kNoBattle, {20, 9, 9}, {9, 7, 7}}, kEventGhostShop,
       "....幽霊ショップだ!!...."},
      {"meat", 1, [](Game& g) { g.my.clearCount[2] = 1; }, {kNoBattle, {20, 9, 9}, {9, 8, 8}, {2, 1, 1}},
       kEventFreshMeat, "....新鮮な肉だ！！"},
      {"hallucination", 1, none, {kNoBattle, {20, 8, 8}, {10, 0, 0}}, kEventNothing,
       "....!?....ここは女の子のいやらしいお店じゃないか!!"},
      {"the empty half", 1, none, {kNoBattle, {20, 10, 19}}, kEventNothing, ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Walk w(c.dungeon);
    c.setup(w.g());
    w.seedFor(c.draws);
    const size_t before = w.g().log.added.size();
    advance(w.g());
    EXPECT_EQ(w.g().run.event, c.event);
    if (*c.line) EXPECT_TRUE(w.said(c.line));
    else EXPECT_EQ(w.g().log.added.size(), before);
  }
}

TEST(Track, FirstCipherRollMeetsTheTravellerAndOpensTheShop) {
  Walk w;
  setFlag(w.g(), kFlagShop, 0);
  w.seedFor({kNoBattle, {20, 3, 3}});
  advance(w.g());
  EXPECT_TRUE(w.said("....旅人がいる....!!"));
  EXPECT_TRUE(w.said("＜ＳＨＯＰ＞の情報を得た"));
  EXPECT_EQ(flag(w.g(), kFlagShop), 1);
  EXPECT_EQ(w.g().run.event, kEventNothing);
}

// A tool the player owns is offered on the hand screen; one they lack is named in a hint.
TEST(Track, ToolsAreOfferedWhenOwnedAndHintedOtherwise) {
  for (bool owned : {false, true}) {
    SCOPED_TRACE(owned);
    Walk w(forestDungeon());
    if (owned) w.g().my.owned[kAxe] = 1;
    w.seedFor({kNoBattle, {20, 6, 6}});
    advance(w.g());
    const tmenu& prompt = w.g().menu.menuTable[kRowToolPrompt];
    EXPECT_EQ(prompt.placed == 1 && prompt.param == kAxe, owned);
    EXPECT_EQ(w.said("　「斧」があればいいのだが.."), !owned);
  }
}

TEST(Track, StrataSetThePicksMpCostForTheRun) {
  Walk w(8);
  EXPECT_EQ(runMpCost(w.g(), kPick), card(w.g(), kPick).mp_cost);
  w.seedFor({kNoBattle, {20, 7, 7}});
  advance(w.g());
  EXPECT_EQ(runMpCost(w.g(), kPick), max_mp(w.g()) / 10 + 5);
}

// What the player walks away from: spikes and cracks hurt, a pit throws back, a trap goes off
// and leaves nothing else to meet.
TEST(Track, LeavingAnEvent) {
  {
    SCOPED_TRACE("passing a spring");
    Walk w;
    w.g().run.event = kEventSpring;
    w.seedFor({{6, 1, 5}, {20, 10, 19}});
    advance(w.g());
    EXPECT_TRUE(w.said("　回復の泉を通り過ぎた"));
  }
  {
    SCOPED_TRACE("spikes at difficulty 0 and 200 max HP: 1 … 12");
    Walk w;
    w.g().run.event = kEventSpikes;
    advance(w.g());
    const int32_t lost = max_hp(w.g()) - w.g().my.hp;
    EXPECT_GE(lost, 1);
    EXPECT_LE(lost, 200 / 20 + 2);
  }
  for (int32_t km : {10, 2}) {
    SCOPED_TRACE("a pit at difficulty 0 from km " + std::to_string(km));
    Walk w(1, km);
    w.g().run.event = kEventPit;
    advance(w.g());
    EXPECT_EQ(w.g().my.km_walked, std::max(0, km - 3));
    EXPECT_TRUE(w.said("　" + std::to_string(km - w.g().my.km_walked) + "km戻されてしまった...."));
  }
}

TEST(Track, TrapOfLevelThreeWithTwoHundredMaxHpHurtsTwentyOneOrTwo) {
  std::vector<int32_t> seen;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    Walk w(3);
    ASSERT_EQ(max_hp(w.g()), 200);
    seedRandom(w.g(), seed);
    w.g().run.event = kEventTrap;
    w.g().run.eventLevel = 3;
    w.g().my.camp_km[3] = w.g().my.km_walked;  // a trap skips what the kilometre holds
    advance(w.g());
    const int32_t lost = 200 - w.g().my.hp;
    EXPECT_TRUE(lost == 21 || lost == 22) << lost;
    seen.push_back(lost);
    EXPECT_TRUE(w.said("　トラップ発動!!"));
    EXPECT_FALSE(w.said("が建設したキャンプだ！"));
    EXPECT_EQ(w.g().run.event, kEventNothing);
    EXPECT_EQ(w.g().run.eventLevel, 0);
  }
  EXPECT_NE(std::count(seen.begin(), seen.end(), 21), 0);
  EXPECT_NE(std::count(seen.begin(), seen.end(), 22), 0);
}

// Level 6 at difficulty 5: 60 % of max HP, and each of the five side effects can strike.
TEST(Track, HighTrapsPoisonWeakenAndDrain) {
  bool poisoned = false, tpLost = false;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    Walk w(6);
    seedRandom(w.g(), seed);
    w.g().my.tp = 30;
    w.g().run.event = kEventTrap;
    w.g().run.eventLevel = 6;
    advance(w.g());
    const int32_t lost = 200 - w.g().my.hp;
    EXPECT_TRUE(lost == 121 || lost == 122) << lost;
    const TStatusSet& st = statusesOf(w.g(), kPlayerRow);
    if (w.said("　<毒>化")) {
      poisoned = true;
      EXPECT_EQ(st.poison.count, 10);
      EXPECT_EQ(st.poison.strength, 6);
    }
    if (w.said("　TP消失")) {
      tpLost = true;
      EXPECT_EQ(w.g().my.tp, 0);
    }
  }
  EXPECT_TRUE(poisoned);
  EXPECT_TRUE(tpLost);
}

TEST(Track, FixedPlacesComeBeforeTheRoll) {
  {
    SCOPED_TRACE("the closed gate, with its key offered");
    Walk w(3, 50);
    w.g().my.owned[297] = 1;
    advance(w.g());
    EXPECT_EQ(w.g().run.event, kEventGateRite);
    EXPECT_TRUE(w.said("....リテの門は、堅く閉ざされている...."));
    EXPECT_EQ(w.g().menu.menuTable[kRowToolPrompt].param, 297);
  }
  {
    SCOPED_TRACE("an opened gate is walked through");
    Walk w(3, 50);
    setFlag(w.g(), kFlagGateRiteOpen, 1);
    w.seedFor({{6, 1, 5}, {20, 10, 19}});
    advance(w.g());
    EXPECT_EQ(w.g().run.event, kEventNothing);
  }
  {
    SCOPED_TRACE("the blood stain gives back what was lost, once");
    Walk w(1, 12);
    w.g().my.blood_km[1] = 12;
    w.g().run.recoverable[1] = 40;
    advance(w.g());
    EXPECT_TRUE(w.said("....これは、あなたの血の跡だ...."));
    EXPECT_EQ(w.g().my.gold_g, 40);
    EXPECT_EQ(w.g().my.blood_km[1], 0);
    EXPECT_EQ(w.g().run.recoverable[1], 0);
  }
  {
    SCOPED_TRACE("the player's camp and exchange post");
    Walk w(4, 33);
    w.g().my.camp_km[4] = 33;
    advance(w.g());
    EXPECT_EQ(w.g().run.event, kEventCamp);
    EXPECT_TRUE(w.said("....アリスが建設したキャンプだ！"));
    Walk x(4, 34);
    x.g().my.exchange_km[4] = 34;
    advance(x.g());
    EXPECT_EQ(x.g().run.event, kEventExchangePost);
    EXPECT_TRUE(x.said("....アリスが建設した換金場だ！"));
  }
  {
    SCOPED_TRACE("km 0 is never a camp, even after a pit");
    Walk w(1, 2);
    w.g().run.event = kEventPit;  // no camp built: its kilometre is 0
    w.seedFor({{1, 0, 0}, {6, 1, 5}, {20, 10, 19}});  // the fall, then an empty roll
    advance(w.g());
    EXPECT_EQ(w.g().my.km_walked, 0);
    EXPECT_EQ(w.g().run.event, kEventNothing);
    EXPECT_FALSE(w.said("が建設した"));
  }
}

TEST(Track, BattleOneMoveInSixAndTheExtraEnemyForVeterans) {
  {
    Walk w;
    w.seedFor({{6, 0, 0}});
    advance(w.g());
    EXPECT_NE(w.g().shell.screenMode, smHardBattle);
    EXPECT_EQ(w.g().run.battleKind, kBattleNormal);
  }
  {
    Walk w(2);
    w.g().my.level = 3 * 1 + 20;
    w.g().my.clearCount[2] = 5;
    w.seedFor({{6, 0, 0}, {70, 0, 0}});
    advance(w.g());
    EXPECT_EQ(w.g().shell.screenMode, smHardBattle);
    EXPECT_TRUE(w.said("【!】いつもとは違う敵の雰囲気がする....! (難しいバトル)"));
  }
}

TEST(Track, BossHintOnceOneStepBeforeTheEnd) {
  Walk w(1, dungeonDef(1).length - 1);
  w.seedFor({{6, 1, 5}, {20, 10, 19}});
  advance(w.g());
  EXPECT_TRUE(w.said("→あと１歩進むとボス戦です。"));
  EXPECT_EQ(flag(w.g(), kFlagBossHint), 1);
}

// The picks try random ids: a medal of this dungeon (or of none) not above its difficulty.
TEST(Track, PicksFindOnlyWhatTheDungeonCanGive) {
  Walk w(5);
  for (int i = 0; i < 20; ++i) {
    const int32_t m = pickDungeonMedal(w.g());
    if (m == 0) continue;
    const titem& c = card(w.g(), m);
    EXPECT_EQ(c.kind, kKindMedal);
    EXPECT_TRUE(c.found_in == 0 || c.found_in == 5);
    EXPECT_LE(c.grade, w.g().run.def.difficulty);
  }
  // Once every medal is owned as often as its rarity allows, nothing is found.
  for (int32_t id = 1; id < kCardCount; ++id)
    if (card(w.g(), id).kind == kKindMedal) w.g().my.owned[size_t(id)] = card(w.g(), id).rarity;
  EXPECT_EQ(pickDungeonMedal(w.g()), 0);
}

// An equipment box gives a piece of its own dungeon (or of none) that its difficulty reaches,
// and from カオスボトル on each dungeon's own pieces are among them.
TEST(Track, EquipmentBoxesGiveTheDungeonsOwnPieces) {
  for (int32_t d : {3, 4, 5, 6, 7, 8}) {
    SCOPED_TRACE(dungeonDef(d).name);
    Walk w(d);
    int32_t own = 0;
    for (int i = 0; i < 100; ++i) {
      const int32_t e = pickDungeonEquipment(w.g());
      if (e == 0) continue;
      const titem& c = card(w.g(), e);
      EXPECT_EQ(c.kind, kKindEquipment);
      EXPECT_TRUE(c.found_in == 0 || c.found_in == d);
      EXPECT_LE(c.grade, w.g().run.def.difficulty);
      own += c.found_in == d ? 1 : 0;
    }
    EXPECT_GT(own, 0);
  }
}

}  // namespace vq
