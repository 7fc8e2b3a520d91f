// "Txt出力": the bytes of the book file (CP932, CR LF, columns in CP932 bytes, marks, the
// sum) and where and when it is written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "catalog/catalog.h"
#include "game.h"
#include "platform/fs.h"
#include "shell/log.h"
#include "support/support.h"
#include "text/cp932.h"
#include "town/book_export.h"

namespace vq {
namespace {

struct BookExport : ::testing::Test {
  test::TestGame t;
  Game& g = t.g();

  void SetUp() override {
    // A catalog of our own making: a few cards of each book with names of chosen widths.
    for (titem& c : g.catalog.cards) c = titem{};
    g.list.editedBook = kKindDCard;
  }
  titem& put(int32_t id, int32_t kind, const std::string& name, int32_t inBook) {
    titem& c = g.catalog.cards[size_t(id)];
    c.name = name;
    c.kind = kind;
    g.my.owned[size_t(id)] = inBook;
    g.my.book_count[size_t(id)] = inBook;
    return c;
  }
  // The file's text read back as UTF-8, with the CR LF ends left in.
  std::string text(int32_t book) {
    auto bytes = bookExportBytes(g, book);
    EXPECT_TRUE(bytes);
    return bytes ? cp932ToUtf8(*bytes) : std::string();
  }
};

constexpr const char* kDHeader = "◆ノクタリア ブックデータ\r\n　--------- ＊Ｄ.ブック --------- \r\n";

TEST_F(BookExport, AnEmptyBookHasItsHeaderAndZero) {
  put(20, kKindBattle, "剣", 3);  // the other book's cards are not listed
  EXPECT_EQ(text(kKindDCard), std::string(kDHeader) + "　　0枚\r\n");
  EXPECT_EQ(text(kKindBattle), "◆ノクタリア ブックデータ\r\n　--------- ＊バトルブック --------- \r\n"
                               "　剣                    3   \r\n　　3枚\r\n");
}

TEST_F(BookExport, ColumnsAreCountedInCp932Bytes) {
  // Ten full-width characters are 20 bytes: two spaces, the digit, three spaces, the marks.
  titem& marked = put(3, kKindDCard, "ＡＢＣＤＥＦＧＨＩＪ", 5);
  marked.is_atma = marked.is_treasure = marked.is_orb = marked.is_slot = 1;
  put(4, kKindDCard, "ｱｲｳｴｵｶｷｸｹｺｱｲｳｴｵｶｷｸｹｺｱ", 12);  // 21 one-byte katakana: one space
  titem& slot = put(5, kKindDCard, "ＡＢＣＤＥＦＧＨＩＪＫ", 3);  // 22 bytes: no padding
  slot.is_slot = 1;
  put(6, kKindDCard, "ＡＢＣＤＥＦＧＨＩＪＫＬ", 100);  // 24 + 3 bytes: past the count column
  put(7, kKindDCard, "影", 0);                       // not in the book
  EXPECT_EQ(text(kKindDCard), std::string(kDHeader) +
                                  "　ＡＢＣＤＥＦＧＨＩＪ  5   <ｱｰﾄﾏ><秘宝><宝珠><ｽﾛｯﾄ>\r\n"
                                  "　ｱｲｳｴｵｶｷｸｹｺｱｲｳｴｵｶｷｸｹｺｱ 12  \r\n"
                                  "　ＡＢＣＤＥＦＧＨＩＪＫ3   <ｽﾛｯﾄ>\r\n"
                                  "　ＡＢＣＤＥＦＧＨＩＪＫＬ100\r\n"
                                  "　　120枚\r\n");
}

TEST_F(BookExport, TheFileIsCp932WithCrLfOnly) {
  put(3, kKindDCard, "ｱ", 1);
  auto bytes = bookExportBytes(g, kKindDCard);
  ASSERT_TRUE(bytes);
  // "◆" is 0x819F in CP932; the one-byte katakana "ｱ" is 0xB1.
  EXPECT_EQ(bytes->substr(0, 2), "\x81\x9F");
  EXPECT_NE(bytes->find("\x81\x40\xB1 "), std::string::npos);
  for (size_t i = 0; i < bytes->size(); ++i)
    if ((*bytes)[i] == '\n') {
      EXPECT_EQ((*bytes)[i - 1], '\r') << "at byte " << i;
    }
  EXPECT_TRUE(bytes->ends_with("\x96\x87\r\n"));  // "枚"
}

TEST_F(BookExport, WritesIntoTheDataFolderNamedByTheLocalTime) {
  put(3, kKindDCard, "ｱ", 2);
  t.platform.setLocalTime({2024, 1, 31, 23, 59, 59, 500});
  t.platform.queueAnswer(MessageBoxAnswer::Yes);
  const auto path = exportBook(g);
  const std::string expected = g.dataDir + "/VQBookD-20240131235959.txt";
  ASSERT_TRUE(path);
  EXPECT_EQ(*path, expected);
  EXPECT_EQ(readFileText(expected), bookExportBytes(g, kKindDCard));
  EXPECT_EQ(t.platform.messageBoxes().back(),
            "現在のD-ブック状態を、Txtファイルで出力します\rよろしいですか？\r（場所：データフォルダ " +
                g.dataDir + "）");
  EXPECT_TRUE(logContains(g, "ブック状態を出力しました"));
  EXPECT_TRUE(logContains(g, expected));
  EXPECT_TRUE(t.platform.soundsPlayed().back().ends_with("gaku.wav"));

  // The same second again overwrites; the Battle Book gets its own letter; No writes nothing.
  put(3, kKindDCard, "ｱ", 1);
  t.platform.queueAnswer(MessageBoxAnswer::Yes);
  ASSERT_TRUE(exportBook(g));
  EXPECT_NE(readFileText(expected)->find("\x81\x40\x81\x40" "1"), std::string::npos);
  g.list.editedBook = kKindBattle;
  t.platform.queueAnswer(MessageBoxAnswer::No);
  EXPECT_FALSE(exportBook(g));
  EXPECT_FALSE(fileExists(g.dataDir + "/VQBookB-20240131235959.txt"));
  t.platform.queueAnswer(MessageBoxAnswer::Yes);
  EXPECT_TRUE(exportBook(g));
  EXPECT_TRUE(fileExists(g.dataDir + "/VQBookB-20240131235959.txt"));
}

// A folder the game may not write into, and a "folder" that is a file: an error box, and no
// sound, no log line, no file, the book as it was.
TEST_F(BookExport, AFailedWriteGivesAnErrorAndNothingElse) {
  put(3, kKindDCard, "ｱ", 2);
  const std::string base = g.dataDir;
  const std::string locked = base + "/locked";
  ASSERT_TRUE(makeDirs(locked));
  ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);
  ASSERT_TRUE(writeFileAtomic(base + "/file", "x"));
  // Root writes into read-only folders: only the file case shows the fault there.
  const bool root = ::geteuid() == 0;
  for (const std::string& folder : {locked, base + "/file"}) {
    if (root && folder == locked) continue;
    SCOPED_TRACE(folder);
    g.dataDir = folder;
    const size_t boxes = t.platform.messageBoxes().size();
    t.platform.queueAnswer(MessageBoxAnswer::Yes);
    EXPECT_FALSE(exportBook(g));
    ASSERT_EQ(t.platform.messageBoxes().size(), boxes + 2);
    EXPECT_TRUE(t.platform.messageBoxes().back().starts_with("ブック状態を出力できませんでした。\r" + folder + "/VQBookD-"));
    EXPECT_TRUE(t.platform.soundsPlayed().empty());
    EXPECT_FALSE(logContains(g, "ブック状態を出力しました"));
    EXPECT_EQ(g.my.book_count[3], 2);
  }
  ::chmod(locked.c_str(), 0755);
  EXPECT_TRUE(std::filesystem::is_empty(locked));
}

}  // namespace
}  // namespace vq
