#pragma once
#include "platform/bitmap.h"
#include "platform/platform.h"

namespace vq {

// A vertical scroll bar over rows: arrow buttons at both ends, a track, and a thumb sized by
// the share of rows in view. `rows` is how many there are, `page` how many fit at once.
struct ScrollBar {
  int first = 0;          // first row in view
  bool dragging = false;  // the thumb is held
  int grab = 0;           // where in the thumb it was taken, in pixels from its top
};

int scrollMaxFirst(int rows, int page);
// Keeps `first` inside 0 … rows − page.
void scrollClamp(ScrollBar& s, int rows, int page);
// Moves `first` by delta rows; true when it moved.
bool scrollBy(ScrollBar& s, int rows, int page, int delta);
// Brings row `row` into view; true when `first` moved.
bool scrollToShow(ScrollBar& s, int rows, int page, int row);

Rect scrollThumbRect(Rect bar, int first, int rows, int page);
// A mouse event on the bar (or the release of a held thumb anywhere). True when the bar took
// the event; `first` may have moved.
bool scrollBarHandle(ScrollBar& s, Rect bar, int rows, int page, const InputEvent& e);
void drawScrollBar(Bitmap& dst, Rect bar, const ScrollBar& s, int rows, int page);

}  // namespace vq
