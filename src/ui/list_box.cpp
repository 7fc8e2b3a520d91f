/*
 * A list of selectable text rows on top of a ScrollBar. Comparing the row count with
 * listBoxPageRows decides whether the bar shows and whether the rows give up its width; events and
 * drawing both work this out again from the current items. Every keyboard or mouse change to the
 * selection goes through moveSelection, which clamps the index and scrolls the row into view.
 * drawListRows is exposed so rows can be drawn without the frame.
 */
#include "ui/list_box.h"

#include <algorithm>

namespace vq {

namespace {

Rect innerRect(const ListBox& lb) {
  return Rect{lb.rect.left + kUiBorder, lb.rect.top + kUiBorder, lb.rect.right - kUiBorder,
              lb.rect.bottom - kUiBorder};
}

int rowCount(const ListBox& lb) {
  return int(lb.items.size());
}

bool needsBar(const ListBox& lb) {
  return rowCount(lb) > listBoxPageRows(lb);
}

Rect barRect(const ListBox& lb) {
  Rect in = innerRect(lb);
  return Rect{in.right - kUiScrollBarWidth, in.top, in.right, in.bottom};
}

Rect rowsRect(const ListBox& lb) {
  Rect in = innerRect(lb);
  // The rows give up kUiScrollBarWidth only when the bar is shown.
  if (needsBar(lb)) in.right -= kUiScrollBarWidth;
  return in;
}

bool moveSelection(ListBox& lb, int to) {
  if (lb.items.empty()) return false;
  // Clamps to the list and scrolls even when the row is already selected, which brings it back
  // into view; returns true only when the selection changed.
  to = std::clamp(to, 0, rowCount(lb) - 1);
  scrollToShow(lb.scroll, rowCount(lb), listBoxPageRows(lb), to);
  if (to == lb.selected) return false;
  lb.selected = to;
  return true;
}

}  // namespace

int listBoxRowHeight(const ListBox& lb) {
  return lb.rowHeight > 0 ? lb.rowHeight : textHeight(lb.font);
}

int listBoxPageRows(const ListBox& lb) {
  // Counts whole rows only, at least 1: an inner height of 100 with 15-pixel rows gives 6.
  return std::max(1, innerRect(lb).height() / std::max(1, listBoxRowHeight(lb)));
}

int listBoxRowAt(const ListBox& lb, int x, int y) {
  Rect rows = rowsRect(lb);
  if (!rows.contains(x, y)) return -1;
  // Counts the row from y, starting at the first visible row. A point below the last item gives
  // −1.
  int row = lb.scroll.first + (y - rows.top) / std::max(1, listBoxRowHeight(lb));
  return row < rowCount(lb) ? row : -1;
}

void listBoxSetItems(ListBox& lb, std::vector<std::string> items) {
  lb.items = std::move(items);
  // The selection is kept only while it is still a valid index, and the scroll is clamped to the
  // new count.
  if (lb.selected >= rowCount(lb)) lb.selected = -1;
  scrollClamp(lb.scroll, rowCount(lb), listBoxPageRows(lb));
}

void listBoxSelect(ListBox& lb, int index) {
  lb.selected = (index >= 0 && index < rowCount(lb)) ? index : -1;
  if (lb.selected >= 0) scrollToShow(lb.scroll, rowCount(lb), listBoxPageRows(lb), lb.selected);
}

bool listBoxScroll(ListBox& lb, int rows) {
  return scrollBy(lb.scroll, rowCount(lb), listBoxPageRows(lb), rows);
}

ListResult listBoxHandle(ListBox& lb, const InputEvent& e) {
  using T = InputEvent::Type;
  ListResult r;
  if (!lb.visible || !lb.enabled) return r;
  const int rows = rowCount(lb), page = listBoxPageRows(lb);
  // When the bar is shown it gets the event first; if it takes the event, the list does nothing
  // else.
  if (needsBar(lb) && scrollBarHandle(lb.scroll, barRect(lb), rows, page, e)) return r;
  switch (e.type) {
    case T::MouseDown: {
      if (e.right || !lb.rect.contains(e.x, e.y)) return r;
      // A click anywhere inside focuses the list, even on the empty area below the rows.
      lb.focused = true;
      int row = listBoxRowAt(lb, e.x, e.y);
      if (row < 0) return r;
      r.changed = moveSelection(lb, row);
      r.clicked = true;
      return r;
    }
    case T::KeyDown: {
      if (!lb.focused || e.ctrl || e.alt) return r;
      const int at = lb.selected;
      switch (e.key) {
        case Key::Up:
          // With nothing selected, Up, Home and PageUp go to row 0, and Down goes to at + 1 = 0.
          r.changed = moveSelection(lb, at < 0 ? 0 : at - 1);
          break;
        case Key::Down:
          r.changed = moveSelection(lb, at + 1);
          break;
        case Key::PageUp:
          r.changed = moveSelection(lb, at < 0 ? 0 : at - (page - 1));
          break;
        case Key::PageDown:
          // A page moves page − 1 rows, so one row stays in view: with a page of 6, row 10 goes to
          // 15 or 5. PageDown always moves at least one row.
          r.changed = moveSelection(lb, at + std::max(1, page - 1));
          break;
        case Key::Home:
          r.changed = moveSelection(lb, 0);
          break;
        case Key::End:
          r.changed = moveSelection(lb, rows - 1);
          break;
        default:
          break;
      }
      return r;
    }
    default:
      return r;
  }
}

void drawListRows(Bitmap& dst, Rect area, const std::vector<std::string>& items, int first,
                  int rowHeight, int highlighted, bool focusMark, const Font& font,
                  Colour background) {
  uiFill(dst, area, background);
  // The row height is forced to at least 1, drawing starts at max(first, 0), and the last row is
  // cut at area.bottom. Text is centred in each row by (rowHeight - textH) / 2.
  rowHeight = std::max(1, rowHeight);
  const int textH = textHeight(font);
  for (int i = std::max(first, 0), y = area.top; i < int(items.size()) && y < area.bottom;
       ++i, y += rowHeight) {
    Rect row{area.left, y, area.right, std::min(y + rowHeight, area.bottom)};
    Font f = font;
    if (i == highlighted) {
      uiFill(dst, row, kUiHighlight);
      f.colour = kUiHighlightText;
      if (focusMark) drawFocusMark(dst, row, kUiLight);
    }
    textOutClipped(dst, row, area.left + kUiTextPad, y + (rowHeight - textH) / 2, f, items[i]);
  }
}

void drawListBox(Bitmap& dst, const ListBox& lb) {
  if (!lb.visible) return;
  uiFill(dst, lb.rect, lb.background);
  drawSunkenEdge(dst, lb.rect);
  Font f = lb.font;
  if (!lb.enabled) f.colour = kUiGrayText;
  // Draws from a clamped copy of the scroll state, because the box is const here and its items may
  // have changed since the scroll was last clamped.
  ScrollBar view = lb.scroll;
  scrollClamp(view, rowCount(lb), listBoxPageRows(lb));
  drawListRows(dst, rowsRect(lb), lb.items, view.first, listBoxRowHeight(lb), lb.selected,
               lb.focused, f, lb.background);
  if (needsBar(lb)) drawScrollBar(dst, barRect(lb), view, rowCount(lb), listBoxPageRows(lb));
}

}  // namespace vq
