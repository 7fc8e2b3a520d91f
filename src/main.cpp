// velquor: command line, platform choice and the loop.
#include <getopt.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game.h"
#include "platform/crash_report.h"
#include "platform/fs.h"
#include "platform/headless_platform.h"
#include "platform/sdl_platform.h"
#include "shell/diag.h"
#include "shell/input.h"
#include "shell/log.h"
#include "shell/main_loop.h"
#include "shell/script.h"
#include "text/numbers.h"
#include "shell/shell.h"
#include "menu/visible_entries.h"
#include "ui/controls_demo.h"

namespace {

// Filled by parseOptions; haveSeed tells a given --seed 0 from none, and scale 0 means no --scale,
// so the saved window setting stands.
struct Options {
  std::string dataDir;
  std::string script;
  std::string server;
  uint64_t seed = 0;
  bool haveSeed = false;
  bool headless = false;
  bool fullscreen = false;
  bool demoControls = false;
  int scale = 0;
};

void printHelp() {
  std::printf(
      "Usage: velquor [OPTION]...\n"
      "A card role-playing game: build two books of cards, walk the dungeons, fight in real time.\n"
      "\n"
      "Options:\n"
      "      --data DIR         keep the save (DIR/dat2/my.dat) and the record log in DIR\n"
      "      --seed N           seed the random generator with N (repeatable runs)\n"
      "      --fullscreen       start in fullscreen (F11 or Alt+Enter toggles it)\n"
      "      --scale N          show the 800x600 picture N times larger (default: fit the screen)\n"
      "      --server HOST:PORT the game server for ranking, colosseum and chat\n"
      "                         (default: $VELQUOR_SERVER, else 127.0.0.1:8710)\n"
      "      --headless         run without a window or sound (needs --script)\n"
      "      --script FILE      play the commands of FILE (with --headless)\n"
      "      --demo-controls    show the controls test screen instead of the game\n"
      "      --help             show this help and exit\n"
      "      --version          show the version and exit\n"
      "\n"
      "Files: pictures and sounds are read from cg/ and dat/ beside the program (or from\n"
      "../share/velquor for an installed copy). A portable copy (cg/ beside the program, in a\n"
      "writable folder) saves to dat2/ beside the program; any other copy saves to\n"
      "$XDG_DATA_HOME/velquor (~/.local/share/velquor). Window settings are kept in\n"
      "$XDG_CONFIG_HOME/velquor; the diagnostic log and crash reports in $XDG_STATE_HOME/velquor.\n");
}

// Parses GNU-style options; returns -1 to go on, or the exit status.
int parseOptions(int argc, char** argv, Options& o) {
  // Codes start at 1000 so they never clash with a short option's character; the empty
  // short-option string accepts long options only.
  enum { kData = 1000, kSeed, kHeadless, kScript, kFullscreen, kScale, kServer, kHelp, kVersion, kDemo };
  static const option longOpts[] = {
      {"data", required_argument, nullptr, kData},     {"seed", required_argument, nullptr, kSeed},
      {"headless", no_argument, nullptr, kHeadless},   {"script", required_argument, nullptr, kScript},
      {"fullscreen", no_argument, nullptr, kFullscreen}, {"scale", required_argument, nullptr, kScale},
      {"server", required_argument, nullptr, kServer}, {"help", no_argument, nullptr, kHelp},
      {"version", no_argument, nullptr, kVersion},     {"demo-controls", no_argument, nullptr, kDemo},
      {nullptr, 0, nullptr, 0}};
  // Silences getopt's own messages; the default case below prints the game's.
  opterr = 0;
  int c;
  long long n;
  while ((c = getopt_long(argc, argv, "", longOpts, nullptr)) != -1) {
    switch (c) {
      case kData: o.dataDir = optarg; break;
      case kSeed:
        // Seeds are 0 … INT64_MAX, so the signed result converts to uint64_t unchanged.
        if (!vq::parseWholeNumber(optarg, 0, INT64_MAX, n)) {
          std::fprintf(stderr, "velquor: --seed needs a whole number, not '%s'\n", optarg);
          return 2;
        }
        o.seed = uint64_t(n);
        o.haveSeed = true;
        break;
      case kHeadless: o.headless = true; break;
      case kScript: o.script = optarg; break;
      case kFullscreen: o.fullscreen = true; break;
      case kScale:
        if (!vq::parseWholeNumber(optarg, 1, 8, n)) {
          std::fprintf(stderr, "velquor: --scale needs a number from 1 to 8, not '%s'\n", optarg);
          return 2;
        }
        o.scale = int(n);
        break;
      case kServer:
        // Only the presence of a colon is checked here; host and port are not parsed.
        if (!std::strchr(optarg, ':')) {
          std::fprintf(stderr, "velquor: --server needs HOST:PORT, not '%s'\n", optarg);
          return 2;
        }
        o.server = optarg;
        break;
      // Help and version exit at once with 0, so options after them are not read.
      case kHelp: printHelp(); return 0;
      case kVersion: std::printf("velquor %s\n", VQ_VERSION); return 0;
      case kDemo: o.demoControls = true; break;
      // getopt_long returns '?' for both faults; a nonzero optopt means a known option lacked its
      // value, and argv[optind−1] is the word that failed.
      default:
        if (optopt)
          std::fprintf(stderr, "velquor: option '%s' needs a value\n", argv[optind - 1]);
        else
          std::fprintf(stderr, "velquor: unknown option '%s'\n", argv[optind - 1]);
        std::fprintf(stderr, "Try 'velquor --help' for more information.\n");
        return 2;
    }
  }
  // Positional arguments are refused.
  if (optind < argc) {
    std::fprintf(stderr, "velquor: unexpected argument '%s'\nTry 'velquor --help' for more information.\n", argv[optind]);
    return 2;
  }
  // --headless and --script come together: each without the other exits with status 2.
  if (o.headless && o.script.empty()) {
    std::fprintf(stderr, "velquor: --headless needs --script FILE\n");
    return 2;
  }
  if (!o.script.empty() && !o.headless) {
    std::fprintf(stderr, "velquor: --script runs only with --headless\n");
    return 2;
  }
  // -1 tells main to go on; any status 0 or above is returned from main.
  return -1;
}

void setUpGame(vq::Game& g, const Options& o, const std::string& programDir) {
  g.programDir = programDir;
  // Without --data the save goes where chooseSaveDir picks for the program's folder.
  g.dataDir = o.dataDir.empty() ? vq::chooseSaveDir(vq::executableDir()) : o.dataDir;
  // The server comes from --server first, then a non-empty VELQUOR_SERVER, else Game's default.
  if (!o.server.empty()) {
    g.server = o.server;
  } else if (const char* env = std::getenv("VELQUOR_SERVER"); env && *env) {
    g.server = env;
  }
  // Without --seed, the clock's milliseconds XOR the time of day seed the run; either way the same
  // seed goes into the crash report.
  const uint64_t seed = o.haveSeed ? o.seed : uint64_t(g.platform->nowMs()) ^ uint64_t(time(nullptr));
  vq::seedRandom(g, seed);

  // A crash leaves a report with what it takes to replay the run.
  std::string err;
  // On success the crash handler also watches the live screen mode, which runHeadless and
  // runWindow point back at null before the game goes away.
  if (vq::installCrashHandlers({vq::stateDir(), VQ_VERSION, seed}, &err))
    vq::crashWatchScreenMode(&g.shell.screenMode);
  else
    vq::diagLog(g, "no crash reports: " + err);
}

// The player hears once, at the next start of the window, where the last crash's report is.
void tellAboutLastCrash(vq::Game& g) {
  auto report = vq::takeUnseenCrashReport(vq::stateDir());
  // Nothing is said when takeUnseenCrashReport finds no report.
  if (!report) return;
  vq::diagLog(g, "the last run crashed; its report is " + *report);
  std::fprintf(stderr, "velquor: the last run crashed; its report is %s\n", report->c_str());
  vq::addLog(g, "前回は異常終了しました。報告ファイル:", "red");
  vq::addLog(g, *report, "red");
}

// One script drives either the controls demo or a full game; the ScriptTarget lambdas capture
// locals of this function, so runScript must finish before it returns.
int runHeadless(const Options& o, const std::string& programDir) {
  vq::HeadlessPlatform platform;
  vq::ScriptTarget target;
  vq::ControlsDemo demo;
  vq::Bitmap demoFrame;
  std::unique_ptr<vq::Game> game;
  if (o.demoControls) {
    vq::demoInit(demo);
    target.input = [&](const vq::InputEvent& e) { return vq::demoHandle(demo, platform, e); };
    // Each demo tick moves the headless clock on 90 ms.
    target.tick = [&] { platform.advance(90); };
    target.frame = [&]() -> const vq::Bitmap& {
      vq::demoDraw(demo, demoFrame);
      return demoFrame;
    };
    target.close = [] {};
    target.dataDir = o.dataDir.empty() ? "." : o.dataDir;
  } else {
    game = vq::makeGame(platform);
    vq::Game& g = *game;
    setUpGame(g, o, programDir);
    // A scripted run goes online only when it is told where the server is.
    const char* env = std::getenv("VELQUOR_SERVER");
    if (!o.server.empty() || (env && *env)) platform.setRealHttp(true);
    vq::formCreate(g);
    // The timers live in a shared_ptr captured by value, so the tick lambda keeps them alive
    // however it is copied.
    auto timers = std::make_shared<vq::TimerSchedule>(vq::startTimers(g));
    target.input = [&g](const vq::InputEvent& e) { return vq::dispatchInput(g, e); };
    target.tick = [&g, &platform, timers] {
      // Jumping the clock to the next timer lets each tick run the timers due next without real
      // waiting.
      platform.setNow(timers->nextTimer1);
      if (platform.takeMusicEnded()) vq::onMusicEnded(g);
      vq::runDueTimers(g, *timers);
      platform.present(g.shell.cg);
    };
    target.frame = [&g]() -> const vq::Bitmap& { return g.shell.cg; };
    target.screenMode = [&g] { return int(g.shell.screenMode); };
    target.logContains = [&g](std::string_view t) { return vq::logContains(g, t); };
    target.logLines = [&g] {
      std::vector<std::string> texts;
      for (const vq::tmoji_efe& l : g.log.lines)
        if (!l.text.empty()) texts.push_back(l.text);
      return texts;
    };
    // keepAdded makes the log gather new lines in log.added; takeAddedLogLines hands them over and
    // leaves it empty.
    g.log.keepAdded = true;
    target.takeAddedLogLines = [&g] { return std::exchange(g.log.added, {}); };
    target.entries = [&g] { return vq::visibleEntries(g); };
    target.close = [&g] { vq::formClose(g); };
    target.reseed = [&g](uint64_t seed) { vq::seedRandom(g, seed); };
    target.dataDir = g.dataDir;
  }
  vq::ScriptResult r = vq::runScript(o.script, platform, target);
  // The watch points into g.shell, so it is cleared before game is destroyed at the end of this
  // function.
  vq::crashWatchScreenMode(nullptr);
  // A failed script prints its message and exits with 1.
  if (!r.ok) {
    std::fprintf(stderr, "velquor: %s\n", r.message.c_str());
    return 1;
  }
  return 0;
}

int runWindow(const Options& o, const std::string& programDir) {
  vq::WindowSettings ws = vq::loadWindowSettings();
  // Saved window settings, overridden by --scale and --fullscreen.
  if (o.scale) ws.scale = o.scale;
  if (o.fullscreen) ws.fullscreen = true;
  std::string err;
  auto platform = vq::SdlPlatform::open(ws, &err);
  if (!platform) {
    std::fprintf(stderr, "velquor: %s\n", err.c_str());
    return 1;
  }
  if (o.demoControls) {
    vq::ControlsDemo demo;
    vq::demoInit(demo);
    vq::Bitmap frame;
    for (bool open = true; open;) {
      vq::InputEvent e;
      while (open && platform->pollEvent(e)) open = vq::demoHandle(demo, *platform, e);
      vq::demoDraw(demo, frame);
      platform->present(frame);
      // About 30 ms between demo frames.
      platform->waitUntil(platform->nowMs() + 30);
    }
    return 0;
  }
  auto game = vq::makeGame(*platform);
  setUpGame(*game, o, programDir);
  std::fprintf(stderr, "velquor: pictures and sounds from %s, save in %s/dat2\n", programDir.c_str(),
               game->dataDir.c_str());
  vq::formCreate(*game);
  tellAboutLastCrash(*game);
  vq::runMainLoop(*game);
  vq::crashWatchScreenMode(nullptr);
  return 0;
}

// Pictures and sounds sit beside the program in a portable copy (and in the build tree); an
// installed copy keeps them in ../share/velquor relative to the program, never the working
// directory.
std::string findProgramDir() {
  // The program folder wins when it holds cg/, then ../share/velquor with cg/; with neither, the
  // program folder is returned anyway.
  std::string exe = vq::executableDir();
  if (std::filesystem::is_directory(vq::joinPath(exe, "cg"))) return exe;
  std::string installed = vq::joinPath(exe, "../share/velquor");
  if (std::filesystem::is_directory(vq::joinPath(installed, "cg"))) return installed;
  return exe;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  int rc = parseOptions(argc, argv, o);
  // Help, version and option errors end here with their status.
  if (rc >= 0) return rc;
  std::string programDir = findProgramDir();
  return o.headless ? runHeadless(o, programDir) : runWindow(o, programDir);
}
