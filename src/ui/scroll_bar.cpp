/*
 * Handles the geometry, input and drawing of a vertical scroll bar whose only stored state is the
 * first row in view, a drag flag and a grab offset. Arrows, track and thumb are worked out again
 * on every call from the bar rect, `rows` and `page`, so callers must pass the same numbers to
 * handling and drawing.
 */
#include "ui/scroll_bar.h"

#include <algorithm>

#include "ui/look.h"

namespace vq {

namespace {

// The smallest thumb height in pixels, so a very long list still has a thumb that can be grabbed.
constexpr int kMinThumb = 8;

// Arrow boxes are square, as wide as the bar, but shrink to half the height on a short bar: 16×100
// gives 16, 16×20 gives 10.
int arrowSize(Rect bar) {
  return std::min(bar.width(), bar.height() / 2);
}

Rect trackRect(Rect bar) {
  int a = arrowSize(bar);
  return Rect{bar.left, bar.top + a, bar.right, bar.bottom - a};
}

// Draws a triangle of `half` rows, 1, 3, 5… pixels wide, centred in the box; a 16-pixel box gives
// 4 rows.
void drawArrow(Bitmap& dst, Rect box, bool up, bool enabled) {
  uiFill(dst, box, kUiFace);
  drawRaisedEdge(dst, box, false);
  const Colour c = enabled ? kUiWindowText : kUiShadow;
  const int cx = box.left + box.width() / 2;
  const int half = std::max(1, box.width() / 4);
  const int top = box.top + (box.height() - half) / 2;
  for (int k = 0; k < half; ++k) {
    int y = up ? top + k : top + half - 1 - k;
    uiFill(dst, Rect{cx - k, y, cx + k + 1, y + 1}, c);
  }
}

}  // namespace

// A page below 1 counts as 1. For example, rows 10 and page 4 give 6, and rows 3 and page 4 give
// 0.
int scrollMaxFirst(int rows, int page) {
  return std::max(0, rows - std::max(page, 1));
}

void scrollClamp(ScrollBar& s, int rows, int page) {
  s.first = std::clamp(s.first, 0, scrollMaxFirst(rows, page));
}

bool scrollBy(ScrollBar& s, int rows, int page, int delta) {
  int before = s.first;
  s.first += delta;
  scrollClamp(s, rows, page);
  return s.first != before;
}

// A row above the view becomes the first row; a row below it becomes the last one. With first 0,
// page 5 and row 7, first becomes 3.
bool scrollToShow(ScrollBar& s, int rows, int page, int row) {
  int before = s.first;
  page = std::max(page, 1);
  if (row < s.first) s.first = row;
  if (row >= s.first + page) s.first = row - page + 1;
  scrollClamp(s, rows, page);
  return s.first != before;
}

// With nothing to scroll, or no track, the thumb has zero height, which scrollBarHandle treats as
// nothing to drag. Example: track 100, rows 50, page 10, first 20 gives maxFirst 40, length 20,
// and top at 80·20/40 = 40 below the track top.
Rect scrollThumbRect(Rect bar, int first, int rows, int page) {
  Rect track = trackRect(bar);
  const int maxFirst = scrollMaxFirst(rows, page);
  if (maxFirst == 0 || track.height() <= 0)
    return Rect{track.left, track.top, track.right, track.top};
  int len = std::max(kMinThumb, int(int64_t(track.height()) * page / std::max(rows, 1)));
  len = std::min(len, track.height());
  int top = track.top + int(int64_t(track.height() - len) * first / maxFirst);
  return Rect{track.left, top, track.right, top + len};
}

bool scrollBarHandle(ScrollBar& s, Rect bar, int rows, int page, const InputEvent& e) {
  using T = InputEvent::Type;
  // While dragging, moves anywhere follow the pointer; other event types fall through to the press
  // handling below.
  if (s.dragging) {
    if (e.type == T::MouseUp) {
      s.dragging = false;
      return true;
    }
    if (e.type == T::MouseMove) {
      Rect track = trackRect(bar);
      Rect thumb = scrollThumbRect(bar, s.first, rows, page);
      const int span = track.height() - thumb.height();
      const int maxFirst = scrollMaxFirst(rows, page);
      if (span > 0) {
        int y = std::clamp(e.y - s.grab - track.top, 0, span);
        // Reverses the thumb placement, rounding to the nearest row: span 80, maxFirst 40, y 41
        // gives (1640 + 40) / 80 = 21.
        s.first = int((int64_t(y) * maxFirst + span / 2) / span);
      }
      return true;
    }
  }
  // Only a left press inside the bar is taken.
  if (e.type != T::MouseDown || e.right || !bar.contains(e.x, e.y)) return false;
  const int a = arrowSize(bar);
  if (e.y < bar.top + a) {
    scrollBy(s, rows, page, -1);
  } else if (e.y >= bar.bottom - a) {
    scrollBy(s, rows, page, 1);
  } else {
    Rect thumb = scrollThumbRect(bar, s.first, rows, page);
    if (thumb.height() == 0) return true;
    if (e.y < thumb.top) {
      // Presses on the track above or below the thumb move by a whole page.
      scrollBy(s, rows, page, -std::max(page, 1));
    } else if (e.y >= thumb.bottom) {
      scrollBy(s, rows, page, std::max(page, 1));
    } else {
      s.dragging = true;
      // The grab offset keeps the thumb from jumping to the pointer when a drag starts.
      s.grab = e.y - thumb.top;
    }
  }
  return true;
}

void drawScrollBar(Bitmap& dst, Rect bar, const ScrollBar& s, int rows, int page) {
  // With nothing to scroll, the arrows are drawn greyed and no thumb is drawn.
  const bool active = scrollMaxFirst(rows, page) > 0;
  const int a = arrowSize(bar);
  Rect track = trackRect(bar);
  // The classic track is a fine checker of face and white.
  Rect in = clipToBitmap(dst, track);
  for (int y = in.top; y < in.bottom; ++y) {
    for (int x = in.left; x < in.right; ++x) dst.set(x, y, ((x + y) & 1) ? kUiLight : kUiFace);
  }
  drawArrow(dst, Rect{bar.left, bar.top, bar.right, bar.top + a}, true, active);
  drawArrow(dst, Rect{bar.left, bar.bottom - a, bar.right, bar.bottom}, false, active);
  if (!active) return;
  Rect thumb = scrollThumbRect(bar, s.first, rows, page);
  uiFill(dst, thumb, kUiFace);
  drawRaisedEdge(dst, thumb, false);
}

}  // namespace vq
