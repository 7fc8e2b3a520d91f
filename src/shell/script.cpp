/*
 * Runs a text script of commands against a headless platform and a ScriptTarget, for scripted runs
 * and tests. parseScript first turns every line into a Step, links each repeat to its end, and
 * attaches until-log and until-screen lines to the innermost open repeat, so a syntax error fails
 * before anything runs. runScriptText then walks the steps with a program counter. It sends
 * synthetic input to the target, ticks it or moves the clock, queues message-box answers and
 * checks the screen, the log and files. After each ordinary step it copies new log lines to the
 * log-to file, fails on a message box with no answer, and leaves any block whose until holds.
 * Answers still queued at the end fail the run.
 */
#include "shell/script.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <sstream>

#include "platform/fs.h"
#include "platform/image_io.h"
#include "shell/screen_mode.h"

namespace vq {

namespace {

// Strips spaces, tabs and carriage returns, so scripts with CRLF line ends parse; a blank line
// becomes empty.
std::string trim(std::string_view s) {
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string_view::npos) return {};
  size_t b = s.find_last_not_of(" \t\r");
  return std::string(s.substr(a, b - a + 1));
}

bool parseInt(std::string_view s, long long& out) {
  s = std::string_view(s.data(), s.size());
  // The whole text must be one integer: "12x", "" and "+5" fail, and "-3" parses.
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

struct KeyName {
  const char* name;
  Key key;
};
// clang-format off
constexpr KeyName kKeys[] = {
    {"escape", Key::Escape}, {"esc", Key::Escape},       {"enter", Key::Enter},
    {"return", Key::Enter},  {"backspace", Key::Backspace}, {"delete", Key::Delete},
    {"left", Key::Left},     {"right", Key::Right},      {"up", Key::Up},
    {"down", Key::Down},     {"home", Key::Home},        {"end", Key::End},
    {"tab", Key::Tab},       {"pageup", Key::PageUp},    {"pagedown", Key::PageDown},
    {"f11", Key::F11},       {"space", Key::Space},      {"a", Key::A},
    {"c", Key::C},           {"v", Key::V},              {"x", Key::X},
    {"z", Key::Z},
};
// clang-format on

bool parseKey(std::string name, InputEvent& e) {
  // Lowercasing makes "Ctrl+Shift+Z" and "ctrl+shift+z" the same.
  for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
  // Modifier prefixes may come in any order: "shift+ctrl+a" sets shift and ctrl, then key A.
  for (;;) {
    if (name.rfind("ctrl+", 0) == 0) {
      e.ctrl = true;
      name.erase(0, 5);
    } else if (name.rfind("shift+", 0) == 0) {
      e.shift = true;
      name.erase(0, 6);
    } else if (name.rfind("alt+", 0) == 0) {
      e.alt = true;
      name.erase(0, 4);
    } else {
      break;
    }
  }
  for (const KeyName& k : kKeys)
    if (name == k.name) {
      e.key = k.key;
      return true;
    }
  return false;
}

// A screen is written as its number or as its mode's name (smTown).
bool parseScreen(const std::string& s, int& out) {
  long long n;
  // A number is tried first and is not checked against the mode range: "expect-screen 99" parses
  // and then never matches.
  if (parseInt(s, n)) {
    if (n < INT32_MIN || n > INT32_MAX) return false;
    out = int(n);
    return true;
  }
  TScreenMode m = screenModeByName(s);
  if (m < 0) return false;
  out = m;
  return true;
}

// 1 gives "1 (smTown)"; -1 gives just "-1".
std::string describeScreen(int mode) {
  std::string_view name = screenModeName(mode);
  return std::to_string(mode) + (name.empty() ? "" : " (" + std::string(name) + ")");
}

// clang-format off
enum class Op {
  Click, RClick, Key, Type, Tick, WaitMs, Shot, Quit, Answer, Answers, ClickEntry, ClickEntryIf,
  ExpectScreen, ExpectLog, ExpectLogCount, ExpectNoLog, ExpectFile, LogTo, Repeat, End, Seed,
};
// clang-format on

// One `until-log TEXT` / `until-screen N` of a block.
struct Until {
  bool screen = false;
  int mode = 0;
  std::string text;
  std::string line;  // as written, for the message when the block runs out
};

// match links the two halves of a block by step index: a repeat holds its end's index, and an end
// holds its repeat's.
struct Step {
  Op op{};
  int line = 0;
  std::string text;  // the argument: a caption, a log text, a path, …
  long long n = 0, x = 0, y = 0;
  bool prefix = false;  // click-entry TEXT*
  InputEvent event;
  std::optional<MessageBoxAnswer> answer;
  size_t match = 0;           // repeat: its end; end: its repeat
  std::vector<Until> untils;  // repeat only
};

struct Parsed {
  std::vector<Step> steps;
  int errorLine = 0;
  std::string error;
};

// Reads every line into steps; blocks are matched here so a stray `end` fails before the run.
Parsed parseScript(std::string_view text) {
  Parsed p;
  std::istringstream in{std::string(text)};
  std::string raw;
  int lineNo = 0;
  std::vector<size_t> open;  // the repeats not yet closed, innermost last
  // Records the first error and returns the Parsed; the caller treats a non-empty error as
  // failure.
  auto error = [&](int line, std::string why) {
    p.errorLine = line;
    p.error = std::move(why);
    return p;
  };
  while (std::getline(in, raw)) {
    ++lineNo;
    std::string line = trim(raw);
    // Blank and '#' lines are skipped but still counted, so error line numbers match the file.
    if (line.empty() || line[0] == '#') continue;
    size_t sp = line.find(' ');
    std::string cmd = line.substr(0, sp);
    std::string arg =
        sp == std::string::npos ? std::string() : trim(std::string_view(line).substr(sp + 1));
    Step s;
    s.line = lineNo;
    // By default the step keeps the argument as written; click-entry and expect-log-count
    // overwrite it below.
    s.text = arg;

    if (cmd == "click" || cmd == "rclick") {
      std::istringstream a(arg);
      std::string xs, ys, rest;
      a >> xs >> ys >> rest;
      // Exactly two integers: "click 10 20 30" fails.
      if (!parseInt(xs, s.x) || !parseInt(ys, s.y) || !rest.empty())
        return error(lineNo, "expected: " + cmd + " X Y");
      s.op = cmd == "click" ? Op::Click : Op::RClick;
    } else if (cmd == "key") {
      s.op = Op::Key;
      s.event.type = InputEvent::Type::KeyDown;
      if (!parseKey(arg, s.event)) return error(lineNo, "unknown key '" + arg + "'");
    } else if (cmd == "type") {
      s.op = Op::Type;
    } else if (cmd == "tick" || cmd == "wait-ms") {
      // Zero is allowed and does nothing.
      if (!parseInt(arg, s.n) || s.n < 0) return error(lineNo, "expected: " + cmd + " N");
      s.op = cmd == "tick" ? Op::Tick : Op::WaitMs;
    } else if (cmd == "shot") {
      if (arg.empty()) return error(lineNo, "expected: shot FILE.png");
      s.op = Op::Shot;
    } else if (cmd == "quit") {
      s.op = Op::Quit;
    } else if (cmd == "seed") {
      if (!parseInt(arg, s.n) || s.n < 0) return error(lineNo, "expected: seed N");
      s.op = Op::Seed;
    } else if (cmd == "answer") {
      s.op = Op::Answer;
      if (arg == "yes")
        s.answer = MessageBoxAnswer::Yes;
      else if (arg == "no")
        s.answer = MessageBoxAnswer::No;
      else if (arg == "ok")
        s.answer = MessageBoxAnswer::Ok;
      else
        return error(lineNo, "expected: answer yes|no|ok");
    } else if (cmd == "answers") {
      s.op = Op::Answers;
      if (arg == "yes")
        s.answer = MessageBoxAnswer::Yes;
      else if (arg == "no")
        s.answer = MessageBoxAnswer::No;
      else if (arg != "off")
        return error(lineNo, "expected: answers yes|no|off");
    } else if (cmd == "click-entry" || cmd == "click-entry-if") {
      if (arg.empty()) return error(lineNo, "expected: " + cmd + " TEXT");
      s.op = cmd == "click-entry" ? Op::ClickEntry : Op::ClickEntryIf;
      // A trailing '*' means a prefix match, so "click-entry Sword*" matches any row starting with
      // "Sword".
      if (arg.back() == '*') {
        s.prefix = true;
        s.text.pop_back();
      }
    } else if (cmd == "expect-screen") {
      int m;
      if (!parseScreen(arg, m))
        return error(lineNo, "expected: expect-screen N (a number or a mode name such as smTown)");
      s.op = Op::ExpectScreen;
      s.n = m;
    } else if (cmd == "expect-log" || cmd == "expect-no-log") {
      if (arg.empty()) return error(lineNo, "expected: " + cmd + " TEXT");
      s.op = cmd == "expect-log" ? Op::ExpectLog : Op::ExpectNoLog;
    } else if (cmd == "expect-log-count") {
      // The last whitespace-separated token is the count: "expect-log-count gold found 2" gives
      // text "gold found" and n 2.
      size_t last = arg.find_last_of(" \t");
      if (last == std::string::npos || !parseInt(std::string_view(arg).substr(last + 1), s.n) ||
          s.n < 0 || trim(std::string_view(arg).substr(0, last)).empty())
        return error(lineNo, "expected: expect-log-count TEXT N");
      s.op = Op::ExpectLogCount;
      s.text = trim(std::string_view(arg).substr(0, last));
    } else if (cmd == "expect-file") {
      if (arg.empty()) return error(lineNo, "expected: expect-file PATH");
      s.op = Op::ExpectFile;
    } else if (cmd == "log-to") {
      if (arg.empty()) return error(lineNo, "expected: log-to FILE");
      s.op = Op::LogTo;
    } else if (cmd == "repeat") {
      if (!parseInt(arg, s.n) || s.n < 1) return error(lineNo, "expected: repeat N (N at least 1)");
      s.op = Op::Repeat;
      // Records the index this repeat is about to get, because the push_back comes later.
      open.push_back(p.steps.size());
    } else if (cmd == "end") {
      if (!arg.empty()) return error(lineNo, "expected: end");
      if (open.empty()) return error(lineNo, "end without repeat");
      s.op = Op::End;
      s.match = open.back();
      // The end's own index is steps.size(), since it has not been pushed yet.
      p.steps[open.back()].match = p.steps.size();
      open.pop_back();
    } else if (cmd == "until-log" || cmd == "until-screen") {
      // Until lines may stand anywhere in a block and belong to the innermost open repeat.
      if (open.empty()) return error(lineNo, cmd + " outside a repeat block");
      Until u;
      u.line = line;
      if (cmd == "until-log") {
        if (arg.empty()) return error(lineNo, "expected: until-log TEXT");
        u.text = arg;
      } else {
        u.screen = true;
        if (!parseScreen(arg, u.mode))
          return error(lineNo, "expected: until-screen N (a number or a mode name such as smTown)");
      }
      // Not a step: the block checks it after each line it runs.
      p.steps[open.back()].untils.push_back(std::move(u));
      continue;
    } else {
      return error(lineNo, "unknown command '" + cmd + "'");
    }
    p.steps.push_back(std::move(s));
  }
  // Reported at the line of the innermost repeat left open.
  if (!open.empty()) return error(p.steps[open.back()].line, "repeat without end");
  return p;
}

bool logHas(ScriptTarget& t, std::string_view text) {
  return t.logContains && t.logContains(text);
}

bool untilHolds(ScriptTarget& t, const Until& u) {
  if (u.screen) return t.screenMode && t.screenMode() == u.mode;
  return logHas(t, u.text);
}

// Appends lines to a file, one line each (a line break inside a text becomes a space).
bool appendLines(const std::string& path, const std::vector<std::string>& lines, std::string& err) {
  // Append mode keeps earlier contents; binary mode writes bytes without line-end translation.
  std::FILE* f = std::fopen(path.c_str(), "ab");
  if (!f) {
    err = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  bool ok = true;
  for (std::string l : lines) {
    for (char& c : l)
      if (c == '\n' || c == '\r') c = ' ';
    l += '\n';
    // After one failed write the rest are skipped by the short-circuit, but fclose still runs
    // below.
    ok = ok && std::fwrite(l.data(), 1, l.size(), f) == l.size();
  }
  ok = (std::fclose(f) == 0) && ok;
  if (!ok) err = "cannot write " + path;
  return ok;
}

}  // namespace

ScriptResult runScript(const std::string& path, HeadlessPlatform& platform, ScriptTarget& target) {
  std::string err;
  auto bytes = readFileBytes(path, &err);
  // The reader's error text is returned as it is; otherwise the path names the script in every
  // message.
  if (!bytes) return {false, err};
  return runScriptText(
      std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), path, platform,
      target);
}

ScriptResult runScriptText(std::string_view text, const std::string& name,
                           HeadlessPlatform& platform, ScriptTarget& target) {
  Parsed parsed = parseScript(text);
  if (!parsed.error.empty())
    return {false, name + ":" + std::to_string(parsed.errorLine) + ": " + parsed.error};
  const std::vector<Step>& steps = parsed.steps;

  struct Loop {
    size_t at;  // the repeat step
    long long pass;
  };
  std::vector<Loop> loops;  // the blocks being run, innermost last
  std::string logFile;      // empty: no log-to yet

  auto fail = [&](int line, const std::string& why) {
    std::string m = name + ":" + std::to_string(line) + ": " + why;
    if (!loops.empty())
      m += " (pass " + std::to_string(loops.back().pass) + " of the repeat at line " +
           std::to_string(steps[loops.back().at].line) + ")";
    return ScriptResult{false, m};
  };
  // Sends move, down and up in that order; each later event is sent only while the window is still
  // open.
  auto click = [&](int x, int y, bool right) {
    InputEvent m;
    m.type = InputEvent::Type::MouseMove;
    m.x = x;
    m.y = y;
    bool open = target.input(m);
    InputEvent d = m;
    d.type = InputEvent::Type::MouseDown;
    d.right = right;
    open = open && target.input(d);
    InputEvent u = d;
    u.type = InputEvent::Type::MouseUp;
    return open && target.input(u);
  };
  // Lines the log gained since the last look, copied to the log-to file when there is one.
  auto copyLog = [&](std::string& werr) {
    // Taking the lines empties the target's list; with no log-to file they are dropped.
    if (!target.takeAddedLogLines) return true;
    std::vector<std::string> added = target.takeAddedLogLines();
    if (logFile.empty() || added.empty()) return true;
    return appendLines(logFile, added, werr);
  };
  auto unanswered = [&] {
    return "a message box opened with no answer queued: \"" + platform.unansweredBoxText() + "\"";
  };

  // Whatever the log held before the script started is not part of its run.
  std::string werr;
  // Drains lines logged before the run; logFile is still empty, so nothing is written.
  copyLog(werr);

  for (size_t pc = 0; pc < steps.size();) {
    const Step& s = steps[pc];
    bool closed = false;

    switch (s.op) {
      case Op::Click:
      case Op::RClick:
        closed = !click(int(s.x), int(s.y), s.op == Op::RClick);
        break;
      case Op::Key:
        closed = !target.input(s.event);
        break;
      case Op::Type: {
        InputEvent e;
        e.type = InputEvent::Type::TextInput;
        e.text = s.text;
        closed = !target.input(e);
        break;
      }
      case Op::Tick:
        for (long long i = 0; i < s.n; ++i) {
          target.tick();
          // Stops ticking at the first unanswered box, so the failure below names this step.
          if (platform.unansweredBox()) break;
        }
        break;
      case Op::WaitMs:
        // Moves only the platform clock; the target does not tick.
        platform.advance(s.n);
        break;
      case Op::Seed:
        if (target.reseed) target.reseed(uint64_t(s.n));
        break;
      case Op::Shot:
        if (!writeFileAtomic(s.text, encodePng(target.frame()), &werr)) return fail(s.line, werr);
        break;
      case Op::Quit:
        target.close();
        if (!copyLog(werr)) return fail(s.line, werr);
        if (platform.unansweredBox()) return fail(s.line, unanswered());
        // Success ends here, so the leftover-answer check at the end does not run for a script
        // that quits.
        return {};
      case Op::Answer:
        platform.queueAnswer(*s.answer);
        break;
      case Op::Answers:
        platform.setDefaultAnswer(s.answer);
        break;
      case Op::ClickEntry:
      case Op::ClickEntryIf: {
        std::vector<VisibleEntry> rows =
            target.entries ? target.entries() : std::vector<VisibleEntry>{};
        const VisibleEntry* hit = nullptr;
        for (const VisibleEntry& r : rows)
          if (s.prefix ? r.text.starts_with(s.text) : r.text == s.text) {
            hit = &r;
            break;
          }
        if (hit) {
          closed = !click(hit->x, hit->y, false);
        } else if (s.op == Op::ClickEntry) {
          std::string list;
          for (const VisibleEntry& r : rows) list += "\n  \"" + r.text + "\"";
          return fail(s.line, std::string("no visible row ") + (s.prefix ? "starting with " : "") +
                                  "\"" + s.text +
                                  "\"; the visible rows are:" + (list.empty() ? " (none)" : list));
        }
        break;
      }
      case Op::ExpectScreen: {
        // -1 when the target has no screenMode callback.
        int actual = target.screenMode ? target.screenMode() : -1;
        if (actual != s.n)
          return fail(s.line,
                      "expected screen " + s.text + ", the screen is " + describeScreen(actual));
        break;
      }
      case Op::ExpectLog:
        if (!logHas(target, s.text)) return fail(s.line, "no log line contains \"" + s.text + "\"");
        break;
      case Op::ExpectNoLog:
      case Op::ExpectLogCount: {
        long long count = 0;
        if (target.logLines)
          for (const std::string& l : target.logLines())
            count += l.find(s.text) != std::string::npos;
        long long want = s.op == Op::ExpectNoLog ? 0 : s.n;
        if (count != want)
          return fail(s.line, std::to_string(count) + " log line(s) contain \"" + s.text +
                                  "\", expected " + std::to_string(want));
        break;
      }
      case Op::ExpectFile:
        if (!fileExists(joinPath(target.dataDir, s.text)))
          return fail(s.line, "no file " + joinPath(target.dataDir, s.text));
        break;
      case Op::LogTo:
        // Opening it now creates it, so a wrong folder fails here rather than later.
        if (!appendLines(s.text, {}, werr)) return fail(s.line, werr);
        logFile = s.text;
        break;
      case Op::Repeat:
        // Passes count from 1; the repeat itself skips the after-step checks below.
        loops.push_back({pc, 1});
        ++pc;
        continue;
      case Op::End: {
        Loop& l = loops.back();
        const Step& rep = steps[l.at];
        // For repeat 3, the end sends control back after passes 1 and 2 and falls through after
        // pass 3.
        if (l.pass < rep.n) {
          ++l.pass;
          pc = l.at + 1;
          continue;
        }
        loops.pop_back();
        // A block with untils that runs all its passes fails, because none of them held.
        if (!rep.untils.empty()) {
          std::string which;
          for (const Until& u : rep.untils) which += (which.empty() ? "" : "; ") + u.line;
          return fail(rep.line, "repeat " + std::to_string(rep.n) +
                                    " ran out before any until held: " + which);
        }
        ++pc;
        continue;
      }
    }

    if (!copyLog(werr)) return fail(s.line, werr);
    if (platform.unansweredBox()) return fail(s.line, unanswered());
    if (closed) {
      target.close();
      // The window closed by itself, so the run ends well; a copy error here is ignored.
      copyLog(werr);
      return {};
    }
    ++pc;
    // Leave the outermost block whose until holds (and every block inside it).
    for (size_t k = 0; k < loops.size(); ++k) {
      const Step& rep = steps[loops[k].at];
      bool met = false;
      for (const Until& u : rep.untils) met = met || untilHolds(target, u);
      if (met) {
        pc = rep.match + 1;
        loops.resize(k);
        break;
      }
    }
  }
  // Every queued answer must have been used by a message box.
  if (platform.pendingAnswers() > 0)
    return ScriptResult{false, name + ": " + std::to_string(platform.pendingAnswers()) +
                                   " queued answer(s) were never asked for"};
  return {};
}

}  // namespace vq
