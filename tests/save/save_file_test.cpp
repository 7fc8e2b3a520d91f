// The save file in its folder: new game, load, the broken-file path, write failures, backups
// and the record log.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "game.h"
#include "platform/fs.h"
#include "save/save_file.h"
#include "save/save_format.h"
#include "save/save_ranges.h"
#include "save_fixtures.h"
#include "shell/log.h"
#include "shell/new_game.h"
#include "support/support.h"
#include "text/cp932.h"

namespace vq {
namespace {

namespace fs = std::filesystem;
using test::readText;
using test::writeText;

// A record that loads back as it is: current version, every number in its range.
std::unique_ptr<tmy> loadableRecord(uint32_t seed) {
  // randomRecord fills every field at random and makeLoadable narrows it to what a load keeps, so
  // a later load gives back a record that encodes to the same bytes.
  auto my = test::randomRecord(seed);
  test::makeLoadable(*my);
  return my;
}

// The folder is made first because writeText only opens the file and creates no missing folders.
void putFile(const std::string& path, const tmy& my) {
  fs::create_directories(fs::path(path).parent_path());
  writeText(path, encodeSave(my));
}

// True when any box shown so far holds text as a substring, so the check passes whichever box
// carries it.
bool anyBoxContains(const HeadlessPlatform& p, std::string_view text) {
  for (const std::string& b : p.messageBoxes())
    if (b.find(text) != std::string::npos) return true;
  return false;
}

// Sorted because directory_iterator gives no set order, and callers compare the whole list.
std::vector<std::string> filesIn(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// With no my.dat in the folder, load_game starts a new game (5 yen, the current save version) and
// writes it at once. The file must equal encodeSave of that record, the record log must be CP932
// with CRLF and zero counts, and no message box may appear.
TEST(SaveFile, WithoutASaveANewGameIsMadeAndWrittenAtOnce) {
  test::TestGame t;
  load_game(t.g());
  EXPECT_EQ(t.g().my.yen, 5);
  EXPECT_EQ(t.g().my.save_version, kSaveVersion);
  ASSERT_TRUE(fileExists(saveFilePath(t.g(), 0)));
  EXPECT_EQ(readText(saveFilePath(t.g(), 0)), encodeSave(t.g().my));
  EXPECT_EQ(readText(recordLogPath(t.g())),
            *utf8ToCp932("----『ノクタリア』0.79 の足跡 ----\r\n Lv 0\r\n 死亡 0回\r\n 取得カード 0種\r\n"));
  EXPECT_TRUE(t.platform.messageBoxes().empty());
}

// Two TestGames share one data folder, so b's load reads exactly the file a wrote; equal encodings
// mean every field came back.
TEST(SaveFile, WhatIsSavedIsWhatTheNextStartLoads) {
  test::TestGame a;
  a.g().my = *loadableRecord(5);
  ASSERT_TRUE(save_game(a.g(), 0));
  test::TestGame b;
  b.g().dataDir = a.dataDir;
  load_game(b.g());
  EXPECT_EQ(encodeSave(b.g().my), encodeSave(a.g().my));
  EXPECT_TRUE(b.platform.messageBoxes().empty());
}

TEST(SaveFile, RecordLogCountsCardsEverOwned) {
  test::TestGame t;
  // Starts from a new game, so every seen and owned entry not set below is zero.
  newGameReset(t.g());
  t.g().my.name = "ソ表";
  t.g().my.level = 12;
  t.g().my.deaths = 3;
  t.g().my.seen[1] = 1;
  t.g().my.seen[6999] = 2;
  t.g().my.owned[5] = 4;  // owned but never marked seen does not count
  // Slot 2 writes only dat2/my.dat_bak2, never my.dat. The record log is still rewritten with the
  // name, level 12, 3 deaths and 2 kinds of card, from seen[1] and seen[6999].
  ASSERT_TRUE(save_game(t.g(), 2));
  EXPECT_FALSE(fileExists(saveFilePath(t.g(), 0)));
  EXPECT_TRUE(fileExists(joinPath(t.dataDir, "dat2/my.dat_bak2")));
  EXPECT_EQ(readText(recordLogPath(t.g())),
            *utf8ToCp932("----『ノクタリア』0.79 ソ表の足跡 ----\r\n Lv 12\r\n 死亡 3回\r\n 取得カード 2種\r\n"));
}

// Ways a my.dat can be damaged, each with the line the message names.
struct Damage {
  const char* what;
  // Takes the bytes of a good file and returns a damaged copy.
  std::string (*apply)(std::string bytes);
  // Text the single message box must hold; for the first two rows it is the 1-based line the
  // reader stopped on.
  const char* told;
};

const Damage kDamages[] = {
    {"a word in a number line",
     [](std::string b) {
       std::vector<std::string> l = test::saveLines(b);
       l[28021] = "abc";  // yen
       return test::joinLines(l);
     },
     "28022行目"},
    {"bytes that are not code page 932",
     [](std::string b) {
       size_t at = 0;
       // Each pass steps past one CRLF; after kSaveNameLine - 1 passes, at is the first byte of
       // the name line.
       for (int i = 0; i < kSaveNameLine - 1; ++i) at = b.find("\r\n", at) + 2;
       return b.insert(at, "\xFD\xFD");
     },
     "28021行目"},
    {"a file cut short", [](std::string b) { return b.substr(0, 5000); }, "途切れて"},
};

TEST(SaveFile, ADamagedSaveIsKeptAsideAndNeverWrittenOverUnasked) {
  for (const Damage& d : kDamages) {
    SCOPED_TRACE(d.what);
    test::TestGame t;
    auto good = loadableRecord(9);
    std::string damaged = d.apply(encodeSave(*good));
    const std::string myDat = joinPath(t.dataDir, "dat2/my.dat");
    fs::create_directories(joinPath(t.dataDir, "dat2"));
    writeText(myDat, damaged);

    // The damaged my.dat must keep every byte, and a copy with the same bytes must be written
    // beside it.
    load_game(t.g());

    EXPECT_EQ(readText(myDat), damaged);
    ASSERT_FALSE(t.g().save.brokenCopy.empty());
    // The expected copy name is one exact string. No backups exist here, so the box must also say
    // that none can be read.
    EXPECT_EQ(fs::path(t.g().save.brokenCopy).filename().string(), "my.dat.broken-20261212-120000");
    EXPECT_EQ(readText(t.g().save.brokenCopy), damaged);
    ASSERT_EQ(t.platform.messageBoxes().size(), 1u);
    EXPECT_TRUE(anyBoxContains(t.platform, d.told));
    EXPECT_TRUE(anyBoxContains(t.platform, t.g().save.brokenCopy));
    EXPECT_TRUE(anyBoxContains(t.platform, "読み込めるバックアップはありません"));
    // The copy exists, so my.dat is not protected and the player may save over it.
    EXPECT_FALSE(t.g().save.protectMyDat);
    // Going on with what was read is the player's choice now; the original is safe.
    EXPECT_TRUE(save_game(t.g(), 0));
    // Saving over my.dat must leave the kept copy unchanged.
    EXPECT_EQ(readText(t.g().save.brokenCopy), damaged);
  }
}

TEST(SaveFile, ADamagedSaveOffersTheNewestBackupThatReads) {
  for (bool take : {true, false}) {
    SCOPED_TRACE(take ? "backup taken" : "backup declined");
    test::TestGame t;
    auto older = loadableRecord(1), newer = loadableRecord(2), current = loadableRecord(3);
    current->name = "Current";
    putFile(saveFilePath(t.g(), 3), *older);
    putFile(saveFilePath(t.g(), 1), *newer);
    std::vector<std::string> broken = test::saveLines(encodeSave(*newer));
    broken[4] = "x";
    writeText(saveFilePath(t.g(), 5), test::joinLines(broken));  // the newest, but it does not read
    fs::last_write_time(saveFilePath(t.g(), 3), fs::file_time_type::clock::now() - std::chrono::hours(3));
    fs::last_write_time(saveFilePath(t.g(), 1), fs::file_time_type::clock::now() - std::chrono::hours(2));
    std::vector<std::string> lines = test::saveLines(encodeSave(*current));
    lines[28021] = "??";
    std::string damaged = test::joinLines(lines);
    writeText(saveFilePath(t.g(), 0), damaged);

    // The one box asks. Yes loads bak1, and No goes on with what my.dat gave up to its bad line.
    // Either way my.dat is not rewritten.
    t.platform.queueAnswer(take ? MessageBoxAnswer::Yes : MessageBoxAnswer::No);
    load_game(t.g());

    ASSERT_EQ(t.platform.messageBoxes().size(), 1u);
    EXPECT_TRUE(anyBoxContains(t.platform, "my.dat_bak1"));
    EXPECT_EQ(readText(saveFilePath(t.g(), 0)), damaged);
    if (take) {
      EXPECT_EQ(encodeSave(t.g().my), encodeSave(*newer));
    } else {
      EXPECT_EQ(t.g().my.name, "Current");  // read up to the bad line
      EXPECT_EQ(t.g().my.hunger, 100);      // after it: the new-game value
    }
  }
}

TEST(SaveFile, ASaveThatCannotBeKeptAsideIsNeverOverwritten) {
  test::TestGame t;
  const std::string myDat = saveFilePath(t.g(), 0);
  fs::create_directories(saveFolder(t.g()));
  writeText(myDat, "12\r\nnot a number\r\n");
  t.g().save.writeFile = [](const std::string& path, std::string_view bytes, std::string* err) {
    if (path.find(".broken-") != std::string::npos) {
      *err = "No space left on device";
      return false;
    }
    return writeFileAtomic(path, bytes, err);
  };
  load_game(t.g());
  EXPECT_TRUE(t.g().save.protectMyDat);
  EXPECT_TRUE(anyBoxContains(t.platform, "上書きしません"));
  EXPECT_FALSE(save_game(t.g(), 0));
  EXPECT_EQ(readText(myDat), "12\r\nnot a number\r\n");
  EXPECT_TRUE(save_game(t.g(), 1));  // other names can still be written
}

TEST(SaveFile, AnUnreadableSaveIsLeftAlone) {
  test::TestGame t;
  // A folder named my.dat cannot be read as a file. The load falls back to new-game values (5 yen)
  // but protects the path, so save_game fails and the folder stays.
  fs::create_directories(joinPath(saveFolder(t.g()), "my.dat"));  // a folder where the file should be
  load_game(t.g());
  EXPECT_TRUE(t.g().save.protectMyDat);
  EXPECT_EQ(t.g().my.yen, 5);
  EXPECT_FALSE(save_game(t.g(), 0));
  EXPECT_TRUE(fs::is_directory(saveFilePath(t.g(), 0)));
}

TEST(SaveFile, AFailedWriteLeavesTheOldSaveAndTellsThePlayer) {
  test::TestGame t;
  load_game(t.g());
  const std::string before = readText(saveFilePath(t.g(), 0));
  const std::string logBefore = readText(recordLogPath(t.g()));
  t.g().my.yen = 777;
  // Every write fails. save_game returns false, my.dat and the record log keep their old bytes,
  // memory keeps the unsaved 777 yen, and the box quotes the writer's own error text.
  t.g().save.writeFile = [](const std::string&, std::string_view, std::string* err) {
    *err = "No space left on device";
    return false;
  };
  EXPECT_FALSE(save_game(t.g(), 0));
  EXPECT_EQ(readText(saveFilePath(t.g(), 0)), before);
  EXPECT_EQ(readText(recordLogPath(t.g())), logBefore);
  EXPECT_EQ(t.g().my.yen, 777);
  EXPECT_TRUE(anyBoxContains(t.platform, "セーブできませんでした"));
  EXPECT_TRUE(anyBoxContains(t.platform, "No space left on device"));

  // A backup that fails says so in the log and does not stop the game with a box.
  size_t boxes = t.platform.messageBoxes().size();
  // The log is expected to name my.dat_bak1, the file this backup slot writes.
  EXPECT_FALSE(save_game(t.g(), kBackupAtDeath));
  EXPECT_EQ(t.platform.messageBoxes().size(), boxes);
  EXPECT_TRUE(logContains(t.g(), "my.dat_bak1"));
}

// The file went in but its folder could not be flushed: the game is saved (the quit goes on),
// and the player hears that the disk did not confirm it rather than that nothing was saved.
TEST(SaveFile, AnUnconfirmedFolderIsASaveWithAWarning) {
  test::TestGame t;
  load_game(t.g());
  t.g().my.yen = 4321;
  // The real write runs and its result is returned, but the error text is set even on success.
  // save_game must treat true as saved and only log the warning.
  t.g().save.writeFile = [](const std::string& path, std::string_view bytes, std::string* err) {
    const bool ok = writeFileAtomic(path, bytes, err);
    *err = "written, but cannot flush the folder " + path + ": Input/output error";
    return ok;
  };
  const size_t boxes = t.platform.messageBoxes().size();
  EXPECT_TRUE(save_game(t.g(), 0));
  EXPECT_EQ(t.platform.messageBoxes().size(), boxes);
  EXPECT_TRUE(logContains(t.g(), "ディスクへの書き込みを確認できませんでした"));
  EXPECT_NE(readText(saveFilePath(t.g(), 0)).find("4321"), std::string::npos);
}

TEST(SaveFile, AnUnwritableFolderIsAClearFailure) {
  test::TestGame t;
  // A plain file sits where the dat2 folder belongs, so the save gets the usual failure box and
  // the file is left as it was.
  writeText(joinPath(t.dataDir, "dat2"), "a file where the folder should be");
  newGameReset(t.g());
  EXPECT_FALSE(save_game(t.g(), 0));
  EXPECT_TRUE(anyBoxContains(t.platform, "セーブできませんでした"));
  EXPECT_EQ(readText(joinPath(t.dataDir, "dat2")), "a file where the folder should be");
}

// A real write that runs out of room half-way: the file-size limit plays a full disk.
TEST(SaveFile, ADiskThatFillsUpMidWriteLeavesTheOldSave) {
  test::TestGame t;
  load_game(t.g());
  const std::string before = readText(saveFilePath(t.g(), 0));
  t.g().my = *loadableRecord(3);
  // The limited write runs in a child process so the limit never touches the test process. Boxes
  // shown in the child are checked there and reported through its exit code.
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // Past the limit the kernel sends SIGXFSZ, which would end the child. Ignored, it lets the
    // write fail with an error save_game can see.
    std::signal(SIGXFSZ, SIG_IGN);
    // 64 KiB soft and hard. A full save has over 127,000 lines of at least CRLF each, so over
    // 255,000 bytes, and cannot fit.
    rlimit lim{64 * 1024, 64 * 1024};
    setrlimit(RLIMIT_FSIZE, &lim);
    bool saved = save_game(t.g(), 0);
    bool told = anyBoxContains(t.platform, "セーブできませんでした");
    _exit(!saved && told ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(readText(saveFilePath(t.g(), 0)), before);
  // Only my.dat remains: the half-written temporary was removed.
  EXPECT_EQ(filesIn(saveFolder(t.g())), std::vector<std::string>{"my.dat"});
}

TEST(SaveFile, NothingIsSavedAfterAFailedStartUp) {
  test::TestGame t;
  // With startupFailed set, neither save_game nor saveOnClose may create the save folder or the
  // record log.
  t.g().shell.startupFailed = 1;
  EXPECT_FALSE(save_game(t.g(), 0));
  saveOnClose(t.g());
  EXPECT_FALSE(fs::exists(saveFolder(t.g())));
  EXPECT_FALSE(fs::exists(recordLogPath(t.g())));
}

TEST(SaveFile, AMachineThatKeepsNoSavesIsAskedToWriteNothing) {
  struct Diskless : HeadlessPlatform {
    bool keepsSaves() override { return false; }
  } diskless;
  test::TestGame t;
  newGameReset(t.g());
  t.g().platform = &diskless;
  int writes = 0;
  t.g().save.writeFile = [&writes](const std::string&, std::string_view, std::string*) {
    ++writes;
    return true;
  };
  // Both slots report success, yet the counting writer is never called.
  EXPECT_TRUE(save_game(t.g(), 0));
  EXPECT_TRUE(save_game(t.g(), kBackupAtDeath));
  EXPECT_EQ(writes, 0);
}

TEST(SaveFile, BackupsByChanceComeAboutOneTimeInTen) {
  test::TestGame t;
  newGameReset(t.g());
  int writes = 0;
  // Counts only writes to my.dat_bak2, the file this chance backup goes to.
  t.g().save.writeFile = [&writes](const std::string& path, std::string_view, std::string*) {
    if (path.find("my.dat_bak2") != std::string::npos) ++writes;
    return true;
  };
  int reported = 0;
  // 2000 tries at one in ten expect 200. The bounds 140 and 260 lie about four and a half standard
  // deviations (sqrt(180), about 13.4) either side. writes must also equal the number of true
  // results.
  for (int i = 0; i < 2000; ++i) reported += saveBackupByChance(t.g(), kBackupAtDungeonEntry) ? 1 : 0;
  EXPECT_EQ(writes, reported);
  EXPECT_GT(writes, 140);
  EXPECT_LT(writes, 260);
}

TEST(SaveFile, LeftoverTemporaryFilesAreClearedAtLoad) {
  test::TestGame t;
  fs::create_directories(saveFolder(t.g()));
  // Process numbers above any the system hands out: those savers are gone.
  writeText(saveFilePath(t.g(), 0) + ".tmp-999999123", "half a save");
  writeText(saveFilePath(t.g(), 4) + ".tmp-999999009", "half a backup");
  writeText(recordLogPath(t.g()) + ".tmp-999999077", "half a log");
  writeText(joinPath(saveFolder(t.g()), "notes.txt"), "the player's own file");
  // A process that still runs may be another copy of the game in the middle of a save.
  const std::string live = "my.dat.tmp-" + std::to_string(getppid());
  writeText(joinPath(saveFolder(t.g()), live), "being written");
  // The load must remove the temporaries left for my.dat, backup 4 and the record log. It keeps
  // notes.txt and the running parent's file, and writes a new my.dat.
  load_game(t.g());
  // Sorted order: my.dat, then my.dat.tmp-..., then notes.txt.
  EXPECT_EQ(filesIn(saveFolder(t.g())), (std::vector<std::string>{"my.dat", live, "notes.txt"}));
  EXPECT_FALSE(fs::exists(recordLogPath(t.g()) + ".tmp-999999077"));
}

}  // namespace
}  // namespace vq
