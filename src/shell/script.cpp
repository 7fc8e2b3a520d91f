#include "shell/script.h"

#include <charconv>
#include <sstream>

#include "platform/fs.h"
#include "platform/image_io.h"

namespace vq {

namespace {

std::string trim(std::string_view s) {
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string_view::npos) return {};
  size_t b = s.find_last_not_of(" \t\r");
  return std::string(s.substr(a, b - a + 1));
}

bool parseInt(std::string_view s, long long& out) {
  s = std::string_view(s.data(), s.size());
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

struct KeyName {
  const char* name;
  Key key;
};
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

bool parseKey(std::string name, InputEvent& e) {
  for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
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

}  // namespace

ScriptResult runScript(const std::string& path, HeadlessPlatform& platform, ScriptTarget& target) {
  std::string err;
  auto bytes = readFileBytes(path, &err);
  if (!bytes) return {false, err};
  return runScriptText(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                       path, platform, target);
}

ScriptResult runScriptText(std::string_view text, const std::string& name, HeadlessPlatform& platform,
                           ScriptTarget& target) {
  std::istringstream in{std::string(text)};
  std::string raw;
  int lineNo = 0;
  auto fail = [&](const std::string& why) { return ScriptResult{false, name + ":" + std::to_string(lineNo) + ": " + why}; };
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

  while (std::getline(in, raw)) {
    ++lineNo;
    std::string line = trim(raw);
    if (line.empty() || line[0] == '#') continue;
    size_t sp = line.find(' ');
    std::string cmd = line.substr(0, sp);
    std::string arg = sp == std::string::npos ? std::string() : trim(std::string_view(line).substr(sp + 1));
    bool closed = false;

    if (cmd == "click" || cmd == "rclick") {
      std::istringstream a(arg);
      long long x, y;
      std::string xs, ys;
      a >> xs >> ys;
      if (!parseInt(xs, x) || !parseInt(ys, y)) return fail("expected: " + cmd + " X Y");
      closed = !click(int(x), int(y), cmd == "rclick");
    } else if (cmd == "key") {
      InputEvent e;
      e.type = InputEvent::Type::KeyDown;
      if (!parseKey(arg, e)) return fail("unknown key '" + arg + "'");
      closed = !target.input(e);
    } else if (cmd == "type") {
      InputEvent e;
      e.type = InputEvent::Type::TextInput;
      e.text = arg;
      closed = !target.input(e);
    } else if (cmd == "tick") {
      long long n;
      if (!parseInt(arg, n) || n < 0) return fail("expected: tick N");
      for (long long i = 0; i < n; ++i) {
        target.tick();
        if (platform.unansweredBox()) break;
      }
    } else if (cmd == "wait-ms") {
      long long n;
      if (!parseInt(arg, n) || n < 0) return fail("expected: wait-ms N");
      platform.advance(n);
    } else if (cmd == "shot") {
      if (arg.empty()) return fail("expected: shot FILE.png");
      std::string werr;
      if (!writeFileAtomic(arg, encodePng(target.frame()), &werr)) return fail(werr);
    } else if (cmd == "quit") {
      target.close();
      if (platform.unansweredBox())
        return fail("a message box opened with no answer queued: \"" + platform.unansweredBoxText() + "\"");
      return {};
    } else if (cmd == "answer") {
      if (arg == "yes") platform.queueAnswer(MessageBoxAnswer::Yes);
      else if (arg == "no") platform.queueAnswer(MessageBoxAnswer::No);
      else if (arg == "ok") platform.queueAnswer(MessageBoxAnswer::Ok);
      else return fail("expected: answer yes|no|ok");
    } else if (cmd == "click-entry") {
      std::vector<VisibleEntry> rows = target.entries ? target.entries() : std::vector<VisibleEntry>{};
      const VisibleEntry* hit = nullptr;
      for (const VisibleEntry& r : rows)
        if (r.text == arg) {
          hit = &r;
          break;
        }
      if (!hit) {
        std::string list;
        for (const VisibleEntry& r : rows) list += "\n  \"" + r.text + "\"";
        return fail("no visible row \"" + arg + "\"; the visible rows are:" + (list.empty() ? " (none)" : list));
      }
      closed = !click(hit->x, hit->y, false);
    } else if (cmd == "expect-screen") {
      long long n;
      if (!parseInt(arg, n)) return fail("expected: expect-screen N");
      int actual = target.screenMode ? target.screenMode() : -1;
      if (actual != n) return fail("expected screen " + arg + ", the screen is " + std::to_string(actual));
    } else if (cmd == "expect-log") {
      if (!target.logContains || !target.logContains(arg)) return fail("no log line contains \"" + arg + "\"");
    } else if (cmd == "expect-file") {
      if (!fileExists(joinPath(target.dataDir, arg))) return fail("no file " + joinPath(target.dataDir, arg));
    } else {
      return fail("unknown command '" + cmd + "'");
    }

    if (platform.unansweredBox())
      return fail("a message box opened with no answer queued: \"" + platform.unansweredBoxText() + "\"");
    if (closed) {
      target.close();
      return {};
    }
  }
  if (platform.pendingAnswers() > 0)
    return ScriptResult{false, name + ": " + std::to_string(platform.pendingAnswers()) + " queued answer(s) were never asked for"};
  return {};
}

}  // namespace vq
