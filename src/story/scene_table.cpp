/*
 * Turns the line-based scene file into Scene records: an "@scene" header opens a record, "@bg",
 * "@music", "@tag" and "@flag" lines fill it, other text lines become its story lines, and every
 * problem is kept as a message in the table rather than stopping the parse. sceneTable parses the
 * embedded file on its first call and keeps the result, and findScene searches that result.
 */
#include "story/scene_table.h"

#include <charconv>

#include "character/player.h"
#include "data/embedded.h"

namespace vq {

namespace {

// Accepts only when the whole view is a decimal number: "12" passes, while "12a", " 12" and the
// empty view fail.
bool readInt(std::string_view s, int32_t& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// "F = V", "F += 1" or "F >= V".
bool parseEffect(std::string_view s, SceneEffect& e) {
  // The flag number ends at the first space and the operator at the next one, so "3 += 1" gives
  // flag 3 with AddOne and "3 >= 2" gives flag 3 with AtLeast 2; "+=" with any value but 1 is
  // rejected, and so is a flag outside 0 to kProgressFlagCount - 1.
  const size_t sp1 = s.find(' ');
  if (sp1 == std::string_view::npos) return false;
  const std::string_view rest = trim(s.substr(sp1 + 1));
  const size_t sp2 = rest.find(' ');
  if (sp2 == std::string_view::npos) return false;
  const std::string_view op = rest.substr(0, sp2);
  if (!readInt(s.substr(0, sp1), e.flag) || !readInt(trim(rest.substr(sp2 + 1)), e.value))
    return false;
  if (op == "=") {
    e.op = SceneEffect::Op::Set;
  } else if (op == "+=" && e.value == 1) {
    e.op = SceneEffect::Op::AddOne;
  } else if (op == ">=") {
    e.op = SceneEffect::Op::AtLeast;
  } else {
    return false;
  }
  return e.flag >= 0 && e.flag < kProgressFlagCount;
}

}  // namespace

SceneTable parseSceneTable(std::string_view text) {
  SceneTable t;
  Scene* cur = nullptr;
  // Counts every line, blank and comment lines included, so a message names the line as it stands
  // in the file.
  int32_t lineNo = 0;
  const auto fail = [&](std::string_view why) {
    t.errors.push_back("line " + std::to_string(lineNo) + ": " + std::string(why));
  };
  while (!text.empty()) {
    const size_t nl = text.find('\n');
    std::string_view raw = text.substr(0, nl);
    text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
    ++lineNo;
    const std::string_view line = trim(raw);
    if (line.empty() || line.front() == '#') continue;
    if (line.starts_with("@scene ")) {
      std::string_view rest = trim(line.substr(7));
      const size_t sp = rest.find(' ');
      Scene s;
      if (!readInt(rest.substr(0, sp), s.number)) {
        fail("scene without a number");
        cur = nullptr;
        continue;
      }
      if (sp != std::string_view::npos) s.title = trim(rest.substr(sp + 1));
      // A repeated number is reported but the scene is still added, so findScene returns the
      // earlier one.
      for (const Scene& other : t.scenes)
        if (other.number == s.number) fail("scene " + std::to_string(s.number) + " twice");
      t.scenes.push_back(std::move(s));
      // cur points into t.scenes, and only this push_back grows the vector, so cur is reset right
      // after it.
      cur = &t.scenes.back();
      continue;
    }
    if (cur == nullptr) {
      fail("text outside a scene");
      continue;
    }
    if (line.starts_with("@bg ")) {
      cur->background = trim(line.substr(4));
    } else if (line.starts_with("@music ")) {
      cur->music = trim(line.substr(7));
    } else if (line.starts_with("@tag ")) {
      cur->tag = trim(line.substr(5));
    } else if (line.starts_with("@flag ")) {
      SceneEffect e;
      if (parseEffect(trim(line.substr(6)), e)) {
        cur->effects.push_back(e);
      } else {
        fail("unreadable effect");
      }
    } else if (line.front() == '@') {
      fail("unknown key");
    } else {
      cur->lines.emplace_back(line);
    }
  }
  // These checks need the whole scene, so they run after the last line: each scene needs
  // background, music and tag, and its last story line must start with "menu".
  for (const Scene& s : t.scenes) {
    const std::string who = "scene " + std::to_string(s.number);
    if (s.background.empty() || s.music.empty() || s.tag.empty())
      t.errors.push_back(who + ": background, music or tag missing");
    if (s.lines.empty() || !s.lines.back().starts_with("menu"))
      t.errors.push_back(who + ": does not end with a menu line");
  }
  return t;
}

const SceneTable& sceneTable() {
  static const SceneTable table = parseSceneTable(embeddedData("scenes.txt"));
  return table;
}

const Scene* findScene(int32_t number) {
  for (const Scene& s : sceneTable().scenes)
    if (s.number == number) return &s;
  return nullptr;
}

}  // namespace vq
