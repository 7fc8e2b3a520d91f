#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace vq {

// What a crash report says about the run, fixed when the handlers are installed.
struct CrashReportSetup {
  std::string folder;   // where crash-<date>.log goes ($XDG_STATE_HOME/velquor)
  std::string version;  // the game's version
  uint64_t seed = 0;    // the seed of the game's generator, to replay the run
};

// Installs handlers for the fatal signals (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL). On such a
// signal the handler writes folder/crash-YYYYMMDD-HHMMSS.log (local time) with the version,
// the seed, the screen mode and a backtrace, notes the report's path for the next start, and
// lets the signal kill the process as it would have. The handler uses only async-signal-safe
// calls: everything it can, it prepares here. Returns false (with a reason) when the folder
// cannot be made; the game then runs without reports.
bool installCrashHandlers(const CrashReportSetup& setup, std::string* error = nullptr);

// The screen mode the report gives, read when a crash happens; the shell keeps it current.
// nullptr (the default) reports no screen.
void crashWatchScreenMode(const int32_t* mode);

// The report a crash of an earlier run left, if that run has not been told about yet. Each
// report is told once: the note is removed.
std::optional<std::string> takeUnseenCrashReport(const std::string& folder);

}  // namespace vq
