#pragma once
#include <string>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/platform.h"
#include "ui/look.h"

namespace vq {

// A push button. It clicks as a system button does: pressed inside and released inside, or
// Enter or Space while it has the focus.
struct Button {
  Rect rect;
  std::string caption;
  Font font = uiDefaultFont();
  bool enabled = true;
  bool visible = true;
  bool focused = false;
  bool pressed = false;  // held down by the mouse
  bool hot = false;      // the held mouse is still over it (drawn pushed in)
};

// A button at r with its caption in the window's text colour, `heightPx` tall.
Button makeButton(Rect r, std::string caption, int heightPx);

// True when this event completes a click.
bool buttonClicked(Button& b, const InputEvent& e);
void drawButton(Bitmap& dst, const Button& b);

}  // namespace vq
