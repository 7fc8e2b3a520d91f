/*
 * A multi-line box, editable or read-only. layoutLines wraps the text into MemoLine byte ranges,
 * which are cached in lines together with the text and width they were built for. memoLines
 * rebuilds the cache when it is stale; memoLinesFor, used by the const drawMemo, returns a copy or
 * a fresh layout without storing it. The caret, clicks, vertical keys and scrolling all map
 * between byte offsets and rows through lineOf and offsetInLine. Event handling follows the edit
 * box: the scroll bar first, then the TextEdit functions, then scrolling to the caret and moving
 * the candidate window.
 */
#include "ui/memo.h"

#include <algorithm>
#include <cstdlib>

#include "text/utf8.h"

namespace vq {

namespace {

Rect innerRect(const Memo& m) {
  const int b = m.border ? kUiBorder : 0;
  return Rect{m.rect.left + b, m.rect.top + b, m.rect.right - b, m.rect.bottom - b};
}

int lineHeight(const Memo& m) {
  return std::max(1, textHeight(m.font));
}

// The scroll bar is always there, as on the game's text boxes: the wrap width must not
// change with the number of lines.
Rect barRect(const Memo& m) {
  Rect in = innerRect(m);
  return Rect{in.right - kUiScrollBarWidth, in.top, in.right, in.bottom};
}

Rect textArea(const Memo& m) {
  Rect in = innerRect(m);
  // The text width leaves room for the bar on the right and for padding on both sides.
  return Rect{in.left + kUiTextPad, in.top, in.right - kUiScrollBarWidth - kUiTextPad, in.bottom};
}

bool allSpaces(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c == ' '; });
}

int widthOf(const Font& f, std::string_view s) {
  return s.empty() ? 0 : textWidth(f, s);
}

void refreshLayout(Memo& m) {
  const int w = std::max(1, textArea(m).width());
  // Rebuilds only when the text or the width changed. An editable memo keeps a final empty line
  // after a trailing break.
  if (m.laidOutWidth == w && m.laidOutText == m.edit.text) return;
  m.lines = layoutLines(m.font, m.edit.text, w, !m.edit.readOnly);
  m.laidOutText = m.edit.text;
  m.laidOutWidth = w;
}

int lineOf(const std::vector<MemoLine>& lines, size_t offset) {
  int i = 0;
  while (i + 1 < int(lines.size()) && lines[i + 1].start <= offset) ++i;
  return i;
}

size_t offsetInLine(const Memo& m, const MemoLine& line, int x) {
  const std::string_view text = m.edit.text;
  const int target = x - textArea(m).left;
  size_t best = line.start;
  int bestDist = std::abs(target);
  // Walks the boundaries forward from line.start. The best starts at line.start, so an x left of
  // the text goes to the line start, and a tie keeps the earlier offset.
  for (size_t i = line.start; i < line.end;) {
    i = utf8Next(text, i);
    const int d = std::abs(widthOf(m.font, text.substr(line.start, i - line.start)) - target);
    if (d < bestDist) {
      best = i;
      bestDist = d;
    }
  }
  return best;
}

size_t offsetAt(Memo& m, int x, int y) {
  const auto& lines = memoLines(m);
  // Rows are counted from the top of the view and clamped, so a click below the text lands on the
  // last line.
  int row = m.scroll.first + (y - innerRect(m).top) / lineHeight(m);
  row = std::clamp(row, 0, int(lines.size()) - 1);
  return offsetInLine(m, lines[row], x);
}

int caretX(const Memo& m, const std::vector<MemoLine>& lines) {
  const MemoLine& line = lines[lineOf(lines, m.edit.caret)];
  // A caret inside spaces that a soft wrap dropped lies past line.end, so it is placed at the
  // line's end.
  const size_t at = std::min(m.edit.caret, line.end);
  int x = widthOf(m.font, std::string_view(m.edit.text).substr(line.start, at - line.start));
  if (!m.edit.composition.empty()) {
    size_t cut = utf8Offset(m.edit.composition, size_t(std::max(m.edit.compositionCursor, 0)));
    x += widthOf(m.font, std::string_view(m.edit.composition).substr(0, cut));
  }
  return x;
}

Rect caretRect(const Memo& m, const std::vector<MemoLine>& lines, int first) {
  // row is relative to the first shown line, so it can be negative or below the view; drawMemo
  // checks that it is in view before drawing the caret.
  const int row = lineOf(lines, m.edit.caret) - first;
  const int x = textArea(m).left + caretX(m, lines);
  const int y = innerRect(m).top + row * lineHeight(m);
  return Rect{x, y, x + std::max(1, fontPixelHeight(m.font) / 30), y + lineHeight(m)};
}

// Up and down keep the caret's x as near as the other line allows.
void moveLines(Memo& m, int delta, bool extend) {
  const auto& lines = memoLines(m);
  const int from = lineOf(lines, m.edit.caret);
  const int to = std::clamp(from + delta, 0, int(lines.size()) - 1);
  const int x = textArea(m).left + caretX(m, lines);
  // On the first or last line, Up or Down goes to that line's start or end. Otherwise the caret
  // goes to the offset nearest its x on the target line; x is in window coordinates because
  // offsetInLine subtracts the area's left.
  editMoveTo(m.edit,
             to == from && delta != 0 ? (delta < 0 ? lines[to].start : lines[to].end)
                                      : offsetInLine(m, lines[to], x),
             extend);
}

void keepCaretVisible(Memo& m) {
  const auto& lines = memoLines(m);
  // Scrolls by whole lines until the caret's line is in view.
  scrollToShow(m.scroll, int(lines.size()), memoPageLines(m), lineOf(lines, m.edit.caret));
}

void followCaret(Memo& m, Platform& p) {
  if (!m.focused || !m.edit.composition.empty() || m.edit.readOnly) return;
  Rect r = caretRect(m, memoLines(m), m.scroll.first);
  // Compares only left, top and bottom.
  if (r.left == m.imeRect.left && r.top == m.imeRect.top && r.bottom == m.imeRect.bottom) return;
  m.imeRect = r;
  p.startTextInput(r);
}

}  // namespace

std::vector<MemoLine> layoutLines(const Font& f, std::string_view text, int width,
                                  bool keepFinalBreak) {
  std::vector<MemoLine> out;
  size_t ps = 0;
  while (true) {
    size_t pe = text.find('\n', ps);
    if (pe == std::string_view::npos) pe = text.size();
    const std::string_view para = text.substr(ps, pe - ps);
    if (para.empty()) {
      // An empty paragraph gets a line when a break follows it, when the memo is editable (the
      // line after a final break), or when it starts the text, which makes empty text one line.
      // For example, "ab\n" lays out as one line read-only, and editable adds {3, 3}.
      if (pe < text.size() || keepFinalBreak || ps == 0) out.push_back({ps, ps});
    } else {
      // The wrapped lines are pieces of the paragraph; find each one after the previous,
      // past the spaces a soft break dropped.
      size_t pos = 0;
      for (const std::string& piece : wordWrap(f, para, width)) {
        size_t at = piece.empty() ? pos : para.find(piece, pos);
        // If the piece is not found, or is found only after something other than spaces, it is
        // taken to start at pos.
        if (at == std::string_view::npos || !allSpaces(para.substr(pos, at - pos))) at = pos;
        size_t end = std::min(at + piece.size(), para.size());
        // The end is clamped to the paragraph and moved back to a character boundary, so a line
        // never splits a UTF-8 sequence.
        if (!utf8IsBoundary(para, end)) end = utf8Prev(para, end);
        out.push_back({ps + at, ps + end});
        pos = end;
      }
      // If wrapping gave this paragraph no line, the whole paragraph becomes one line.
      if (out.empty() || out.back().end < ps) out.push_back({ps, pe});
    }
    if (pe >= text.size()) break;
    ps = pe + 1;
  }
  // Keeps at least one line, so lines[0] and clamped row lookups are always valid.
  if (out.empty()) out.push_back({0, 0});
  return out;
}

const std::vector<MemoLine>& memoLines(Memo& m) {
  refreshLayout(m);
  return m.lines;
}

std::vector<MemoLine> memoLinesFor(const Memo& m) {
  const int w = std::max(1, textArea(m).width());
  // Returns the cached lines by copy when they are current; otherwise lays out again without
  // caching, since m is const here.
  if (m.laidOutWidth == w && m.laidOutText == m.edit.text) return m.lines;
  return layoutLines(m.font, m.edit.text, w, !m.edit.readOnly);
}

int memoPageLines(const Memo& m) {
  return std::max(1, innerRect(m).height() / lineHeight(m));
}

void memoSetText(Memo& m, std::string_view text) {
  editSetText(m.edit, text);
  // Setting text sends the view back to the top.
  m.scroll.first = 0;
  refreshLayout(m);
}

void memoClear(Memo& m) {
  memoSetText(m, "");
}

void memoAddLine(Memo& m, std::string_view line) {
  // Every added line ends with its own break, so adding "" then "x" gives two lines.
  std::string text = m.edit.text;
  // Example: "a" with "b" added becomes "a\nb\n", and "" with "" added becomes "\n".
  if (!text.empty() && text.back() != '\n') text += '\n';
  text += line;
  text += '\n';
  // The caret and the scroll position are saved and put back, so appending moves neither the view
  // nor the caret.
  const size_t caret = m.edit.caret;
  const int first = m.scroll.first;
  editSetText(m.edit, text);
  editMoveTo(m.edit, caret, false);
  m.scroll.first = first;
  refreshLayout(m);
}

bool memoScroll(Memo& m, int lines) {
  return scrollBy(m.scroll, int(memoLines(m).size()), memoPageLines(m), lines);
}

void memoSetFocus(Memo& m, Platform& p, bool focused) {
  if (focused == m.focused) return;
  m.focused = focused;
  m.dragging = false;
  // A read-only memo takes focus but starts no text input.
  if (m.edit.readOnly) return;
  if (focused) {
    m.imeRect = caretRect(m, memoLines(m), m.scroll.first);
    p.startTextInput(m.imeRect);
  } else {
    m.edit.composition.clear();
    p.stopTextInput();
  }
}

EditResult memoHandle(Memo& m, Platform& p, const InputEvent& e) {
  using T = InputEvent::Type;
  EditResult r;
  if (!m.visible || !m.enabled) return r;
  TextEdit& t = m.edit;
  const int rows = int(memoLines(m).size());
  // The scroll bar is always shown and gets the event first.
  if (scrollBarHandle(m.scroll, barRect(m), rows, memoPageLines(m), e)) return r;
  const bool composing = !t.composition.empty();
  switch (e.type) {
    case T::MouseDown:
      if (e.right || !m.rect.contains(e.x, e.y)) return r;
      memoSetFocus(m, p, true);
      // While composing, a click focuses the memo but leaves the caret and the scroll alone.
      if (composing) return r;
      editMoveTo(t, offsetAt(m, e.x, e.y), e.shift);
      m.dragging = true;
      break;
    case T::MouseMove:
      if (!m.dragging) return r;
      editMoveTo(t, offsetAt(m, e.x, e.y), true);
      break;
    case T::MouseUp:
      m.dragging = false;
      return r;
    case T::KeyDown: {
      if (!m.focused || composing) return r;
      const auto& lines = memoLines(m);
      const MemoLine& line = lines[lineOf(lines, t.caret)];
      if (e.key == Key::Up || e.key == Key::Down) {
        moveLines(m, e.key == Key::Up ? -1 : 1, e.shift);
      } else if (e.key == Key::PageUp || e.key == Key::PageDown) {
        // A page moves one line less than the view holds, at least 1.
        const int page = std::max(1, memoPageLines(m) - 1);
        moveLines(m, e.key == Key::PageUp ? -page : page, e.shift);
      } else if ((e.key == Key::Home || e.key == Key::End) && !e.ctrl) {
        editMoveTo(t, e.key == Key::Home ? line.start : line.end, e.shift);
      } else if (e.key == Key::Home || e.key == Key::End) {
        editMoveTo(t, e.key == Key::Home ? 0 : t.text.size(), e.shift);
      } else {
        r = editKey(t, p, e);
      }
      break;
    }
    case T::TextEditing:
      if (!m.focused || t.readOnly || !m.imeAllowed) return r;
      t.composition = utf8Sanitize(e.text);
      t.compositionCursor = std::clamp(e.editCursor, 0, int(utf8Length(t.composition)));
      // Returns at once, so a composition update neither scrolls nor moves the candidate window.
      return r;
    case T::TextInput:
      if (!m.focused) return r;
      t.composition.clear();
      r = editInsert(t, e.text, m.imeAllowed ? InputOrigin::Typed : InputOrigin::TypedDirectOnly);
      break;
    default:
      return r;
  }
  keepCaretVisible(m);
  followCaret(m, p);
  return r;
}

void drawMemo(Bitmap& dst, const Memo& m) {
  if (!m.visible) return;
  uiFill(dst, m.rect, m.background);
  if (m.border) drawSunkenEdge(dst, m.rect);
  // Works on a copy of the lines and a clamped copy of the scroll, leaving m untouched.
  const std::vector<MemoLine> lines = memoLinesFor(m);
  ScrollBar view = m.scroll;
  scrollClamp(view, int(lines.size()), memoPageLines(m));
  const Rect in = innerRect(m);
  const Rect box{in.left, in.top, in.right - kUiScrollBarWidth, in.bottom};
  const Rect area = textArea(m);
  const int lh = lineHeight(m);
  const std::string_view text = m.edit.text;
  const TextEdit& t = m.edit;
  Font normal = m.font;
  if (!m.enabled) normal.colour = kUiGrayText;
  Font selected = normal;
  selected.colour = kUiHighlightText;
  const bool showSelection = m.focused && editHasSelection(t) && t.composition.empty();
  const size_t sa = editSelectionStart(t), sb = editSelectionEnd(t);
  const int caretLine = lineOf(lines, t.caret);

  // Stops at the last line or at the bottom of the inner box; the last visible line may be cut.
  for (int i = view.first, y = in.top; i < int(lines.size()) && y < in.bottom; ++i, y += lh) {
    const MemoLine& line = lines[i];
    // Each line draws within its own strip, which keeps the scratch copies small.
    const Rect clip{box.left, y, box.right, std::min(y + lh, box.bottom)};
    auto xAt = [&](size_t off) {
      return area.left + widthOf(normal, text.substr(line.start, off - line.start));
    };
    const std::string_view body = text.substr(line.start, line.end - line.start);
    if (i == caretLine && !t.composition.empty()) {
      const size_t at = std::min(t.caret, line.end);
      const int cx = xAt(at), cw = widthOf(normal, t.composition);
      textOutClipped(dst, clip, area.left, y, normal, text.substr(line.start, at - line.start));
      textOutClipped(dst, clip, cx, y, normal, t.composition);
      textOutClipped(dst, clip, cx + cw, y, normal, text.substr(at, line.end - at));
      // The composition's underline is one pixel at the bottom of the line strip, cut at the
      // strip's right edge.
      uiFill(dst, Rect{cx, clip.bottom - 1, std::min(cx + cw, clip.right), clip.bottom},
             normal.colour);
    } else if (showSelection && sa < line.end + 1 && sb > line.start) {
      const size_t a = std::clamp(sa, line.start, line.end);
      const size_t b = std::clamp(sb, line.start, line.end);
      // A selection running past the end of the line shows one space of highlight there.
      const int tail = sb > line.end && i + 1 < int(lines.size()) ? widthOf(normal, " ") : 0;
      uiFill(dst,
             Rect{xAt(a), y, std::min(xAt(b) + tail, clip.right), std::min(y + lh, clip.bottom)},
             kUiHighlight);
      textOutClipped(dst, clip, area.left, y, normal, text.substr(line.start, a - line.start));
      textOutClipped(dst, clip, xAt(a), y, selected, text.substr(a, b - a));
      textOutClipped(dst, clip, xAt(b), y, normal, text.substr(b, line.end - b));
    } else {
      textOutClipped(dst, clip, area.left, y, normal, body);
    }
  }
  // The caret is drawn only when its line falls within the shown page.
  if (m.focused && m.enabled && !t.readOnly && caretLine >= view.first &&
      caretLine < view.first + memoPageLines(m)) {
    Rect c = caretRect(m, lines, view.first);
    uiFill(dst, Rect{c.left, c.top, c.right, std::min(c.bottom, box.bottom)}, normal.colour);
  }
  // The bar is drawn even when every line fits, so the wrap width never changes.
  drawScrollBar(dst, barRect(m), view, int(lines.size()), memoPageLines(m));
}

}  // namespace vq
