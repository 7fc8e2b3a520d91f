#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalog/catalog.h"
#include "character/books.h"
#include "character/new_record.h"
#include "character/stats.h"
#include "dungeon/dungeon_table.h"
#include "dungeon/run.h"
#include "game.h"
#include "shell/log.h"
#include "support/support.h"
#include "text/cp932.h"

namespace vq {

namespace {

struct DungeonGame {
  test::TestGame t;
  explicit DungeonGame(uint64_t seed = 3) : t(seed) {
    Game& game = g();
    game.log.keepAdded = true;  // every line, however many one step writes
    startNewRecord(game, 0);
    namePlayer(game, "テスト", 1);
    build_catalog(game);
    // The books of a new player who filled them with the starting cards.
    const int32_t c = book_capacity(game);
    game.my.owned[kCardFoot] = game.my.book_count[kCardFoot] = c;
    game.my.owned[kCardFinger] = game.my.book_count[kCardFinger] = c;
  }
  Game& g() { return t.g(); }
  const std::vector<std::string>& log() { return g().log.added; }
};

bool mentions(const std::vector<std::string>& problems, const std::string& what) {
  return std::any_of(problems.begin(), problems.end(),
                     [&](const std::string& p) { return p.find(what) != std::string::npos; });
}

}  // namespace

// The names other tables and scenes already use for these dungeons.
TEST(DungeonTable, ShipsTheDungeonsTheWorldNames) {
  DungeonGame d;
  const std::vector<std::string> problems = checkDungeonTable(d.g());
  EXPECT_TRUE(problems.empty()) << problems.front();
  const std::pair<int32_t, const char*> named[] = {
      {1, "破壊構成トンネル"}, {2, "崩壊せし丘"},   {3, "絶望門"},   {4, "カオスボトル"},
      {5, "後悔の街・レ"},     {6, "呪水路"},       {7, "滅びの森"}, {8, "有象無象の岸壁"},
      {9, "無秩序の廃道"},     {10, "ヒルトン炭鉱"}, {11, "未練の河"}, {12, "混沌の河"},
      {13, "ファントム"},      {14, "ＨＥＬＬ"},     {15, "精霊寺院跡"}, {16, "豪傑"},
      {17, "黄昏"},            {18, "彼女達"},       {19, "呪封門"},  {20, "さよなら"},
      {21, "乱雪原"}};
  for (const auto& [id, name] : named) {
    EXPECT_EQ(dungeonDef(id).name, name) << id;
    EXPECT_TRUE(utf8ToCp932(dungeonDef(id).name).has_value()) << id;
  }
}

// A new player's books hold fifty one-kilometre cards: the first trip must fit in them, and
// from there on a dungeon is never shorter than one two or more steps easier (絶望門's gate at
// 50 km makes it longer than the next step), and each is reached from an easier one.
TEST(DungeonTable, RisesSteadilyFromAShortFirstTrip) {
  EXPECT_EQ(dungeonDef(1).difficulty, 0);
  EXPECT_EQ(dungeonDef(1).prerequisite, 0);
  EXPECT_LT(dungeonDef(1).length, 50 - 8);
  std::vector<int32_t> ids;
  for (int32_t id = 1; id < kDungeonSlots; ++id)
    if (dungeonExists(id)) ids.push_back(id);
  std::stable_sort(ids.begin(), ids.end(), [](int32_t a, int32_t b) {
    return dungeonDef(a).difficulty < dungeonDef(b).difficulty;
  });
  for (size_t i = 1; i < ids.size(); ++i) {
    const tdanjon& cur = dungeonDef(ids[i]);
    for (size_t j = 0; j < i; ++j) {
      const tdanjon& easier = dungeonDef(ids[j]);
      if (easier.difficulty + 2 <= cur.difficulty) {
        EXPECT_GE(cur.length, easier.length) << cur.name << " / " << easier.name;
      }
    }
    if (cur.prerequisite > 0) {
      EXPECT_LE(dungeonDef(cur.prerequisite).difficulty, cur.difficulty) << cur.name;
    }
  }
}

TEST(DungeonTable, ABadRowIsNamedByTheStartUpCheck) {
  DungeonGame d;
  const std::string header =
      "id\tpicture\tname\tcipher_a\tcipher_b\tcipher_c\tstrata\tprerequisite\ttree\ttreasure\tatma\t"
      "key\tprize1\tprize2\tprize3\tprize4\tprize5\tprize6\tiron_chest\tequipment\ttrap_prize\t"
      "difficulty\tlength\tdeeper\tclear_prize\n";
  const DungeonTable t = readDungeonTable(
      header +
      // prize 4 is no card; the key is a walking card; the prerequisite does not exist
      "1\tkabe.jpg\t試しの洞\t0\t0\t0\t0\t77\t0\t0\t0\t2\t1\t1\t1\t6123\t1\t1\t0\t0\t0\t0\t20\t0\t0\n"
      // the gate of dungeon 3 stands at 50 km: a track of 40 cannot hold it
      "3\tblock.jpg\t試しの門\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t2\t40\t0\t0\n"
      "4\tx.jpg\t短い行\t1\n"
      "5\tx.jpg\t数でない\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\tみっつ\t20\t0\t0\n"
      // the equipment found in dungeon 6 is graded for its difficulty of 3
      "6\tsuiro.jpg\t試しの水路\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t1\t40\t0\t0\n");
  const std::vector<std::string> problems = checkDungeonRows(d.g(), t);
  EXPECT_TRUE(mentions(problems, "dungeon 1 試しの洞: prize4 6123 is no card"));
  EXPECT_TRUE(mentions(problems, "key 2 シューズ is not a treasure key"));
  EXPECT_TRUE(mentions(problems, "prerequisite 77 is no dungeon"));
  EXPECT_TRUE(mentions(problems, "dungeon 3 試しの門: its gate at km 50 lies beyond its length"));
  EXPECT_TRUE(mentions(problems, "dungeons.tsv:4: expected 25 columns, found 4"));
  EXPECT_TRUE(mentions(problems, "dungeons.tsv:5: column difficulty is not a number"));
  EXPECT_TRUE(mentions(problems, "dungeon 6 試しの水路: 銀の兜 (grade 3) never drops at difficulty 1"));
  EXPECT_TRUE(dungeonDef(1).name == "破壊構成トンネル") << "a fixture never replaces the game's table";
}

TEST(DungeonRun, EnteringDungeonOneDealsTheFirstHand) {
  DungeonGame d;
  Game& g = d.g();
  g.my.km_walked = 7;
  g.my.hp = 1;
  enterDungeon(g, 1);
  EXPECT_EQ(g.shell.screenMode, smHand);
  EXPECT_TRUE(inDungeon(g));
  EXPECT_EQ(g.my.km_walked, 0);
  EXPECT_EQ(g.my.hp, max_hp(g));
  EXPECT_EQ(g.my.hunger, 100);
  EXPECT_EQ(g.run.def.length, dungeonDef(1).length);
  const std::vector<std::string> log = d.log();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front(), "破壊構成トンネルに入りました");
  EXPECT_EQ(std::count(log.begin(), log.end(), "ダンジョンブックをシャッフル"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), " 【足】をドロー"), 8);
  EXPECT_EQ(hand_count(g, kBookD), 8);
  EXPECT_EQ(g.books.dBook.count, book_capacity(g) - 8);
}

// A run that cannot go on (say, from a save edited by hand or an older build) ends with a
// line and takes the player back to town; nothing of the record is lost.
TEST(DungeonRun, AnImpossibleRunEndsSafely) {
  struct Case {
    const char* name;
    void (*breakIt)(Game&);
    const char* why;
  } cases[] = {
      {"unknown dungeon", [](Game& g) { g.run.dungeon = 77; }, "存在しないダンジョン(77)"},
      {"a track of no length", [](Game& g) { g.run.def.length = 0; }, "がダンジョンの外"},
      {"below the entrance", [](Game& g) { g.my.km_walked = -3; }, "がダンジョンの外"},
      {"empty D.Book",
       [](Game& g) {
         g.books.dBook = TBook{};
         clear_hand(g, kBookD);
       },
       "Ｄ.ブックが空"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DungeonGame d;
    Game& g = d.g();
    enterDungeon(g, 1);
    g.my.yen = 500;
    g.my.gold_g = 12;
    g.my.high_score[1] = 1000;  // not beaten: the way back is the town's
    c.breakIt(g);
    EXPECT_TRUE(endBrokenRun(g));
    EXPECT_FALSE(inDungeon(g));
    EXPECT_EQ(g.shell.screenMode, smTown);
    EXPECT_TRUE(logContains(g, c.why));
    EXPECT_EQ(g.my.yen, 512) << "the bullion carried is cashed in, not lost";
    EXPECT_FALSE(endBrokenRun(g)) << "a run ends once";
  }
  DungeonGame d;
  enterDungeon(d.g(), 1);
  d.g().my.km_walked = d.g().run.def.length + 3;
  EXPECT_FALSE(endBrokenRun(d.g())) << "beyond the boss's kilometre the walk goes on to the boss node";
}

}  // namespace vq
