#include <gtest/gtest.h>

#include <string>

#include "arith.h"
#include "catalog/card_table.h"
#include "catalog/catalog.h"
#include "character/books.h"
#include "game.h"
#include "support/support.h"

namespace vq {

namespace {

const char kHeader[] =
    "id\tname\taction\tpower\tvalue2\tvalue3\tmp_cost\trarity\tprice\telement\tcast_time\textra\tdesc\n";

// A card table of a few rows, for rules that the real table does not pin down.
CardTable fixture(const std::string& rows, const std::string& levels = "") {
  return parseCardTable(std::string(kHeader) + rows, "id\tlevel\tsets\tdesc\n" + levels);
}

}  // namespace

// Other parts of the game name these ids; the card list must put them where they are, and
// the table must read cleanly with every id of the list present.
TEST(Catalog, HoldsTheCardListWhereOthersLookForIt) {
  test::TestGame t;
  Game& g = t.g();
  build_catalog(g);
  ASSERT_TRUE(cardTable().errors.empty()) << cardTable().errors.front();
  EXPECT_EQ(cardTable().rows.size(), 1598u);
  EXPECT_EQ(card(g, kCardFoot).name, "足");
  EXPECT_EQ(card(g, kCardFinger).name, "指");
  const char* medals[] = {"蚶貝姫蛤貝姫", "少彦名", "神皇産霊神", "高御産巣日神"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(card(g, 4220 + i).name, medals[i]);
  EXPECT_EQ(card(g, 6020).name, "書『生物玉学』");
  EXPECT_EQ(card(g, 6029).name, "書『生物玉学の混沌』");
  EXPECT_EQ(card(g, 6030).name, "書『精神回復学の混沌』");
  EXPECT_EQ(card(g, 6038).name, "書『精神回復学の悟り』");
  EXPECT_EQ(card(g, 6039).name, "");  // the list stops at 6038
  for (int id = 6020; id <= 6038; ++id) EXPECT_EQ(card(g, id).kind, kKindItem) << id;
  EXPECT_EQ(card(g, 1).kind, kKindDCard);
  EXPECT_EQ(card(g, 1000).kind, kKindBattle);
  EXPECT_EQ(card(g, 3000).kind, kKindMedal);
  EXPECT_EQ(card(g, 5000).kind, kKindEquipment);
  EXPECT_EQ(card(g, 5000).action, kSlotHead);
  EXPECT_EQ(card(g, 5110).action, kSlotFinger);
  EXPECT_EQ(card(g, 6900).kind, kKindMaterial);
  EXPECT_EQ(card(g, 6990).kind, kKindMaterial);
  // The growth items run up to 6427; the crystals at 6400–6427 are growth items too.
  EXPECT_EQ(card(g, 6200).kind, kKindGrowth);
  EXPECT_EQ(card(g, 6405).kind, kKindGrowth);
  EXPECT_EQ(card(g, 6427).kind, kKindGrowth);
}

// Every card of the table passes the start-up check: references resolve, action codes are
// ones the game knows, sounds and pictures are assets, texts fit CP932, level caps are sound.
TEST(Catalog, PassesTheStartupCheck) {
  test::TestGame t;
  build_catalog(t.g());
  const std::vector<std::string> problems = checkCatalog(t.g());
  EXPECT_TRUE(problems.empty()) << problems.size() << " problems, first: " << problems.front();
}

TEST(Catalog, LookupsByIdAndName) {
  test::TestGame t;
  Game& g = t.g();
  build_catalog(g);
  // Two ids bear "月読": the name finds the last, so battle code passes the id 1268.
  EXPECT_EQ(card_id_of(g, "月読"), 3700);
  EXPECT_EQ(card(g, 1268).name, "月読");
  EXPECT_EQ(card_id_of(g, "足"), 1);
  EXPECT_EQ(card_id_of(g, "ない名前"), 0);
  EXPECT_EQ(card_id_of(g, ""), 0);
  for (int32_t id : {-1, 0, 7000, 1 << 30}) EXPECT_TRUE(card(g, id).name.empty()) << id;
}

// The builder fills the foot and finger to the book capacity so any book can be completed,
// and the foot is worth nothing.
TEST(Catalog, FillersFollowTheCapacity) {
  test::TestGame t;
  Game& g = t.g();
  g.my.level = 12;
  build_catalog(g);
  EXPECT_EQ(g.my.owned[1], 70);
  EXPECT_EQ(g.my.owned[1000], 70);
  EXPECT_EQ(card(g, 1).rarity, 70);
  // The finger's copies per book exceed every capacity, the dimension cards included.
  EXPECT_GE(card(g, 1000).rarity, 123);
}

// "星屑の足袋" by upgrade level, as the altar raises it; levels out of range read as the
// nearest level the table has.
TEST(Catalog, UpgradeLevelsSetTheCardsNumbers) {
  struct Case {
    int32_t level, km, hp, price, cap;
  } cases[] = {{0, 1, 1, 100, 1}, {1, 1, 2, 300, 2}, {2, 1, 3, 900, 3}, {3, 2, 4, 5000, 4},
               {4, 3, 5, 5000, 4}, {9, 3, 5, 5000, 4}, {-3, 1, 1, 100, 1}};
  test::TestGame t;
  Game& g = t.g();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    g.my.upgrade[5] = c.level;
    build_catalog(g);
    const titem& socks = card(g, 5);
    EXPECT_EQ(socks.power, c.km);
    EXPECT_EQ(socks.maxhp_bonus, c.hp);
    EXPECT_EQ(socks.upgrade_price, c.price);
    EXPECT_EQ(socks.upgrade_cap, c.cap);
    EXPECT_EQ(socks.desc, std::to_string(c.km) + "km進む / MaxHP " + std::to_string(c.hp) + " ");
  }
}

// The catalog is rebuilt on every screen change: each build must give the same catalog,
// with the names the enemy catalog and dungeon table handed over, and placements kept.
TEST(Catalog, RebuildsAreIdentical) {
  test::TestGame t;
  Game& g = t.g();
  build_catalog(g);
  EXPECT_TRUE(card(g, 6920).name.empty());  // nothing handed over yet
  EXPECT_EQ(registerEnemyCards(g, 48, "青蜘蛛", 0), 6920);
  EXPECT_EQ(registerEnemyCards(g, 63, "氷サソリ", 7), 6935);
  EXPECT_EQ(registerEnemyCards(g, 47, "アイスマン", 7), 0);
  EXPECT_EQ(registerDungeonGuardian(g, 1, "自我"), 6800);
  EXPECT_EQ(registerDungeonGuardian(g, 22, "誰か"), 0);
  // The first build ran before the hand-over: the cards are named at once all the same.
  EXPECT_EQ(card(g, 6920).name, "青蜘蛛の死骸");
  EXPECT_EQ(card(g, 6800).name, "自我のクリスタル片");
  EXPECT_EQ(card_id_of(g, "最大AP+3・青蜘蛛"), 6220);
  g.catalog.cards[5].list_x = 123;
  build_catalog(g);
  const std::array<titem, kCardCount> first = g.catalog.cards;
  build_catalog(g);
  build_catalog(g);
  for (int32_t id = 0; id < kCardCount; ++id) {
    ASSERT_EQ(first[size_t(id)].name, card(g, id).name) << id;
    ASSERT_EQ(first[size_t(id)].desc, card(g, id).desc) << id;
    ASSERT_EQ(first[size_t(id)].power, card(g, id).power) << id;
    ASSERT_EQ(first[size_t(id)].value3, card(g, id).value3) << id;
    ASSERT_EQ(first[size_t(id)].rarity, card(g, id).rarity) << id;
  }
  EXPECT_EQ(card(g, 5).list_x, 123);
  EXPECT_EQ(card(g, 6920).name, "青蜘蛛の死骸");
  EXPECT_EQ(card(g, 6920).kind, kKindMaterial);
  EXPECT_EQ(card(g, 6920).desc, "10個集めて合成することで....3");
  EXPECT_EQ(card(g, 6235).name, "最大AP+10・氷サソリ");
  EXPECT_EQ(card(g, 6235).kind, kKindGrowth);
  EXPECT_EQ(card(g, 6235).price, 7 * 30 + 50);
  EXPECT_EQ(card(g, 6235).synth_source, 6935);
  EXPECT_EQ(card(g, 6800).name, "自我のクリスタル片");
  EXPECT_EQ(card(g, 6800).desc, "10個集めて合成することで最大HP+1");
  EXPECT_EQ(card_id_of(g, "青蜘蛛の死骸"), 6920);

  // Handing a drop over again leaves the enemy's drop list as it was.
  int32_t drops[2] = {1610, 0};
  EXPECT_TRUE(addDropOnce(drops, 2, 6920));
  EXPECT_TRUE(addDropOnce(drops, 2, 6920));
  EXPECT_EQ(drops[0], 1610);
  EXPECT_EQ(drops[1], 6920);
  EXPECT_FALSE(addDropOnce(drops, 2, 6921));
}

TEST(Catalog, RarityShiftAndKinds) {
  test::TestGame t;
  Game& g = t.g();
  g.my.rarity_shift[1002] = 3;
  build_catalog(g);
  EXPECT_EQ(card(g, 1002).base_rarity, 7);
  EXPECT_EQ(card(g, 1002).rarity, 10);
}

// The items block: AP items get their name and price, consumables their text from the effect
// code and a ghost price that grows with the run's difficulty.
TEST(Catalog, ItemRules) {
  test::TestGame t;
  Game& g = t.g();
  g.books.play.difficulty = 2;
  build_catalog(g);
  const titem& ap = card(g, 6050);
  EXPECT_EQ(ap.name, "最大AP+2・再構成");
  EXPECT_EQ(ap.price, 200);
  EXPECT_EQ(ap.rarity, 3);
  const titem& drop = card(g, 6150);  // ミルテの雫: HP 30 %, 5 g of bullion
  EXPECT_EQ(drop.desc, "HP 30％回復");
  EXPECT_EQ(drop.ghost_price, 15);
  EXPECT_EQ(card(g, 6161).desc, "捨て札より4枚を回収");
  EXPECT_EQ(card(g, 6130).desc, "コロシアム戦士登録時のバトルカード枠の最大数を+1");
  EXPECT_EQ(card(g, 6130).rarity, 1);
  // A growth item keeps its own text without the ability text.
  EXPECT_EQ(card(g, 6400).desc, "10個集めて合成することで最大HP+10");
  EXPECT_EQ(card(g, 6420).name, "神メダルセット枠+1・蛆のクリスタル");
}

// The finishing pass's rules on small fixtures: the medal AP chain, the text-only power bonus,
// the cast-time defaults and the heal bonus.
TEST(Catalog, FinishingPassRules) {
  test::TestGame t;
  Game& g = t.g();
  const CardTable table = fixture(
      "1000\t指\t100\t2\t80\t\t\t9\t\t\t\t\t物理攻撃:{power} 命中:{value2}\n"
      "1001\t槍\t109\t10\t80\t2\t\t5\t\t\t\t\t物理攻撃:{power} 命中:{value2}\n"
      "1002\t鞭\t108\t4\t80\t3\t\t5\t\t\t\t\t回数:{value3}\n"
      "1003\t小玉\t600\t9\t\t\t\t5\t\t\t\t\t\n"
      "1004\t大玉\t600\t20\t\t\t\t5\t\t\t\t\t癒し\n"
      "1005\t数珠\t602\t12\t\t\t\t5\t\t\t\t\t\n"
      "1006\t召喚\t920\t1\t100\t\t\t5\t\t\t\t\t\n"
      "1007\t早い火\t203\t4\t90\t\t\t5\t\t\t2\t\t\n"
      "1165\t宇宙門の槍\t\t\t\t\t\t1\t\t\t\tis_ability\t\n"
      "3000\tににぎ\t\t\t\t\t\t\t\t\t\textra=0 ap_cost=10\t\n"
      "3001\tににぎⅡ\t\t\t\t\t\t\t\t\t\t\t\n"
      "3002\tににぎⅢ\t\t\t\t\t\t\t\t\t\tap_cost=3\t\n"
      "3003\tににぎⅣ\t\t\t\t\t\t\t\t\t\t\t\n"
      "4220\t蚶貝姫蛤貝姫\t\t\t\t\t\t\t\t\t\t\t\n"
      "6020\t書『生物玉学』\t8\t\t\t\t\t1\t\t\t\t\t\n"
      "6025\t書『生物玉学の真意』\t8\t\t\t\t\t1\t\t\t\t\t\n"
      "6250\t蚊Ⅱ\t2\t\t\t\t\t1\t\t\t\tap_cost=5 maxhp_bonus=3\t育つ\n");
  EXPECT_EQ(table.errors.size(), 1u);  // "extra=0" is no field; the row still reads
  g.my.gate_state[1] = 9;
  g.my.gate_state[2] = 12;  // three gate counters in all: 10 % of power per counter
  g.my.book_count[1165] = 1;
  g.my.medal_slots[0] = 4220;
  g.my.owned[6020] = 1;
  g.my.owned[6025] = 1;
  build_catalog_from(g, table);

  // AP: the previous medal's AP × 2.4, truncated.
  EXPECT_EQ(card(g, 3001).ap_cost, 24);
  EXPECT_EQ(card(g, 3003).ap_cost, 7);
  EXPECT_EQ(card(g, 3001).rarity, 5);  // the family's default
  EXPECT_EQ(card(g, 3002).grade, 2);   // the index within the block

  // The bonus shows in the text only: trunc(3 × 0.1 × power).
  EXPECT_EQ(card(g, 1001).desc, "物理攻撃:10(+3) 命中:80");
  EXPECT_EQ(card(g, 1001).power, 10);
  EXPECT_EQ(card(g, 1000).desc, "物理攻撃:2 命中:80");  // trunc(0.6) is 0
  EXPECT_EQ(card(g, 1002).desc, "回数:3");              // no "命中:", no bonus text
  // "宇宙門の槍" in the book lends a spear of action 109 one more hit.
  EXPECT_EQ(card(g, 1001).value3, 3);
  EXPECT_EQ(card(g, 1002).value3, 3);

  // Cast defaults: power × 5 + 10 for melee, 25 for summons; a given cast time stays.
  EXPECT_EQ(card(g, 1001).cast_time, 60);
  EXPECT_EQ(card(g, 1001).cast_melee, 1);
  EXPECT_EQ(card(g, 1006).cast_time, 25);
  EXPECT_EQ(card(g, 1007).cast_time, 2);
  EXPECT_EQ(card(g, 1007).cast_magic, 1);
  EXPECT_EQ(card(g, 1000).cast_time, 0);

  // Heals below 10 get neither cast default nor bonus; from 10 on, medals, lore books and
  // the healing bonus add to the power and show in front of the text.
  EXPECT_EQ(card(g, 1003).cast_time, 0);
  EXPECT_EQ(card(g, 1003).power, 9);
  EXPECT_EQ(card(g, 1003).desc, "");
  EXPECT_EQ(card(g, 1004).cast_time, 15);
  EXPECT_EQ(card(g, 1004).cast_heal, 1);
  // 5 (medal 4220) + 3 (6020 owned) + 20 ÷ 4 (6025 owned) = 13
  EXPECT_EQ(card(g, 1004).desc, "回復 20(+13) / 癒し");
  EXPECT_EQ(card(g, 1004).power, 33);
  // The spirit heal shows the player's spirit and takes only the medal here.
  EXPECT_EQ(card(g, 1005).desc, "回復 12+<精神分2>(+5)");  // two gates above 5 raise MND
  EXPECT_EQ(card(g, 1005).power, 17);

  // Growth items keep the builder's text without " / " and ability text.
  EXPECT_EQ(card(g, 6250).desc, "育つ");
  EXPECT_EQ(card(g, 6250).name, "最大AP+5・蚊Ⅱ");
}

// The build's fractions as a player works them out (exact, truncated), and its sums saturating
// where a record value no game reaches would make them wrap.
TEST(Catalog, RuleFractionsAreExactAndSumsSaturate) {
  // A medal without AP takes the previous medal's × 2.4: one family per row.
  struct ApCase {
    int32_t family, ap, want;
  } apCases[] = {{3000, 10, 24}, {3100, 3, 7},     {3500, 7, 16},
                 {3600, 1, 2},   {3700, 123, 295}, {3800, 900000000, kInt32Max}};
  // The power bonus shown: a tenth of the power per gate counter.
  struct PowerCase {
    int32_t id, power;
    const char* desc;
  } powerCases[] = {{1000, 10, "物理攻撃:10(+3) 命中:80"},
                    {1001, 3, "物理攻撃:3 命中:80"},  // 0.9 shows nothing
                    {1002, 7, "物理攻撃:7(+2) 命中:80"},
                    {1003, 33, "物理攻撃:33(+9) 命中:80"}};
  std::string rows;
  for (const PowerCase& k : powerCases)
    rows += std::to_string(k.id) + "\t技\t100\t" + std::to_string(k.power) +
            "\t80\t\t\t5\t\t\t\t\t物理攻撃:{power} 命中:{value2}\n";
  rows += "1004\t大玉\t600\t20\t\t\t\t5\t\t\t\t\t\n";
  for (const ApCase& k : apCases) {
    rows += std::to_string(k.family) + "\t神\t\t\t\t\t\t\t\t\t\tap_cost=" + std::to_string(k.ap) +
            "\t\n";
    rows += std::to_string(k.family + 1) + "\t神Ⅱ\t\t\t\t\t\t\t\t\t\t\t\n";
  }
  rows += "4400\t玉の書\t8\t\t\t\t\t1\t\t\t\torb_heal_bonus=5\t\n";
  test::TestGame t;
  Game& g = t.g();
  const CardTable table = fixture(rows);
  ASSERT_TRUE(table.errors.empty());
  g.my.gate_state[1] = 9;
  g.my.gate_state[2] = 12;  // three gate counters
  g.my.owned[4400] = kInt32Max;
  build_catalog_from(g, table);

  for (const ApCase& k : apCases) {
    SCOPED_TRACE(k.ap);
    EXPECT_EQ(card(g, k.family + 1).ap_cost, k.want);
  }
  for (const PowerCase& k : powerCases) {
    SCOPED_TRACE(k.power);
    EXPECT_EQ(card(g, k.id).desc, k.desc);
  }
  EXPECT_EQ(card(g, 1004).power, kInt32Max);
  EXPECT_EQ(card(g, 1004).desc, "回復 20(+2147483647)");
}

// A card whose number grows with the cards of one element in the books.
TEST(Catalog, ElementCountsInTheBooks) {
  test::TestGame t;
  Game& g = t.g();
  build_catalog(g);
  const int32_t base = card(g, 26).power;  // 風の靴: +1 km per 10 wind cards
  g.my.book_count[1018] = 5;               // 風の剣
  g.my.book_count[1184] = 6;               // ストーム
  build_catalog(g);
  EXPECT_EQ(count_element_in_book(g, kElementWind), 11);
  EXPECT_EQ(card(g, 26).power, base + 1);
}

// The three tiers of a card rank by their name: "星屑の" < "ｽﾀｰﾀﾞｽﾄの" < "☆ｽﾀｰﾀﾞﾝｽの" in the
// card's main number (its power, or its bonuses when it has none), and never commoner.
TEST(Catalog, StarTiersRankByName) {
  test::TestGame t;
  Game& g = t.g();
  build_catalog(g);
  auto mainNumber = [](const titem& c) {
    if (c.power != 0) return c.power;
    int32_t sum = 0;
    for (int32_t titem::*f : {&titem::maxhp_bonus, &titem::maxmp_bonus, &titem::tp_rate_bonus,
                              &titem::str_bonus, &titem::vit_bonus, &titem::int_bonus,
                              &titem::mnd_bonus, &titem::dex_bonus, &titem::agi_bonus,
                              &titem::gun_bonus, &titem::bow_bonus, &titem::score_bonus}) {
      sum += c.*f;
    }
    return sum;
  };
  int32_t families = 0;
  const std::string top = "☆ｽﾀｰﾀﾞﾝｽの";
  for (int32_t id = 1; id < kCardCount; ++id) {
    const std::string& name = card(g, id).name;
    if (!name.starts_with(top)) continue;
    const std::string base = name.substr(top.size());
    const int32_t mid = card_id_of(g, "ｽﾀｰﾀﾞｽﾄの" + base);
    const int32_t low = card_id_of(g, "星屑の" + base);
    if (mid == 0 || low == 0) continue;
    SCOPED_TRACE(name);
    ++families;
    const titem& a = card(g, low);
    const titem& b = card(g, mid);
    const titem& c = card(g, id);
    EXPECT_LT(mainNumber(a), mainNumber(b));
    EXPECT_LT(mainNumber(b), mainNumber(c));
    EXPECT_GE(a.base_rarity, b.base_rarity);
    EXPECT_GE(b.base_rarity, c.base_rarity);
  }
  EXPECT_GE(families, 40);
}

// A new player has 10 HP, no statistics and a Battle Book of the plain attack. The first
// dungeon's foes have 1 or 2 HP, no defence and no evasion, its boss 4: the plain attack must
// fell a foe in one blow, the boss in two, hit often, and carry no bonus that 50 copies
// would multiply.
TEST(Catalog, StartingCardsBeatTheFirstDungeon) {
  test::TestGame t;
  Game& g = t.g();
  build_catalog(g);
  const titem& finger = card(g, kCardFinger);
  EXPECT_EQ(finger.action, 100);
  EXPECT_GE(finger.power, 2);
  EXPECT_GE(finger.value2, 75);  // the whole hit chance at DEX 0 against AGI 0
  EXPECT_EQ(finger.mp_cost + finger.tp_cost + finger.cast_time, 0);
  const titem& foot = card(g, kCardFoot);
  EXPECT_EQ(foot.action, 1);
  EXPECT_GE(foot.power, 1);
  for (const titem* c : {&finger, &foot}) {
    EXPECT_EQ(c->maxhp_bonus | c->str_bonus | c->vit_bonus | c->dex_bonus | c->agi_bonus |
                  c->int_bonus | c->mnd_bonus | c->tp_rate_bonus | c->crit_bonus,
              0)
        << c->name;
  }
  // The shop's first walking card and first weapon are within a few runs' money.
  EXPECT_LE(card(g, 2).price, 50);
  EXPECT_LE(card(g, 1001).price, 50);
}

// Bad rows are reported with their line and never stop the rest of the table.
TEST(CardTable, ReportsBadRows) {
  const CardTable table = fixture(
      "0\t零\t\t\t\t\t\t\t\t\t\t\t\n"
      "7000\t外\t\t\t\t\t\t\t\t\t\t\t\n"
      "5\t足袋\tx\t\t\t\t\t\t\t\t\t\t{power}km{nope}\n"
      "6\t短い\n"
      "7\t\t\t\t\t\t\t\t\t\t\t\t\n"
      "8\t靴\t1\t2\t\t\t\t9\t\t\t\tgrow=power/4/0 tool_name=杖\t{power}km\n"
      "8\t重複\t\t\t\t\t\t\t\t\t\t\t\n",
      "8\t0\tpower=3 upgrade_cap=1\t\n8\t2\tpower=5\t\n9\t0\tpower=1\t\n8\t7\t\t\n");
  ASSERT_EQ(table.rows.size(), 3u);  // 5, 7 and 8 read; the rest are refused
  EXPECT_EQ(table.rows[2].base.tool_name, "杖");
  EXPECT_EQ(table.rows[2].desc.render(table.rows[2].base), "2km");
  EXPECT_EQ(table.rows[2].topLevel, 2);
  std::string all;
  for (const std::string& e : table.errors) all += e + "\n";
  for (const char* what : {"id out of range: 0", "id out of range: 7000", "bad action",
                           "unknown field {nope}", "has 2 columns", "has no name", "bad grow=",
                           "appears twice", "does not have: 9", "level out of range: 7", "skips level 1"}) {
    EXPECT_NE(all.find(what), std::string::npos) << what << " missing from\n" << all;
  }
}

}  // namespace vq
