#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "character/progress.h"
#include "platform/canvas.h"
#include "shell/log.h"
#include "shell/story_queue.h"
#include "story/scene_table.h"
#include "story/scenes.h"
#include "story_fixture.h"
#include "text/cp932.h"

namespace vq::test {

namespace {

struct FlagAfter {
  int32_t flag;
  int32_t value;
};

// The scene catalogue as the game promises it: background, music, tag, the number of queued
// lines (one number, or a range), the last lines, and the flags a scene changes when it
// starts from a record whose flags are all 0.
struct SceneRow {
  int32_t scene;
  const char* bg;
  const char* music;
  const char* tag;
  int32_t nMin, nMax;
  std::vector<std::string> ends;
  std::vector<FlagAfter> flags;
};

constexpr const char* kStart = "始まりの調べ-3.mp3";
constexpr const char* kCall = "呼び声-41.mp3";
constexpr const char* kFar = "遠方より来る-34.mp3";
constexpr const char* kMelee = "混戦-6.mp3";
constexpr const char* kChaos = "混沌の威風対決-6.mp3";
constexpr const char* kLegend = "大いなる伝説-6.mp3";

std::vector<SceneRow> catalogue() {
  std::vector<SceneRow> rows = {
      {0, "art00.jpg", kStart, "silver", 11, 11, {"menu1"}, {{40, 1}}},
      {1, "art00.jpg", kStart, "silver", 10, 10, {"menu1"}, {{40, 2}}},
      {2, "art00.jpg", kStart, "silver", 6, 6, {"menu1"}, {{40, 3}}},
      {3,
       "art00.jpg",
       kStart,
       "silver",
       11,
       11,
       {"se learn.wav", "※『あなたは＜カード合成＞の技術を修得した！』", "menu1"},
       {{1, 1}, {40, 4}}},
      {4,
       "art00.jpg",
       kStart,
       "silver",
       22,
       22,
       {"※『あなたは＜祭壇＞の技術を修得した！』", "menu1"},
       {{6, 1}, {40, 5}}},
      {5,
       "art00.jpg",
       kStart,
       "silver",
       8,
       8,
       {"※『あなたはブック編集で『ソート表示』ができるようになった！！』", "menu1"},
       {{8, 1}, {40, 6}}},
      {6,
       "art00.jpg",
       kStart,
       "silver",
       11,
       11,
       {"※『あなたはブック編集で『ブック管理』ができるようになった！！』", "menu1"},
       {{17, 1}, {40, 7}}},
      {7, "art00.jpg", kStart, "silver", 12, 12, {"menu1"}, {{40, 8}}},
      {8, "art00.jpg", kStart, "silver", 13, 13, {"menu1"}, {{40, 9}}},
      {100, "old03.jpg", kCall, "pink5", 10, 10, {"....声は途切れた....", "menu1"}, {{2, 1}}},
      {101, "old03.jpg", kCall, "pink5", 10, 10, {"....声は途切れた....", "menu1"}, {{2, 1}}},
      {205,
       "old04.jpg",
       kFar,
       "blue",
       8,
       8,
       {"このカードを有効に使うがいい....戦略は無限に広がるだろう", "menu1"},
       {{3, 1}}},
      {206, "art00.jpg", kChaos, "silver", 15, 15, {"....<< GAME CLEAR!!!! >>", "menu1"}, {{3, 1}}},
      {500,
       "1.jpg",
       kLegend,
       "silver",
       12,
       12,
       {"se kaihou.wav", "※【コロシアム】がサブメニューに出現した....!!", "menu1"},
       {{30, 1}}},
      {501,
       "1.jpg",
       kLegend,
       "silver",
       13,
       13,
       {"※【書「星屑のヨルム」】がサブメニューに出現した....!!", "menu1"},
       {{33, 1}}},
      {502,
       "1.jpg",
       kLegend,
       "silver",
       12,
       12,
       {"※【ファントム】がダンジョンに出現した....!!", "menu1"},
       {{30, 2}}},
      {503, "art00.jpg", kChaos, "silver", 87, 87, {"<<< TRUE END >>>", "menu1"}, {{37, 1}}},
      {900, "old01.jpg", kStart, "silver", 13, 13, {"menu42"}, {}},
      {901, "old02.jpg", kStart, "silver", 21, 21, {"menu42"}, {}},
      {902, "old02.jpg", kStart, "silver", 25, 25, {"menu42"}, {}},
      {903, "old03.jpg", kCall, "pink5", 16, 16, {"menu42"}, {}},
      {904, "old03.jpg", kCall, "pink5", 28, 28, {"menu42"}, {}},
      {905, "old04.jpg", kFar, "blue", 16, 16, {"menu42"}, {}},
      {906, "old04.jpg", kFar, "blue", 26, 26, {"menu42"}, {}},
      {907, "old02.jpg", kStart, "silver", 21, 21, {"menu42"}, {}},
      {908, "old03.jpg", kCall, "silver", 26, 26, {"menu42"}, {}},
      {909, "old03.jpg", kCall, "silver", 36, 36, {"menu42"}, {}},
      // The last chapter shows a picture of its own on the way; the background stays 1.jpg.
      {910, "1.jpg", kStart, "silver", 101, 101, {"menu42"}, {}},
      {911, "1.jpg", kStart, "silver", 36, 36, {"menu42"}, {{109, 1}}},
  };
  for (int32_t s = 200; s <= 204; ++s)
    rows.push_back({s,
                    "old04.jpg",
                    kFar,
                    "blue",
                    8,
                    17,
                    {"....声はそこで、途切れてしまった....", "menu1"},
                    {{3, 1}}});
  const char* augusteGold[] = {"gold100", "gold200", "gold300", "gold400", "gold500"};
  const char* rosettiGold[] = {"gold200", "gold300", "gold400", "gold500", "gold600"};
  const char* crossGold[] = {"gold150", "gold300", "gold400", "gold500", "gold600"};
  for (int32_t k = 0; k < 5; ++k) {
    rows.push_back(
        {300 + 2 * k, "art00.jpg", kMelee, "green2", 6, 11, {"menu1"}, {{25, 1}, {26, 0}}});
    rows.push_back({301 + 2 * k,
                    "art00.jpg",
                    k == 2 ? kChaos : kMelee,
                    "green2",
                    7,
                    18,
                    {augusteGold[k], "menu1"},
                    {{25, 1}}});
    rows.push_back(
        {400 + 2 * k, "art00.jpg", kMelee, "pink5", 7, 9, {"menu1"}, {{27, 1}, {28, 0}}});
    rows.push_back(
        {401 + 2 * k, "art00.jpg", kMelee, "pink5", 8, 14, {rosettiGold[k], "menu1"}, {{27, 1}}});
    rows.push_back({600 + 2 * k, "1.jpg", kMelee, "silver", 12, 21, {"menu1"}, {{31, 1}, {32, 0}}});
    rows.push_back(
        {601 + 2 * k, "1.jpg", kMelee, "silver", 9, 16, {crossGold[k], "menu1"}, {{31, 1}}});
  }
  return rows;
}

}  // namespace

// Every scene of the catalogue, started from a clean record: its lines, its last lines, its
// picture, music and tag, and what it does to the progress flags before a line is read.
TEST_F(StoryTest, EverySceneQueuesItsLinesAndAppliesItsEffects) {
  const std::vector<SceneRow> rows = catalogue();
  ASSERT_EQ(rows.size(), 64u);
  ASSERT_EQ(sceneTable().scenes.size(), 64u) << "the table holds exactly the catalogue";
  int32_t total = 0;
  for (const SceneRow& r : rows) {
    SCOPED_TRACE("scene " + std::to_string(r.scene));
    clearStoryQueue(g);
    switchScreen(g, smTown);
    g.my.progressFlags.fill(0);
    g.my.progressFlags[26] = g.my.progressFlags[28] = g.my.progressFlags[32] = 5;
    startScene(g, r.scene);

    EXPECT_TRUE(storySceneRunning(g));
    EXPECT_TRUE(sceneBusy(g));
    EXPECT_EQ(g.log.lines[0].text, "....");
    const int32_t n = queued();
    total += n;
    EXPECT_GE(n, r.nMin);
    EXPECT_LE(n, r.nMax);
    for (size_t i = 0; i < r.ends.size(); ++i)
      EXPECT_EQ(g.story.lines[size_t(n) - r.ends.size() + i], r.ends[i]);
    EXPECT_EQ(backgroundShown(), r.bg);
    EXPECT_EQ(lastMusic(), r.music);
    EXPECT_EQ(g.story.storyTag, r.tag);

    std::vector<int32_t> want(kProgressFlagCount, 0);
    want[26] = want[28] = want[32] = 5;
    for (const FlagAfter& f : r.flags) want[size_t(f.flag)] = f.value;
    for (int32_t i = 0; i < kProgressFlagCount; ++i)
      EXPECT_EQ(g.my.progressFlags[size_t(i)], want[size_t(i)]) << "flag " << i;
  }
  // The writing as a whole, without its control lines, is a long read but not a novel.
  EXPECT_GE(total, 820);
  EXPECT_LE(total, 1070);
}

// The picture and music commands inside the long scenes, and the player's name in the lines.
TEST_F(StoryTest, SceneCommandsAndThePlayersName) {
  startScene(g, 910);
  int32_t pictures = 0;
  for (const std::string& l : g.story.lines) pictures += l == "cg old01.jpg";
  EXPECT_EQ(pictures, 1);

  clearStoryQueue(g);
  startScene(g, 503);
  std::vector<std::string> music;
  for (const std::string& l : g.story.lines)
    if (l.starts_with("mp3 ")) music.push_back(l);
  EXPECT_EQ(music, (std::vector<std::string>{"mp3 大いなる伝説-6.mp3", "mp3 震える戦い-6.mp3"}));
  EXPECT_EQ(lastMusic(), "混沌の威風対決-6.mp3") << "the scene opens with its own music";

  clearStoryQueue(g);
  startScene(g, 101);
  EXPECT_EQ(g.story.lines[1], "「また来てしまったのね、テスト」");
  for (const std::string& l : g.story.lines) EXPECT_EQ(l.find("{name}"), std::string::npos) << l;
}

// The table itself: readable, every line storable in the save's code page, every line short
// enough for the story log to show it whole, every picture and tune one the assets provide.
TEST(SceneTable, LinesFitTheLogAndTheCodePage) {
  const SceneTable& t = sceneTable();
  EXPECT_TRUE(t.errors.empty()) << t.errors.front();
  const std::set<std::string> pictures = {"art00.jpg", "old01.jpg", "old02.jpg",
                                          "old03.jpg", "old04.jpg", "1.jpg"};
  const Font font = windowDefaultFont();
  for (const Scene& s : t.scenes) {
    SCOPED_TRACE("scene " + std::to_string(s.number));
    EXPECT_TRUE(pictures.contains(s.background));
    for (const std::string& l : s.lines) {
      EXPECT_TRUE(roundTripsCp932(l)) << l;
      // The fixed lines of two chapters are longer: they wrap into two, which the log keeps.
      const size_t allowed = l.starts_with("※") ? 2 : 1;
      std::string named = l;
      if (const size_t at = named.find(kPlayerNameMark); at != std::string::npos)
        named.replace(at, kPlayerNameMark.size(), "ＮＡＭＥＮＡＭＥ");
      EXPECT_LE(wordWrap(font, named, kLogWrapWidth).size(), allowed) << l;
    }
  }
}

// What the parser refuses is reported, not guessed at.
TEST(SceneTable, ParserReportsWhatItCannotRead) {
  const SceneTable t = parseSceneTable(
      "stray line\n"
      "@scene x\n"
      "@scene 5 a\n@bg a.jpg\n@music m.mp3\n@tag silver\n@flag 3 *= 2\n@flag 300 = 1\n@what\nline\n"
      "@scene 5 again\n@bg a.jpg\n@music m.mp3\n@tag silver\nmenu1\n");
  EXPECT_EQ(t.errors.size(), 7u) << "outside a scene, no number, two bad effects, an unknown key, "
                                    "a scene twice, a scene without its menu line";
}

// Chapters only move the counter forward; a corrupt scene number returns to the town.
TEST_F(StoryTest, ChapterCounterAndUnknownScenes) {
  setFlag(g, kFlagChapterCounter, 5);
  startScene(g, 2);
  EXPECT_EQ(flag(g, kFlagChapterCounter), 5);

  clearStoryQueue(g);
  switchScreen(g, smSubMenu);
  for (int32_t bad : {9, 150, 207, 310, 504, 912, -1}) {
    SCOPED_TRACE(bad);
    startScene(g, bad);
    EXPECT_FALSE(storyPending(g));
    EXPECT_EQ(g.shell.screenMode, smTown);
    EXPECT_FALSE(storySceneRunning(g));
  }
}

// Reading a scene to its end with clicks: the reward line pays on its click, and the menu
// line returns to the town and ends the scene.
TEST_F(StoryTest, ReadingASceneToItsEnd) {
  const int32_t yen = g.my.yen;
  startScene(g, 301);
  EXPECT_EQ(flag(g, kFlagAugusteStep), 1);
  int32_t clicks = 0;
  while (storyPending(g) && clicks < 50) {
    if (g.story.lines[0] == "menu1") {
      EXPECT_EQ(g.my.yen, yen + 100);
    }
    click();
    ++clicks;
  }
  EXPECT_EQ(clicks, 9) << "one click per line, the reward line included";
  EXPECT_EQ(g.shell.screenMode, smTown);
  EXPECT_FALSE(storySceneRunning(g));
}

// Closing the window in the middle of a scene keeps what it announced: money and cards are
// paid before the close save; dimension shells only count in the colosseum.
TEST_F(StoryTest, CloseMidScenePaysWhatWasAnnounced) {
  const int32_t yen = g.my.yen;
  const int32_t shells = g.my.shells;
  const int32_t owned = g.my.owned[12];
  queueStoryLine(g, "一行目");
  queueStoryLine(g, "gold50");
  queueStoryLine(g, "item12");
  queueStoryLine(g, "jigen_gold7");
  queueStoryLine(g, "menu1");
  click();
  formClose(g);
  EXPECT_EQ(g.my.yen, yen + 50);
  EXPECT_EQ(g.my.owned[12], owned + 1);
  EXPECT_EQ(g.my.shells, shells);
  payPendingStoryRewards(g);
  EXPECT_EQ(g.my.yen, yen + 50) << "nothing is paid twice";
}

// A chapter read again from the book: a right click ends it and returns to the list, and
// leaving stops its music.
TEST_F(StoryTest, ChapterReplayEndsOnRightClick) {
  markChapterReplay(g);
  startScene(g, 903);
  EXPECT_TRUE(chapterReplayRunning(g));
  cgMouseDown(g, true, 400, 300);
  cgMouseUp(g);
  EXPECT_FALSE(storyPending(g));
  EXPECT_EQ(g.shell.screenMode, smChapters);
  EXPECT_FALSE(chapterReplayRunning(g));
  EXPECT_FALSE(p.musicPlaying());
}

// The town's music: at level 10 only the first piece, one time in four; at level 65 each of
// the four pieces one time in seven, and three times in seven the music goes on unchanged.
TEST_F(StoryTest, TownMusicOdds) {
  struct Case {
    int32_t level;
    std::vector<std::pair<std::string, double>> odds;
  } cases[] = {
      {10, {{"星々-6.mp3", 1.0 / 4}, {"", 3.0 / 4}}},
      {25, {{"星々-6.mp3", 1.0 / 5}, {"ふさがる星芒の濁流-6.mp3", 1.0 / 5}, {"", 3.0 / 5}}},
      {65,
       {{"星々-6.mp3", 1.0 / 7},
        {"ふさがる星芒の濁流-6.mp3", 1.0 / 7},
        {"星村-6.mp3", 1.0 / 7},
        {"大いなる伝説-6.mp3", 1.0 / 7},
        {"", 3.0 / 7}}},
  };
  constexpr int kDraws = 14000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    g.my.level = c.level;
    std::map<std::string, int> seen;
    for (int i = 0; i < kDraws; ++i) {
      g.assets.currentMusic = "";
      playTownMusic(g);
      seen[g.assets.currentMusic] += 1;
    }
    EXPECT_EQ(seen.size(), c.odds.size());
    for (const auto& [music, p] : c.odds)
      EXPECT_NEAR(seen[music] / double(kDraws), p, 0.02) << "'" << music << "'";
  }
}

}  // namespace vq::test
