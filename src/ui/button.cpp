/*
 * Gives push buttons their click logic and their drawing. buttonClicked sees every input event in
 * turn and follows a mouse press through the pressed and hot flags, reporting a click only on the
 * event that completes it. drawButton reads the same flags to show the face pushed in while the
 * held pointer stays over it. A hidden or disabled button drops any press in progress.
 */
#include "ui/button.h"

#include <algorithm>

namespace vq {

Button makeButton(Rect r, std::string caption, int heightPx) {
  Button b;
  b.rect = r;
  b.caption = std::move(caption);
  b.font = pixelFont(heightPx, kUiWindowText);
  return b;
}

bool buttonClicked(Button& b, const InputEvent& e) {
  using T = InputEvent::Type;
  // Clearing both flags here stops a press that began before the button was disabled or hidden
  // from completing later.
  if (!b.visible || !b.enabled) {
    b.pressed = b.hot = false;
    return false;
  }
  switch (e.type) {
    case T::MouseDown:
      // Only the left button starts a press, and pressed and hot start together because the
      // pointer is inside.
      if (!e.right && b.rect.contains(e.x, e.y)) b.pressed = b.hot = true;
      return false;
    case T::MouseMove:
      // Moves only matter during a press; hot follows the pointer, so sliding off redraws the face
      // raised.
      if (b.pressed) b.hot = b.rect.contains(e.x, e.y);
      return false;
    case T::MouseUp: {
      // Sliding off before letting go is how a player takes a press back.
      const bool click = b.pressed && !e.right && b.rect.contains(e.x, e.y);
      b.pressed = b.hot = false;
      return click;
    }
    case T::KeyDown:
      // A key click needs the focus, and Enter or Space is ignored while Ctrl or Alt is held.
      return b.focused && (e.key == Key::Enter || e.key == Key::Space) && !e.ctrl && !e.alt;
    default:
      return false;
  }
}

void drawButton(Bitmap& dst, const Button& b) {
  if (!b.visible) return;
  const bool down = b.pressed && b.hot;
  uiFill(dst, b.rect, kUiFace);
  if (b.focused) {
    // The default-button frame: a black line around the raised edge.
    Canvas c(dst);
    c.brush.colour = kUiWindowText;
    frameRect(c, b.rect);
    Rect in{b.rect.left + 1, b.rect.top + 1, b.rect.right - 1, b.rect.bottom - 1};
    drawRaisedEdge(dst, in, down);
  } else {
    drawRaisedEdge(dst, b.rect, down);
  }
  Font f = b.font;
  if (!b.enabled) f.colour = kUiShadow;
  const int w = b.caption.empty() ? 0 : textWidth(f, b.caption);
  const int h = textHeight(f);
  const int shift = down ? 1 : 0;
  // Centres the caption and shifts it one pixel right and down when pushed: a 96-wide button with
  // a 40-wide caption starts it 28 pixels in, or 29 when down.
  const int x = b.rect.left + (b.rect.width() - w) / 2 + shift;
  const int y = b.rect.top + (b.rect.height() - h) / 2 + shift;
  Rect inner{b.rect.left + kUiBorder, b.rect.top + kUiBorder, b.rect.right - kUiBorder,
             b.rect.bottom - kUiBorder};
  if (!b.enabled) {
    // Disabled captions are etched: a white copy one pixel down and right.
    Font etch = f;
    etch.colour = kUiLight;
    textOutClipped(dst, inner, x + 1, y + 1, etch, b.caption);
  }
  textOutClipped(dst, inner, x, y, f, b.caption);
  if (b.focused) {
    // The focus mark sits two pixels inside the border.
    const int m = kUiBorder + 2;
    drawFocusMark(dst, Rect{b.rect.left + m, b.rect.top + m, b.rect.right - m, b.rect.bottom - m},
                  kUiWindowText);
  }
}

}  // namespace vq
