#pragma once
#include <string>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "ui/look.h"

namespace vq {

enum class Align { Left, Centre, Right };

// A caption. Line breaks ("\r\n", "\n" or a lone "\r", as the game builds its texts) start
// new lines. With width 0 the label is as wide as its text and `align` has no effect.
struct Label {
  int x = 0, y = 0;
  int width = 0;
  std::string text;
  Font font = uiDefaultFont();
  Align align = Align::Left;
  bool transparent = true;  // otherwise the label's box is filled with `background` first
  Colour background = 0;
  bool visible = true;
  bool enabled = true;  // a disabled label is drawn grey
};

// A label at (x, y) in a font `heightPx` tall.
Label makeLabel(int x, int y, std::string text, int heightPx, Colour colour);

// The box the label's text takes.
Rect labelRect(const Label& l);
void drawLabel(Bitmap& dst, const Label& l);

}  // namespace vq
