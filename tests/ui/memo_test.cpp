/*
 * Tests the multi-line memo: how its text is split into display lines, how added lines and
 * scrolling behave, read-only use, caret keys over wrapped lines, and line breaks in pasted text.
 * Each MemoLine holds byte offsets into edit.text, and the checks compare them with the canvas
 * word wrap and with caret positions. Input goes through memoHandle with the test ImePlatform,
 * which records whether text input is active and holds the clipboard.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/utf8.h"
#include "ui/memo.h"
#include "ui_events.h"

namespace vq {
namespace {

using test::ImePlatform;
using test::keyDown;
using test::mouseDown;
using test::typed;

// start and end are byte offsets into text with end exclusive, so the slice is the line's
// displayed bytes.
std::string lineText(const std::string& text, const MemoLine& l) {
  return text.substr(l.start, l.end - l.start);
}

// The memo's lines must be exactly the canvas's word wrap, with byte ranges the caret can use.
TEST(Memo, LinesFollowTheWordWrap) {
  const Font f = uiDefaultFont();
  const std::vector<std::string> texts = {
      "※Avility、神メダル等による一部の特殊な効果は無意味化します",
      "The quick brown fox jumps over the lazy dog and keeps running far away",
      "短い行\n\n空行のあと　全角スペース　も含む長めの行がここで折り返される",
      "末尾の改行\n",
      "",
      "   leading spaces and a verylongwordthatcannotbreakanywhereatallinthisbox",
  };
  for (const std::string& text : texts) {
    for (int width : {60, 150, 400}) {
      SCOPED_TRACE(text + " @" + std::to_string(width));
      // With false no extra caret line is added. wordWrap gives no lines for empty text while the
      // layout gives one empty line, hence the pushed "".
      std::vector<MemoLine> lines = layoutLines(f, text, width, false);
      std::vector<std::string> wrapped = wordWrap(f, text, width);
      if (wrapped.empty()) wrapped.push_back("");
      ASSERT_EQ(lines.size(), wrapped.size());
      size_t last = 0;
      for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lineText(text, lines[i]), wrapped[i]) << i;
        // Lines never overlap and only move forward; bytes between one end and the next start
        // belong to neither line.
        EXPECT_GE(lines[i].start, last);
        EXPECT_LE(lines[i].end, text.size());
        EXPECT_TRUE(utf8IsBoundary(text, lines[i].start));
        EXPECT_TRUE(utf8IsBoundary(text, lines[i].end));
        last = lines[i].end;
      }
    }
  }
  // Where a caret can go, a final break opens one more, empty line.
  EXPECT_EQ(layoutLines(f, "a\n", 100, true).size(), 2u);
  EXPECT_EQ(layoutLines(f, "a\n", 100, false).size(), 1u);
}

TEST(Memo, AddedLinesStayLinesAndTheViewStaysPut) {
  Memo m;
  // The height is 4 pixels plus three 15-pixel lines, which memoPageLines reads for the scroll
  // limit of 13 − page lines.
  m.rect = Rect{0, 0, 300, 4 + 3 * 15};
  memoAddLine(m, "登録バトルカード");
  memoAddLine(m, "");
  memoAddLine(m, "　1 > ファイア");
  for (int i = 0; i < 10; ++i) memoAddLine(m, "※注意書き");
  const auto& lines = memoLines(m);
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lineText(m.edit.text, lines[0]), "登録バトルカード");
  EXPECT_EQ(lineText(m.edit.text, lines[1]), "");
  EXPECT_EQ(lineText(m.edit.text, lines[2]), "　1 > ファイア");
  EXPECT_EQ(m.scroll.first, 0);
  EXPECT_TRUE(memoScroll(m, 100));
  EXPECT_EQ(m.scroll.first, 13 - memoPageLines(m));
  // A cleared memo still has one empty line and its view back at 0.
  memoClear(m);
  EXPECT_EQ(memoLines(m).size(), 1u);
  EXPECT_EQ(m.scroll.first, 0);
}

TEST(Memo, ReadOnlyTakesNoTextButCopies) {
  ImePlatform p;
  Memo m;
  m.rect = Rect{0, 0, 300, 100};
  memoSetText(m, "読むだけ");
  // Left read-only, the click focuses the memo but starts no text input, while select-all and copy
  // still work.
  memoHandle(m, p, mouseDown(50, 10));
  EXPECT_TRUE(m.focused);
  EXPECT_FALSE(p.textInputActive());  // nothing to type into
  EXPECT_FALSE(memoHandle(m, p, typed("x")).changed);
  EXPECT_FALSE(memoHandle(m, p, keyDown(Key::Backspace)).changed);
  EXPECT_FALSE(memoHandle(m, p, keyDown(Key::Enter)).changed);
  memoHandle(m, p, keyDown(Key::A, false, true));
  memoHandle(m, p, keyDown(Key::C, false, true));
  EXPECT_EQ(p.clipboardText(), "読むだけ");
  EXPECT_EQ(m.edit.text, "読むだけ");
}

TEST(Memo, EditingAcrossWrappedLines) {
  ImePlatform p;
  Memo m;
  m.rect = Rect{0, 0, 120, 4 + 4 * 15};
  // Editing needs readOnly turned off before focus, so focus starts text input.
  m.edit.readOnly = false;
  memoSetText(m, "");
  memoSetFocus(m, p, true);
  EXPECT_TRUE(p.textInputActive());

  EXPECT_TRUE(memoHandle(m, p, typed("一行目")).changed);
  EXPECT_TRUE(memoHandle(m, p, keyDown(Key::Enter)).changed);
  memoHandle(m, p, typed("二行目はとても長いので欄の幅で何度も折り返される"));
  // "一行目" is 9 bytes in UTF-8, so the first 10 bytes are it plus the newline.
  EXPECT_EQ(m.edit.text.substr(0, 10), "一行目\n");
  const auto lines = memoLines(m);
  ASSERT_GT(lines.size(), 3u);

  // Home and End work on the line the caret is on; Up and Down walk the wrapped lines.
  memoHandle(m, p, keyDown(Key::Home));
  EXPECT_EQ(m.edit.caret, lines.back().start);
  memoHandle(m, p, keyDown(Key::Up));
  EXPECT_EQ(m.edit.caret, lines[lines.size() - 2].start);
  // Ten Ups are more than the lines above; the caret stops at 0 and the view is back at the top.
  for (int i = 0; i < 10; ++i) memoHandle(m, p, keyDown(Key::Up));
  EXPECT_EQ(m.edit.caret, 0u);
  EXPECT_EQ(m.scroll.first, 0);
  memoHandle(m, p, keyDown(Key::End));
  EXPECT_EQ(m.edit.caret, lines[0].end);

  // The view follows the caret to the last line.
  memoHandle(m, p, keyDown(Key::End, false, true));
  EXPECT_EQ(m.edit.caret, m.edit.text.size());
  EXPECT_EQ(m.scroll.first, int(lines.size()) - memoPageLines(m));

  // Backspace over the line break joins the lines.
  memoHandle(m, p, keyDown(Key::Home, false, true));
  memoHandle(m, p, keyDown(Key::End));
  memoHandle(m, p, keyDown(Key::Delete));
  EXPECT_EQ(m.edit.text.find('\n'), std::string::npos);
}

TEST(Memo, PastedLineBreaksBecomeNewlines) {
  ImePlatform p;
  Memo m;
  m.rect = Rect{0, 0, 300, 100};
  m.edit.readOnly = false;
  memoSetFocus(m, p, true);
  // CRLF, a lone CR and LF each become one '\n'; the final break adds a fourth, empty line.
  p.setClipboardText("a\r\nb\rc\n");
  memoHandle(m, p, keyDown(Key::V, false, true));
  EXPECT_EQ(m.edit.text, "a\nb\nc\n");
  EXPECT_EQ(memoLines(m).size(), 4u);
}

}  // namespace
}  // namespace vq
