#include <gtest/gtest.h>

#include "shell/script.h"

namespace vq {

namespace {

// A stand-in game: records what the script did to it.
struct FakeGame {
  std::vector<std::string> events;
  int ticks = 0;
  int screen = 0;
  bool closed = false;
  Bitmap frame;
  ScriptTarget target(HeadlessPlatform& p) {
    ScriptTarget t;
    frame.resize(4, 4);
    t.input = [this, &p](const InputEvent& e) {
      switch (e.type) {
        case InputEvent::Type::MouseDown:
          events.push_back((e.right ? "R" : "L") + std::to_string(e.x) + "," + std::to_string(e.y));
          if (e.x == 666) p.messageBox("【!】本当に？", MessageBoxKind::YesNo);
          if (e.x == 777) return false;
          break;
        case InputEvent::Type::TextInput: events.push_back("T" + e.text); break;
        case InputEvent::Type::KeyDown: events.push_back(std::string("K") + (e.ctrl ? "^" : "") + std::to_string(int(e.key))); break;
        default: break;
      }
      return true;
    };
    t.tick = [this] { ++ticks; screen = ticks; };
    t.frame = [this]() -> const Bitmap& { return frame; };
    t.screenMode = [this] { return screen; };
    t.logContains = [](std::string_view s) { return s == "あなたは"; };
    t.entries = [] { return std::vector<VisibleEntry>{{"スタート", 400, 300}}; };
    t.close = [this] { closed = true; };
    t.dataDir = "/";
    return t;
  }
};

}  // namespace

TEST(Script, PlaysCommandsInOrder) {
  HeadlessPlatform p;
  FakeGame fake;
  ScriptTarget t = fake.target(p);
  ScriptResult r = runScriptText(
      "# comment\nclick 10 20\nrclick 5 6\ntype 名前\nkey ctrl+v\ntick 3\nexpect-screen 3\n"
      "expect-log あなたは\nclick-entry スタート\nexpect-file etc/passwd\nwait-ms 500\n",
      "t.vqs", p, t);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(fake.events, (std::vector<std::string>{"L10,20", "R5,6", "T名前", "K^" + std::to_string(int(Key::V)), "L400,300"}));
  EXPECT_EQ(p.nowMs(), 500);
}

TEST(Script, FailuresNameTheLine) {
  struct Case {
    const char* script;
    const char* message;
  } cases[] = {
      {"tick 1\nexpect-screen 2\n", "t.vqs:2: expected screen 2, the screen is 1"},
      {"expect-log nothing\n", "t.vqs:1: no log line contains \"nothing\""},
      {"click-entry 戻る\n", "t.vqs:1: no visible row \"戻る\"; the visible rows are:\n  \"スタート\""},
      {"click 666 0\n", "t.vqs:1: a message box opened with no answer queued: \"【!】本当に？\""},
      {"click x y\n", "t.vqs:1: expected: click X Y"},
      {"key hyper\n", "t.vqs:1: unknown key 'hyper'"},
      {"fly\n", "t.vqs:1: unknown command 'fly'"},
      {"answer yes\n", "t.vqs: 1 queued answer(s) were never asked for"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    HeadlessPlatform p;
    FakeGame fake;
    ScriptTarget t = fake.target(p);
    ScriptResult r = runScriptText(c.script, "t.vqs", p, t);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, c.message);
  }
}

TEST(Script, QueuedAnswerAndWindowClose) {
  HeadlessPlatform p;
  FakeGame fake;
  ScriptTarget t = fake.target(p);
  ScriptResult r = runScriptText("answer yes\nclick 666 0\nclick 777 0\nclick 1 1\n", "t.vqs", p, t);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_TRUE(fake.closed);
  EXPECT_EQ(fake.events.size(), 2u);  // nothing after the window closed
}

}  // namespace vq
