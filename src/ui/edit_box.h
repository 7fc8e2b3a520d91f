#pragma once
#include <string_view>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/platform.h"
#include "ui/look.h"
#include "ui/text_edit.h"

namespace vq {

// A one-line edit box: the name entry, the colosseum registration and the chat line.
struct EditBox {
  Rect rect;
  TextEdit edit;
  Font font = uiDefaultFont();  // its colour is the text colour
  Colour background = kUiWindow;
  bool border = true;
  // With the input method off, compositions are not shown and only characters a keyboard
  // types directly (printable ASCII) are accepted; text the input method commits is refused
  // with a reason. Pasting is not typing and goes through the other rules only.
  bool imeAllowed = true;
  bool enabled = true;
  bool visible = true;
  bool focused = false;

  int scrollX = 0;        // pixels of text scrolled out on the left
  bool dragging = false;  // a mouse selection is in progress
  Rect imeRect;           // where the candidate window was last asked to follow
};

// Mouse, keys, typed text and compositions. A click inside focuses the box; keys and text
// count only while it has the focus.
EditResult editBoxHandle(EditBox& eb, Platform& p, const InputEvent& e);
// Focus starts text input with the candidate window at the caret; losing it stops it.
void editBoxSetFocus(EditBox& eb, Platform& p, bool focused);
// Sets the text as the program does (no filter, no limit), caret at the end.
void editBoxSetText(EditBox& eb, std::string_view text);
// The caret in window coordinates, as tall as the text.
Rect editBoxCaretRect(const EditBox& eb);
// The caret position nearest to window x.
size_t editBoxOffsetAt(const EditBox& eb, int x);
void drawEditBox(Bitmap& dst, const EditBox& eb);

}  // namespace vq
