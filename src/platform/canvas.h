#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/bitmap.h"

namespace vq {

// The three faces the game names; they map to the IPA fonts through fontconfig.
enum class FontFace {
  PGothic,  // "ＭＳ Ｐゴシック" → IPAPGothic (proportional)
  Gothic,   // "ＭＳ ゴシック"  → IPAGothic (fixed pitch)
  PMincho,  // "ＭＳ Ｐ明朝"    → IPAPMincho
};

struct Font {
  FontFace face = FontFace::PGothic;
  int size = 12;  // points at 96 dpi, as the game's layouts were measured (12 → 16 px)
  bool bold = true;
  Colour colour = 0xFFFFFF;
  int heightPx = 0;  // when above 0, the character height in pixels instead of `size`
};

// Pixel height of the characters of a font (what `size` or `heightPx` ask for): `size` is
// held to 8–80 pt (11–107 px), `heightPx` to 6–107 px.
int fontPixelHeight(const Font& f);

struct Pen {
  Colour colour = 0;
  int width = 1;
};

struct Brush {
  Colour colour = 0xFFFFFF;
  bool clear = false;  // a clear brush fills nothing (outlines and text without background)
};

// Drawing state over one bitmap, like a window-system device context.
struct Canvas {
  Bitmap* bmp = nullptr;
  Pen pen;
  Brush brush;
  Font font;
  int penX = 0, penY = 0;  // current point for lineTo

  explicit Canvas(Bitmap& b) : bmp(&b) {}
};

// Shapes. Every operation clips to the bitmap; nothing writes outside it.
void fillRect(Canvas& c, Rect r);   // brush colour (no-op with a clear brush)
void frameRect(Canvas& c, Rect r);  // 1-pixel outline in the brush colour
// Filled with the brush, outlined with the pen inside the rectangle (pen width thick).
void rectangle(Canvas& c, Rect r);
void moveTo(Canvas& c, int x, int y);
// Pen colour and width; the end point is not drawn. Pens wider than one pixel have round
// ends.
void lineTo(Canvas& c, int x, int y);
void line(Canvas& c, int x0, int y0, int x1, int y1);
void ellipse(Canvas& c, Rect r);  // filled with the brush, outlined with the pen

// Text (UTF-8) with its top-left corner at (x, y). With a clear brush only the glyphs are
// drawn; otherwise the text's cell is first filled with the brush colour.
void textOut(Canvas& c, int x, int y, std::string_view text);
int textWidth(const Font& f, std::string_view text);
int textHeight(const Font& f);
// A bold font of `size` points in a colour; pixelFont asks for a character height instead.
Font boldFont(int size, Colour colour, FontFace face = FontFace::PGothic);
Font pixelFont(int heightPx, Colour colour);
// Draws text with its top-left corner at (x, y) over what is there; returns its right end.
int drawText(Bitmap& b, int x, int y, const Font& f, std::string_view text);

// Word-wraps text to a pixel width the way a multi-line edit control would: breaks at
// spaces where it can, anywhere between Japanese characters, and at explicit line breaks.
// Spaces at a soft break are dropped; a break at the very end adds no empty line, and an
// empty text gives no lines.
std::vector<std::string> wordWrap(const Font& f, std::string_view text, int width);

// True when the three faces can be loaded; otherwise false with a message that names the
// Debian package to install. Drawing or measuring text in a missing face throws
// std::runtime_error with the same message, so start-up should ask this first.
bool fontsAvailable(std::string* error = nullptr);

// Block operations. For the stretching ones a rectangle given backwards (right < left or
// bottom < top) mirrors the picture, as the window system's stretching copies do; source
// pixels outside the source bitmap leave the destination as it was. A bitmap may be copied
// onto itself (the screen shake does): the copy reads the picture as it was before.
void draw(Bitmap& dst, int x, int y, const Bitmap& src);         // honours src transparency
void stretchDraw(Bitmap& dst, Rect r, const Bitmap& src);        // nearest neighbour, transparency honoured
void copyRect(Bitmap& dst, Rect dr, const Bitmap& src, Rect sr);  // stretching copy, no transparency
void copyAll(Bitmap& dst, const Bitmap& src);                     // dst = src where they overlap
void orCombine(Bitmap& dst, const Bitmap& src);                   // dst |= src where they overlap
void clear(Bitmap& b, Colour c = 0);

}  // namespace vq
