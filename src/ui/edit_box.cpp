/*
 * Turns a TextEdit's text, caret, selection and input-method composition into a scrolled one-line
 * box on screen. editBoxHandle passes each event to the TextEdit functions, then keepCaretVisible
 * adjusts scrollX and followCaret moves the candidate window. drawEditBox paints from the same
 * geometry helpers, so hit testing, the caret and the drawn text agree on where each character
 * sits. scrollX, dragging, focused and imeRect are the state that handling and drawing share.
 */
#include "ui/edit_box.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "text/utf8.h"

namespace vq {

namespace {

// When there is a border, it takes kUiBorder pixels from every side; textArea then takes
// kUiTextPad more from the left and right only.
Rect innerRect(const EditBox& eb) {
  const int b = eb.border ? kUiBorder : 0;
  return Rect{eb.rect.left + b, eb.rect.top + b, eb.rect.right - b, eb.rect.bottom - b};
}

Rect textArea(const EditBox& eb) {
  Rect in = innerRect(eb);
  return Rect{in.left + kUiTextPad, in.top, in.right - kUiTextPad, in.bottom};
}

int textTop(const EditBox& eb) {
  Rect in = innerRect(eb);
  // Centres one line of text in the inner box: with a 24-pixel inner box and 15-pixel text, the
  // text starts (24 - 15) / 2 = 4 pixels down.
  return in.top + (in.height() - textHeight(eb.font)) / 2;
}

int widthOf(const EditBox& eb, std::string_view s) {
  // An empty string measures 0 without calling textWidth.
  return s.empty() ? 0 : textWidth(eb.font, s);
}

// Where the caret stands in the text as drawn (composition included), from the text start.
int caretTextX(const EditBox& eb) {
  const TextEdit& t = eb.edit;
  // caret is a byte offset into text. The composition is drawn at the caret, so the part of it
  // before compositionCursor (a character count, converted to bytes) adds to x.
  int x = widthOf(eb, std::string_view(t.text).substr(0, t.caret));
  if (!t.composition.empty()) {
    size_t cut = utf8Offset(t.composition, size_t(std::max(t.compositionCursor, 0)));
    x += widthOf(eb, std::string_view(t.composition).substr(0, cut));
  }
  return x;
}

int fullWidth(const EditBox& eb) {
  return widthOf(eb, eb.edit.text) + widthOf(eb, eb.edit.composition);
}

int clampScroll(const EditBox& eb, int scroll) {
  const int w = textArea(eb).width();
  // The largest scroll leaves 2 pixels after the full text for the caret: 300 pixels of text in a
  // 100-pixel area keeps the scroll within 0..202, and text that fits never scrolls.
  return std::clamp(scroll, 0, std::max(0, fullWidth(eb) + 2 - w));
}

// Keeps the caret in view: scrolling right stops at the caret, scrolling left shows a
// quarter of the box of what comes before it, as system edit boxes do.
void keepCaretVisible(EditBox& eb) {
  const int w = textArea(eb).width();
  const int cx = caretTextX(eb);
  // Example with a 100-pixel area: a caret at 150 with scroll 0 is past 98, so the scroll becomes
  // 52. A caret that then moves to 20 is left of 52, so the scroll drops to max(0, 20 - 25) = 0.
  if (cx - eb.scrollX > w - 2) eb.scrollX = cx - w + 2;
  if (cx < eb.scrollX) eb.scrollX = std::max(0, cx - w / 4);
  eb.scrollX = clampScroll(eb, eb.scrollX);
}

bool sameRect(Rect a, Rect b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Moves the candidate window to the caret. Not while composing: restarting text input then
// would throw the composition away on some input methods.
void followCaret(EditBox& eb, Platform& p) {
  if (!eb.focused || !eb.edit.composition.empty()) return;
  Rect r = editBoxCaretRect(eb);
  // Skipping an unchanged rectangle keeps startTextInput from being called on every event.
  if (sameRect(r, eb.imeRect)) return;
  eb.imeRect = r;
  p.startTextInput(r);
}

int caretWidth(const Font& f) {
  // One pixel per 30 pixels of font height, at least 1: a 15-pixel font gives 1 and a 60-pixel
  // font gives 2.
  return std::max(1, fontPixelHeight(f) / 30);
}

}  // namespace

Rect editBoxCaretRect(const EditBox& eb) {
  Rect area = textArea(eb);
  // Uses the clamped scroll, so the caret lines up with the text drawEditBox draws even when
  // scrollX is out of range.
  const int x = area.left + caretTextX(eb) - clampScroll(eb, eb.scrollX);
  const int y = textTop(eb);
  return Rect{x, y, x + caretWidth(eb.font), y + textHeight(eb.font)};
}

size_t editBoxOffsetAt(const EditBox& eb, int x) {
  const std::string& s = eb.edit.text;
  // target is the x in unscrolled text coordinates. The search starts from offset 0, whose
  // distance is |target|.
  const int target = x - textArea(eb).left + clampScroll(eb, eb.scrollX);
  size_t best = 0;
  int bestDist = std::abs(target);
  // Tries each character boundary after 0 and keeps the closest; a tie keeps the earlier one. With
  // boundaries at 0, 6 and 12 pixels and a target of 7, the one at 6 wins. The break stops the
  // walk once the text end has been tried.
  for (size_t i = utf8Next(s, 0); i <= s.size() && !s.empty(); i = utf8Next(s, i)) {
    const int d = std::abs(widthOf(eb, std::string_view(s).substr(0, i)) - target);
    if (d < bestDist) {
      best = i;
      bestDist = d;
    }
    if (i == s.size()) break;
  }
  return best;
}

void editBoxSetFocus(EditBox& eb, Platform& p, bool focused) {
  // A call that does not change focus does nothing, so text input is started or stopped once per
  // change.
  if (focused == eb.focused) return;
  eb.focused = focused;
  eb.dragging = false;
  if (focused) {
    eb.imeRect = editBoxCaretRect(eb);
    p.startTextInput(eb.imeRect);
  } else {
    // Losing focus throws away an uncommitted composition.
    eb.edit.composition.clear();
    eb.edit.compositionCursor = 0;
    p.stopTextInput();
  }
}

void editBoxSetText(EditBox& eb, std::string_view text) {
  editSetText(eb.edit, text);
  eb.scrollX = 0;
  keepCaretVisible(eb);
}

EditResult editBoxHandle(EditBox& eb, Platform& p, const InputEvent& e) {
  using T = InputEvent::Type;
  EditResult r;
  // A hidden or disabled box ignores events and returns an empty result.
  if (!eb.visible || !eb.enabled) return r;
  TextEdit& t = eb.edit;
  const bool composing = !t.composition.empty();
  switch (e.type) {
    case T::MouseDown:
      // Right clicks and clicks outside the box are not taken.
      if (e.right || !eb.rect.contains(e.x, e.y)) return r;
      editBoxSetFocus(eb, p, true);
      if (composing) break;  // the input method owns the caret until it commits
      // Shift extends the selection; dragging lets later MouseMove events extend it too.
      editMoveTo(t, editBoxOffsetAt(eb, e.x), e.shift);
      eb.dragging = true;
      break;
    case T::MouseMove:
      if (!eb.dragging) return r;
      editMoveTo(t, editBoxOffsetAt(eb, e.x), true);
      break;
    case T::MouseUp:
      eb.dragging = false;
      return r;
    case T::KeyDown:
      // While composing, editing keys belong to the input method.
      if (!eb.focused || composing) return r;
      r = editKey(t, p, e);
      break;
    case T::TextEditing:
      if (!eb.focused || !eb.imeAllowed) return r;
      t.composition = utf8Sanitize(e.text);
      // The cursor from the input method is clamped to the range 0 to the composition's
      // utf8Length.
      t.compositionCursor = std::clamp(e.editCursor, 0, int(utf8Length(t.composition)));
      break;
    case T::TextInput:
      if (!eb.focused) return r;
      // A commit replaces the composition. With the input method off, the text is inserted as
      // TypedDirectOnly.
      t.composition.clear();
      t.compositionCursor = 0;
      r = editInsert(t, e.text, eb.imeAllowed ? InputOrigin::Typed : InputOrigin::TypedDirectOnly);
      break;
    default:
      return r;
  }
  // Runs after every event that leaves the switch through a break, including a click made while
  // composing.
  keepCaretVisible(eb);
  followCaret(eb, p);
  return r;
}

void drawEditBox(Bitmap& dst, const EditBox& eb) {
  if (!eb.visible) return;
  uiFill(dst, eb.rect, eb.background);
  if (eb.border) drawSunkenEdge(dst, eb.rect);
  const TextEdit& t = eb.edit;
  const Rect clip = innerRect(eb);
  const Rect area = textArea(eb);
  // The text starts left of the area by the scroll amount. It is clipped to the inner rectangle,
  // so it may run into the padding.
  const int x0 = area.left - clampScroll(eb, eb.scrollX);
  const int y = textTop(eb);
  const int h = textHeight(eb.font);
  Font normal = eb.font;
  if (!eb.enabled) normal.colour = kUiGrayText;
  const std::string_view text = t.text;

  auto xAt = [&](size_t offset) { return x0 + widthOf(eb, text.substr(0, offset)); };
  auto clipped = [&](Rect r) {
    return Rect{std::max(r.left, clip.left), std::max(r.top, clip.top),
                std::min(r.right, clip.right), std::min(r.bottom, clip.bottom)};
  };

  if (!t.composition.empty()) {
    // The composition sits at the caret, underlined, pushing the rest of the text aside.
    const int cx = xAt(t.caret);
    const int cw = widthOf(eb, t.composition);
    textOutClipped(dst, clip, x0, y, normal, text.substr(0, t.caret));
    textOutClipped(dst, clip, cx, y, normal, t.composition);
    textOutClipped(dst, clip, cx + cw, y, normal, text.substr(t.caret));
    // The underline is h / 24 thick, at least 1: a 15-pixel line gives 1.
    const int thick = std::max(1, h / 24);
    uiFill(dst, clipped(Rect{cx, y + h - thick, cx + cw, y + h}), normal.colour);
  } else if (eb.focused && editHasSelection(t)) {
    const size_t a = editSelectionStart(t), b = editSelectionEnd(t);
    const int xa = xAt(a), xb = xAt(b);
    uiFill(dst, clipped(Rect{xa, y, xb, y + h}), kUiHighlight);
    Font selected = normal;
    selected.colour = kUiHighlightText;
    textOutClipped(dst, clip, x0, y, normal, text.substr(0, a));
    textOutClipped(dst, clip, xa, y, selected, text.substr(a, b - a));
    textOutClipped(dst, clip, xb, y, normal, text.substr(b));
  } else {
    textOutClipped(dst, clip, x0, y, normal, text);
  }
  // The caret is drawn during a composition too, at the composition cursor, through caretTextX.
  if (eb.focused && eb.enabled) uiFill(dst, clipped(editBoxCaretRect(eb)), normal.colour);
}

}  // namespace vq
