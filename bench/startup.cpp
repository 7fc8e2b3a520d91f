// Start-up of a headless game that quits at once: window creation, catalogs, save load,
// close and save. Goal: under 200 ms.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/fs.h"

// The process environment, handed unchanged to each spawned game by posix_spawn.
extern char** environ;

namespace {

void BM_HeadlessStartupAndQuit(benchmark::State& state) {
  std::string game = vq::joinPath(vq::executableDir(), "../velquor");
  // Named by process id, so two benchmark runs at once each get their own script and data folder.
  auto dir = std::filesystem::temp_directory_path() / ("vq-bench-startup-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::string script = (dir / "quit.vqs").string();
  // A one-line script: the game runs its start-up, reads quit, then closes and saves.
  std::ofstream(script) << "quit\n";
  std::string data = (dir / "data").string();
  std::filesystem::create_directories(data);
  for (auto _ : state) {
    const char* argv[] = {game.c_str(), "--headless", "--seed", "1", "--data", data.c_str(), "--script", script.c_str(), nullptr};
    pid_t pid;
    if (posix_spawn(&pid, game.c_str(), nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
      state.SkipWithError("cannot start velquor");
      break;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A crash or a nonzero exit ends the run with an error rather than timing a broken start.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("velquor failed");
      break;
    }
  }
  std::filesystem::remove_all(dir);
}
// Real time, since the work runs in a child process whose CPU time the benchmark's own clock does
// not count.
BENCHMARK(BM_HeadlessStartupAndQuit)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace
