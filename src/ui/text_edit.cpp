/*
 * Edits a TextEdit. Typed or pasted input passes through several rules in turn: it is made valid
 * UTF-8, control characters are cleaned, a direct-keyboard check applies to TypedDirectOnly input,
 * a CP932 check and normalisation apply when cp932Only is set, and then the character limit. Only
 * then is one step of undo saved and the selection replaced. Offsets are bytes, and caret moves
 * step with utf8Prev and utf8Next or snap back to a character start. editKey maps the shared keys
 * onto these operations, while editSetText bypasses the typing rules.
 */
#include "ui/text_edit.h"

#include <algorithm>

#include "text/cp932.h"
#include "text/utf8.h"

namespace vq {

namespace {

// A single undo step; insert and delete call this only once they know the text will change, so
// refused input keeps the earlier undo.
void remember(TextEdit& t) {
  t.undoText = t.text;
  t.undoCaret = t.caret;
  t.canUndo = true;
}

// Line breaks and control characters as the control accepts them: a one-line box keeps what
// comes before the first line break (as a pasted block would end there) and turns tabs into
// spaces; a memo keeps its breaks as "\n". Other control characters are invisible and never
// wanted in a name or a post, so they are dropped.
std::string cleanControls(std::string_view input, bool multiLine) {
  // "a\r\nb\tc\x01" becomes "a\nb c" in a memo and "a" in a one-line box.
  std::string out;
  out.reserve(input.size());
  for (size_t i = 0; i < input.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(input[i]);
    if (c == '\r' || c == '\n') {
      if (!multiLine) break;
      if (c == '\r' && i + 1 < input.size() && input[i + 1] == '\n') ++i;
      out += '\n';
    } else if (c == '\t') {
      out += ' ';
    } else if (c < 0x20 || c == 0x7F) {
      continue;
    } else {
      out += char(c);
    }
  }
  return out;
}

// Only printable ASCII 0x20–0x7E passes; any multi-byte UTF-8 fails.
bool directKeyboardOnly(std::string_view s) {
  for (unsigned char c : s) {
    if (c < 0x20 || c > 0x7E) return false;
  }
  return true;
}

void replaceSelection(TextEdit& t, std::string_view with) {
  const size_t a = editSelectionStart(t), b = editSelectionEnd(t);
  t.text.replace(a, b - a, with);
  // Caret and anchor meet just after the inserted text, so no selection remains.
  t.caret = t.anchor = a + with.size();
}

}  // namespace

std::string refusedCharactersText(std::string_view characters) {
  return "「" + std::string(characters) + "」は使用できない文字です";
}

bool editHasSelection(const TextEdit& t) {
  return t.caret != t.anchor;
}
size_t editSelectionStart(const TextEdit& t) {
  return std::min(t.caret, t.anchor);
}
size_t editSelectionEnd(const TextEdit& t) {
  return std::max(t.caret, t.anchor);
}

std::string editSelectedText(const TextEdit& t) {
  const size_t a = editSelectionStart(t), b = editSelectionEnd(t);
  return t.text.substr(a, b - a);
}

void editSetText(TextEdit& t, std::string_view text) {
  // Only a memo's text is cleaned of control characters here. Undo is cleared so Ctrl+Z cannot
  // bring back text from before the set.
  t.text = t.multiLine ? cleanControls(text, true) : std::string(text);
  t.text = utf8Sanitize(t.text);
  t.caret = t.anchor = t.text.size();
  t.composition.clear();
  t.compositionCursor = 0;
  t.canUndo = false;
}

EditResult editInsert(TextEdit& t, std::string_view input, InputOrigin origin) {
  EditResult r;
  if (t.readOnly) return r;
  // Input that is empty after cleaning, such as only control characters, changes nothing.
  std::string s = cleanControls(utf8Sanitize(input), t.multiLine);
  if (s.empty()) return r;
  if (origin == InputOrigin::TypedDirectOnly && !directKeyboardOnly(s)) {
    r.refused = std::string(kRefusedImeText);
    return r;
  }
  if (t.cp932Only) {
    std::string bad = unrepresentableInCp932(s);
    if (!bad.empty()) {
      r.refused = refusedCharactersText(bad);
      return r;
    }
    s = normalizeForCp932(s);
  }
  // Only characters outside the selection count, since the selection is replaced. Example: limit
  // 10, text 8 characters with 3 selected, so kept 5 and room 5, and a 7-character paste is cut to
  // 5 with clipped set. When no room is left, clipped is reported with no change.
  if (t.maxChars > 0) {
    const size_t selected = utf8Length(editSelectedText(t));
    const size_t kept = utf8Length(t.text) - selected;
    const size_t room = kept >= size_t(t.maxChars) ? 0 : size_t(t.maxChars) - kept;
    const size_t cut = utf8Offset(s, room);
    if (cut < s.size()) {
      r.clipped = true;
      s.resize(cut);
    }
    if (s.empty()) return r;
  }
  remember(t);
  replaceSelection(t, s);
  r.changed = true;
  return r;
}

bool editDeleteBack(TextEdit& t) {
  if (t.readOnly) return false;
  // With no selection, the character before the caret is selected and then removed the same way;
  // at offset 0 nothing happens.
  if (!editHasSelection(t)) {
    if (t.caret == 0) return false;
    t.anchor = utf8Prev(t.text, t.caret);
  }
  remember(t);
  replaceSelection(t, "");
  return true;
}

bool editDeleteForward(TextEdit& t) {
  if (t.readOnly) return false;
  if (!editHasSelection(t)) {
    if (t.caret >= t.text.size()) return false;
    t.anchor = utf8Next(t.text, t.caret);
  }
  remember(t);
  replaceSelection(t, "");
  return true;
}

void editMoveTo(TextEdit& t, size_t pos, bool extend) {
  pos = std::min(pos, t.text.size());
  // A position inside a multi-byte character snaps back to that character's start.
  if (!utf8IsBoundary(t.text, pos)) pos = utf8Prev(t.text, pos);
  t.caret = pos;
  if (!extend) t.anchor = pos;
}

void editSelectAll(TextEdit& t) {
  t.anchor = 0;
  t.caret = t.text.size();
}

bool editUndo(TextEdit& t) {
  if (t.readOnly || !t.canUndo) return false;
  // Swapping means a second Ctrl+Z redoes; the result is false when the swap changed no text.
  std::swap(t.text, t.undoText);
  std::swap(t.caret, t.undoCaret);
  t.caret = std::min(t.caret, t.text.size());
  t.anchor = t.caret;
  return t.text != t.undoText;
}

EditResult editKey(TextEdit& t, Platform& p, const InputEvent& e, bool* handled) {
  EditResult r;
  bool took = true;
  // Ctrl with one of A, C, X, V or Z is handled here, and other Ctrl keys are reported as not
  // handled; Ctrl+Alt goes on to the plain key switch.
  if (e.ctrl && !e.alt) {
    switch (e.key) {
      case Key::A:
        editSelectAll(t);
        break;
      case Key::C:
        if (editHasSelection(t)) p.setClipboardText(editSelectedText(t));
        break;
      case Key::X:
        // In a read-only control, Ctrl+X neither copies nor deletes.
        if (editHasSelection(t) && !t.readOnly) {
          p.setClipboardText(editSelectedText(t));
          r.changed = editDeleteForward(t);
        }
        break;
      case Key::V:
        r = editInsert(t, p.clipboardText(), InputOrigin::Pasted);
        break;
      case Key::Z:
        r.changed = editUndo(t);
        break;
      default:
        took = false;
    }
    if (handled) *handled = took;
    return r;
  }
  switch (e.key) {
    case Key::Left:
      // Left with a selection and no Shift collapses to the selection's start instead of moving.
      if (editHasSelection(t) && !e.shift) {
        editMoveTo(t, editSelectionStart(t), false);
      } else {
        editMoveTo(t, utf8Prev(t.text, t.caret), e.shift);
      }
      break;
    case Key::Right:
      if (editHasSelection(t) && !e.shift) {
        editMoveTo(t, editSelectionEnd(t), false);
      } else {
        editMoveTo(t, utf8Next(t.text, t.caret), e.shift);
      }
      break;
    case Key::Home:
      editMoveTo(t, 0, e.shift);
      break;
    case Key::End:
      editMoveTo(t, t.text.size(), e.shift);
      break;
    case Key::Backspace:
      r.changed = editDeleteBack(t);
      break;
    case Key::Delete:
      // Shift+Delete copies the selection, and editDeleteForward then deletes it.
      if (e.shift && editHasSelection(t) && !t.readOnly) {
        // Shift+Delete is the old cut key.
        p.setClipboardText(editSelectedText(t));
      }
      r.changed = editDeleteForward(t);
      break;
    case Key::Enter:
      // In a memo, Enter inserts "\n" under the same read-only and limit rules as typing; a
      // one-line box only reports it, with the text unchanged.
      if (t.multiLine) {
        r = editInsert(t, "\n", InputOrigin::Typed);
      } else {
        r.entered = true;
      }
      break;
    default:
      took = false;
  }
  if (handled) *handled = took;
  return r;
}

}  // namespace vq
