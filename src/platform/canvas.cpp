#include "platform/canvas.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "platform/font.h"

namespace vq {
namespace {

using i64 = int64_t;
__extension__ typedef __int128 i128;

// Font sizes the game may ask for, in points at 96 dpi, and the pixel heights they give.
constexpr int kMinFontSize = 8;
constexpr int kMaxFontSize = 80;
constexpr int kScreenDpi = 96;
constexpr int kPointsPerInch = 72;
// Below this a glyph is an unreadable smudge; above it is what size 80 gives.
constexpr int kMinFontPx = 6;
constexpr int kMaxFontPx = (kMaxFontSize * kScreenDpi + kPointsPerInch / 2) / kPointsPerInch;

// A bitmap whose fields were set by hand may not match its pixel store; such a bitmap is
// treated as empty rather than trusted.
bool usable(const Bitmap& b) {
  return b.w > 0 && b.h > 0 && b.px.size() >= size_t(b.w) * size_t(b.h);
}

uint32_t* row(Bitmap& b, i64 y) { return b.px.data() + size_t(y) * size_t(b.w); }
const uint32_t* row(const Bitmap& b, i64 y) { return b.px.data() + size_t(y) * size_t(b.w); }

// Fills [x0, x1) × [y0, y1), clipped.
void fillBox(Bitmap& b, i64 x0, i64 y0, i64 x1, i64 y1, Colour c) {
  x0 = std::max<i64>(x0, 0);
  y0 = std::max<i64>(y0, 0);
  x1 = std::min<i64>(x1, b.w);
  y1 = std::min<i64>(y1, b.h);
  if (x0 >= x1 || y0 >= y1) return;
  c &= 0xFFFFFF;
  for (i64 y = y0; y < y1; ++y) std::fill(row(b, y) + x0, row(b, y) + x1, c);
}

void plot(Bitmap& b, i64 x, i64 y, Colour c) {
  if (x >= 0 && y >= 0 && x < b.w && y < b.h) row(b, y)[x] = c & 0xFFFFFF;
}

// A one-pixel line without its end point. Only the steps that can land inside the bitmap
// are walked, so a line from far outside costs no more than one across it.
void thinLine(Bitmap& b, i64 x0, i64 y0, i64 x1, i64 y1, Colour c) {
  const i64 dx = x1 - x0, dy = y1 - y0;
  const i64 adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  if (adx == 0 && ady == 0) return;
  const bool xMajor = adx >= ady;
  const i64 major = xMajor ? adx : ady, minor = xMajor ? ady : adx;
  const i64 m0 = xMajor ? x0 : y0, n0 = xMajor ? y0 : x0;
  const i64 ms = (xMajor ? dx : dy) < 0 ? -1 : 1, ns = (xMajor ? dy : dx) < 0 ? -1 : 1;
  const i64 limit = xMajor ? b.w : b.h;
  i64 lo, hi;  // steps i in [lo, hi) whose major coordinate is inside
  if (ms > 0) {
    lo = std::max<i64>(0, -m0);
    hi = std::min<i64>(major, limit - m0);
  } else {
    lo = std::max<i64>(0, m0 - (limit - 1));
    hi = std::min<i64>(major, m0 + 1);
  }
  for (i64 i = lo; i < hi; ++i) {
    const i64 off = i64((i128(2) * i * minor + major) / (i128(2) * major));
    const i64 m = m0 + ms * i, n = n0 + ns * off;
    if (xMajor)
      plot(b, m, n, c);
    else
      plot(b, n, m, c);
  }
}

double clampToRow(double v, int w) { return std::clamp(v, -1.0, double(w) + 1.0); }

// Fills the pixels whose centres lie in [lo, hi] on row y.
void spanCentres(Bitmap& b, i64 y, double lo, double hi, Colour c) {
  if (!(lo <= hi)) return;
  lo = clampToRow(lo, b.w);
  hi = clampToRow(hi, b.w);
  fillBox(b, i64(std::ceil(lo - 0.5)), y, i64(std::floor(hi - 0.5)) + 1, y + 1, c);
}

// A pen wider than one pixel draws a stroke with round ends: every pixel whose centre lies
// within width/2 of the segment.
void wideLine(Bitmap& b, i64 x0, i64 y0, i64 x1, i64 y1, int width, Colour c) {
  if (x0 == x1 && y0 == y1) return;
  const double r = width / 2.0;
  // Odd widths centre on the pixel, even ones on its corner, so a width of w covers w rows.
  const double o = (width % 2) ? 0.5 : 0.0;
  const double ax = double(x0) + o, ay = double(y0) + o, bx = double(x1) + o, by = double(y1) + o;
  const double len = std::hypot(bx - ax, by - ay);
  const double nx = -(by - ay) / len * r, ny = (bx - ax) / len * r;
  const double qx[4] = {ax + nx, bx + nx, bx - nx, ax - nx};
  const double qy[4] = {ay + ny, by + ny, by - ny, ay - ny};
  const i64 yTop = std::max<i64>(0, i64(std::floor(std::min(ay, by) - r)) - 1);
  const i64 yEnd = std::min<i64>(b.h, i64(std::ceil(std::max(ay, by) + r)) + 1);
  for (i64 y = yTop; y < yEnd; ++y) {
    const double py = double(y) + 0.5;
    double lo = INFINITY, hi = -INFINITY;
    for (int e = 0; e < 2; ++e) {
      const double cx = e ? bx : ax, d = py - (e ? by : ay);
      if (d * d <= r * r) {
        const double s = std::sqrt(r * r - d * d);
        lo = std::min(lo, cx - s);
        hi = std::max(hi, cx + s);
      }
    }
    for (int k = 0; k < 4; ++k) {
      const int j = (k + 1) % 4;
      const double ya = qy[k], yb = qy[j];
      if ((ya - py) * (yb - py) > 0) continue;
      if (ya == yb) {
        lo = std::min({lo, qx[k], qx[j]});
        hi = std::max({hi, qx[k], qx[j]});
      } else {
        const double x = qx[k] + (py - ya) * (qx[j] - qx[k]) / (yb - ya);
        lo = std::min(lo, x);
        hi = std::max(hi, x);
      }
    }
    spanCentres(b, y, lo, hi, c);
  }
}

void penLine(Canvas& c, i64 x0, i64 y0, i64 x1, i64 y1) {
  if (!c.bmp || !usable(*c.bmp)) return;
  if (c.pen.width <= 1)
    thinLine(*c.bmp, x0, y0, x1, y1, c.pen.colour);
  else
    wideLine(*c.bmp, x0, y0, x1, y1, c.pen.width, c.pen.colour);
}

// Pixel-centre span [xa, xb) of an ellipse on row y; false when the row misses it.
bool ellipseSpan(double cx, double cy, double a, double bb, i64 y, int w, i64& xa, i64& xb) {
  if (a <= 0 || bb <= 0) return false;
  const double dy = (double(y) + 0.5 - cy) / bb;
  if (dy * dy > 1.0) return false;
  const double half = a * std::sqrt(1.0 - dy * dy);
  xa = i64(std::ceil(clampToRow(cx - half, w) - 0.5));
  xb = i64(std::floor(clampToRow(cx + half, w) - 0.5)) + 1;
  return xa < xb;
}

Rect normalised(Rect r) {
  if (r.right < r.left) std::swap(r.left, r.right);
  if (r.bottom < r.top) std::swap(r.top, r.bottom);
  return r;
}

// One axis of a stretch: which source index each visible destination index reads, or −1
// where the source index falls outside the source bitmap. A span given backwards mirrors.
struct AxisMap {
  i64 first = 0;  // first visible destination index
  std::vector<int> src;
};

AxisMap mapAxis(i64 d0, i64 d1, i64 s0, i64 s1, i64 dstSize, i64 srcSize) {
  AxisMap m;
  const bool dRev = d1 < d0, sRev = s1 < s0;
  if (dRev) std::swap(d0, d1);
  if (sRev) std::swap(s0, s1);
  const i64 dn = d1 - d0, sn = s1 - s0;
  if (dn <= 0 || sn <= 0) return m;
  const i64 lo = std::max<i64>(d0, 0), hi = std::min<i64>(d1, dstSize);
  if (lo >= hi) return m;
  m.first = lo;
  m.src.resize(size_t(hi - lo));
  for (i64 d = lo; d < hi; ++d) {
    // Nearest neighbour: the source pixel under the centre of the destination pixel.
    i64 si = i64((i128(2) * (d - d0) + 1) * sn / (i128(2) * dn));
    if (dRev != sRev) si = sn - 1 - si;
    const i64 s = s0 + si;
    m.src[size_t(d - lo)] = (s >= 0 && s < srcSize) ? int(s) : -1;
  }
  return m;
}

void stretchBlit(Bitmap& dst, i64 dl, i64 dt, i64 dr, i64 db, const Bitmap& src, i64 sl, i64 st,
                 i64 sr, i64 sb, bool keyed) {
  if (!usable(dst) || !usable(src)) return;
  if (&dst == &src) {
    // Copying a picture onto itself (the screen shake): read from a snapshot.
    const Bitmap snapshot = src;
    stretchBlit(dst, dl, dt, dr, db, snapshot, sl, st, sr, sb, keyed);
    return;
  }
  const AxisMap xs = mapAxis(dl, dr, sl, sr, dst.w, src.w);
  const AxisMap ys = mapAxis(dt, db, st, sb, dst.h, src.h);
  if (xs.src.empty() || ys.src.empty()) return;
  const Colour key = src.keyColour() & 0xFFFFFF;
  for (size_t j = 0; j < ys.src.size(); ++j) {
    if (ys.src[j] < 0) continue;
    uint32_t* out = row(dst, ys.first + i64(j)) + xs.first;
    const uint32_t* in = row(src, ys.src[j]);
    for (size_t i = 0; i < xs.src.size(); ++i) {
      if (xs.src[i] < 0) continue;
      const uint32_t p = in[xs.src[i]] & 0xFFFFFF;
      if (!keyed || p != key) out[i] = p;
    }
  }
}

// Blends one glyph's coverage in colour c with its box's top-left corner at (x, y).
void blendGlyph(Bitmap& b, const font::Glyph& g, i64 x, i64 y, Colour c) {
  const i64 x0 = std::max<i64>(x, 0), y0 = std::max<i64>(y, 0);
  const i64 x1 = std::min<i64>(x + g.w, b.w), y1 = std::min<i64>(y + g.h, b.h);
  const uint32_t cr = (c >> 16) & 255, cg = (c >> 8) & 255, cb = c & 255;
  for (i64 py = y0; py < y1; ++py) {
    const uint8_t* a = g.alpha.data() + size_t(py - y) * size_t(g.w) + size_t(x0 - x);
    uint32_t* out = row(b, py);
    for (i64 px = x0; px < x1; ++px, ++a) {
      const uint32_t al = *a;
      if (al == 0) continue;
      if (al == 255) {
        out[px] = c & 0xFFFFFF;
        continue;
      }
      const uint32_t d = out[px], inv = 255 - al;
      const uint32_t r = (cr * al + ((d >> 16) & 255) * inv + 127) / 255;
      const uint32_t gg = (cg * al + ((d >> 8) & 255) * inv + 127) / 255;
      const uint32_t bl = (cb * al + (d & 255) * inv + 127) / 255;
      out[px] = r << 16 | gg << 8 | bl;
    }
  }
}

font::Instance& instanceOf(const Font& f) {
  return font::instance(f.face, fontPixelHeight(f), f.bold);
}

i64 measure(font::Instance& inst, std::string_view text) {
  i64 w = 0;
  for (size_t i = 0; i < text.size();) w += font::glyph(inst, font::nextCodePoint(text, i)).advance;
  return w;
}

// Where a wrapped line may end: after a space, and on either side of a wide (Japanese)
// character, as Japanese text has no spaces between words.
bool isWide(char32_t cp) { return cp >= 0x2E80; }

struct WrapChar {
  size_t pos, len;
  char32_t cp;
  int advance;
};

void wrapSegment(font::Instance& inst, std::string_view seg, i64 width,
                 std::vector<std::string>& out) {
  std::vector<WrapChar> ch;
  for (size_t i = 0; i < seg.size();) {
    const size_t at = i;
    const char32_t cp = font::nextCodePoint(seg, i);
    ch.push_back({at, i - at, cp, font::glyph(inst, cp).advance});
  }
  const size_t n = ch.size();
  if (n == 0) {
    out.emplace_back();
    return;
  }
  auto isSpace = [&](size_t k) { return ch[k].cp == U' '; };
  auto canBreakBefore = [&](size_t k) {
    return isSpace(k - 1) || isWide(ch[k - 1].cp) || isWide(ch[k].cp);
  };
  auto emit = [&](size_t from, size_t to) {
    while (to > from && isSpace(to - 1)) --to;  // spaces at a soft break hang off the line
    const size_t b = from < n ? ch[from].pos : seg.size();
    const size_t e = to < n ? ch[to].pos : seg.size();
    out.emplace_back(seg.substr(b, to > from ? e - b : 0));
  };
  size_t pos = 0;
  while (pos < n) {
    i64 w = 0;
    size_t k = pos, lastBreak = 0;
    for (; k < n; ++k) {
      if (k > pos && canBreakBefore(k)) lastBreak = k;
      // A character wider than the whole line still takes a line of its own.
      if (k > pos && w + ch[k].advance > width) break;
      w += ch[k].advance;
    }
    if (k == n) {
      out.emplace_back(seg.substr(ch[pos].pos));
      return;
    }
    size_t end = k;
    if (!isSpace(k) && lastBreak > pos) end = lastBreak;
    emit(pos, end);
    pos = end;
    while (pos < n && isSpace(pos)) ++pos;
  }
}

}  // namespace

int fontPixelHeight(const Font& f) {
  if (f.heightPx > 0) return std::clamp(f.heightPx, kMinFontPx, kMaxFontPx);
  const int size = std::clamp(f.size, kMinFontSize, kMaxFontSize);
  return (size * kScreenDpi + kPointsPerInch / 2) / kPointsPerInch;
}

void fillRect(Canvas& c, Rect r) {
  if (!c.bmp || !usable(*c.bmp) || c.brush.clear) return;
  fillBox(*c.bmp, r.left, r.top, r.right, r.bottom, c.brush.colour);
}

void frameRect(Canvas& c, Rect r) {
  if (!c.bmp || !usable(*c.bmp) || c.brush.clear) return;
  if (r.right <= r.left || r.bottom <= r.top) return;
  Bitmap& b = *c.bmp;
  const Colour col = c.brush.colour;
  fillBox(b, r.left, r.top, r.right, i64(r.top) + 1, col);
  fillBox(b, r.left, i64(r.bottom) - 1, r.right, r.bottom, col);
  fillBox(b, r.left, r.top, i64(r.left) + 1, r.bottom, col);
  fillBox(b, i64(r.right) - 1, r.top, r.right, r.bottom, col);
}

void rectangle(Canvas& c, Rect r) {
  if (!c.bmp || !usable(*c.bmp)) return;
  r = normalised(r);
  Bitmap& b = *c.bmp;
  const i64 l = r.left, t = r.top, rt = r.right, bt = r.bottom;
  if (rt <= l || bt <= t) return;
  // The outline lies inside the rectangle, pen width thick.
  const i64 pw = std::max(c.pen.width, 1);
  const i64 ww = std::min(pw, rt - l), hh = std::min(pw, bt - t);
  if (!c.brush.clear) fillBox(b, l + ww, t + hh, rt - ww, bt - hh, c.brush.colour);
  const Colour pc = c.pen.colour;
  fillBox(b, l, t, rt, t + hh, pc);
  fillBox(b, l, std::max(bt - hh, t + hh), rt, bt, pc);
  fillBox(b, l, t + hh, l + ww, bt - hh, pc);
  fillBox(b, std::max(rt - ww, l + ww), t + hh, rt, bt - hh, pc);
}

void moveTo(Canvas& c, int x, int y) {
  c.penX = x;
  c.penY = y;
}

void lineTo(Canvas& c, int x, int y) {
  penLine(c, c.penX, c.penY, x, y);
  moveTo(c, x, y);
}

void line(Canvas& c, int x0, int y0, int x1, int y1) {
  moveTo(c, x0, y0);
  lineTo(c, x1, y1);
}

void ellipse(Canvas& c, Rect r) {
  if (!c.bmp || !usable(*c.bmp)) return;
  r = normalised(r);
  Bitmap& b = *c.bmp;
  const i64 l = r.left, t = r.top, rt = r.right, bt = r.bottom;
  if (rt <= l || bt <= t) return;
  const double cx = (double(l) + double(rt)) / 2, cy = (double(t) + double(bt)) / 2;
  const double a = (double(rt) - double(l)) / 2, bb = (double(bt) - double(t)) / 2;
  // The outline lies inside the bounding box: the ring between the ellipse and one shrunk
  // by the pen width on every side.
  const double pw = std::max(c.pen.width, 1);
  const i64 y0 = std::max<i64>(t, 0), y1 = std::min<i64>(bt, b.h);
  for (i64 y = y0; y < y1; ++y) {
    i64 oa, ob, ia, ib;
    if (!ellipseSpan(cx, cy, a, bb, y, b.w, oa, ob)) continue;
    if (ellipseSpan(cx, cy, a - pw, bb - pw, y, b.w, ia, ib)) {
      if (!c.brush.clear) fillBox(b, ia, y, ib, y + 1, c.brush.colour);
      fillBox(b, oa, y, ia, y + 1, c.pen.colour);
      fillBox(b, ib, y, ob, y + 1, c.pen.colour);
    } else {
      fillBox(b, oa, y, ob, y + 1, c.pen.colour);
    }
  }
}

void textOut(Canvas& c, int x, int y, std::string_view text) {
  if (!c.bmp || !usable(*c.bmp)) return;
  Bitmap& b = *c.bmp;
  font::Instance& inst = instanceOf(c.font);
  if (!c.brush.clear)
    fillBox(b, x, y, i64(x) + measure(inst, text), i64(y) + font::lineHeight(inst),
            c.brush.colour);
  const i64 top = y;
  const i64 rightLimit = i64(b.w) + 2 * i64(fontPixelHeight(c.font));
  i64 pen = x;
  for (size_t i = 0; i < text.size() && pen < rightLimit;) {
    const font::Glyph& g = font::glyph(inst, font::nextCodePoint(text, i));
    if (!g.alpha.empty()) blendGlyph(b, g, pen + g.left, top + g.top, c.font.colour);
    pen += g.advance;
  }
}

int textWidth(const Font& f, std::string_view text) {
  return int(std::min<i64>(measure(instanceOf(f), text), INT_MAX));
}

int textHeight(const Font& f) { return font::lineHeight(instanceOf(f)); }

Font boldFont(int size, Colour colour, FontFace face) {
  Font f;
  f.face = face;
  f.size = size;
  f.colour = colour;
  return f;
}

Font pixelFont(int heightPx, Colour colour) {
  Font f;
  f.heightPx = heightPx;
  f.colour = colour;
  return f;
}

int drawText(Bitmap& b, int x, int y, const Font& f, std::string_view text) {
  Canvas c(b);
  c.font = f;
  c.brush.clear = true;
  textOut(c, x, y, text);
  return x + textWidth(f, text);
}

std::vector<std::string> wordWrap(const Font& f, std::string_view text, int width) {
  font::Instance& inst = instanceOf(f);
  std::vector<std::string> out;
  size_t start = 0;
  // Like the lines of a multi-line text box: CR LF, LF or a lone CR end a line, and a
  // break at the very end does not open an empty last line.
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    wrapSegment(inst, text.substr(start, end - start), width, out);
    if (end == text.size()) break;
    start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
  }
  return out;
}

bool fontsAvailable(std::string* error) {
  for (FontFace face : {FontFace::PGothic, FontFace::Gothic, FontFace::PMincho}) {
    try {
      font::instance(face, fontPixelHeight(Font{}), false);
    } catch (const std::exception& e) {
      if (error) *error = e.what();
      return false;
    }
  }
  return true;
}

void draw(Bitmap& dst, int x, int y, const Bitmap& src) {
  if (!usable(dst) || !usable(src)) return;
  if (&dst == &src) {
    const Bitmap snapshot = src;
    draw(dst, x, y, snapshot);
    return;
  }
  const i64 x0 = std::max<i64>(x, 0), y0 = std::max<i64>(y, 0);
  const i64 x1 = std::min<i64>(i64(x) + src.w, dst.w), y1 = std::min<i64>(i64(y) + src.h, dst.h);
  if (x0 >= x1 || y0 >= y1) return;
  const Colour key = src.keyColour() & 0xFFFFFF;
  for (i64 py = y0; py < y1; ++py) {
    const uint32_t* in = row(src, py - y) + (x0 - x);
    uint32_t* out = row(dst, py) + x0;
    const i64 n = x1 - x0;
    if (!src.transparent) {
      for (i64 i = 0; i < n; ++i) out[i] = in[i] & 0xFFFFFF;
    } else {
      for (i64 i = 0; i < n; ++i) {
        const uint32_t p = in[i] & 0xFFFFFF;
        if (p != key) out[i] = p;
      }
    }
  }
}

void stretchDraw(Bitmap& dst, Rect r, const Bitmap& src) {
  if (!usable(src)) return;
  stretchBlit(dst, r.left, r.top, r.right, r.bottom, src, 0, 0, src.w, src.h, src.transparent);
}

void copyRect(Bitmap& dst, Rect dr, const Bitmap& src, Rect sr) {
  stretchBlit(dst, dr.left, dr.top, dr.right, dr.bottom, src, sr.left, sr.top, sr.right,
              sr.bottom, false);
}

void copyAll(Bitmap& dst, const Bitmap& src) {
  if (&dst == &src || !usable(dst) || !usable(src)) return;
  const int w = std::min(dst.w, src.w), h = std::min(dst.h, src.h);
  for (int y = 0; y < h; ++y) std::memcpy(row(dst, y), row(src, y), size_t(w) * sizeof(uint32_t));
}

void orCombine(Bitmap& dst, const Bitmap& src) {
  if (&dst == &src || !usable(dst) || !usable(src)) return;
  const int w = std::min(dst.w, src.w), h = std::min(dst.h, src.h);
  for (int y = 0; y < h; ++y) {
    uint32_t* __restrict out = row(dst, y);
    const uint32_t* __restrict in = row(src, y);
    for (int x = 0; x < w; ++x) out[x] |= in[x];
  }
}

void clear(Bitmap& b, Colour c) {
  if (!usable(b)) return;
  std::fill(b.px.begin(), b.px.begin() + i64(b.w) * b.h, c & 0xFFFFFF);
}

}  // namespace vq
