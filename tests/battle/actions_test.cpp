/*
 * Tests ResolveCard one action at a time against a small fixed battlefield. Each Case either names
 * a card from the table or, with no card, dresses the spare catalog entry kMadeUp with an action
 * code and its p, T and N values. play builds a fresh Arena for every case, runs the optional
 * before hook, and resolves the card once. The player plays against slot 1, or an enemy slot plays
 * against the player. It then checks the expected log lines and runs the after hook. Arena adds
 * helpers that count log lines, damage lines and played sounds, so each case can judge the outcome
 * from the log and the state alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/battle_fixture.h"
#include "battle/battle_state.h"
#include "battle/enemy_catalog.h"
#include "battle/resolve_card.h"
#include "battle/status_set.h"
#include "battle/statuses.h"
#include "catalog/catalog.h"
#include "character/books.h"
#include "character/stats.h"
#include "game.h"
#include "support/support.h"

namespace vq {

namespace {

// A free card id the rows without a card of their own dress up as a bare action code.
constexpr int32_t kMadeUp = 6999;

// The player against a slime in slot 1; a skeleton lies fallen in slot 2.
struct Arena : test::BattleFixture {
  // The slime in slot 1 gets fixed stats and 30 TP, which the TP cases below count from. The
  // fallen bones in slot 2 get a level, a picture, drops and a holic drop, so the revive case can
  // show that these are reset. Its home at 550,160 is where a called or split enemy later stands.
  Arena() {
    // A sure hand: these cases count blows, not the hit roll's luck.
    g().my.base_dex = 100;
    tenemy& slime = slot(1);
    slime.str = 10;
    slime.mnd = 9;
    slime.dex = 7;
    slime.tp = 30;
    slime.x = slime.home_x = 400;
    slime.y = slime.home_y = 160;
    tenemy& bones = slot(2);
    bones.hp = 0;
    bones.id = 1;
    bones.level = 3;
    bones.pic_file = "death.bmp";
    bones.drops = {1610, 1004, 0, 0};
    bones.drop_holic = 1005;
    bones.home_x = 550;
    bones.home_y = 160;
  }
  // Counts the log lines added in this battle that contain `part` anywhere. It backs the "~" lines
  // of a Case.
  int32_t mentions(const std::string& part) {
    const auto& l = g().log.added;
    return int32_t(std::count_if(l.begin(), l.end(), [&](const std::string& s) {
      return s.find(part) != std::string::npos;
    }));
  }
  // The damage lines of ordinary blows: an enemy's "　＞⟨name⟩に ⟨n⟩ダメージ", the player's
  // "　＞⟨name⟩は ⟨n⟩ダメージ".
  int32_t hits(const std::string& name) {
    const auto& l = g().log.added;
    return int32_t(std::count_if(l.begin(), l.end(), [&](const std::string& s) {
      // Both forms are accepted, so one helper counts blows on either side. The line must also
      // mention damage, so status lines naming the same target are not counted.
      const bool names = s.starts_with("　＞" + name + "に ") || s.starts_with("　＞" + name + "は ");
      return names && s.find("ダメージ") != std::string::npos;
    }));
  }
  bool heard(const std::string& sound) {
    // Sounds are matched on how their path ends, so a folder in front of the file name does not
    // matter.
    for (const std::string& s : t.platform.soundsPlayed()) {
      if (s.ends_with(sound)) return true;
    }
    return false;
  }
};

bool same(const StatusPair& s, int32_t count, int32_t strength) {
  return s.count == count && s.strength == strength;
}

// One row of a table-driven test. Unset hooks are skipped, and p, T and N only matter for the
// made-up card.
struct Case {
  const char* what;
  const char* card = nullptr;  // a card of the table; none: the made-up card doing `code`
  int32_t code = 0, p = 0, T = 0, N = 0;
  int32_t actor = 0;  // 0: the player against slot 1; else the enemy slot that plays
  std::function<void(Arena&)> before = nullptr;
  std::vector<std::string> lines = {};  // logged as written; "~text": some line contains text
  std::function<void(Arena&)> after = nullptr;
};

void play(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh Arena per case keeps the HP, MP, statuses and log of one case out of the next. An
    // ASSERT failure returns from play and skips the remaining rows.
    Arena a;
    int32_t id = kMadeUp;
    if (c.card != nullptr) {
      id = a.id(c.card);
      ASSERT_GT(id, 0) << c.card;
    } else {
      titem& m = a.g().catalog.cards[size_t(kMadeUp)];
      // The spare entry must be empty, so a case never overwrites a real card. p becomes power, T
      // value2 and N value3.
      ASSERT_TRUE(m.name.empty());
      m.name = "試し札";
      m.action = c.code;
      m.power = c.p;
      m.value2 = c.T;
      m.value3 = c.N;
    }
    if (c.before) c.before(a);
    // The target is slot 1 when the player acts, and the player (index 0) when an enemy acts.
    ResolveCard(a.g(), c.actor, c.actor == 0 ? 1 : 0, id);
    for (const std::string& line : c.lines) {
      if (line.starts_with("~")) EXPECT_GT(a.mentions(line.substr(1)), 0) << line;
      else EXPECT_TRUE(a.logged(line)) << line;
    }
    if (c.after) c.after(a);
  }
}

// A second living enemy, 蝙蝠 in slot 3, with the same 30 TP as the slime, so the cases that hit
// every enemy have two targets.
void secondSlime(Arena& a) { a.enemy(3, "蝙蝠", 100).tp = 30; }
// At level 10 the level-scaled bonuses below come out as 10 div 5 = 2 and 10 div 2 = 5.
void level10(Arena& a) { a.slot(1).level = 10; }
// Spells roll to hit: these cases count casts, so the player's aim is made certain.
void sureAim(Arena& a) { a.g().my.base_dex = 100; }

TEST(ActionsTest, Physical) {
  play({
      {.what = "100 hits the chosen enemy", .card = "指", .after = [](Arena& a) {
         EXPECT_LT(a.slot(1).hp, 100);
         EXPECT_EQ(a.hits("スライム"), 1);
       }},
      {.what = "100 by an enemy hits the player", .card = "指", .actor = 1,
       .after = [](Arena& a) {
         EXPECT_LT(a.g().my.hp, 150);
         EXPECT_EQ(a.hits("勇者"), 1);
       }},
      {.what = "トライブレット strikes twice more", .card = "トライブレット",
       .after = [](Arena& a) { EXPECT_EQ(a.hits("スライム"), 3); }},
      {.what = "101 hits every living enemy, never the fallen", .card = "ねずみ花火",
       .before = secondSlime, .after = [](Arena& a) {
         EXPECT_EQ(a.hits("スライム"), 1);
         EXPECT_EQ(a.hits("蝙蝠"), 1);
         EXPECT_EQ(a.hits("骸骨"), 0);
         // The fallen skeleton takes no blow and stays down.
         EXPECT_EQ(a.slot(2).alive, 0);
       }},
      {.what = "104 strikes twice", .card = "二刀",
       .after = [](Arena& a) { EXPECT_EQ(a.hits("スライム"), 2); }},
      {.what = "106 by an enemy spends its own HP on the blow", .card = "自爆", .actor = 1,
       .after = [](Arena& a) {
         // The blow costs the enemy its own HP, so slot 1 ends at or below zero.
         EXPECT_LE(a.slot(1).hp, 0);
         EXPECT_EQ(a.hits("勇者"), 1);
       }},
      {.what = "107 with the bow of poison poisons each enemy hit", .card = "リリアの弓矢",
       .before = secondSlime, .lines = {"　スライムを<毒>化+2", "　蝙蝠を<毒>化+2"},
       .after = [](Arena& a) {
         // Each enemy hit gets a poison count of 5 and a strength of 2.
         EXPECT_TRUE(same(a.st(1).poison, 5, 2));
         EXPECT_TRUE(same(a.st(3).poison, 5, 2));
       }},
      {.what = "109 strikes 1 to N times and its sound follows the count", .card = "電槍",
       .after = [](Arena& a) {
         const int32_t n = a.hits("スライム");
         EXPECT_GE(n, 1);
         EXPECT_LE(n, 2);
         // The sound chosen depends on the number of strikes: yari.wav for one, yari2.wav for
         // more.
         EXPECT_TRUE(a.heard(n == 1 ? "yari.wav" : "yari2.wav"));
       }},
      {.what = "109 without a count still strikes once", .code = 109, .p = 3, .N = 0,
       .after = [](Arena& a) {
         // N of 0 still gives exactly one strike.
         EXPECT_EQ(a.hits("スライム"), 1);
         EXPECT_TRUE(a.heard("yari.wav"));
       }},
      {.what = "111 by an enemy hits the player", .code = 111, .T = 100, .actor = 1,
       .after = [](Arena& a) { EXPECT_EQ(a.hits("勇者"), 1); }},
      {.what = "112 strikes N times", .code = 112, .p = 3, .N = 3,
       .after = [](Arena& a) { EXPECT_EQ(a.hits("スライム"), 3); }},
  });
}

TEST(ActionsTest, Magic) {
  play({
      {.what = "200 casts on the chosen enemy and costs its MP", .card = "フレイム",
       .before = sureAim, .after = [](Arena& a) {
         EXPECT_EQ(a.hits("スライム"), 1);
         // The player starts at 50 MP, and the card's own mp_cost is taken from that.
         EXPECT_EQ(a.g().my.mp, 50 - card(a.g(), a.id("フレイム")).mp_cost);
       }},
      {.what = "★大月光 also cuts a tenth of the player's maximum MP", .card = "★大月光",
       .actor = 1, .after = [](Arena& a) {
         EXPECT_EQ(a.hits("勇者"), 1);
         // The cut is a tenth of max_mp, rounded down, as written into the log text.
         EXPECT_TRUE(a.logged("　MPが " + std::to_string(max_mp(a.g()) / 10) + "削られた"));
       }},
      {.what = "203 casts on every living enemy", .card = "バズゥ",
       .before = [](Arena& a) {
         secondSlime(a);
         sureAim(a);
       },
       .after = [](Arena& a) {
         EXPECT_EQ(a.hits("スライム"), 1);
         EXPECT_EQ(a.hits("蝙蝠"), 1);
       }},
      {.what = "205 casts N times at random enemies", .card = "ヘルメス", .before = sureAim,
       .after = [](Arena& a) { EXPECT_EQ(a.hits("スライム"), 3); }},
      {.what = "206 by an enemy halves the player's HP", .card = "クロノス", .actor = 1,
       .lines = {"　HPを半減!!"}, .after = [](Arena& a) { EXPECT_EQ(a.g().my.hp, 75); }},
      {.what = "207 and 209 hit with the plain path", .card = "ゼロ", .before = sureAim,
       .after = [](Arena& a) { EXPECT_EQ(a.hits("スライム"), 1); }},
      {.what = "208 with no card left to take", .card = "テレキネシス",
       .before = [](Arena& a) { a.inHand({"テレキネシス"}); }, .lines = {"....何も起こらなかった"}},
      {.what = "208 takes one of two cards", .card = "テレキネシス",
       .before = [](Arena& a) { a.inHand({"テレキネシス", "指", "牙"}); },
       .lines = {"~を捨てさせられた!!"}},
  });
}

TEST(ActionsTest, Restores) {
  play({
      {.what = "600 an orb heals and feeds", .card = "火の玉", .after = [](Arena& a) {
         EXPECT_GT(a.g().my.hp, 150);
         // The orb's feeding outweighs the one hunger point every card costs.
         EXPECT_EQ(a.g().my.hunger, 52);  // −1 for the card, +3 for the orb
       }},
      {.what = "601 restores MP", .card = "魔水晶の欠片", .lines = {"　MPが 3回復"},
       .after = [](Arena& a) { EXPECT_EQ(a.g().my.mp, 53); }},
      {.what = "603 restores TP", .card = "電解質", .lines = {"　TPが 10回復"},
       .after = [](Arena& a) { EXPECT_EQ(a.g().my.tp, 60); }},
      {.what = "604 cures poison and disease", .card = "解毒茸",
       .before = [](Arena& a) {
         a.st(0).poison = {3, 2};
         a.st(0).disease = {3, 1};
       },
       .lines = {"　<毒>が回復!!", "　<病気>が回復!!"}, .after = [](Arena& a) {
         EXPECT_EQ(a.st(0).poison.count, 0);
         EXPECT_EQ(a.st(0).disease.count, 0);
       }},
      {.what = "605 is an enemy's technique only", .card = "エリス",
       .lines = {"※敵専用技のため何も起こらなかった"},
       .after = [](Arena& a) { EXPECT_EQ(a.slot(2).alive, 0); }},
      {.what = "605 raises a fallen ordinary enemy", .card = "エリス", .actor = 1,
       .lines = {"　骸骨は復活!!"}, .after = [](Arena& a) {
         const tenemy& e = a.slot(2);
         EXPECT_EQ(e.alive, 1);
         // The raised enemy comes back with 11 HP at level 0, with its drops and holic drop
         // cleared. Its picture returns to its entry's picture, undoing the death.bmp set in
         // Arena.
         EXPECT_EQ(e.hp, 11);
         EXPECT_EQ(e.level, 0);
         EXPECT_EQ(e.drops, (std::array<int32_t, 4>{}));
         EXPECT_EQ(e.drop_holic, 0);
         ASSERT_FALSE(enemyDef(1).pic_file.empty());
         EXPECT_EQ(e.pic_file, enemyDef(1).pic_file);
       }},
      {.what = "605 leaves bosses and rare enemies down and heals instead", .card = "エリス",
       .actor = 1, .before = [](Arena& a) {
         a.slot(1).hp = 50;
         a.slot(2).boss_kind = 1;
         tenemy& rare = a.enemy(3, "蚊", 10);
         rare.alive = 0;
         rare.is_ex = 1;
       },
       .after = [](Arena& a) {
         EXPECT_EQ(a.slot(2).alive, 0);
         EXPECT_EQ(a.slot(3).alive, 0);
         // With nobody to raise, the caster heals itself by mnd / 3 + 1. If stat_mnd reports the
         // slime's 9, that is 50 + 3 + 1 = 54.
         EXPECT_EQ(a.slot(1).hp, 50 + stat_mnd(a.g(), 1) / 3 + 1);
       }},
      {.what = "606 trades HP for MP", .card = "リストカッター", .lines = {"　HP→MP置換"},
       .after = [](Arena& a) {
         // 5 HP goes into 5 MP: 150 → 145 and 50 → 55.
         EXPECT_EQ(a.g().my.hp, 145);
         EXPECT_EQ(a.g().my.mp, 55);
       }},
      {.what = "607 without debuffs regenerates", .card = "祈り",
       .lines = {"　勇者には5ターンの間、<癒2>の効果の効果"},
       .after = [](Arena& a) { EXPECT_TRUE(same(a.st(0).regen, 5, 2)); }},
      {.what = "607 with a debuff removes it", .card = "祈り",
       .before = [](Arena& a) { a.st(0).poison = {3, 2}; }, .after = [](Arena& a) {
         // With a debuff present, 607 removes it and grants no regeneration.
         EXPECT_EQ(a.st(0).poison.count, 0);
         EXPECT_EQ(a.st(0).regen.count, 0);
       }},
      {.what = "608 restores TP over turns", .code = 608, .p = 4, .T = 3,
       .after = [](Arena& a) { EXPECT_TRUE(same(a.st(0).tp_regen, 3, 4)); }},
  });
}

TEST(ActionsTest, StatusesOnOneself) {
  play({
      {.what = "701 raises accuracy", .card = "ほつれ糸",
       .lines = {"　勇者は 5ﾀｰﾝの間、命中が 1上昇"},
       .after = [](Arena& a) { EXPECT_TRUE(same(a.st(0).dex_up, 5, 1)); }},
      {.what = "700 in a wind chain of two: ⌊1.4 × 1⌋ + 2", .card = "葉っぱ",
       .before = [](Arena& a) {
         // The wind chain (element 4) has a count of 2. The log expects a strength of 3, as the
         // description's formula gives.
         a.g().battle.player.combo_element = 4;
         a.g().battle.player.combo_count = 2;
       },
       .lines = {"　勇者は 5ﾀｰﾝの間、回避が 3上昇"},
       .after = [](Arena& a) { EXPECT_TRUE(same(a.st(0).agi_up, 5, 3)); }},
      {.what = "701 by an enemy of level 10 gains level div 5", .card = "ほつれ糸", .actor = 1,
       .before = level10, .lines = {"　スライムは 5ﾀｰﾝの間、命中が 3上昇"},
       .after = [](Arena& a) { EXPECT_TRUE(same(a.st(1).dex_up, 5, 3)); }},
      {.what = "702 by an enemy raises its maximum HP at once", .card = "龍木", .actor = 1,
       .before = level10, .lines = {"　スライムは、最大HPが 7上昇"}, .after = [](Arena& a) {
         // Maximum HP and HP both rise by 7, from 100 to 107.
         EXPECT_EQ(a.slot(1).max_hp, 107);
         EXPECT_EQ(a.slot(1).hp, 107);
       }},
      {.what = "707 charges", .card = "ためる", .lines = {"　勇者は力をためた!!"},
       .after = [](Arena& a) { EXPECT_EQ(a.st(0).charge, 1); }},
      {.what = "711 with the shadow towel splits once more", .card = "宵闇",
       .before = [](Arena& a) { a.hold("陰の手拭"); }, .lines = {"　勇者は 2体に分身した!"},
       .after = [](Arena& a) { EXPECT_EQ(a.st(0).decoy, 2); }},
      {.what = "728 by an enemy charges every living enemy", .card = "林", .actor = 1,
       .before = secondSlime, .after = [](Arena& a) {
         EXPECT_EQ(a.st(1).charge, 1);
         EXPECT_EQ(a.st(3).charge, 1);
         // The fallen skeleton in slot 2 is not charged.
         EXPECT_EQ(a.st(2).charge, 0);
       }},
      {.what = "734 makes invincible", .card = "ステファニア",
       .lines = {"　勇者は 2ターンの間、<無敵>化"},
       .after = [](Arena& a) { EXPECT_EQ(a.st(0).invincible, 2); }},
      {.what = "739 by an enemy promises on an ally", .code = 739, .T = 4, .actor = 1,
       .lines = {"　スライムは 4ターンの間、<約束>化した!"}, .after = [](Arena& a) {
         // Both promise counters are set to T.
         EXPECT_EQ(a.st(1).promise, 4);
         EXPECT_EQ(a.st(1).promise2, 4);
       }},
  });
}

TEST(ActionsTest, StatusesOnTheEnemy) {
  play({
      {.what = "800 poisons the chosen enemy", .card = "ﾎﾟｲｽﾞﾝ･ﾌﾗｲ",
       .lines = {"　スライムを 5ﾀｰﾝの間、毒化（ｽﾘｯﾌﾟ 1Dmg）"},
       .after = [](Arena& a) { EXPECT_TRUE(same(a.st(1).poison, 5, 1)); }},
      {.what = "800 by an enemy of level 10 adds level div 5", .card = "ﾎﾟｲｽﾞﾝ･ﾌﾗｲ", .actor = 1,
       .before = level10, .after = [](Arena& a) {
         // The level adds 10 div 5 = 2, so the player gets strength 3. The casting slime does not
         // poison itself.
         EXPECT_TRUE(same(a.st(0).poison, 5, 3));
         EXPECT_EQ(a.st(1).poison.count, 0);
       }},
      {.what = "803 by an enemy always lands on the player", .card = "炭", .actor = 1,
       .before = secondSlime, .lines = {"　勇者に対し 5ﾀｰﾝの間、攻撃 -1"},
       .after = [](Arena& a) { EXPECT_TRUE(same(a.st(0).str_down, 5, 1)); }},
      {.what = "806 by an enemy of level 10 adds level div 2", .card = "フライプレス",
       .actor = 1, .before = level10,
       .after = [](Arena& a) { EXPECT_TRUE(same(a.st(0).air_pressure, 5, 7)); }},
      {.what = "809 speeds the player up", .card = "時の水晶砂", .lines = {"~攻撃間隔UP"},
       .after = [](Arena& a) { EXPECT_TRUE(same(a.st(0).speed_up, 5, 1)); }},
      {.what = "810 takes TP", .code = 810, .p = 7, .lines = {"　スライムのTPを 7消失させた!!"},
       .after = [](Arena& a) { EXPECT_EQ(a.slot(1).tp, 23); }},
      {.what = "811 shocks every living enemy", .card = "電塵", .before = secondSlime,
       .lines = {"　スライムを<感電>化", "　蝙蝠を<感電>化"}, .after = [](Arena& a) {
         EXPECT_EQ(a.st(1).shock, 3);
         EXPECT_EQ(a.st(3).shock, 3);
       }},
      {.what = "814 lifts the enemies' buffs", .card = "解除コード",
       .before = [](Arena& a) { a.st(1).str_up = {3, 5}; },
       .after = [](Arena& a) { EXPECT_EQ(a.st(1).str_up.count, 0); }},
      {.what = "817 by an enemy drains the player's TP", .code = 817, .p = 7, .actor = 1,
       .lines = {"　勇者のTPを 7吸収した!!"}, .after = [](Arena& a) {
         EXPECT_EQ(a.g().my.tp, 43);
         EXPECT_EQ(a.slot(1).tp, 37);
       }},
      {.what = "819 lays every affliction at once", .code = 819, .p = 2, .T = 3,
       .lines = {"　スライムを<重度火傷>化", "　スライムを<無気力>化"}, .after = [](Arena& a) {
         const TStatusSet& s = a.st(1);
         for (const StatusPair& pair : {s.poison, s.frostbite, s.disease, s.melt, s.cold})
           EXPECT_TRUE(same(pair, 3, 2));
         EXPECT_EQ(s.burn, 3);
         EXPECT_EQ(s.discard_hurts, 3);
         EXPECT_EQ(s.lethargy, 3);
         EXPECT_TRUE(same(s.agi_down, 3, 2));
       }},
  });
}

// Puts a fallen 骸骨 in slot s with its home at homeX, so the cases can choose which slots are free.
void fallenAt(Arena& a, int32_t s, int32_t homeX) {
  tenemy& e = a.enemy(s, "骸骨", 100);
  e.alive = 0;
  e.hp = 0;
  e.home_x = homeX;
  e.home_y = 160;
}

TEST(ActionsTest, TheRest) {
  constexpr int32_t kFireball = 22;  // the entry ★火の玉召喚 calls
  play({
      {.what = "900 stands still", .card = "ニヒル", .lines = {"　勇者はただじっとしている...."}},
      {.what = "901 fails in a boss battle", .card = "逃亡",
       .before = [](Arena& a) { a.g().battle.boss_battle = 1; }, .lines = {"　....逃亡に失敗!!"},
       .after = [](Arena& a) { EXPECT_EQ(a.slot(1).name, "スライム"); }},
      {.what = "901 escapes an ordinary battle", .card = "逃亡", .lines = {"　逃亡に成功!!"},
       .after = [](Arena& a) { EXPECT_TRUE(a.slot(1).name.empty()); }},
      {.what = "902 heals and feeds", .card = "砂糖", .after = [](Arena& a) {
         // The player goes from 150 to 152 HP and from 50 to 54 hunger.
         EXPECT_EQ(a.g().my.hp, 152);
         EXPECT_EQ(a.g().my.hunger, 54);
       }},
      {.what = "904 stuns every living enemy", .code = 904, .before = secondSlime,
       .lines = {"　スライムを<気絶>させた!!", "　蝙蝠を<気絶>させた!!"}, .after = [](Arena& a) {
         EXPECT_GE(a.st(1).faint, 1);
         EXPECT_GE(a.st(3).faint, 1);
       }},
      {.what = "921 calls an ally into the lowest fallen slot", .card = "★火の玉召喚",
       .actor = 1, .before = [](Arena& a) {
         level10(a);
         fallenAt(a, 4, 700);
       },
       .after = [&](Arena& a) {
         const tenemy& def = enemyDef(kFireball);
         ASSERT_FALSE(def.name.empty());
         const tenemy& e = a.slot(2);
         EXPECT_EQ(e.name, def.name);
         EXPECT_EQ(e.alive, 1);
         EXPECT_EQ(e.hp, std::max(1, def.hp));
         EXPECT_EQ(e.max_hp, e.hp);
         EXPECT_GT(e.mp, 0);
         EXPECT_EQ(e.mp, e.max_mp);
         // With the caller at level 10, str and agi come out two above the entry's values.
         EXPECT_EQ(e.str, def.str + 2);
         EXPECT_EQ(e.agi, def.agi + 2);
         EXPECT_GE(e.tp, 10);
         EXPECT_LE(e.tp, 99);
         EXPECT_EQ(e.home_x, 550);
         EXPECT_EQ(e.x, 550);
         // Slot 2's home of 550,160 is kept, and the called enemy starts at y 160 − 150 = 10.
         EXPECT_EQ(e.y, 10);  // drops in from 150 pixels above its home
         EXPECT_EQ(a.slot(4).alive, 0);
         EXPECT_TRUE(a.heard("syoukan.wav"));
       }},
      {.what = "921 in the colosseum names the called", .card = "★火の玉召喚", .actor = 1,
       .before = [](Arena& a) { a.g().battle.colosseum_battle = 1; },
       .after = [&](Arena& a) { EXPECT_EQ(a.slot(2).name, "召喚されし" + enemyDef(kFireball).name); }},
      {.what = "921 with no fallen slot among the first nine chants and heals", .card = "★火の玉召喚",
       .actor = 1, .before = [](Arena& a) {
         a.slot(2) = tenemy{};
         fallenAt(a, 10, 700);
         a.slot(1).hp = 50;
       },
       .lines = {"　何かを詠唱している...."}, .after = [](Arena& a) {
         EXPECT_EQ(a.slot(1).hp, 61);
         EXPECT_EQ(a.slot(10).alive, 0);
       }},
      {.what = "921 by the player does nothing", .card = "★火の玉召喚",
       .after = [](Arena& a) { EXPECT_EQ(a.slot(2).name, "骸骨"); }},
      {.what = "923 splits the caller into the fallen slot", .card = "★分裂", .actor = 1,
       .before = [](Arena& a) {
         tenemy& e = a.slot(1);
         e.hp = 80;
         e.is_ex = 1;
         e.turn_meter = 55;
         e.max_mp = 60;
       },
       .after = [](Arena& a) {
         const tenemy& e = a.slot(2);
         EXPECT_EQ(e.name, "スライム分裂体");
         EXPECT_EQ(e.alive, 1);
         EXPECT_EQ(e.is_ex, 0);
         EXPECT_EQ(e.max_hp, 40);
         EXPECT_EQ(e.hp, 40);
         EXPECT_EQ(e.mp, 60);
         EXPECT_EQ(e.str, 5);
         EXPECT_EQ(e.mnd, 4);
         EXPECT_EQ(e.dex, 7);  // accuracy is kept whole
         EXPECT_EQ(e.turn_meter, 0);
         EXPECT_GE(e.tp, 10);
         EXPECT_LE(e.tp, 99);
         EXPECT_EQ(e.home_x, 550);
         EXPECT_EQ(e.x, 400);  // starts where the caller stands
         EXPECT_EQ(a.slot(1).hp, 80);
       }},
      {.what = "923 below 5 HP chants instead", .card = "★分裂", .actor = 1,
       .before = [](Arena& a) { a.slot(1).hp = 4; }, .lines = {"　何かを詠唱している...."},
       .after = [](Arena& a) {
         EXPECT_EQ(a.slot(2).alive, 0);
         EXPECT_EQ(a.slot(1).hp, 15);
       }},
      {.what = "924 sends all but the first two hand cards to the book's bottom",
       .card = "バトルループ",
       .before = [](Arena& a) {
         a.g().run.active = 1;  // cards are drawn only inside a dungeon
         a.g().run.dungeon = 1;
         a.inHand({"バトルループ", "指", "牙", "ニヒル", "二刀"});
       },
       .lines = {"　【ニヒル】をブックの最後に戻しました", "　【二刀】をブックの最後に戻しました"},
       .after = [](Arena& a) {
         EXPECT_EQ(a.g().books.battleHand.slots[0].card, a.id("指"));
         EXPECT_EQ(a.g().books.battleHand.slots[1].card, a.id("牙"));
         EXPECT_EQ(hand_count(a.g(), kBookBattle), 4);
       }},
      {.what = "925 with an empty discard pile", .card = "バトルリープ",
       .lines = {"　戻せるカードが見つかりませんでした"}},
      {.what = "925 puts the last discard on top of the book", .card = "バトルリープ",
       .before = [](Arena& a) {
         TBook& pile = a.g().books.battleDiscard;
         pile.cards[0] = a.id("牙");
         pile.cards[1] = a.id("指");
         pile.count = 2;
       },
       .lines = {"　捨札の【指】を、ブックの一番上に戻しました"}, .after = [](Arena& a) {
         EXPECT_EQ(a.g().books.battleBook.cards[0], a.id("指"));
         EXPECT_EQ(a.g().books.battleDiscard.count, 1);
       }},
  });
}

}  // namespace

}  // namespace vq
