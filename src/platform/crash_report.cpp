#include "platform/crash_report.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "platform/fs.h"

namespace vq {

namespace {

// A signal handler can reach nothing but static storage, so this is the one place where the
// game keeps state outside a Game. Everything is written at install time; the handler only
// reads, apart from the path it assembles in its own buffer.
constexpr size_t kPathMax = 4096;
constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

struct CrashState {
  char reportPrefix[kPathMax];  // ".../crash-"
  char notePath[kPathMax];      // ".../crash.unseen"
  char header[1024];            // version and seed lines
  size_t headerLen;
  long utcOffset;               // seconds east of UTC at start-up
  char reportPath[kPathMax];
  void* frames[64];
};
CrashState gCrash;
const int32_t* volatile gScreenMode = nullptr;

constexpr const char* kNoteName = "crash.unseen";

// ---- async-signal-safe helpers: no allocation, no locale, no stdio ----

void put(int fd, const char* s, size_t n) {
  while (n > 0) {
    ssize_t w = ::write(fd, s, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return;
    s += w;
    n -= size_t(w);
  }
}
void put(int fd, const char* s) { put(fd, s, std::strlen(s)); }

// Writes v in decimal into out (at least 21 bytes); returns the length.
size_t formatUnsigned(uint64_t v, char* out) {
  char rev[21];
  size_t n = 0;
  do {
    rev[n++] = char('0' + v % 10);
    v /= 10;
  } while (v);
  for (size_t i = 0; i < n; ++i) out[i] = rev[n - 1 - i];
  out[n] = '\0';
  return n;
}
void putNumber(int fd, int64_t v) {
  char buf[24];
  if (v < 0) {
    put(fd, "-", 1);
    put(fd, buf, formatUnsigned(uint64_t(-(v + 1)) + 1, buf));
  } else {
    put(fd, buf, formatUnsigned(uint64_t(v), buf));
  }
}

// Writes `digits` digits of v, zero-padded.
char* putPadded(char* p, long v, int digits) {
  for (int i = digits - 1; i >= 0; --i) {
    p[i] = char('0' + v % 10);
    v /= 10;
  }
  return p + digits;
}

// "YYYYMMDD-HHMMSS" for seconds since 1970 (already shifted to local time), by the civil
// calendar's arithmetic: localtime() may lock or allocate, so it cannot run in a handler.
char* putStamp(char* p, int64_t t) {
  int64_t days = t / 86400;
  long secs = long(t % 86400);
  if (secs < 0) {
    secs += 86400;
    --days;
  }
  days += 719468;  // days from 0000-03-01 to 1970-01-01
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const long doe = long(days - era * 146097);
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  const long day = doy - (153 * mp + 2) / 5 + 1;
  const long month = mp < 10 ? mp + 3 : mp - 9;
  const long year = long(yoe + era * 400) + (month <= 2 ? 1 : 0);
  p = putPadded(p, year, 4);
  p = putPadded(p, month, 2);
  p = putPadded(p, day, 2);
  *p++ = '-';
  p = putPadded(p, secs / 3600, 2);
  p = putPadded(p, secs / 60 % 60, 2);
  return putPadded(p, secs % 60, 2);
}

const char* signalName(int sig) {
  switch (sig) {
    case SIGSEGV: return "SIGSEGV";
    case SIGABRT: return "SIGABRT";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    default: return "?";
  }
}

void onFatalSignal(int sig) {
  const int savedErrno = errno;
  CrashState& c = gCrash;
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);

  char* p = c.reportPath;
  const size_t prefixLen = std::strlen(c.reportPrefix);
  std::memcpy(p, c.reportPrefix, prefixLen);
  p = putStamp(p + prefixLen, int64_t(now.tv_sec) + c.utcOffset);
  std::memcpy(p, ".log", 5);

  int fd = ::open(c.reportPath, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd >= 0) {
    put(fd, c.header, c.headerLen);
    put(fd, "signal: ");
    putNumber(fd, sig);
    put(fd, " (");
    put(fd, signalName(sig));
    put(fd, ")\nscreen: ");
    if (const int32_t* mode = gScreenMode)
      putNumber(fd, *mode);
    else
      put(fd, "unknown");
    put(fd, "\nbacktrace:\n");
    const int n = ::backtrace(c.frames, int(sizeof c.frames / sizeof c.frames[0]));
    ::backtrace_symbols_fd(c.frames, n, fd);
    ::close(fd);

    int note = ::open(c.notePath, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (note >= 0) {
      put(note, c.reportPath);
      put(note, "\n");
      ::close(note);
    }
    put(STDERR_FILENO, "velquor: crashed; a report was written to ");
    put(STDERR_FILENO, c.reportPath);
    put(STDERR_FILENO, "\n");
  }
  errno = savedErrno;
  // The handler was reset to the default on entry (SA_RESETHAND): the signal raised again is
  // delivered when this returns and ends the process as it would have without us, core dump
  // and exit status included. A fault would also simply happen again.
  ::raise(sig);
}

bool copyInto(char* dst, size_t cap, const std::string& s) {
  if (s.size() + 1 > cap) return false;
  std::memcpy(dst, s.c_str(), s.size() + 1);
  return true;
}

}  // namespace

bool installCrashHandlers(const CrashReportSetup& setup, std::string* error) {
  if (!makeDirs(setup.folder, error)) return false;
  CrashState& c = gCrash;
  // Room for the date and ".log" after the prefix.
  if (!copyInto(c.reportPrefix, kPathMax - 32, joinPath(setup.folder, "crash-")) ||
      !copyInto(c.notePath, kPathMax, joinPath(setup.folder, kNoteName))) {
    if (error) *error = "crash report folder path too long: " + setup.folder;
    return false;
  }
  std::string header = "velquor crash report\nversion: " + setup.version +
                       "\nseed: " + std::to_string(setup.seed) + "\n";
  if (header.size() >= sizeof c.header) header.resize(sizeof c.header - 1);
  copyInto(c.header, sizeof c.header, header);
  c.headerLen = header.size();

  // The offset at start-up names the file; a change to or from summer time during the run
  // only shifts the name by an hour.
  time_t t = ::time(nullptr);
  tm local{};
  ::localtime_r(&t, &local);
  c.utcOffset = local.tm_gmtoff;

  // The first backtrace() loads the unwinder, which allocates: do it now, not in the handler.
  void* warm[2];
  ::backtrace(warm, 2);

  struct sigaction sa {};
  sa.sa_handler = onFatalSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESETHAND;
  for (int sig : kSignals) ::sigaction(sig, &sa, nullptr);
  return true;
}

void crashWatchScreenMode(const int32_t* mode) { gScreenMode = mode; }

std::optional<std::string> takeUnseenCrashReport(const std::string& folder) {
  const std::string note = joinPath(folder, kNoteName);
  auto bytes = readFileBytes(note);
  if (!bytes) return std::nullopt;
  ::unlink(note.c_str());
  std::string path(bytes->begin(), bytes->end());
  while (!path.empty() && (path.back() == '\n' || path.back() == '\r')) path.pop_back();
  if (path.empty()) return std::nullopt;
  return path;
}

}  // namespace vq
