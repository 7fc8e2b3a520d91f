#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/fs.h"
#include "support/support.h"

// This test program is linked with --wrap=fsync, so a test can make the flush of a folder fail
// the way a failing disk or a network file system does.
namespace {
bool gFailFolderSync = false;
}
extern "C" int __real_fsync(int fd);
extern "C" int __wrap_fsync(int fd) {
  struct stat st;
  if (gFailFolderSync && ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    errno = EIO;
    return -1;
  }
  return __real_fsync(fd);
}

namespace vq {
namespace {

namespace fs = std::filesystem;

std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
void writeText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}
std::string ourTemporary(const std::string& path) { return path + ".tmp-" + std::to_string(::getpid()); }

TEST(WriteFileAtomic, NeverWritesThroughWhatSitsUnderTheTemporaryName) {
  const std::string dir = test::makeTempDir("atomic");
  const std::string path = dir + "/my.dat";
  const std::string victim = dir + "/elsewhere.txt";
  writeText(path, "old");
  writeText(victim, "not ours");

  // A link planted where the temporary file goes, then a leftover of a dead earlier run.
  fs::create_symlink(victim, ourTemporary(path));
  std::string err;
  ASSERT_TRUE(writeFileAtomic(path, std::string_view("new"), &err)) << err;
  EXPECT_EQ(readText(path), "new");
  EXPECT_EQ(readText(victim), "not ours");
  EXPECT_FALSE(fs::is_symlink(path));

  writeText(ourTemporary(path), "half a save");
  ASSERT_TRUE(writeFileAtomic(path, std::string_view("newer"), &err)) << err;
  EXPECT_EQ(readText(path), "newer");
  EXPECT_FALSE(fs::exists(ourTemporary(path)));
  fs::remove_all(dir);
}

TEST(WriteFileAtomic, AFolderThatCannotBeFlushedIsReported) {
  const std::string dir = test::makeTempDir("atomic");
  const std::string path = dir + "/my.dat";
  writeText(path, "old");
  gFailFolderSync = true;
  std::string err;
  const bool ok = writeFileAtomic(path, std::string_view("new"), &err);
  gFailFolderSync = false;
  EXPECT_TRUE(ok) << "the new file is in place";
  EXPECT_NE(err.find("cannot flush the folder " + dir), std::string::npos) << "and the caller is warned";
  // The rename happened; only its durability is in doubt.
  EXPECT_EQ(readText(path), "new");
  EXPECT_FALSE(fs::exists(ourTemporary(path)));
  fs::remove_all(dir);
}

TEST(ChooseSaveDir, OnlyAPortableCopySavesBesideItsProgram) {
  const std::string root = test::makeTempDir("savedir");
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  const std::string oldXdgValue = oldXdg ? oldXdg : "";
  ::setenv("XDG_DATA_HOME", (root + "/xdg").c_str(), 1);

  fs::create_directories(root + "/portable/cg");
  fs::create_directories(root + "/usr/games");
  fs::create_directories(root + "/usr/share/velquor/cg");
  struct Case {
    const char* exeDir;
    std::string want;
  } cases[] = {
      {"/portable", root + "/portable"},
      // Installed: the data folder is writable here, but it is not the player's.
      {"/usr/games", root + "/xdg/velquor"},
      {"/missing", root + "/xdg/velquor"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exeDir);
    EXPECT_EQ(chooseSaveDir(root + c.exeDir), c.want);
  }
  if (oldXdg)
    ::setenv("XDG_DATA_HOME", oldXdgValue.c_str(), 1);
  else
    ::unsetenv("XDG_DATA_HOME");
  fs::remove_all(root);
}

}  // namespace
}  // namespace vq
