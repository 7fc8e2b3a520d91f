#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "platform/crash_report.h"
#include "support/support.h"

namespace vq {
namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string localStamp(time_t t) {
  tm local{};
  localtime_r(&t, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
  return buf;
}

[[noreturn]] void crashWith(int sig) {
  if (sig == SIGSEGV) {
    // A real fault, not a raised signal: a store to an address nothing is mapped at.
    volatile uintptr_t nowhere = 16;
    *reinterpret_cast<volatile int*>(nowhere) = 1;
  } else if (sig == SIGABRT) {
    std::abort();
  } else {
    std::raise(sig);
  }
  _exit(99);  // the handler must not let the process go on
}

// Crashes a child that installed the handlers, and returns the signal that ended it.
int crashChild(const std::string& folder, int sig) {
  pid_t pid = fork();
  if (pid == 0) {
    rlimit none{0, 0};
    setrlimit(RLIMIT_CORE, &none);
    std::string err;
    if (!installCrashHandlers({folder, "1.2.3", 987654321}, &err)) _exit(98);
    static int32_t screen = 27;
    crashWatchScreenMode(&screen);
    crashWith(sig);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFSIGNALED(status) ? WTERMSIG(status) : -WEXITSTATUS(status);
}

TEST(CrashReport, EachFatalSignalLeavesAReportAndStillEndsTheProcess) {
  struct Case {
    int sig;
    const char* name;
  } cases[] = {{SIGSEGV, "SIGSEGV"}, {SIGABRT, "SIGABRT"}, {SIGBUS, "SIGBUS"},
               {SIGFPE, "SIGFPE"},   {SIGILL, "SIGILL"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string folder = test::makeTempDir("crash") + "/state/velquor";  // made by install
    const time_t before = time(nullptr);
    EXPECT_EQ(crashChild(folder, c.sig), c.sig);
    const time_t after = time(nullptr);

    std::vector<fs::path> reports;
    for (const auto& e : fs::directory_iterator(folder))
      if (e.path().extension() == ".log") reports.push_back(e.path());
    ASSERT_EQ(reports.size(), 1u);
    const std::string name = reports[0].filename().string();
    // Named by the local time of the crash, a second from `before` to `after` (a loaded
    // machine may take more than one to fork, crash and write).
    bool named = false;
    for (time_t t = before; t <= after; ++t) named = named || name == "crash-" + localStamp(t) + ".log";
    EXPECT_TRUE(named) << name;

    const std::string text = readText(reports[0]);
    EXPECT_NE(text.find("version: 1.2.3\n"), std::string::npos) << text;
    EXPECT_NE(text.find("seed: 987654321\n"), std::string::npos) << text;
    EXPECT_NE(text.find("screen: 27\n"), std::string::npos) << text;
    EXPECT_NE(text.find("signal: " + std::to_string(c.sig) + " (" + c.name + ")\n"), std::string::npos)
        << text;
    // The frames name this program, where the crash happened.
    const size_t trace = text.find("backtrace:\n");
    ASSERT_NE(trace, std::string::npos) << text;
    EXPECT_NE(text.find("test_platform", trace), std::string::npos) << text;

    // The next start is told once where the report is.
    EXPECT_EQ(takeUnseenCrashReport(folder), reports[0].string());
    EXPECT_EQ(takeUnseenCrashReport(folder), std::nullopt);
    fs::remove_all(fs::path(folder).parent_path().parent_path());
  }
}

}  // namespace
}  // namespace vq
