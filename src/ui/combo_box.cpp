/*
 * Runs drop-down lists: the closed box, the list that opens below or above it, and the input that
 * moves between the two. comboBoxHandle splits on dropped. While the list is open, its scroll bar
 * sees events first, then hover, keys and row clicks. While it is closed, a click opens the list
 * and the arrow keys step the choice directly. open sets dropped, and choose and comboClose clear
 * it. All geometry derives from rect, font height, dropRows and item count, so hit tests and
 * drawing agree. The open list is drawn by its own call, after every other control.
 */
#include "ui/combo_box.h"

#include <algorithm>

#include "ui/list_box.h"

namespace vq {

namespace {

// The list moves above the box when its bottom would pass this edge.
constexpr int kPictureH = 600;

int count(const ComboBox& cb) {
  return int(cb.items.size());
}

int visibleRows(const ComboBox& cb) {
  // dropRows (at least 1) capped by the item count, and never below 1: dropRows 8 gives 8 rows
  // with 11 items, 3 with 3 items, and 1 with none.
  return std::max(1, std::min(std::max(cb.dropRows, 1), count(cb)));
}

// The arrow button is a strip one scroll bar wide, inside the right border.
Rect buttonRect(const ComboBox& cb) {
  return Rect{cb.rect.right - kUiBorder - kUiScrollBarWidth, cb.rect.top + kUiBorder,
              cb.rect.right - kUiBorder, cb.rect.bottom - kUiBorder};
}

bool needsBar(const ComboBox& cb) {
  return count(cb) > visibleRows(cb);
}

// The row area lies inside the list's one-pixel frame, less the bar strip when items outnumber
// rows.
Rect dropRowsRect(const ComboBox& cb) {
  Rect d = comboDropRect(cb);
  Rect in{d.left + 1, d.top + 1, d.right - 1, d.bottom - 1};
  if (needsBar(cb)) in.right -= kUiScrollBarWidth;
  return in;
}

Rect dropBarRect(const ComboBox& cb) {
  Rect d = comboDropRect(cb);
  return Rect{d.right - 1 - kUiScrollBarWidth, d.top + 1, d.right - 1, d.bottom - 1};
}

int dropRowAt(const ComboBox& cb, int x, int y) {
  Rect rows = dropRowsRect(cb);
  if (!rows.contains(x, y)) return -1;
  // Rows are counted from the first visible row, so the result is an item index, not a screen row.
  int row = cb.scroll.first + (y - rows.top) / comboRowHeight(cb);
  return row < count(cb) ? row : -1;
}

// An empty list never opens. Opening starts the hover on the current choice and scrolls it into
// view.
void open(ComboBox& cb) {
  if (cb.items.empty()) return;
  cb.dropped = true;
  cb.hover = cb.selected;
  cb.scroll.first = 0;
  if (cb.selected >= 0) scrollToShow(cb.scroll, count(cb), visibleRows(cb), cb.selected);
}

// The list closes in every case. The result is true only for a valid index other than the current
// choice, so picking the same item again reports no change.
bool choose(ComboBox& cb, int index) {
  cb.dropped = false;
  cb.scroll.dragging = false;
  if (index < 0 || index >= count(cb) || index == cb.selected) return false;
  cb.selected = index;
  return true;
}

}  // namespace

int comboRowHeight(const ComboBox& cb) {
  // At least 1, so the division in dropRowAt never divides by zero.
  return std::max(1, textHeight(cb.font));
}

Rect comboDropRect(const ComboBox& cb) {
  // The height is rows times row height plus 2 for the frame: 8 rows of 15 px make 122. The list
  // goes above only when below overflows and above fits; otherwise it stays below, even clipped.
  const int h = visibleRows(cb) * comboRowHeight(cb) + 2;
  Rect r{cb.rect.left, cb.rect.bottom, cb.rect.right, cb.rect.bottom + h};
  if (r.bottom > kPictureH && cb.rect.top - h >= 0)
    r = Rect{cb.rect.left, cb.rect.top - h, cb.rect.right, cb.rect.top};
  return r;
}

void comboBoxSetItems(ComboBox& cb, std::vector<std::string> items) {
  cb.items = std::move(items);
  // The list is closed so that the hover row does not point into the old items.
  if (cb.selected >= count(cb)) cb.selected = -1;
  comboClose(cb);
}

void comboBoxSelect(ComboBox& cb, int index) {
  // Any out-of-range index, including a negative one, leaves nothing chosen.
  cb.selected = (index >= 0 && index < count(cb)) ? index : -1;
}

void comboClose(ComboBox& cb) {
  cb.dropped = false;
  cb.hover = -1;
  cb.scroll.dragging = false;
}

// The wheel is consumed whenever the box is usable and has items. While closed, it steps one item
// whatever the size of rows: a positive value moves down, zero or negative moves up.
ComboResult comboBoxScroll(ComboBox& cb, int rows) {
  ComboResult r;
  if (!cb.visible || !cb.enabled || cb.items.empty()) return r;
  r.consumed = true;
  if (cb.dropped) {
    scrollBy(cb.scroll, count(cb), visibleRows(cb), rows);
  } else {
    // With nothing chosen the step lands on 0. With 11 items and item 10 chosen, a step down
    // clamps 11 back to 10, and choose reports no change.
    int to = std::clamp(cb.selected < 0 ? 0 : cb.selected + (rows > 0 ? 1 : -1), 0, count(cb) - 1);
    r.changed = choose(cb, to);
  }
  return r;
}

ComboResult comboBoxHandle(ComboBox& cb, const InputEvent& e) {
  using T = InputEvent::Type;
  ComboResult r;
  if (!cb.visible || !cb.enabled) {
    // A box that is hidden or disabled while open closes its list.
    if (cb.dropped) comboClose(cb);
    return r;
  }
  if (cb.dropped) {
    // The bar gets first refusal, so a drag on it is never taken as a row click.
    if (needsBar(cb) &&
        scrollBarHandle(cb.scroll, dropBarRect(cb), count(cb), visibleRows(cb), e)) {
      r.consumed = true;
      return r;
    }
    switch (e.type) {
      case T::MouseMove: {
        int row = dropRowAt(cb, e.x, e.y);
        // Hover keeps its last row when the pointer leaves the rows; the move is consumed only
        // over the list.
        if (row >= 0) cb.hover = row;
        r.consumed = comboDropRect(cb).contains(e.x, e.y);
        return r;
      }
      case T::MouseDown:
        // While open, every click is the list's: on a row it chooses, elsewhere it closes.
        r.consumed = true;
        if (comboDropRect(cb).contains(e.x, e.y)) {
          int row = dropRowAt(cb, e.x, e.y);
          // A right click on a row, or a click on the frame, leaves the list open.
          if (row >= 0 && !e.right) r.changed = choose(cb, row);
          return r;
        }
        comboClose(cb);
        return r;
      case T::MouseUp:
        // Mouse-ups are swallowed, including the one that ends the click that opened the list.
        r.consumed = true;
        return r;
      case T::KeyDown:
        r.consumed = true;
        switch (e.key) {
          // From no hover (-1), Up and Down both land on row 0.
          case Key::Up:
            cb.hover = std::max(0, cb.hover - 1);
            break;
          case Key::Down:
            cb.hover = std::min(count(cb) - 1, cb.hover + 1);
            break;
          case Key::PageUp:
            cb.hover = std::max(0, cb.hover - visibleRows(cb));
            break;
          case Key::PageDown:
            cb.hover = std::min(count(cb) - 1, cb.hover + visibleRows(cb));
            break;
          case Key::Home:
            cb.hover = 0;
            break;
          case Key::End:
            cb.hover = count(cb) - 1;
            break;
          case Key::Enter:
            // Enter with no hover (-1) only closes the list, because choose rejects the index.
            r.changed = choose(cb, cb.hover);
            return r;
          case Key::Escape:
            comboClose(cb);
            return r;
          case Key::Tab:
            comboClose(cb);
            // Tab closes the list but passes the event on, so the focus can move.
            r.consumed = false;
            return r;
          default:
            return r;
        }
        // Only the movement keys reach this line; it keeps the hover row in view.
        scrollToShow(cb.scroll, count(cb), visibleRows(cb), cb.hover);
        return r;
      default:
        return r;
    }
  }
  switch (e.type) {
    case T::MouseDown:
      // A closed box takes only left clicks inside it, and such a click also focuses it.
      if (e.right || !cb.rect.contains(e.x, e.y)) return r;
      cb.focused = true;
      r.consumed = true;
      open(cb);
      return r;
    case T::KeyDown: {
      if (!cb.focused) return r;
      // Alt with Up or Down opens the list instead of stepping the choice.
      if (e.alt && (e.key == Key::Down || e.key == Key::Up)) {
        open(cb);
        r.consumed = true;
        return r;
      }
      int to = cb.selected;
      switch (e.key) {
        case Key::Up:
          to = std::max(0, cb.selected - 1);
          break;
        case Key::Down:
          to = std::min(count(cb) - 1, cb.selected + 1);
          break;
        case Key::Home:
          to = 0;
          break;
        case Key::End:
          to = count(cb) - 1;
          break;
        // Other keys are left unconsumed for the caller.
        default:
          return r;
      }
      r.consumed = true;
      r.changed = choose(cb, to);
      return r;
    }
    default:
      return r;
  }
}

void drawComboBox(Bitmap& dst, const ComboBox& cb) {
  if (!cb.visible) return;
  uiFill(dst, cb.rect, cb.background);
  drawSunkenEdge(dst, cb.rect);
  Rect btn = buttonRect(cb);
  uiFill(dst, btn, kUiFace);
  drawRaisedEdge(dst, btn, cb.dropped);
  // The arrow: a small downward triangle in the middle of the button.
  const Colour arrow = cb.enabled ? kUiWindowText : kUiShadow;
  // The arrow shifts one pixel right and down while the list is open, matching the pushed-in
  // button.
  const int cx = btn.left + btn.width() / 2 + (cb.dropped ? 1 : 0);
  const int cy = btn.top + btn.height() / 2 - 1 + (cb.dropped ? 1 : 0);
  // Four bars narrowing by one pixel a side, 7, 5, 3 and 1 pixels wide, make the triangle.
  for (int k = 0; k < 4; ++k) uiFill(dst, Rect{cx - 3 + k, cy - 1 + k, cx + 4 - k, cy + k}, arrow);

  Rect text{cb.rect.left + kUiBorder, cb.rect.top + kUiBorder, btn.left,
            cb.rect.bottom - kUiBorder};
  Font f = cb.font;
  if (!cb.enabled) f.colour = kUiGrayText;
  // Only a focused, closed, enabled box shows the highlight bar.
  if (cb.focused && !cb.dropped && cb.enabled) {
    Rect hl{text.left + 1, text.top + 1, text.right - 1, text.bottom - 1};
    uiFill(dst, hl, kUiHighlight);
    drawFocusMark(dst, hl, kUiLight);
    f.colour = kUiHighlightText;
  }
  // selected is checked against the items because it is a public field that can hold any value.
  if (cb.selected >= 0 && cb.selected < count(cb)) {
    const int y = text.top + (text.height() - textHeight(f)) / 2;
    textOutClipped(dst, text, text.left + kUiTextPad, y, f, cb.items[cb.selected]);
  }
}

void drawComboDropList(Bitmap& dst, const ComboBox& cb) {
  if (!cb.visible || !cb.dropped) return;
  Rect d = comboDropRect(cb);
  Canvas c(dst);
  c.brush.colour = kUiWindowText;
  frameRect(c, d);
  // The hover row is drawn marked, starting from the list's scroll position.
  drawListRows(dst, dropRowsRect(cb), cb.items, cb.scroll.first, comboRowHeight(cb), cb.hover,
               false, cb.font, cb.background);
  if (needsBar(cb)) drawScrollBar(dst, dropBarRect(cb), cb.scroll, count(cb), visibleRows(cb));
}

}  // namespace vq
