#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/cp932.h"
#include "text/utf8.h"
#include "ui/edit_box.h"
#include "ui_events.h"

namespace vq {
namespace {

using test::composing;
using test::ImePlatform;
using test::keyDown;
using test::mouseDown;
using test::mouseMove;
using test::mouseUp;
using test::typed;

EditBox focusedBox(ImePlatform& p, std::string_view text, int maxChars = 0) {
  EditBox eb;
  eb.rect = Rect{10, 10, 310, 36};
  eb.edit.maxChars = maxChars;
  editBoxSetText(eb, text);
  editBoxSetFocus(eb, p, true);
  return eb;
}

size_t caretChars(const EditBox& eb) {
  return utf8Length(std::string_view(eb.edit.text).substr(0, eb.edit.caret));
}

TEST(EditBox, KeysEditTheText) {
  struct Case {
    const char* name;
    std::string start;
    std::vector<InputEvent> events;
    std::string text;
    size_t caret;  // in characters
    bool changed;  // what the last event reported
  };
  const Case cases[] = {
      {"backspace", "あいう", {keyDown(Key::Backspace)}, "あい", 2, true},
      {"delete at start", "あいう", {keyDown(Key::Home), keyDown(Key::Delete)}, "いう", 0, true},
      {"typing replaces a selection",
       "あいう",
       {keyDown(Key::Left, true), keyDown(Key::Left, true), typed("X")},
       "あX",
       2,
       true},
      {"select all and delete",
       "あいう",
       {keyDown(Key::Home), keyDown(Key::End, true), keyDown(Key::Delete)},
       "",
       0,
       true},
      {"ctrl+a then type", "abc", {keyDown(Key::A, false, true), typed("漢")}, "漢", 1, true},
      {"backspace deletes only the selection",
       "あいう",
       {keyDown(Key::Home), keyDown(Key::Right), keyDown(Key::Right, true),
        keyDown(Key::Backspace)},
       "あう",
       1,
       true},
      {"left collapses a selection to its start",
       "abcd",
       {keyDown(Key::Left, true), keyDown(Key::Left, true), keyDown(Key::Left)},
       "abcd",
       2,
       false},
      {"backspace at the start does nothing",
       "ab",
       {keyDown(Key::Home), keyDown(Key::Backspace)},
       "ab",
       0,
       false},
      {"delete at the end does nothing", "ab", {keyDown(Key::Delete)}, "ab", 2, false},
      {"undo restores", "abc", {typed("d"), keyDown(Key::Z, false, true)}, "abc", 3, true},
      {"undo twice redoes",
       "abc",
       {typed("d"), keyDown(Key::Z, false, true), keyDown(Key::Z, false, true)},
       "abcd",
       4,
       true},
      {"broken UTF-8 typed becomes U+FFFD", "", {typed("a\xFF")}, "a\xEF\xBF\xBD", 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ImePlatform p;
    EditBox eb = focusedBox(p, c.start);
    EditResult r;
    for (const InputEvent& e : c.events) r = editBoxHandle(eb, p, e);
    EXPECT_EQ(eb.edit.text, c.text);
    EXPECT_EQ(caretChars(eb), c.caret);
    EXPECT_EQ(r.changed, c.changed);
    EXPECT_TRUE(utf8IsBoundary(eb.edit.text, eb.edit.caret));
    EXPECT_TRUE(utf8IsBoundary(eb.edit.text, eb.edit.anchor));
  }
}

TEST(EditBox, EnterIsReportedNotTyped) {
  ImePlatform p;
  EditBox eb = focusedBox(p, "abc");
  EditResult r = editBoxHandle(eb, p, keyDown(Key::Enter));
  EXPECT_TRUE(r.entered);
  EXPECT_FALSE(r.changed);
  EXPECT_EQ(eb.edit.text, "abc");
}

// The name box holds at most 16 characters, whatever their byte length in CP932.
TEST(EditBox, MaxLengthCountsCharacters) {
  ImePlatform p;
  EditBox eb = focusedBox(p, "", 16);
  for (int i = 0; i < 16; ++i) ASSERT_TRUE(editBoxHandle(eb, p, typed("漢")).changed);
  EditResult r = editBoxHandle(eb, p, typed("字"));
  EXPECT_FALSE(r.changed);
  EXPECT_TRUE(r.clipped);
  EXPECT_EQ(utf8Length(eb.edit.text), 16u);
  EXPECT_EQ(cp932Length(eb.edit.text), 32);

  // A commit longer than the room left is cut to fit, at a character boundary.
  editBoxSetText(eb, "12345678901234");
  r = editBoxHandle(eb, p, typed("たろう"));
  EXPECT_TRUE(r.changed);
  EXPECT_TRUE(r.clipped);
  EXPECT_EQ(eb.edit.text, "12345678901234たろ");

  // Replacing a selection frees its characters first.
  editBoxHandle(eb, p, keyDown(Key::Left, true));
  editBoxHandle(eb, p, keyDown(Key::Left, true));
  p.setClipboardText("ABC");
  r = editBoxHandle(eb, p, keyDown(Key::V, false, true));
  EXPECT_EQ(eb.edit.text, "12345678901234AB");
  EXPECT_TRUE(r.clipped);

  // A limit lowered below the text (the chat line after a post) keeps the text but takes
  // nothing more.
  eb.edit.maxChars = 10;
  r = editBoxHandle(eb, p, typed("x"));
  EXPECT_FALSE(r.changed);
  EXPECT_EQ(eb.edit.text, "12345678901234AB");
  EXPECT_TRUE(editBoxHandle(eb, p, keyDown(Key::Backspace)).changed);
}

TEST(EditBox, ClipboardCopyCutPaste) {
  ImePlatform p;
  EditBox eb = focusedBox(p, "戦士の名前");
  editBoxHandle(eb, p, keyDown(Key::Left, true));
  editBoxHandle(eb, p, keyDown(Key::Left, true));
  editBoxHandle(eb, p, keyDown(Key::C, false, true));
  EXPECT_EQ(p.clipboardText(), "名前");
  EXPECT_EQ(eb.edit.text, "戦士の名前");

  EXPECT_TRUE(editBoxHandle(eb, p, keyDown(Key::X, false, true)).changed);
  EXPECT_EQ(eb.edit.text, "戦士の");
  editBoxHandle(eb, p, keyDown(Key::Home));
  EXPECT_TRUE(editBoxHandle(eb, p, keyDown(Key::V, false, true)).changed);
  EXPECT_EQ(eb.edit.text, "名前戦士の");

  // A one-line box takes a pasted block up to its first line break; tabs become spaces and
  // other control characters are dropped.
  editBoxSetText(eb, "");
  p.setClipboardText(
      "a\tb\x01"
      "c\r\n二行目");
  editBoxHandle(eb, p, keyDown(Key::V, false, true));
  EXPECT_EQ(eb.edit.text, "a bc");
  p.setClipboardText("\n");
  EXPECT_FALSE(editBoxHandle(eb, p, keyDown(Key::V, false, true)).changed);
}

// With the input method off (the name entry) compositions never show, commits from the
// input method are refused with a reason, and direct keys still type.
TEST(EditBox, InputMethodOff) {
  ImePlatform p;
  EditBox eb = focusedBox(p, "", 16);
  eb.imeAllowed = false;
  EXPECT_FALSE(editBoxHandle(eb, p, composing("たろ", 2)).changed);
  EXPECT_TRUE(eb.edit.composition.empty());
  EditResult r = editBoxHandle(eb, p, typed("たろう"));
  EXPECT_FALSE(r.changed);
  EXPECT_EQ(r.refused, kRefusedImeText);
  EXPECT_EQ(eb.edit.text, "");
  EXPECT_TRUE(editBoxHandle(eb, p, typed("Taro 2")).changed);
  EXPECT_EQ(eb.edit.text, "Taro 2");
  // Keys keep working: no composition holds them back.
  EXPECT_TRUE(editBoxHandle(eb, p, keyDown(Key::Backspace)).changed);
  // Pasting is not typing with the input method.
  p.setClipboardText("名");
  EXPECT_TRUE(editBoxHandle(eb, p, keyDown(Key::V, false, true)).changed);
  EXPECT_EQ(eb.edit.text, "Taro 名");
}

TEST(EditBox, InputMethodOnComposesAtTheCaret) {
  ImePlatform p;
  EditBox eb;
  eb.rect = Rect{10, 10, 310, 36};
  editBoxSetText(eb, "名前");
  editBoxSetFocus(eb, p, true);
  ASSERT_EQ(p.starts.size(), 1u);
  EXPECT_TRUE(p.textInputActive());
  const Rect before = p.starts.back();
  EXPECT_EQ(before.left, editBoxCaretRect(eb).left);

  EditResult r = editBoxHandle(eb, p, composing("かん", 2));
  EXPECT_FALSE(r.changed);
  EXPECT_EQ(eb.edit.composition, "かん");
  EXPECT_EQ(eb.edit.text, "名前");
  // Keys during a composition are the input method's.
  EXPECT_FALSE(editBoxHandle(eb, p, keyDown(Key::Backspace)).changed);
  EXPECT_FALSE(editBoxHandle(eb, p, keyDown(Key::Enter)).entered);
  EXPECT_EQ(eb.edit.text, "名前");
  // Text input is not restarted while composing (it could drop the composition).
  EXPECT_EQ(p.starts.size(), 1u);

  r = editBoxHandle(eb, p, typed("漢"));
  EXPECT_TRUE(r.changed);
  EXPECT_EQ(eb.edit.text, "名前漢");
  EXPECT_TRUE(eb.edit.composition.empty());
  // After the commit the candidate window follows the caret.
  ASSERT_EQ(p.starts.size(), 2u);
  EXPECT_GT(p.starts.back().left, before.left);

  editBoxHandle(eb, p, composing("じ", 1));
  editBoxSetFocus(eb, p, false);
  EXPECT_FALSE(p.textInputActive());
  EXPECT_EQ(p.stops, 1);
  EXPECT_TRUE(eb.edit.composition.empty());
  // Unfocused, text goes nowhere.
  EXPECT_FALSE(editBoxHandle(eb, p, typed("x")).changed);
}

TEST(EditBox, Cp932FilterRefusesWithAReason) {
  ImePlatform p;
  EditBox eb = focusedBox(p, "");
  eb.edit.cp932Only = true;
  EditResult r = editBoxHandle(eb, p, typed("A😀€"));
  EXPECT_FALSE(r.changed);
  EXPECT_NE(r.refused.find("😀€"), std::string::npos) << r.refused;
  EXPECT_EQ(eb.edit.text, "");
  // Look-alikes are stored as a save will give them back.
  EXPECT_TRUE(editBoxHandle(eb, p, typed("10〜20①")).changed);
  EXPECT_EQ(eb.edit.text, "10～20①");
  EXPECT_TRUE(roundTripsCp932(eb.edit.text));

  EditBox open = focusedBox(p, "");
  EXPECT_TRUE(editBoxHandle(open, p, typed("😀")).changed);
}

TEST(EditBox, MouseSetsCaretAndSelects) {
  ImePlatform p;
  EditBox eb;
  eb.rect = Rect{10, 10, 410, 36};
  editBoxSetText(eb, "あいうえお");
  // Where the boundary after k characters is drawn.
  auto xAfter = [&](size_t k) {
    return eb.rect.left + kUiBorder + kUiTextPad +
           (k == 0 ? 0 : textWidth(eb.font, eb.edit.text.substr(0, utf8Offset(eb.edit.text, k))));
  };
  editBoxHandle(eb, p, mouseDown(xAfter(1) + 1, 20));
  EXPECT_TRUE(eb.focused);
  EXPECT_EQ(caretChars(eb), 1u);
  editBoxHandle(eb, p, mouseMove(xAfter(4) - 1, 20));
  editBoxHandle(eb, p, mouseUp(xAfter(4) - 1, 20));
  EXPECT_EQ(editSelectedText(eb.edit), "いうえ");
  // Moves after the release select nothing more; shift+click extends from the anchor.
  editBoxHandle(eb, p, mouseMove(xAfter(5), 20));
  EXPECT_EQ(editSelectedText(eb.edit), "いうえ");
  editBoxHandle(eb, p, mouseDown(xAfter(5) + 20, 20, true));
  EXPECT_EQ(editSelectedText(eb.edit), "いうえお");
  // A click outside is not the box's.
  EXPECT_FALSE(editBoxHandle(eb, p, mouseDown(500, 20)).changed);
  EXPECT_EQ(editSelectedText(eb.edit), "いうえお");
}

TEST(EditBox, LongTextScrollsToKeepTheCaretInside) {
  ImePlatform p;
  EditBox eb = focusedBox(p, "");
  eb.rect = Rect{10, 10, 110, 36};
  for (int i = 0; i < 30; ++i) editBoxHandle(eb, p, typed("冒"));
  Rect caret = editBoxCaretRect(eb);
  EXPECT_GT(eb.scrollX, 0);
  EXPECT_GE(caret.left, eb.rect.left);
  EXPECT_LT(caret.right, eb.rect.right);
  editBoxHandle(eb, p, keyDown(Key::Home));
  EXPECT_EQ(eb.scrollX, 0);
  EXPECT_EQ(editBoxCaretRect(eb).left, eb.rect.left + kUiBorder + kUiTextPad);
  // The candidate window went along.
  EXPECT_EQ(p.starts.back().left, editBoxCaretRect(eb).left);
}

TEST(EditBox, DisabledOrHiddenTakesNothing) {
  ImePlatform p;
  EditBox eb = focusedBox(p, "abc");
  eb.enabled = false;
  EXPECT_FALSE(editBoxHandle(eb, p, typed("x")).changed);
  EXPECT_FALSE(editBoxHandle(eb, p, keyDown(Key::Backspace)).changed);
  eb.enabled = true;
  eb.visible = false;
  EXPECT_FALSE(editBoxHandle(eb, p, typed("x")).changed);
  EXPECT_EQ(eb.edit.text, "abc");
}

}  // namespace
}  // namespace vq
