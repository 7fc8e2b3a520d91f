#pragma once
#include <string_view>

#include "platform/bitmap.h"
#include "platform/canvas.h"

namespace vq {

// The controls keep the classic system look the game's panels were laid out with: grey
// raised buttons, white sunken edit and list boxes, a dark blue selection.
constexpr Colour kUiFace = 0xD4D0C8;
constexpr Colour kUiLight = 0xFFFFFF;
constexpr Colour kUiShadow = 0x808080;
constexpr Colour kUiDarkShadow = 0x404040;
constexpr Colour kUiWindow = 0xFFFFFF;
constexpr Colour kUiWindowText = 0x000000;
constexpr Colour kUiGrayText = 0x808080;
constexpr Colour kUiHighlight = 0x0A246A;
constexpr Colour kUiHighlightText = 0xFFFFFF;

constexpr int kUiBorder = 2;           // sunken or raised edge, in pixels
constexpr int kUiTextPad = 2;          // between the edge and the text
constexpr int kUiScrollBarWidth = 16;  // vertical scroll bars and the combo box's arrow button

// The window's font, which every control takes unless it is given its own: "ＭＳ Ｐゴシック"
// bold at 15 pixels, black.
inline Font uiDefaultFont() {
  Font f;
  f.face = FontFace::PGothic;
  f.heightPx = 15;
  f.bold = true;
  f.colour = kUiWindowText;
  return f;
}

void drawSunkenEdge(Bitmap& dst, Rect r);
void drawRaisedEdge(Bitmap& dst, Rect r, bool pressed);
// A one-pixel dotted outline, the focus mark of buttons and list rows.
void drawFocusMark(Bitmap& dst, Rect r, Colour c);
void uiFill(Bitmap& dst, Rect r, Colour c);

// Text with its top-left corner at (x, y) in the font's colour, transparent, with every pixel
// outside `clip` left alone (a control's text never spills over its edge).
void textOutClipped(Bitmap& dst, Rect clip, int x, int y, const Font& f, std::string_view text);

// The part of r that lies inside both r and the bitmap.
Rect clipToBitmap(const Bitmap& b, Rect r);

}  // namespace vq
