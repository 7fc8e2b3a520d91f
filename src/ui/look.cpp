/*
 * Drawing pieces shared by the controls: fills, bevelled edges, the dotted focus mark and text
 * clipped to a rectangle. Fills go through a Canvas on the target bitmap. textOutClipped works
 * around a canvas that clips only to its bitmap.
 */
#include "ui/look.h"

#include <algorithm>

namespace vq {

Rect clipToBitmap(const Bitmap& b, Rect r) {
  Rect c{std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, b.w), std::min(r.bottom, b.h)};
  // A rectangle lying outside the bitmap collapses to zero width or height instead of going
  // negative.
  if (c.right < c.left) c.right = c.left;
  if (c.bottom < c.top) c.bottom = c.top;
  return c;
}

void uiFill(Bitmap& dst, Rect r, Colour c) {
  Canvas cv(dst);
  cv.brush.colour = c;
  fillRect(cv, r);
}

namespace {

void hline(Bitmap& dst, int x0, int x1, int y, Colour c) {
  uiFill(dst, Rect{x0, y, x1, y + 1}, c);
}
void vline(Bitmap& dst, int x, int y0, int y1, Colour c) {
  uiFill(dst, Rect{x, y0, x + 1, y1}, c);
}

// Two nested one-pixel frames: top-left colours a/b, bottom-right colours c/d (outer/inner).
void edge(Bitmap& dst, Rect r, Colour outerTl, Colour innerTl, Colour outerBr, Colour innerBr) {
  // A rectangle smaller than 2 by 2 gets nothing, and the inner frame needs at least 4 by 4. The
  // bottom and right lines run the full length, so the top-right and bottom-left corners take the
  // bottom-right colours.
  if (r.width() < 2 || r.height() < 2) return;
  hline(dst, r.left, r.right - 1, r.top, outerTl);
  vline(dst, r.left, r.top, r.bottom - 1, outerTl);
  hline(dst, r.left, r.right, r.bottom - 1, outerBr);
  vline(dst, r.right - 1, r.top, r.bottom, outerBr);
  if (r.width() < 4 || r.height() < 4) return;
  hline(dst, r.left + 1, r.right - 2, r.top + 1, innerTl);
  vline(dst, r.left + 1, r.top + 1, r.bottom - 2, innerTl);
  hline(dst, r.left + 1, r.right - 1, r.bottom - 2, innerBr);
  vline(dst, r.right - 2, r.top + 1, r.bottom - 1, innerBr);
}

}  // namespace

void drawSunkenEdge(Bitmap& dst, Rect r) {
  // Sunken uses the dark colours on the top-left and the light ones on the bottom-right. Raised is
  // the reverse, and pressed uses dark colours on both sides.
  edge(dst, r, kUiShadow, kUiDarkShadow, kUiLight, kUiFace);
}

void drawRaisedEdge(Bitmap& dst, Rect r, bool pressed) {
  if (pressed) {
    edge(dst, r, kUiDarkShadow, kUiShadow, kUiDarkShadow, kUiShadow);
  } else {
    edge(dst, r, kUiLight, kUiFace, kUiDarkShadow, kUiShadow);
  }
}

void drawFocusMark(Bitmap& dst, Rect r, Colour c) {
  Rect in = clipToBitmap(dst, r);
  // Sets every second pixel, starting at the corner. Each pixel is checked against the bitmap
  // because dst.set is called directly.
  for (int x = r.left; x < r.right; x += 2) {
    if (x < in.left || x >= in.right) continue;
    if (r.top >= in.top && r.top < in.bottom) dst.set(x, r.top, c);
    if (r.bottom - 1 >= in.top && r.bottom - 1 < in.bottom) dst.set(x, r.bottom - 1, c);
  }
  for (int y = r.top; y < r.bottom; y += 2) {
    if (y < in.top || y >= in.bottom) continue;
    if (r.left >= in.left && r.left < in.right) dst.set(r.left, y, c);
    if (r.right - 1 >= in.left && r.right - 1 < in.right) dst.set(r.right - 1, y, c);
  }
}

void textOutClipped(Bitmap& dst, Rect clip, int x, int y, const Font& f, std::string_view text) {
  clip = clipToBitmap(dst, clip);
  if (clip.width() <= 0 || clip.height() <= 0 || text.empty()) return;
  // The canvas clips only to its bitmap, so the text is drawn onto a copy of the clip area.
  Bitmap scratch;
  scratch.resize(clip.width(), clip.height());
  Rect whole{0, 0, clip.width(), clip.height()};
  copyRect(scratch, whole, dst, clip);
  Canvas c(scratch);
  c.font = f;
  c.brush.clear = true;
  textOut(c, x - clip.left, y - clip.top, text);
  copyRect(dst, clip, scratch, whole);
}

}  // namespace vq
