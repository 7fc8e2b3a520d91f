/*
 * Tests the software canvas that draws on Bitmap: pen, brush and font drawing through Canvas, and
 * block copies between bitmaps. Clipping is checked by drawing the same case on a small bitmap and
 * in the middle of a large one, then comparing the overlap. Other tests feed extreme coordinates
 * and empty or inconsistent bitmaps, which must neither crash nor hang. The rest pins exact pixel
 * rules: line end points, pen widths, brush and pen areas, transparency keys, nearest-neighbour
 * stretching and mirroring, copies of a bitmap onto itself, and OR-combining.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "platform/canvas.h"

namespace vq {
namespace {

Bitmap filled(int w, int h, Colour c) {
  Bitmap b;
  b.resize(w, h);
  for (auto& p : b.px) p = c;
  return b;
}

int count(const Bitmap& b, Colour c) {
  int n = 0;
  for (auto p : b.px) n += p == c;
  return n;
}

// Reads with at() on the source, so the region must lie inside b.
Bitmap crop(const Bitmap& b, int x, int y, int w, int h) {
  Bitmap out;
  out.resize(w, h);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) out.set(i, j, b.at(x + i, y + j));
  return out;
}

// A 5 × 4 sprite on the key colour (its bottom-left pixel), with distinct colours inside.
Bitmap sprite() {
  // Column 0 and row 3 keep the key colour: 4 + 4 = 8 of the 20 pixels, with the bottom-left (0,
  // 3) among them. The other 12 get rgb(40x, 50y, 200), each one different.
  Bitmap s = filled(5, 4, 0x00FF00);
  for (int y = 0; y < 3; ++y)
    for (int x = 1; x < 5; ++x) s.set(x, y, rgb(40 * x, 50 * y, 200));
  return s;
}

// Each operation draws something that pokes out of a 20 × 12 bitmap on every side,
// relative to the origin (ox, oy).
struct ClipCase {
  const char* name;
  std::function<void(Bitmap&, int ox, int oy)> draw;
};

const std::vector<ClipCase>& clipCases() {
  // Built once and marked transparent, so the draw cases show the key colour as holes.
  static const Bitmap spr = [] {
    Bitmap s = sprite();
    s.transparent = true;
    return s;
  }();
  static const std::vector<ClipCase> cases = {
      {"fillRect", [](Bitmap& b, int ox, int oy) {
         Canvas c(b);
         c.brush.colour = 0xFF0000;
         fillRect(c, {ox - 5, oy - 5, ox + 7, oy + 30});
         fillRect(c, {ox + 15, oy + 8, ox + 40, oy + 14});
       }},
      {"frameRect", [](Bitmap& b, int ox, int oy) {
         Canvas c(b);
         c.brush.colour = 0x00FF00;
         frameRect(c, {ox - 3, oy + 2, ox + 25, oy + 15});
       }},
      {"rectangle with a thick pen", [](Bitmap& b, int ox, int oy) {
         Canvas c(b);
         c.pen = {0x0000FF, 3};
         c.brush.colour = 0xFFFF00;
         rectangle(c, {ox + 18, oy - 4, ox + 2, oy + 10});  // given right to left
       }},
      {"thin lines", [](Bitmap& b, int ox, int oy) {
         Canvas c(b);
         c.pen = {0xFFFFFF, 1};
         line(c, ox - 10, oy - 7, ox + 35, oy + 20);
         line(c, ox + 25, oy + 1, ox - 5, oy + 16);
         moveTo(c, ox + 3, oy - 9);
         lineTo(c, ox + 4, oy + 40);
       }},
      {"wide lines", [](Bitmap& b, int ox, int oy) {
         Canvas c(b);
         c.pen = {0x808080, 5};
         line(c, ox - 10, oy + 3, ox + 30, oy + 9);
         c.pen.width = 4;
         line(c, ox + 19, oy - 6, ox + 12, oy + 20);
       }},
      {"ellipse", [](Bitmap& b, int ox, int oy) {
         Canvas c(b);
         c.pen = {0xFF00FF, 2};
         c.brush.colour = 0x00FFFF;
         ellipse(c, {ox - 8, oy - 6, ox + 15, oy + 9});
         c.brush.clear = true;
         ellipse(c, {ox + 10, oy + 4, ox + 31, oy + 19});
       }},
      {"text", [](Bitmap& b, int ox, int oy) {
         Canvas c(b);
         c.font.colour = 0xFFFFFF;
         c.brush.colour = 0x202060;
         textOut(c, ox - 9, oy - 6, "Ag端あ");
         c.brush.clear = true;
         c.font.size = 10;
         textOut(c, ox + 12, oy + 5, "漢字");
       }},
      {"draw", [](Bitmap& b, int ox, int oy) {
         draw(b, ox - 2, oy - 1, spr);
         draw(b, ox + 17, oy + 10, spr);
       }},
      {"stretchDraw mirrored", [](Bitmap& b, int ox, int oy) {
         // Left is greater than right, so the sprite is drawn mirrored across the clip edge.
         stretchDraw(b, {ox + 26, oy - 3, ox + 4, oy + 14}, spr);
       }},
      {"copyRect", [](Bitmap& b, int ox, int oy) {
         copyRect(b, {ox - 6, oy + 3, ox + 26, oy + 17}, spr, {0, 0, 5, 4});
       }},
  };
  return cases;
}

// Drawing onto a small bitmap must give exactly what the same drawing gives in the middle
// of a bitmap large enough to hold all of it: clipping changes nothing but the edges.
TEST(CanvasClip, EveryOperationClipsExactlyAtTheEdges) {
  // The farthest any case reaches is 40 pixels past the origin (ox + 40, oy + 40) and 10 before
  // it. A 45-pixel margin holds every drawing whole on the big bitmap.
  constexpr int kW = 20, kH = 12, kMargin = 45;
  for (const auto& tc : clipCases()) {
    SCOPED_TRACE(tc.name);
    Bitmap small = filled(kW, kH, 0x101010);
    Bitmap big = filled(kW + 2 * kMargin, kH + 2 * kMargin, 0x101010);
    tc.draw(small, 0, 0);
    tc.draw(big, kMargin, kMargin);
    EXPECT_EQ(crop(big, kMargin, kMargin, kW, kH).px, small.px);
    // Keeps a case that draws nothing inside from passing the comparison trivially.
    EXPECT_NE(count(small, 0x101010), kW * kH) << "the case draws nothing inside";
  }
}

// Apart from the size check, the test passes if every call returns. Rectangles span the whole int
// range, are backward, are empty, or lie wholly outside the 16 × 8 bitmap.
TEST(CanvasClip, ExtremeCoordinatesNeitherCrashNorHang) {
  const int lo = INT_MIN, hi = INT_MAX;
  const Rect rects[] = {{lo, lo, hi, hi}, {hi, hi, lo, lo}, {lo, 3, lo + 5, 9}, {hi - 5, 0, hi, 5},
                        {5, 5, 5, 5},     {9, 9, 2, 2},     {-5, -5, -1, -1},   {0, lo, 4, hi}};
  const Bitmap spr = sprite();
  for (const Rect& r : rects) {
    SCOPED_TRACE(testing::Message() << r.left << "," << r.top << "," << r.right << "," << r.bottom);
    Bitmap b = filled(16, 8, 0);
    Canvas c(b);
    c.pen.width = 7;
    fillRect(c, r);
    frameRect(c, r);
    rectangle(c, r);
    ellipse(c, r);
    line(c, r.left, r.top, r.right, r.bottom);
    c.pen.width = 1;
    line(c, r.left, r.top, r.right, r.bottom);
    textOut(c, r.left, r.top, "端ok");
    draw(b, r.left, r.top, spr);
    stretchDraw(b, r, spr);
    // Uses r as the source rectangle too, which runs far outside the 5 × 4 sprite.
    copyRect(b, r, spr, r);
    copyRect(b, {0, 0, 16, 8}, spr, r);
    ASSERT_EQ(b.px.size(), 16u * 8u);
  }
}

TEST(CanvasClip, HugeRectanglesCoverTheWholeBitmap) {
  Bitmap b = filled(16, 8, 0);
  Canvas c(b);
  c.brush.colour = 0x123456;
  fillRect(c, {INT_MIN, INT_MIN, INT_MAX, INT_MAX});
  EXPECT_EQ(count(b, 0x123456), 16 * 8);
  c.pen = {0xFFFFFF, 1};
  // A slope of 1 from INT_MIN to INT_MAX passes through (i, i), so pixels 0 to 7 are lit.
  line(c, INT_MIN, INT_MIN, INT_MAX, INT_MAX);  // the main diagonal
  for (int i = 0; i < 8; ++i) EXPECT_EQ(b.at(i, i), 0xFFFFFFu) << i;
}

// empty has no pixels, and lying claims 100 × 100 over only 10. Each is used as destination and as
// source. lying's 10 pixels must stay zero, and all 16 pixels of ok must keep colour 7.
TEST(CanvasClip, EmptyAndInconsistentBitmapsAreLeftAlone) {
  Bitmap empty;
  Bitmap lying;  // claims a size its pixel store does not have
  lying.w = 100;
  lying.h = 100;
  lying.px.assign(10, 0);
  const Bitmap spr = sprite();
  Bitmap ok = filled(4, 4, 7);
  for (Bitmap* b : {&empty, &lying}) {
    Canvas c(*b);
    fillRect(c, {0, 0, 50, 50});
    rectangle(c, {0, 0, 50, 50});
    ellipse(c, {0, 0, 50, 50});
    line(c, 0, 0, 50, 50);
    textOut(c, 0, 0, "x");
    draw(*b, 0, 0, spr);
    stretchDraw(*b, {0, 0, 50, 50}, spr);
    copyRect(*b, {0, 0, 50, 50}, spr, {0, 0, 5, 4});
    copyAll(*b, spr);
    orCombine(*b, spr);
    clear(*b, 3);
    draw(ok, 0, 0, *b);
    stretchDraw(ok, {0, 0, 4, 4}, *b);
    copyAll(ok, *b);
    orCombine(ok, *b);
  }
  EXPECT_EQ(lying.px, std::vector<uint32_t>(10, 0));
  EXPECT_EQ(count(ok, 7), 16);
}

TEST(CanvasShapes, LinesLeaveOutTheirEndPointAndWidePensCoverTheirWidth) {
  Bitmap b = filled(12, 12, 0);
  Canvas c(b);
  c.pen = {0xFFFFFF, 1};
  // Covers x = 1 to 5: five pixels, because the end point (6, 1) is left out.
  line(c, 1, 1, 6, 1);
  EXPECT_EQ(count(b, 0xFFFFFF), 5);
  EXPECT_EQ(b.at(6, 1), 0u);
  for (int width : {2, 3, 4}) {
    SCOPED_TRACE(width);
    clear(b);
    c.pen.width = width;
    line(c, 2, 6, 9, 6);
    int rows = 0;
    // Column 5 crosses the horizontal line, so exactly width pixels in it are lit.
    for (int y = 0; y < 12; ++y) rows += b.at(5, y) != 0;
    EXPECT_EQ(rows, width);
  }
}

TEST(CanvasShapes, RectangleAndEllipseUseBrushInsideAndPenOutside) {
  Bitmap b = filled(12, 12, 0);
  Canvas c(b);
  c.pen = {0xFF0000, 2};
  c.brush.colour = 0x0000FF;
  // The rectangle covers x = 1 to 10 and y = 1 to 8. The two-pixel pen paints the outer two rings,
  // so (2, 2) is pen and (3, 3) is brush. Together they fill exactly 10 × 8 = 80 pixels.
  rectangle(c, {1, 1, 11, 9});
  EXPECT_EQ(b.at(1, 1), 0xFF0000u);
  EXPECT_EQ(b.at(2, 2), 0xFF0000u);
  EXPECT_EQ(b.at(3, 3), 0x0000FFu);
  EXPECT_EQ(b.at(10, 8), 0xFF0000u);
  EXPECT_EQ(b.at(11, 9), 0u);
  EXPECT_EQ(count(b, 0xFF0000) + count(b, 0x0000FF), 10 * 8);

  clear(b);
  c.pen.width = 1;
  c.brush.clear = true;
  // Spans 0 to 10 in both directions, centred on (5, 5), which the mirror checks below rely on.
  ellipse(c, {0, 0, 11, 11});
  EXPECT_EQ(b.at(5, 5), 0u) << "a clear brush leaves the inside";
  EXPECT_EQ(b.at(5, 0), 0xFF0000u);
  EXPECT_EQ(b.at(0, 5), 0xFF0000u);
  EXPECT_EQ(b.at(10, 5), 0xFF0000u);
  EXPECT_EQ(b.at(0, 0), 0u);
  // The outline has no gaps: every row and column it spans has a pixel on each side.
  for (int i = 0; i < 11; ++i) {
    int inRow = 0, inCol = 0;
    for (int j = 0; j < 11; ++j) inRow += b.at(j, i) != 0, inCol += b.at(i, j) != 0;
    EXPECT_GE(inRow, 1) << i;
    EXPECT_GE(inCol, 1) << i;
  }
  // Symmetric about both axes.
  for (int y = 0; y < 11; ++y)
    for (int x = 0; x < 11; ++x) {
      EXPECT_EQ(b.at(x, y), b.at(10 - x, y));
      EXPECT_EQ(b.at(x, y), b.at(x, 10 - y));
    }
}

TEST(CanvasBlocks, TransparencyRules) {
  struct Case {
    const char* name;
    bool transparent, automatic;
    Colour key;
    int expectedKeptBackground;  // of the 5 × 4 area
  };
  // The sprite's bottom-left pixel is the key colour 0x00FF00; 8 of its 20 pixels have it.
  const Case cases[] = {
      {"not transparent", false, true, 0, 0},
      {"automatic key from the bottom-left pixel", true, true, 0, 8},
      {"fixed key colour", true, false, rgb(40, 0, 200), 1},
      {"fixed key absent from the picture", true, false, 0x123456, 0},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    Bitmap s = sprite();
    s.transparent = tc.transparent;
    s.autoTransparent = tc.automatic;
    s.transparentColour = tc.key;
    Bitmap d = filled(5, 4, 0x777777);
    draw(d, 0, 0, s);
    EXPECT_EQ(count(d, 0x777777), tc.expectedKeptBackground);
    Bitmap d2 = filled(10, 8, 0x777777);
    stretchDraw(d2, {0, 0, 10, 8}, s);
    EXPECT_EQ(count(d2, 0x777777), 4 * tc.expectedKeptBackground) << "stretched";
    Bitmap d3 = filled(5, 4, 0x777777);
    copyRect(d3, {0, 0, 5, 4}, s, {0, 0, 5, 4});
    EXPECT_EQ(d3.px, s.px) << "copyRect ignores transparency";
  }
}

TEST(CanvasBlocks, StretchIsNearestNeighbourAndMirrorsBackwardRects) {
  Bitmap s;
  s.resize(2, 2);
  s.set(0, 0, 1), s.set(1, 0, 2), s.set(0, 1, 3), s.set(1, 1, 4);
  Bitmap d;
  d.resize(4, 4);
  // 2 × 2 to 4 × 4 repeats every source pixel in a 2 × 2 block. The backward rectangle below
  // mirrors left to right.
  stretchDraw(d, {0, 0, 4, 4}, s);
  const std::vector<uint32_t> doubled = {1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 4, 4};
  EXPECT_EQ(d.px, doubled);
  stretchDraw(d, {4, 0, 0, 4}, s);
  const std::vector<uint32_t> mirrored = {2, 2, 1, 1, 2, 2, 1, 1, 4, 4, 3, 3, 4, 4, 3, 3};
  EXPECT_EQ(d.px, mirrored);
  Bitmap one;
  one.resize(1, 1);
  // Shrinking 4 × 4 to one pixel samples (2, 2) of the mirrored picture, which holds 3.
  copyRect(one, {0, 0, 1, 1}, d, {0, 0, 4, 4});  // shrink: the centre sample
  EXPECT_EQ(one.at(0, 0), 3u);
}

TEST(CanvasBlocks, CopyRectOntoItselfReadsTheOriginal) {
  // The screen shake copies the frame onto itself, shifted and slightly stretched.
  Bitmap cg;
  cg.resize(40, 30);
  // A varied pattern kept to 24 bits, so reading a pixel already overwritten would change the
  // result.
  for (int i = 0; i < 40 * 30; ++i) cg.px[size_t(i)] = uint32_t(i * 2654435761u) & 0xFFFFFF;
  for (int dy : {-2, 0, 2})
    for (int dx : {-4, 3}) {
      SCOPED_TRACE(testing::Message() << dx << "," << dy);
      Bitmap self = cg, expected = cg;
      const Bitmap snapshot = cg;
      // Shifting by dy and widening by dx stretches the copy slightly. The result must match a
      // copy taken from an untouched snapshot.
      copyRect(self, {0, dy, 40 + dx, 30 + dy}, self, {0, 0, 40, 30});
      copyRect(expected, {0, dy, 40 + dx, 30 + dy}, snapshot, {0, 0, 40, 30});
      EXPECT_EQ(self.px, expected.px);
      Bitmap drawn = cg;
      draw(drawn, dx, dy, drawn);
      Bitmap drawnExpected = cg;
      draw(drawnExpected, dx, dy, snapshot);
      EXPECT_EQ(drawn.px, drawnExpected.px);
    }
}

TEST(CanvasBlocks, CopyAllAndOrCombineWorkOnTheOverlap) {
  Bitmap dst = filled(4, 3, 0x0F0000);
  const Bitmap src = filled(3, 5, 0x00F00F);
  // The overlap of 4 × 3 and 3 × 5 is 3 × 3, where 0x0F0000 | 0x00F00F = 0x0FF00F. Column 3 lies
  // outside the source and keeps its colour.
  orCombine(dst, src);
  EXPECT_EQ(dst.at(0, 0), 0x0FF00Fu);
  EXPECT_EQ(dst.at(2, 2), 0x0FF00Fu);
  EXPECT_EQ(dst.at(3, 0), 0x0F0000u) << "outside the overlap";
  copyAll(dst, filled(2, 2, 0xABCDEF));
  EXPECT_EQ(dst.at(1, 1), 0xABCDEFu);
  EXPECT_EQ(dst.at(2, 1), 0x0FF00Fu);
  // The top byte is dropped, so all 12 pixels hold 0x123456.
  clear(dst, 0xFF123456);
  EXPECT_EQ(count(dst, 0x123456), 12) << "colours keep 24 bits";
}

}  // namespace
}  // namespace vq
