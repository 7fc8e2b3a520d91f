#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/fs.h"
#include "shell/script.h"
#include "support/support.h"

namespace vq {

namespace {

// A stand-in game: records what the script did to it. Each tick shows screen `ticks` and logs
// "時刻N"; a click at x = 100 logs two lines and then empties the log, as leaving a menu does.
struct FakeGame {
  std::vector<std::string> events;
  int ticks = 0;
  int screen = 0;
  bool closed = false;
  Bitmap frame;
  std::vector<std::string> log{"あなたは"};  // the lines the log holds now
  std::vector<std::string> added;            // lines added since the script last took them
  std::vector<VisibleEntry> rows{{"スタート", 400, 300}};

  void addLog(const std::string& s) {
    log.push_back(s);
    added.push_back(s);
  }

  ScriptTarget target(HeadlessPlatform& p) {
    ScriptTarget t;
    frame.resize(4, 4);
    t.input = [this, &p](const InputEvent& e) {
      switch (e.type) {
        case InputEvent::Type::MouseDown:
          events.push_back((e.right ? "R" : "L") + std::to_string(e.x) + "," + std::to_string(e.y));
          if (e.x == 666)
            events.push_back(p.messageBox("【!】本当に？", MessageBoxKind::YesNo) ==
                                     MessageBoxAnswer::Yes
                                 ? "yes"
                                 : "no");
          if (e.x == 777) return false;
          if (e.x == 100) {
            addLog("扉を開けた");
            addLog("宝箱を見つけた");
            log.clear();
          }
          break;
        case InputEvent::Type::TextInput:
          events.push_back("T" + e.text);
          break;
        case InputEvent::Type::KeyDown:
          events.push_back(std::string("K") + (e.ctrl ? "^" : "") + std::to_string(int(e.key)));
          break;
        default:
          break;
      }
      return true;
    };
    t.tick = [this] {
      ++ticks;
      screen = ticks;
      addLog("時刻" + std::to_string(ticks));
    };
    t.frame = [this]() -> const Bitmap& { return frame; };
    t.screenMode = [this] { return screen; };
    t.logContains = [this](std::string_view s) {
      return std::any_of(log.begin(), log.end(),
                         [&](const std::string& l) { return l.find(s) != std::string::npos; });
    };
    t.logLines = [this] { return log; };
    t.takeAddedLogLines = [this] { return std::exchange(added, {}); };
    t.entries = [this] { return rows; };
    t.close = [this] { closed = true; };
    t.reseed = [this](uint64_t seed) { events.push_back("S" + std::to_string(seed)); };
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
      "expect-log あなたは\nclick-entry スタート\nexpect-file etc/passwd\nwait-ms 500\nseed 42\n",
      "t.vqs", p, t);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(fake.events,
            (std::vector<std::string>{"L10,20", "R5,6", "T名前", "K^" + std::to_string(int(Key::V)),
                                      "L400,300", "S42"}));
  EXPECT_EQ(p.nowMs(), 500);
}

// Blocks, their untils and row matching, by how many ticks ran and what was clicked.
TEST(Script, BlocksUntilsAndRows) {
  const std::vector<VisibleEntry> cards = {
      {"カード☆☆", 10, 10}, {"カード図鑑", 10, 20}, {"ゴブリンA", 10, 30}, {"ゴブリンB", 10, 40}};
  const std::vector<VisibleEntry> start = {{"スタート", 400, 300}};
  const std::vector<VisibleEntry> asks = {{"進む", 666, 0}};  // asks a question when clicked
  struct Case {
    const char* script;
    int ticks;
    std::vector<std::string> events;
    std::vector<VisibleEntry> rows;
  } cases[] = {
      {"repeat 3\ntick 1\nend\n", 3, {}, start},
      {"repeat 10\ntick 1\nuntil-screen 4\nend\ntick 1\n", 5, {}, start},
      {"repeat 10\nuntil-screen 2\ntick 1\nend\n", 2, {}, start},
      // Met on the last line of the last pass: no failure.
      {"repeat 3\ntick 1\nuntil-screen 3\nend\n", 3, {}, start},
      {"repeat 50\ntick 1\nuntil-screen smSubMenu\nend\nexpect-screen smSubMenu\n", 22, {}, start},
      // Several untils: whichever holds first.
      {"repeat 10\ntick 1\nuntil-log 時刻5\nuntil-screen 3\nend\n", 3, {}, start},
      // Checked after every line, not once a pass.
      {"repeat 10\ntick 1\ntick 1\ntick 1\nuntil-screen 2\nend\n", 2, {}, start},
      {"repeat 3\nrepeat 2\ntick 1\nend\nclick 1 1\nend\n", 6, {"L1,1", "L1,1", "L1,1"}, start},
      // The log still holds 時刻2 in the second pass, so the inner block ends after one tick.
      {"repeat 3\nrepeat 5\ntick 1\nuntil-log 時刻2\nend\nclick 1 1\nend\n",
       4,
       {"L1,1", "L1,1", "L1,1"},
       start},
      // An outer until leaves the inner block too, mid-pass.
      {"repeat 5\nuntil-screen 3\nrepeat 4\ntick 1\nend\nclick 1 1\nend\n", 3, {}, start},
      {"click-entry-if 戻る\nclick-entry-if スタート\n", 0, {"L400,300"}, start},
      {"click-entry ゴブリン*\nclick-entry-if ドラゴン*\nclick-entry カード図鑑\nclick-entry "
       "カード*\n",
       0,
       {"L10,30", "L10,20", "L10,10"},
       cards},
      // Walk until screen 3, answering whatever is asked on the way.
      {"answers yes\nrepeat 20\nclick-entry-if 進*\ntick 1\nuntil-screen 3\nend\n",
       3,
       {"L666,0", "yes", "L666,0", "yes", "L666,0", "yes"},
       asks},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    HeadlessPlatform p;
    FakeGame fake;
    fake.rows = c.rows;
    ScriptTarget t = fake.target(p);
    ScriptResult r = runScriptText(c.script, "t.vqs", p, t);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(fake.ticks, c.ticks);
    EXPECT_EQ(fake.events, c.events);
  }
}

TEST(Script, FailuresNameTheLine) {
  struct Case {
    const char* script;
    const char* message;
    int ticks = -1;  // how many ticks ran before the failure, where it matters
  } cases[] = {
      {"tick 1\nexpect-screen 2\n", "t.vqs:2: expected screen 2, the screen is 1 (smTown)"},
      {"tick 1\nexpect-screen smTitleMenu\n",
       "t.vqs:2: expected screen smTitleMenu, the screen is 1 (smTown)"},
      {"expect-log nothing\n", "t.vqs:1: no log line contains \"nothing\""},
      {"click-entry 戻る\n",
       "t.vqs:1: no visible row \"戻る\"; the visible rows are:\n  \"スタート\""},
      {"click-entry ス\n", "t.vqs:1: no visible row \"ス\"; the visible rows are:\n  \"スタート\""},
      {"click-entry 戻*\n",
       "t.vqs:1: no visible row starting with \"戻\"; the visible rows are:\n  \"スタート\""},
      {"click 666 0\n", "t.vqs:1: a message box opened with no answer queued: \"【!】本当に？\""},
      {"answers yes\nanswers off\nclick 666 0\n",
       "t.vqs:3: a message box opened with no answer queued: \"【!】本当に？\""},
      {"click x y\n", "t.vqs:1: expected: click X Y"},
      {"seed -3\n", "t.vqs:1: expected: seed N"},
      {"key hyper\n", "t.vqs:1: unknown key 'hyper'"},
      {"answers maybe\n", "t.vqs:1: expected: answers yes|no|off"},
      {"expect-screen smNowhere\n",
       "t.vqs:1: expected: expect-screen N (a number or a mode name such as smTown)"},
      {"expect-log-count あなた\n", "t.vqs:1: expected: expect-log-count TEXT N"},
      {"expect-log-count あなた 2\n", "t.vqs:1: 1 log line(s) contain \"あなた\", expected 2"},
      {"expect-no-log あなた\n", "t.vqs:1: 1 log line(s) contain \"あなた\", expected 0"},
      {"answer yes\n", "t.vqs: 1 queued answer(s) were never asked for"},
      // The whole script is read before it runs.
      {"tick 5\nfly\n", "t.vqs:2: unknown command 'fly'", 0},
      {"tick 5\nend\n", "t.vqs:2: end without repeat", 0},
      {"tick 5\nrepeat 2\ntick 1\n", "t.vqs:2: repeat without end", 0},
      {"until-log 勝利\n", "t.vqs:1: until-log outside a repeat block"},
      {"repeat 0\nend\n", "t.vqs:1: expected: repeat N (N at least 1)"},
      {"repeat 2\nuntil-screen smNowhere\nend\n",
       "t.vqs:2: expected: until-screen N (a number or a mode name such as smTown)"},
      // Running out names the block's own line; a line failing inside a block says which pass.
      {"repeat 3\ntick 1\nuntil-screen 9\nuntil-log 勝利\nend\n",
       "t.vqs:1: repeat 3 ran out before any until held: until-screen 9; until-log 勝利", 3},
      {"repeat 2\nrepeat 3\ntick 1\nuntil-log 夜\nend\nend\n",
       "t.vqs:2: repeat 3 ran out before any until held: until-log 夜 (pass 1 of the repeat at "
       "line 1)",
       3},
      {"repeat 5\ntick 1\nexpect-screen 1\nend\n",
       "t.vqs:3: expected screen 1, the screen is 2 (smQuitConfirm) (pass 2 of the repeat at line "
       "1)",
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    HeadlessPlatform p;
    FakeGame fake;
    ScriptTarget t = fake.target(p);
    ScriptResult r = runScriptText(c.script, "t.vqs", p, t);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, c.message);
    if (c.ticks >= 0) {
      EXPECT_EQ(fake.ticks, c.ticks);
    }
  }
}

TEST(Script, QueuedAnswerAndWindowClose) {
  HeadlessPlatform p;
  FakeGame fake;
  ScriptTarget t = fake.target(p);
  ScriptResult r =
      runScriptText("answer yes\nclick 666 0\nclick 777 0\nclick 1 1\n", "t.vqs", p, t);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_TRUE(fake.closed);
  EXPECT_EQ(fake.events,
            (std::vector<std::string>{"L666,0", "yes", "L777,0"}));  // nothing after the close
}

// A queued answer goes first; the default answers the rest until it is changed.
TEST(Script, DefaultAnswers) {
  HeadlessPlatform p;
  FakeGame fake;
  ScriptTarget t = fake.target(p);
  ScriptResult r = runScriptText(
      "answers yes\nclick 666 0\nanswer no\nclick 666 0\nclick 666 0\nanswers no\nclick 666 0\n",
      "t.vqs", p, t);
  ASSERT_TRUE(r.ok) << r.message;
  std::vector<std::string> answers;
  for (const std::string& e : fake.events)
    if (e == "yes" || e == "no") answers.push_back(e);
  EXPECT_EQ(answers, (std::vector<std::string>{"yes", "no", "yes", "no"}));
}

TEST(Script, CountsLogLines) {
  HeadlessPlatform p;
  FakeGame fake;
  fake.log = {"あなたは", "あなたはスライムを倒した", "スライムが現れた", "HP 10 回復"};
  ScriptTarget t = fake.target(p);
  ScriptResult r = runScriptText(
      "expect-log-count あなたは 2\nexpect-log-count スライム 2\nexpect-log-count ドラゴン 0\n"
      "expect-no-log ドラゴン\nexpect-log-count HP 10 回復 1\n",
      "t.vqs", p, t);
  EXPECT_TRUE(r.ok) << r.message;
}

// Every line added after log-to reaches the file, even ones the log dropped at once; an
// existing file is added to, and a second log-to moves on to another file.
TEST(Script, LogToCopiesAddedLines) {
  std::string dir = test::makeTempDir("script-log-to");
  std::string a = joinPath(dir, "a.log"), b = joinPath(dir, "b.log");
  ASSERT_TRUE(writeFileAtomic(a, std::string_view("前回\n")));
  HeadlessPlatform p;
  FakeGame fake;
  ScriptTarget t = fake.target(p);
  std::string script = "tick 1\nlog-to " + a + "\ntick 2\nclick 100 0\nlog-to " + b +
                       "\nrepeat 5\ntick 1\nuntil-screen 5\nend\n";
  ScriptResult r = runScriptText(script, "t.vqs", p, t);
  ASSERT_TRUE(r.ok) << r.message;
  auto text = [](const std::string& path) {
    auto bytes = readFileBytes(path);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("(missing)");
  };
  EXPECT_EQ(text(a), "前回\n時刻2\n時刻3\n扉を開けた\n宝箱を見つけた\n");
  EXPECT_EQ(text(b), "時刻4\n時刻5\n");

  r = runScriptText("log-to " + joinPath(dir, "no/such/folder.log") + "\n", "t.vqs", p, t);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message.rfind("t.vqs:1: cannot write ", 0), 0u) << r.message;
  std::filesystem::remove_all(dir);
}

}  // namespace vq
