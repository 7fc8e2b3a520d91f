// A save killed at any moment leaves a my.dat that loads: the old one or the new one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <random>
#include <thread>

#include "game.h"
#include "save/save_file.h"
#include "save/save_format.h"
#include "save/save_ranges.h"
#include "save_fixtures.h"
#include "support/support.h"

namespace vq {
namespace {

using Clock = std::chrono::steady_clock;

// Every kill forks the whole test program. Under the sanitizers that costs several times more,
// and the sanitizers look for memory faults, which a quarter of the kills shows as well.
#ifdef VQ_SANITIZED
constexpr int kKills = 50;
#else
constexpr int kKills = 200;
#endif

// Saves the given record in a child process and kills it `delay` after the fork, unless it
// ended before. Returns how long the child lived.
Clock::duration saveInChild(Game& g, const tmy& record, Clock::duration delay) {
  g.my = record;
  const Clock::time_point start = Clock::now();
  pid_t pid = fork();
  if (pid < 0) return Clock::duration::zero();
  if (pid == 0) {
    save_game(g, 0);
    _exit(0);
  }
  int status = 0;
  for (;;) {
    if (waitpid(pid, &status, WNOHANG) == pid) return Clock::now() - start;
    if (Clock::now() - start >= delay) break;
    std::this_thread::sleep_for(std::chrono::microseconds(20));
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return Clock::now() - start;
}

TEST(SaveCrash, AKilledSaveLeavesTheOldOrTheNewFile) {
  test::TestGame t;
  std::unique_ptr<tmy> records[2] = {test::randomRecord(21), test::randomRecord(22)};
  for (auto& r : records) test::makeLoadable(*r);
  const std::string bytes[2] = {encodeSave(*records[0]), encodeSave(*records[1])};
  ASSERT_NE(bytes[0], bytes[1]);
  t.g().my = *records[0];
  ASSERT_TRUE(save_game(t.g(), 0));
  const std::string myDat = saveFilePath(t.g(), 0);

  // The window to kill in: one whole save in a child, fork and exit included.
  const Clock::duration window = saveInChild(t.g(), *records[1], std::chrono::seconds(30));
  ASSERT_EQ(test::readText(myDat), bytes[1]);

  // The kills land between an eighth and eight times the measured window, evenly on a log
  // scale: half before a save of that length would end, half after. A machine that gets
  // slower or faster by less than eight times during the run still sees both outcomes; a
  // uniform spread over the window alone failed when later saves ran longer than the first.
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> scale(-3.0, 3.0);
  int onDisk = 1, keptOld = 0, gotNew = 0;
  for (int i = 0; i < kKills; ++i) {
    const int next = 1 - onDisk;
    const auto delay = std::chrono::duration_cast<Clock::duration>(window * std::exp2(scale(rng)));
    saveInChild(t.g(), *records[next], delay);
    const std::string disk = test::readText(myDat);
    if (disk == bytes[onDisk]) {
      ++keptOld;
    } else {
      ASSERT_EQ(disk, bytes[next]) << "kill " << i << " left a file that is neither save";
      ++gotNew;
      onDisk = next;
    }
  }
  std::printf("kills: %d kept the old save, %d found the new one complete\n", keptOld, gotNew);
  EXPECT_GT(keptOld, 0);
  EXPECT_GT(gotNew, 0);

  // The next start loads it without a word and clears what the killed saves left behind.
  test::TestGame next;
  next.g().dataDir = t.dataDir;
  load_game(next.g());
  EXPECT_TRUE(next.platform.messageBoxes().empty());
  EXPECT_EQ(encodeSave(next.g().my), bytes[onDisk]);
  for (const auto& e : std::filesystem::directory_iterator(saveFolder(next.g())))
    EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
}

}  // namespace
}  // namespace vq
