/*
 * Tests font lookup, point-to-pixel sizing, UTF-8 decoding, text measurement, drawing onto a
 * Canvas, the glyph cache and word wrapping. font builds a Font from a face, a size and a weight.
 * inkOf scans a bitmap for pixels that differ from a background and returns their inclusive
 * bounding box and count, which the drawing tests compare with textWidth and textHeight. Drawing,
 * measuring and wrapping share the glyph cache, which one test watches through
 * font::rasterisations. The golden test compares a drawn picture with a stored one through
 * test::expectGolden.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/canvas.h"
#include "platform/font.h"
#include "platform/fs.h"
#include "platform/image_io.h"
#include "support/support.h"

namespace vq {
namespace {

Font font(FontFace face, int size, bool bold = false) {
  Font f;
  f.face = face;
  f.size = size;
  f.bold = bold;
  return f;
}

struct Ink {
  // The bounds start inverted, so the first ink pixel sets all four; with no ink they stay at
  // INT_MAX and INT_MIN.
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;  // inclusive
  int pixels = 0;
};

Ink inkOf(const Bitmap& b, Colour background) {
  Ink k;
  for (int y = 0; y < b.h; ++y)
    for (int x = 0; x < b.w; ++x)
      if (b.at(x, y) != background) {
        k.left = std::min(k.left, x), k.right = std::max(k.right, x);
        k.top = std::min(k.top, y), k.bottom = std::max(k.bottom, y);
        ++k.pixels;
      }
  return k;
}

TEST(Fonts, TheThreeFacesAreInstalled) {
  std::string why;
  EXPECT_TRUE(fontsAvailable(&why)) << why;
}

TEST(Fonts, AMissingFamilyNamesThePackageToInstall) {
  std::string why;
  EXPECT_FALSE(font::findFontFile("NoSuchFamilyVq", "fonts-ipafont-mincho", &why));
  EXPECT_NE(why.find("fonts-ipafont-mincho"), std::string::npos) << why;
}

TEST(Fonts, PixelHeightFromPointsAt96DpiClamped) {
  struct Case {
    int size, heightPx, px;
  };
  // Without heightPx, the cases expect points × 96/72 rounded, so 12 gives 16, 9 gives 12, 10
  // (13.33) gives 13 and 80 (106.67) gives 107, clamped to 11..107, so 8, 7 and -3 give 11 and 500
  // gives 107. A nonzero heightPx takes precedence and is clamped to 6..107.
  const Case cases[] = {{12, 0, 16}, {9, 0, 12}, {8, 0, 11},   {10, 0, 13},  {7, 0, 11},
                        {80, 0, 107}, {500, 0, 107}, {-3, 0, 11}, {12, 15, 15}, {12, 1, 6},
                        {12, 999, 107}};
  for (const auto& c : cases) {
    Font f;
    f.size = c.size;
    f.heightPx = c.heightPx;
    EXPECT_EQ(fontPixelHeight(f), c.px) << c.size << " / " << c.heightPx;
  }
  EXPECT_EQ(textHeight(font(FontFace::PGothic, 12)), 16);
}

TEST(Fonts, Utf8DecodingReplacesWhatIsNotUtf8) {
  struct Case {
    const char* bytes;
    std::u32string expected;
  };
  const Case cases[] = {
      {"aé", U"aé"},
      {"あ😀", U"あ😀"},
      {"\xff" "a", U"\uFFFD" "a"},
      {"\xe3\x81", U"\uFFFD\uFFFD"},         // cut short
      {"\xc0\xaf", U"\uFFFD\uFFFD"},         // overlong '/'
      {"\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
      {"\xf4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
      {"\xe3" "a", U"\uFFFD" "a"},
  };
  for (const auto& c : cases) {
    std::string_view s = c.bytes;
    std::u32string got;
    // nextCodePoint advances i itself. The expectations give one U+FFFD for each byte of a bad
    // sequence, while a byte that cannot continue a sequence, such as the 'a' in the last case, is
    // decoded on its own.
    for (size_t i = 0; i < s.size();) got += font::nextCodePoint(s, i);
    EXPECT_EQ(got, c.expected) << c.bytes;
  }
}

TEST(TextMeasure, WidthGrowsWithTextAndBoldIsNotNarrower) {
  for (FontFace face : {FontFace::PGothic, FontFace::Gothic, FontFace::PMincho}) {
    for (int size : {8, 12, 20, 40}) {
      SCOPED_TRACE(testing::Message() << int(face) << " size " << size);
      const Font f = font(face, size);
      EXPECT_EQ(textWidth(f, ""), 0);
      EXPECT_GT(textWidth(f, "あ"), 0);
      EXPECT_GT(textWidth(f, "あい"), textWidth(f, "あ"));
      EXPECT_GT(textWidth(f, "Level 12"), textWidth(f, "Level 1"));
      EXPECT_GE(textWidth(font(face, size, true), "ダンジョン Lv"), textWidth(f, "ダンジョン Lv"));
      EXPECT_GT(textWidth(font(face, size + 10), "ダンジョン"), textWidth(f, "ダンジョン"));
    }
  }
}

TEST(TextMeasure, FixedPitchGothicHasHalfAndFullWidthCells) {
  const Font f = font(FontFace::Gothic, 12);  // 16 px
  const int full = textWidth(f, "あ");
  EXPECT_EQ(full, 16);
  EXPECT_EQ(textWidth(f, "漢字テスト"), 5 * full);
  // Latin letters and half-width kana take half a cell, 8 px each, so four of them fill two full
  // cells.
  EXPECT_EQ(textWidth(f, "ABCD"), 2 * full);
  EXPECT_EQ(textWidth(f, "ｱｲｳｴ"), 2 * full) << "half-width kana";
}

TEST(TextDraw, ClearBrushDrawsOnlyGlyphsInsideTheirCell) {
  Bitmap b;
  b.resize(120, 40);
  Canvas c(b);
  c.brush.clear = true;
  c.font = font(FontFace::PGothic, 12);
  c.font.colour = 0xFFFF00;
  // Point (10, 5) is the top-left of the text cell: the ink may start one pixel left of it, must
  // end within the width to the right and within the cell height below, and must reach past the
  // cell's middle.
  textOut(c, 10, 5, "Aあ");
  const Ink ink = inkOf(b, 0);
  ASSERT_GT(ink.pixels, 20);
  const int w = textWidth(c.font, "Aあ"), h = textHeight(c.font);
  EXPECT_GE(ink.left, 10 - 1);
  EXPECT_LE(ink.right, 10 + w);
  EXPECT_GE(ink.top, 5);
  EXPECT_LE(ink.bottom, 5 + h);
  EXPECT_GT(ink.bottom, 5 + h / 2);
  bool sawFull = false;
  // Only one pixel in exactly the font colour is demanded, since pixels at a glyph's edge may come
  // out in other shades.
  for (auto p : b.px) sawFull |= p == 0xFFFF00;
  EXPECT_TRUE(sawFull) << "glyph cores are drawn in the font colour";

  // A descender goes below the baseline that 'A' sits on.
  Bitmap a, j;
  a.resize(40, 40), j.resize(40, 40);
  Canvas ca(a), cj(j);
  ca.brush.clear = cj.brush.clear = true;
  textOut(ca, 5, 5, "A");
  textOut(cj, 5, 5, "j");
  EXPECT_GT(inkOf(j, 0).bottom, inkOf(a, 0).bottom);
}

TEST(TextDraw, OpaqueBrushFillsTheTextCell) {
  Bitmap b;
  b.resize(100, 40);
  Canvas c(b);
  c.brush.colour = 0x000080;
  c.font = font(FontFace::Gothic, 12);
  textOut(c, 3, 4, "a b");
  const int w = textWidth(c.font, "a b"), h = textHeight(c.font);
  // The brush colour fills the whole cell, under the space as well, and stops at x + w and y + h,
  // where the bitmap's pixels must stay 0.
  EXPECT_EQ(b.at(3 + w / 2, 4), 0x000080u) << "the space is filled";
  EXPECT_EQ(b.at(3, 4 + h - 1), 0x000080u);
  EXPECT_EQ(b.at(3 + w, 4), 0u);
  EXPECT_EQ(b.at(3, 4 + h), 0u);
}

TEST(TextDraw, MalformedUtf8IsDrawnNotFatal) {
  Bitmap b;
  b.resize(80, 30);
  Canvas c(b);
  c.brush.clear = true;
  const std::string bad = "\xff\xe3\x81\xc0\xaf\xed\xa0\x80";
  textOut(c, 0, 0, bad);
  EXPECT_GT(inkOf(b, 0).pixels, 0) << "replacement marks are visible";
  EXPECT_GT(textWidth(c.font, bad), 0);
  EXPECT_EQ(textWidth(c.font, "\t\x01"), 0) << "control characters take no room";
}

TEST(TextDraw, TheGlyphCacheRasterisesEachGlyphOnce) {
  Bitmap b;
  b.resize(300, 40);
  Canvas c(b);
  c.font = font(FontFace::PMincho, 17, true);
  const std::string text = "キャッシュの試験 Cache!";
  textOut(c, 0, 0, text);
  // The first textOut has warmed the cache; drawing, measuring and wrapping the same text in the
  // same font three more times must rasterise nothing new.
  const uint64_t warm = font::rasterisations();
  for (int i = 0; i < 3; ++i) {
    textOut(c, i, 10, text);
    textWidth(c.font, text);
    wordWrap(c.font, text, 50);
  }
  EXPECT_EQ(font::rasterisations(), warm);
  c.font.bold = false;
  textOut(c, 0, 0, "キ");
  EXPECT_EQ(font::rasterisations(), warm + 1) << "another weight is another glyph";
}

// A few strings in each face, drawn the way the status panel and the log draw them;
// VQ_UPDATE_GOLDEN=1 rewrites the picture after a deliberate change.
TEST(TextDraw, GoldenPicture) {
  Bitmap b;
  b.resize(240, 96);
  clear(b, 0x102030);
  Canvas c(b);
  c.brush.clear = true;
  c.font = font(FontFace::PGothic, 12, true);
  textOut(c, 2, 2, "ＨＰ 1234/5678 攻撃力");
  c.font = font(FontFace::Gothic, 10);
  c.font.colour = 0x55FF55;
  textOut(c, 2, 24, "ﾊﾞﾄﾙ Book 16/16");
  c.font = font(FontFace::PMincho, 20, true);
  c.font.colour = 0xFF7070;
  textOut(c, 2, 42, "聖戦 Lv.99");
  c.font = font(FontFace::PGothic, 8);
  c.font.colour = 0xC0C0C0;
  c.brush = {0x404040, false};
  textOut(c, 150, 80, "<難度 3>");

  test::expectGolden(b, "platform/text_golden", 0, 0);
}

struct WrapCase {
  const char* name;
  FontFace face;
  std::string text;
  int widthInFullCells;  // in units of the 16-pixel full-width cell of 12-point Gothic
  std::vector<std::string> lines;
};

TEST(WordWrap, BreaksLikeAMultiLineTextBox) {
  // A width of 0 cells fits no character, so each character goes on a line of its own.
  const WrapCase cases[] = {
      {"empty text", FontFace::Gothic, "", 10, {}},
      {"fits", FontFace::Gothic, "あいう", 10, {"あいう"}},
      {"explicit breaks of each kind", FontFace::Gothic, "あ\nい\r\nう\rえ", 10,
       {"あ", "い", "う", "え"}},
      {"empty lines kept, a final break adds none", FontFace::Gothic, "あ\n\nい\n", 10,
       {"あ", "", "い"}},
      {"Japanese breaks between any two characters", FontFace::Gothic,
       "あいうえおかきくけこさし", 5, {"あいうえお", "かきくけこ", "さし"}},
      {"breaks at spaces, which hang off the line", FontFace::Gothic, "abcd efgh  ijkl", 2,
       {"abcd", "efgh", "ijkl"}},
      {"a Latin word moves whole to the next line", FontFace::Gothic, "ああHELLO", 4,
       {"ああ", "HELLO"}},
      {"a word longer than the line is split", FontFace::Gothic, "abcdefghij", 2,
       {"abcd", "efgh", "ij"}},
      {"a character wider than the line takes a line", FontFace::Gothic, "あい", 0,
       {"あ", "い"}},
      {"full-width spaces are kept", FontFace::Gothic, "　あ　い", 2, {"　あ", "　い"}},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    // Widths are whole 16-pixel cells, so 5 cells hold exactly five full-width characters and 2
    // cells hold four Latin letters.
    EXPECT_EQ(wordWrap(font(tc.face, 12), tc.text, tc.widthInFullCells * 16), tc.lines);
  }
}

TEST(WordWrap, LogTextWrapsIntoThreeLinesThatEachFit) {
  // The message log wraps at 498 pixels in the window's 15-pixel bold font.
  Font f;
  // Only heightPx is set, so the face and the other fields keep the Font defaults, and the pixel
  // height is 15 directly.
  f.heightPx = 15;
  const std::string text =
      "ダンジョンの奥深くで古びた宝箱を見つけた。慎重に蓋を開けると、中には輝く金塊と"
      "見たこともない不思議なカードが入っていた。さらに奥からは低いうなり声が聞こえてくる。"
      "ここは一度引き返すべきだろうか。";
  const auto lines = wordWrap(f, text, 498);
  ASSERT_EQ(lines.size(), 3u);
  std::string joined;
  for (const auto& l : lines) {
    EXPECT_LE(textWidth(f, l), 498) << l;
    joined += l;
  }
  // Joining the lines must give back the whole text, so the wrap drops no character from this
  // text, which has no spaces or breaks.
  EXPECT_EQ(joined, text);
  EXPECT_GT(textWidth(f, lines[0] + "見"), 498) << "the first line is filled";
}

}  // namespace
}  // namespace vq
