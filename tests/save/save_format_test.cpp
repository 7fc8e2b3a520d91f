// my.dat as bytes: the line layout, the reading rules and the writer's guards.
#include <gtest/gtest.h>

#include <random>

#include "save/save_format.h"
#include "save/save_ranges.h"
#include "save_fixtures.h"
#include "text/cp932.h"

namespace vq {
namespace {

using test::saveLines;
using test::joinLines;

TEST(SaveFormat, RandomRecordsSurviveAWriteAndARead) {
  for (uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    auto original = test::randomRecord(seed);
    std::string bytes = encodeSave(*original);
    auto back = std::make_unique<tmy>();
    back->injury_max = -7;  // every saved field must be overwritten by the read
    SaveReadResult r = decodeSave(bytes, *back);
    ASSERT_TRUE(r.ok()) << describeReadProblem(r);
    // linesInFile counts the lines read, and a full file has kSaveLineCount.
    EXPECT_EQ(r.linesInFile, kSaveLineCount);
    // Writing what was read gives the same bytes: every field came back.
    EXPECT_EQ(encodeSave(*back), bytes);
    EXPECT_EQ(back->name, original->name);
    EXPECT_EQ(back->registrations[1999].text, original->registrations[1999].text);
    EXPECT_EQ(back->bookPresets[6][6999], original->bookPresets[6][6999]);
    EXPECT_EQ(back->statCounters[165], original->statCounters[165]);
  }
}

TEST(SaveFormat, FileIsCodePage932WithCrlfAndTheLayoutsLineCount) {
  auto my = std::make_unique<tmy>();
  my->name = "ソ表ｶﾅ";
  my->level = 42;
  std::string bytes = encodeSave(*my);
  std::vector<std::string> lines = saveLines(bytes);
  ASSERT_EQ(lines.size(), size_t(kSaveLineCount));
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  EXPECT_EQ(lines[1], "1234");
  for (int line : {3, 9, 11, 17, 19}) EXPECT_EQ(lines[line - 1], "42") << line;
  EXPECT_EQ(lines[kSaveNameLine - 1], "ソ表ｶﾅ");
  EXPECT_NE(bytes.find("\x83\x5C\x95\x5C\xB6\xC5\r\n"), std::string::npos);  // CP932 bytes
}

// Where fields land, counted by hand from the layout table; a shifted block moves them all.
TEST(SaveFormat, FieldsSitOnTheirLines) {
  struct Case {
    const char* field;
    void (*set)(tmy&);
    int32_t line;
  };
  const Case cases[] = {
      {"se_volume", [](tmy& m) { m.se_volume = 987654; }, 1},
      {"spare_text", [](tmy& m) { m.spare_text = "mark"; }, 4},
      {"base_agi", [](tmy& m) { m.base_agi = 987654; }, 20},
      {"owned[0]", [](tmy& m) { m.owned[0] = 987654; }, 21},
      {"upgrade[6999]", [](tmy& m) { m.upgrade[6999] = 987654; }, 28020},
      {"name", [](tmy& m) { m.name = "mark"; }, 28021},
      {"flag 109", [](tmy& m) { m.progressFlags[109] = 987654; }, 28524},
      {"save_version", [](tmy& m) { m.save_version = 987654; }, 28526},
      {"flag 122", [](tmy& m) { m.progressFlags[122] = 987654; }, 28828},
      {"preset 1 of id 0", [](tmy& m) { m.bookPresets[0][0] = 987654; }, 28829},
      {"preset name 10", [](tmy& m) { m.presetNames[10] = "mark"; }, 56829},
      {"preset name 8", [](tmy& m) { m.presetNames[8] = "mark"; }, 71037},
      {"preset name 7", [](tmy& m) { m.presetNames[7] = "mark"; }, 71040},
      {"player_id", [](tmy& m) { m.player_id = 987654; }, 78042},
      {"preset 7 of id 0", [](tmy& m) { m.bookPresets[6][0] = 987654; }, 78047},
      {"preset name 0", [](tmy& m) { m.presetNames[0] = "mark"; }, 99045},
      {"exp", [](tmy& m) { m.exp = 987654; }, 99051},
      {"injury", [](tmy& m) { m.injury = 987654; }, 99158},
      {"beaten key 0", [](tmy& m) { m.beaten_keys[0] = "mark"; }, 99194},
      {"hearts", [](tmy& m) { m.hearts = 987654; }, 102294},
      {"spirit_fx_off", [](tmy& m) { m.spirit_fx_off = 987654; }, 116404},
      {"league 9", [](tmy& m) { m.league_record[9] = 987654; }, 116421},
      {"beaten key 3000", [](tmy& m) { m.beaten_keys[3000] = "mark"; }, 116445},
      {"counter 137", [](tmy& m) { m.statCounters[137] = 987654; }, 123445},
      {"bgm_off", [](tmy& m) { m.bgm_off = 987654; }, 123571},
      {"registration 0 text", [](tmy& m) { m.registrations[0].text = "mark"; }, 123594},
      {"counter 140", [](tmy& m) { m.statCounters[140] = 987654; }, 127794},
      {"clears at depth 3 of 99", [](tmy& m) { m.clears_depth3[99] = 987654; }, kSaveLineCount},
  };
  // Each case writes a record with only that field set to a marker and expects its line. The last
  // case checks that clears_depth3[99] is the final line.
  for (const Case& c : cases) EXPECT_EQ(test::lineOfField(c.set), c.line) << c.field;
}

TEST(SaveFormat, TheLastOfTheFiveLevelsWinsAndLine2IsIgnored) {
  auto my = std::make_unique<tmy>();
  std::vector<std::string> lines = saveLines(encodeSave(*my));
  lines[1] = "-77";
  lines[2] = "1";
  lines[8] = "2";
  lines[18] = "5";
  SaveReadResult r = decodeSave(joinLines(lines), *my);
  ASSERT_TRUE(r.ok()) << describeReadProblem(r);
  EXPECT_EQ(my->level, 5);
}

TEST(SaveFormat, NumberLines) {
  struct Case {
    const char* text;
    bool ok;
    int32_t value;
  };
  // Spaces around a number are allowed. Values past INT32_MAX, empty lines, doubled signs,
  // decimals and full-width digits are refused.
  const Case cases[] = {
      {"0", true, 0},          {"-12", true, -12},       {" 7 ", true, 7},
      {"2147483647", true, 2147483647}, {"-2147483648", true, INT32_MIN},
      {"2147483648", false, 0}, {"", false, 0},          {"12a", false, 0},
      {"1.5", false, 0},       {"--1", false, 0},        {"１２", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto my = std::make_unique<tmy>();
    std::vector<std::string> lines = saveLines(encodeSave(*my));
    lines[4] = c.text;  // base_maxhp
    // Set after encoding, so a good read must overwrite 99 and a refused one must leave it.
    my->base_maxhp = 99;
    SaveReadResult r = decodeSave(joinLines(lines), *my);
    EXPECT_EQ(r.ok(), c.ok);
    EXPECT_EQ(my->base_maxhp, c.ok ? c.value : 99);
    if (!c.ok) {
      EXPECT_EQ(r.badLine, 5);
    }
  }
}

TEST(SaveFormat, AMalformedLineStopsTheReadWhereItIs) {
  auto original = test::randomRecord(7);
  std::vector<std::string> lines = saveLines(encodeSave(*original));
  lines[28022 - 1] = "12円";  // yen, right after the name
  auto my = std::make_unique<tmy>();
  my->hunger = -5;
  SaveReadResult r = decodeSave(joinLines(lines), *my);
  // The read stops at the bad line. Name and owned, read before it, hold the file's values, and
  // hunger, read later, keeps -5. The load test sees the new-game hunger instead, because
  // load_game supplies it.
  EXPECT_EQ(r.status, SaveReadStatus::BadNumber);
  EXPECT_EQ(r.badLine, 28022);
  EXPECT_EQ(r.lineText, "12円");
  EXPECT_EQ(my->name, original->name);      // before: read
  EXPECT_EQ(my->owned, original->owned);
  EXPECT_EQ(my->hunger, -5);                // after: untouched
  EXPECT_NE(describeReadProblem(r).find("28022行目"), std::string::npos);
}

TEST(SaveFormat, BytesThatAreNotCodePage932StopTheRead) {
  auto my = std::make_unique<tmy>();
  std::string bytes = encodeSave(*my);
  // The name line: a lead byte with a trail byte CP932 does not assign, then a lone 0xA0.
  std::vector<std::string> lines = saveLines(bytes);
  std::string broken;
  // Built by hand rather than with joinLines, so the invalid bytes reach decodeSave as they are;
  // the file ends after the name line.
  for (int i = 0; i < kSaveNameLine - 1; ++i) broken += lines[i] + "\r\n";
  broken += "ab\x85\x40\xA0\r\n";
  SaveReadResult r = decodeSave(broken, *my);
  EXPECT_EQ(r.status, SaveReadStatus::BadText);
  EXPECT_EQ(r.badLine, kSaveNameLine);
}

TEST(SaveFormat, AFileThatEndsEarlyReadsTheRestAsZeroAndEmpty) {
  auto original = test::randomRecord(11);
  std::vector<std::string> lines = saveLines(encodeSave(*original));
  lines.resize(28526);  // up to and with save_version
  auto my = std::make_unique<tmy>();
  my->hearts = 3;
  my->presetNames[0] = "kept?";
  // Lines missing at the end read as zero and empty, overwriting hearts and the preset name, and
  // the read still counts as good. A malformed line instead leaves later fields alone.
  SaveReadResult r = decodeSave(joinLines(lines), *my);
  ASSERT_TRUE(r.ok()) << describeReadProblem(r);
  EXPECT_EQ(r.linesInFile, 28526);
  EXPECT_EQ(my->save_version, original->save_version);
  EXPECT_EQ(my->hearts, 0);
  EXPECT_EQ(my->presetNames[0], "");
  EXPECT_EQ(my->clears_depth3[99], 0);
}

TEST(SaveFormat, AFileCutBeforeTheNameIsCutShort) {
  // No lines, one line, or every line before the name: each is CutShort. A file that reaches the
  // name line reads.
  for (size_t keep : {size_t(0), size_t(1), size_t(kSaveNameLine - 1)}) {
    SCOPED_TRACE(keep);
    auto my = std::make_unique<tmy>();
    std::vector<std::string> lines = saveLines(encodeSave(*my));
    lines.resize(keep);
    SaveReadResult r = decodeSave(joinLines(lines), *my);
    EXPECT_EQ(r.status, SaveReadStatus::CutShort);
  }
}

// The reader takes any number; the load's range check makes a card id out of range no card.
TEST(SaveFormat, CardIdsOutOfRangeLoadAsNoCard) {
  struct Case {
    const char* text;
    int32_t id;
  };
  const Case cases[] = {{"1", 1}, {"6999", 6999}, {"0", 0}, {"-1", 0}, {"7000", 0}, {"2000000000", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto my = std::make_unique<tmy>();
    std::vector<std::string> lines = saveLines(encodeSave(*my));
    lines[99052 - 1] = c.text;   // medal slot 0
    lines[99154 - 1] = c.text;   // equip 5
    lines[99160 - 1] = c.text;   // colosseum card 0
    lines[123570 - 1] = c.text;  // equip 0
    // decodeSave accepts every case, even 2000000000. Only clampToSaveRanges turns -1, 7000 and
    // 2000000000 into 0, while 1, 6999 and 0 stay.
    ASSERT_TRUE(decodeSave(joinLines(lines), *my).ok());
    clampToSaveRanges(*my);
    EXPECT_EQ(my->medal_slots[0], c.id);
    EXPECT_EQ(my->equip[5], c.id);
    EXPECT_EQ(my->colo_cards[0], c.id);
    EXPECT_EQ(my->equip[0], c.id);
  }
}

TEST(SaveFormat, LineBreaksInsideTextsNeverShiftTheLinesAfterThem) {
  auto my = std::make_unique<tmy>();
  my->presetNames[3] = "two\r\nlines\n";
  my->registrations[5].text = "a\rb";
  my->registrations[5].value = 77;
  my->clears_depth3[99] = 5;
  auto back = std::make_unique<tmy>();
  std::string bytes = encodeSave(*my);
  // Each CR and LF inside a text is written as one space, so the line count holds and later fields
  // stay on their lines. "two\r\nlines\n" comes back with three spaces.
  EXPECT_EQ(saveLines(bytes).size(), size_t(kSaveLineCount));
  ASSERT_TRUE(decodeSave(bytes, *back).ok());
  EXPECT_EQ(back->presetNames[3], "two  lines ");
  EXPECT_EQ(back->registrations[5].text, "a b");
  EXPECT_EQ(back->registrations[5].value, 77);
  EXPECT_EQ(back->clears_depth3[99], 5);
}

// Whatever the bytes, the reader stays inside them and inside the record, and says where it
// stopped.
TEST(SaveFormat, DamagedBytesNeverTakeTheReaderOutOfBounds) {
  auto original = test::randomRecord(31);
  const std::string good = encodeSave(*original);
  std::mt19937 rng(99);
  auto my = std::make_unique<tmy>();
  // 300 trials, each with 1 to 8 random bytes replaced, and every third also cut to a random
  // length. The same record is read into each time.
  for (int i = 0; i < 300; ++i) {
    std::string bytes = good;
    const int flips = 1 + int(rng() % 8);
    for (int f = 0; f < flips; ++f) bytes[rng() % bytes.size()] = char(rng());
    if (i % 3 == 0) bytes.resize(rng() % bytes.size());
    SaveReadResult r = decodeSave(bytes, *my);
    // Any refusal other than CutShort must name a line inside the layout.
    if (!r.ok() && r.status != SaveReadStatus::CutShort) {
      EXPECT_GE(r.badLine, 1);
      EXPECT_LE(r.badLine, kSaveLineCount);
    }
    for (int32_t id : my->medal_slots) EXPECT_TRUE(id >= 0 && id < kCardCount);
  }
}

TEST(SaveFormat, ATextWithoutCodePage932IsReportedNotDropped) {
  auto my = std::make_unique<tmy>();
  my->name = "Ann😀";
  std::vector<SaveTextProblem> problems;
  // One problem is reported, with the line and the missing character. The name is still written,
  // with ? in its place, so the line count holds.
  std::string bytes = encodeSave(*my, &problems);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].line, kSaveNameLine);
  EXPECT_EQ(problems[0].missing, "😀");
  EXPECT_EQ(saveLines(bytes)[kSaveNameLine - 1], "Ann?");
}

}  // namespace
}  // namespace vq
