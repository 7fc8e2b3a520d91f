#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/battle_clock.h"
#include "battle/battle_fixture.h"
#include "battle/battle_end.h"
#include "battle/battle_state.h"
#include "battle/statuses.h"
#include "catalog/catalog.h"
#include "character/books.h"
#include "character/stats.h"
#include "dungeon/run.h"
#include "game.h"
#include "menu/dispatch.h"
#include "menu/rows.h"
#include "shell/effect_kinds.h"
#include "shell/input.h"
#include "shell/shell.h"
#include "support/support.h"

namespace vq {

namespace {

// A battle under way in dungeon 1: the player unhurt and fed, the clock at 10 000 ms, no enemy
// yet (each test fills the slots it needs by hand).
struct ClockFixture {
  test::TestGame t;
  Game& g() { return t.g(); }
  int64_t start = 10000;

  ClockFixture() {
    test::startClockBattle(t, start);
    g().battle.next_turn_step = start + 1000000;  // turns only when a test asks for them
  }

  tenemy& enemy(int32_t s, const char* name = "スライム", int32_t hp = 30) {
    tenemy& e = g().battle.fighters[size_t(s)];
    e.name = name;
    e.alive = 1;
    e.hp = e.max_hp = hp;
    e.x = 100 * s;
    e.y = 200;
    return e;
  }
  void hold(const char* name, int32_t n = 1) {
    const int32_t id = card_id_of(g(), name);
    ASSERT_GT(id, 0) << name;
    g().my.book_count[size_t(id)] = n;
  }
  bool logged(const std::string& line) {
    const auto& a = g().log.added;
    return std::find(a.begin(), a.end(), line) != a.end();
  }
  bool loggedPart(const std::string& part) {
    const auto& a = g().log.added;
    return std::any_of(a.begin(), a.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
  }
  // Casts that ran out, seen by the card name each one floats.
  int32_t castsDone() {
    int32_t n = 0;
    for (const EffectSlot& s : g().fx.slots) n += s.age > 0 && s.kind == fxCastName;
    return n;
  }
  // A battle card matching the test's need, from the real catalog.
  int32_t findCard(const std::function<bool(const titem&)>& want) {
    for (int32_t id = 1000; id < kCardCount; ++id) {
      const titem& c = card(g(), id);
      if (!c.name.empty() && c.kind == kKindBattle && want(c)) return id;
    }
    return 0;
  }
  // A melee card with a name no weapon lore reads, given the cast time the test wants (the
  // catalog's own cast times follow the cards' power).
  int32_t castCard(int32_t castTime) {
    const int32_t id = findCard([](const titem& k) {
      if (k.cast_melee < 1 || k.cast_magic > 0 || k.cast_shot > 0 || k.cast_heal > 0) return false;
      for (const char* w : {"剣", "ソード", "槍", "鞭"})
        if (k.name.find(w) != std::string::npos) return false;
      return true;
    });
    if (id > 0) g().catalog.cards[size_t(id)].cast_time = castTime;
    return id;
  }
  void tickAt(int64_t ms) {
    t.platform.setNow(start + ms);
    GaugeTick(g());
  }
};

// The player's gauge, ticked every `every` ms from the cast: the first tick at which the card
// resolves. The first step comes 100 ms after the cast, then one every 200 ms, one per tick.
TEST(BattleClock, PlayerGaugeStepsInMilliseconds) {
  struct Case {
    const char* what;
    int32_t castTime;
    int32_t every;  // tick interval
    int32_t quick, flash;
    int64_t resolvesAt;  // ms after the cast
    int32_t flashLeft;
  };
  const Case cases[] = {
      {"cast 3: 30 → 10 at +100, 0 at +300", 3, 100, 0, 0, 300, 0},
      {"cast 3 under <早口> on the first step", 3, 100, 1, 0, 100, 0},
      {"cast 5: three steps", 5, 100, 0, 0, 500, 0},
      {"<瞬> empties any gauge, one charge a step", 5, 100, 0, 2, 100, 1},
      {"a late tick does one step, no catch-up", 3, 250, 0, 0, 500, 0},
      {"ticks of 90 ms: steps at +180 and +450", 3, 90, 0, 0, 450, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClockFixture f;
    f.g().run.dungeon = 0;  // the turn clock stands still: only the gauge runs
    const int32_t id = f.castCard(c.castTime);
    ASSERT_GT(id, 0);
    TStatusSet& st = statusesOf(f.g(), kPlayerRow);
    st.quick_cast = c.quick;
    st.flash = c.flash;
    f.g().battle.player.gauge = 0;
    StartPlayerCast(f.g(), id, 1);
    // Rings and books of lore are not held: the gauge is the plain cast time × 10.
    ASSERT_EQ(f.g().battle.player.gauge, c.castTime * 10);
    int64_t resolved = -1;
    for (int64_t ms = c.every; ms <= 2000 && resolved < 0; ms += c.every) {
      f.tickAt(ms);
      if (f.castsDone() > 0) resolved = ms;
    }
    EXPECT_EQ(resolved, c.resolvesAt);
    EXPECT_EQ(f.g().battle.player.gauge, 0);
    EXPECT_EQ(st.flash, c.flashLeft);
  }
}

TEST(BattleClock, RightClickCancelsTheCast) {
  ClockFixture f;
  f.g().run.dungeon = 0;
  f.g().shell.titleState = 0;
  const int32_t id = f.castCard(3);
  StartPlayerCast(f.g(), id, 1);
  f.tickAt(100);
  f.t.platform.setNow(f.start + 150);
  handleClick(f.g(), 400, 300, true);
  EXPECT_TRUE(f.logged("詠唱をキャンセル"));
  EXPECT_EQ(f.g().shell.screenMode, smHand);
  for (int64_t ms = 200; ms <= 1000; ms += 100) f.tickAt(ms);
  EXPECT_EQ(f.castsDone(), 0);
}

// Each cut takes ⌊a × fraction⌋ off what the cuts before it left.
TEST(BattleClock, CastTimeCutsApplyInOrder) {
  struct Case {
    const char* what;
    std::vector<const char*> held;
    int32_t ancientLore;  // "書『古神話学』" owned
    int32_t slow, fast;   // <速↓>, <速↑> counts
    int32_t castTime;
    int32_t gauge;
  };
  const Case cases[] = {
      {"nothing", {}, 0, 0, 0, 10, 100},
      {"ring −10 %", {"タキオンの指輪"}, 0, 0, 0, 10, 90},
      {"two rings: 100 → 90 → 77", {"タキオンの指輪", "星屑のタキオンの指輪"}, 0, 0, 0, 10, 77},
      {"ring then the old lore: 90 → 81", {"タキオンの指輪"}, 1, 0, 0, 10, 81},
      {"odd values truncate: 70 → 63", {"タキオンの指輪"}, 0, 0, 0, 7, 63},
      {"<速↓> 2 adds 10, <速↑> 3 takes 6", {}, 0, 2, 3, 10, 104},
      {"a cast never drops to nothing", {}, 0, 0, 50, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClockFixture f;
    const int32_t id = f.castCard(c.castTime);
    ASSERT_GT(id, 0);
    for (const char* h : c.held) f.hold(h);
    f.g().my.owned[6015] = c.ancientLore;
    TStatusSet& st = statusesOf(f.g(), kPlayerRow);
    st.speed_down.count = c.slow;
    st.speed_up.count = c.fast;
    StartPlayerCast(f.g(), id, 2);
    const PlayerClock& p = f.g().battle.player;
    EXPECT_EQ(p.gauge, c.gauge);
    EXPECT_EQ(p.gauge_start, c.gauge);
    EXPECT_EQ(p.gauge_full, c.gauge);
    EXPECT_EQ(p.pending_card, id);
    EXPECT_EQ(p.pending_target, 2);
  }
}

// The turn step every 200 ms: the player's meter rises by 10 while no menu is open and no
// cast runs; the turn comes at 100, less by the held charms.
TEST(BattleClock, PlayerTurnThresholds) {
  struct Case {
    const char* what;
    std::vector<const char*> held;
    int32_t meter;  // before the step
    TScreenMode screen;
    bool turn;
  };
  const Case cases[] = {
      {"90 + 10 reaches 100", {}, 90, smNone, true},
      {"80 + 10 does not", {}, 80, smNone, false},
      {"a menu open: no rise, no turn", {}, 100, smBattleMenu, false},
      {"タキオンの首飾り: 95", {"タキオンの首飾り"}, 85, smNone, true},
      {"タキオン and 幻の宝珠砂: 85", {"タキオンの首飾り", "幻の宝珠砂"}, 75, smNone, true},
      {"幻の宝珠砂 alone: 90", {"幻の宝珠砂"}, 75, smNone, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClockFixture f;
    f.enemy(1).turn_meter = -1000;  // the enemy stays out of it
    for (const char* h : c.held) f.hold(h);
    f.g().battle.player.turn_meter = c.meter;
    f.g().shell.screenMode = c.screen;
    TurnTick(f.g());
    EXPECT_EQ(f.logged("--- あなたの攻撃 ---"), c.turn);
    if (c.turn) {
      EXPECT_EQ(f.g().shell.screenMode, smHand);
      EXPECT_EQ(f.g().battle.player.turn_counter, 1);
    }
  }
}

// An enemy's meter rises by 1 a step; it acts at (living enemies div 2 + 1) × 10, longer
// when bruised or slowed, a fifth shorter past dungeon 16.
TEST(BattleClock, EnemyTurnThresholds) {
  struct Case {
    const char* what;
    int32_t living;
    int32_t bruise, slow, fast;
    int32_t dungeon;
    int32_t meter;  // before the step
    bool acts;
  };
  const Case cases[] = {
      {"one enemy: 10", 1, 0, 0, 0, 1, 9, true},
      {"one enemy below 10", 1, 0, 0, 0, 1, 8, false},
      {"three enemies: 20", 3, 0, 0, 0, 1, 18, false},
      {"three enemies at 20", 3, 0, 0, 0, 1, 19, true},
      {"<打撲>: 10 + 2", 1, 1, 0, 0, 1, 10, false},
      {"<打撲> at 12", 1, 1, 0, 0, 1, 11, true},
      {"<速↓> strength 3: 10 + 12", 1, 0, 3, 0, 1, 20, false},
      {"<速↑> strength 4: 6", 1, 0, 0, 4, 1, 5, true},
      {"dungeon 17: 8", 1, 0, 0, 0, 17, 7, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClockFixture f;
    for (int32_t s = 1; s <= c.living; ++s) f.enemy(s).turn_meter = s == 1 ? c.meter : -1000;
    tenemy& e = f.g().battle.fighters[1];
    e.st.bruise = {c.bruise, 1};
    e.st.speed_down = {c.slow > 0 ? 5 : 0, c.slow};
    e.st.speed_up = {c.fast > 0 ? 5 : 0, c.fast};
    e.actions[0] = kCardFinger;
    f.g().run.dungeon = c.dungeon;
    f.g().battle.player.turn_meter = -1000;
    TurnTick(f.g());
    EXPECT_EQ(f.logged("--- Enemy No.1 スライムの攻撃 ---"), c.acts);
  }
}

TEST(BattleClock, EnemyChoosesItsCard) {
  ClockFixture f;
  const int32_t costly = f.findCard([](const titem& k) { return k.mp_cost >= 5 && k.is_ability < 1; });
  const int32_t free1 = f.findCard([&](const titem& k) {
    return k.mp_cost == 0 && k.tp_cost == 0 && k.is_ability < 1 && k.cast_time == 0;
  });
  const int32_t finisher = f.findCard([&](const titem& k) { return k.tp_cost > 0 && k.is_ability < 1; });
  ASSERT_GT(costly, 0);
  ASSERT_GT(free1, 0);
  tenemy& e = f.enemy(1);

  // Four actions it cannot pay for: after a thousand draws, the plain attack.
  e.actions = {costly, costly, costly, costly, 0, 0, 0, 0, 0, 0};
  e.mp = 0;
  EXPECT_EQ(ChooseEnemyCard(f.g(), 1), kCardFinger);

  // An empty fifth action at 100 TP: an ordinary action, and the TP is kept.
  e.actions = {free1, free1, free1, free1, 0, 0, 0, 0, 0, 0};
  e.tp = 120;
  EXPECT_EQ(ChooseEnemyCard(f.g(), 1), free1);
  EXPECT_EQ(e.tp, 120);

  // A fifth action at 100 TP: that one, and the TP is spent.
  e.actions[4] = finisher;
  e.tp = 100;
  EXPECT_EQ(ChooseEnemyCard(f.g(), 1), finisher);
  EXPECT_EQ(e.tp, 0);
  e.tp = 99;
  EXPECT_EQ(ChooseEnemyCard(f.g(), 1), free1);

  // Its turn raises its TP by 5–14 whatever it chose.
  e.actions[4] = 0;
  e.tp = 150;
  e.turn_meter = 100;
  f.g().battle.player.turn_meter = -1000;
  TurnTick(f.g());
  EXPECT_GE(e.tp, 155);
  EXPECT_LE(e.tp, 164);
}

TEST(BattleClock, ChainedOrFaintedPlayerStopsTheWholeStep) {
  for (bool chained : {true, false}) {
    SCOPED_TRACE(chained ? "<鎖>" : "<気絶>");
    ClockFixture f;
    tenemy& e = f.enemy(1);
    e.actions[0] = kCardFinger;
    e.turn_meter = 50;
    TStatusSet& st = statusesOf(f.g(), kPlayerRow);
    (chained ? st.chain : st.faint) = 1;
    f.g().battle.player.turn_meter = 100;
    TurnTick(f.g());
    EXPECT_TRUE(f.loggedPart(chained ? "は動けなかった....!" : "は気絶していて動けなかった....!"));
    EXPECT_FALSE(f.loggedPart("--- Enemy No."));
    EXPECT_EQ(e.turn_meter, 50);
    EXPECT_EQ(f.g().battle.player.turn_meter, 0);
    EXPECT_EQ(chained ? st.chain : st.faint, 0);
  }
}

// Deaths are decided in the turn step only, and victory once the last slot has been passed.
TEST(BattleClock, EnemiesFallAndVictoryComesInTheTurnStep) {
  ClockFixture f;
  f.g().battle.player.turn_meter = -1000;
  tenemy& a = f.enemy(1);
  tenemy& b = f.enemy(3, "コウモリ");
  a.turn_meter = b.turn_meter = -1000;
  a.hp = 0;  // struck down by a card between two steps
  f.g().battle.next_turn_step = f.start + 200;
  f.tickAt(100);
  EXPECT_EQ(a.alive, 1);

  f.tickAt(200);
  EXPECT_EQ(a.alive, 0);
  EXPECT_EQ(a.pic_file, "death.bmp");
  EXPECT_TRUE(f.logged("スライムを倒した!!"));
  EXPECT_EQ(f.g().battle.battle_on, 1) << "slot 3 still stands";

  b.hp = -5;
  f.tickAt(400);
  EXPECT_EQ(b.alive, 0);
  EXPECT_EQ(f.g().battle.battle_on, 0);
  EXPECT_TRUE(f.logged("<<<<  殲  滅  >>>>"));
  EXPECT_EQ(f.g().shell.screenMode, smBattleResult);
  EXPECT_EQ(f.g().menu.menuTable[kRowBattleEnd].caption, "戦闘終了");

  // The end screen's row: back to the walk with the slots cleared.
  for (THand::Slot& s : f.g().books.dHand.slots) s.card = kCardFoot;
  dispatchCommand(f.g(), kRowBattleEnd);
  EXPECT_TRUE(f.logged("----戦闘終了----"));
  EXPECT_EQ(f.g().shell.screenMode, smHand);
  EXPECT_EQ(f.g().run.inBattle, 0);
  EXPECT_TRUE(f.g().battle.fighters[1].name.empty());
  EXPECT_EQ(f.g().battle.enemy_loop_on, 0);
}

TEST(BattleClock, PlayerDownEndsTheBattleInDeath) {
  ClockFixture f;
  f.enemy(1).turn_meter = -1000;
  f.g().battle.player.turn_meter = -1000;
  f.g().battle.boss_battle = 1;
  f.g().my.hp = 0;
  TurnTick(f.g());
  EXPECT_EQ(f.g().battle.battle_on, 0);
  EXPECT_EQ(f.g().battle.boss_battle, 0);
  EXPECT_EQ(f.g().run.ended, 1);
  EXPECT_TRUE(f.logged("【×】あなたは死んでしまった...."));
  EXPECT_EQ(f.g().shell.screenMode, smReturnOnly);
}

TEST(BattleScreens, FleeIsOfferedWhereTheBattleAllowsIt) {
  struct Case {
    const char* what;
    int32_t boss, ex, orb, colosseum, sealed;
    bool shown;
  };
  const Case cases[] = {
      {"an ordinary battle", 0, 0, 0, 0, 0, true},
      {"a boss", 1, 0, 0, 0, 0, false},
      {"an orb battle", 0, 0, 3, 0, 0, false},
      {"the colosseum", 0, 0, 0, 1, 0, false},
      {"an EX battle, even as a boss", 1, 1, 0, 0, 0, true},
      {"an atma treasure carried", 0, 0, 0, 0, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClockFixture f;
    BattleState& b = f.g().battle;
    b.boss_battle = c.boss;
    b.ex_battle = c.ex;
    b.orb_battle = c.orb;
    b.colosseum_battle = c.colosseum;
    f.g().run.sealedReturn = c.sealed;
    switchScreen(f.g(), smBattleMenu);
    EXPECT_EQ(f.g().menu.menuTable[kRowBattleMenuFirst + 1].caption.empty(), !c.shown);
  }
}

TEST(BattleScreens, DiscardInBattle) {
  ClockFixture f;
  const int32_t ability = f.findCard([](const titem& k) { return k.is_ability > 0 && k.name != "ランチャー"; });
  const int32_t plain = f.findCard([](const titem& k) { return k.is_ability < 1; });
  ASSERT_GT(ability, 0);
  THand& hand = f.g().books.battleHand;
  hand.slots[0].card = plain;
  f.g().run.selectedSlot = 0;
  switchScreen(f.g(), smBattleMenu);
  dispatchCommand(f.g(), kRowBattleDiscard);
  EXPECT_TRUE(f.logged("これ以上捨てられません")) << "the last card stays";

  hand.slots[1].card = ability;
  f.hold("禍々しい首飾り");
  f.hold("タキオンの首飾り");
  const int32_t mp = f.g().my.mp;
  f.g().battle.player.turn_meter = 100;
  f.g().run.selectedSlot = 1;
  dispatchCommand(f.g(), kRowBattleDiscard);
  EXPECT_TRUE(f.logged("【" + card(f.g(), ability).name + "】を捨てた"));
  EXPECT_TRUE(f.logged("　MPが1回復"));
  EXPECT_EQ(f.g().my.mp, mp + 1);
  EXPECT_EQ(hand.slots[1].card, 0);
  EXPECT_EQ(f.g().battle.player.turn_meter, 20) << "two discard charms held";
  EXPECT_EQ(f.g().shell.screenMode, smNone);

  // A plain card gives no head start.
  hand.slots[1].card = plain;
  f.g().run.selectedSlot = 1;
  dispatchCommand(f.g(), kRowBattleDiscard);
  EXPECT_EQ(f.g().battle.player.turn_meter, 0);

  // Under <×捨> nothing goes.
  statusesOf(f.g(), kPlayerRow).no_discard = 1;
  hand.slots[2].card = plain;
  f.g().run.selectedSlot = 2;
  dispatchCommand(f.g(), kRowBattleDiscard);
  EXPECT_TRUE(f.logged("<×捨>状態のため、捨てられない!!"));
  EXPECT_EQ(hand.slots[2].card, plain);
}

TEST(BattleScreens, TargetScreenOffersTheLivingEnemies) {
  ClockFixture f;
  f.enemy(1);
  f.enemy(2, "コウモリ").alive = 0;
  const int32_t id = f.castCard(3);
  f.g().battle.selected_card = id;
  switchScreen(f.g(), smBattleTarget);
  const auto& rows = f.g().menu.menuTable;
  EXPECT_EQ(rows[kRowTargetFirst].caption, "スライム");
  EXPECT_EQ(rows[kRowTargetFirst].disabled, 0);
  EXPECT_EQ(rows[kRowTargetFirst + 1].disabled, 1);
  EXPECT_TRUE(rows[kRowTargetFirst + 2].caption.empty());

  // A down enemy is no target: nothing starts.
  dispatchCommand(f.g(), kRowTargetFirst + 1);
  EXPECT_EQ(f.g().battle.player.gauge, 0);

  dispatchCommand(f.g(), kRowTargetFirst);
  EXPECT_EQ(f.g().battle.player.gauge, 30);
  EXPECT_EQ(f.g().battle.player.pending_target, 1);
  EXPECT_EQ(f.g().shell.screenMode, smNone);
}

}  // namespace

}  // namespace vq
