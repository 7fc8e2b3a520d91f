#pragma once
#include <string>
#include <variant>
#include <vector>

#include "platform/bitmap.h"
#include "platform/platform.h"
#include "ui/button.h"
#include "ui/combo_box.h"
#include "ui/edit_box.h"
#include "ui/label.h"
#include "ui/list_box.h"
#include "ui/memo.h"

namespace vq {

// A control a panel holds. The panel points at controls its owner keeps, so a panel and
// its controls live together in one struct that is never copied.
using ControlRef = std::variant<Label*, Button*, EditBox*, ListBox*, Memo*, ComboBox*>;

// A group of controls over the picture, like the child windows of the game's panels
// (name entry, colosseum registration, chat). It keeps the focus: a click focuses the
// control under the pointer, Tab and Shift+Tab walk the controls in the order they were
// added, and keys and text go to the focused control.
struct Panel {
  Rect rect;
  Colour background = 0;
  bool transparent = false;  // otherwise rect is filled with background first
  bool visible = true;
  std::vector<ControlRef> controls;
  int focus = -1;    // index into controls, −1 for none
  int capture = -1;  // the control a held mouse button belongs to

  Panel() = default;
  Panel(const Panel&) = delete;
  Panel& operator=(const Panel&) = delete;
};

// What one event did to a panel: which control spoke and what it said.
struct UiReport {
  const void* source = nullptr;
  bool consumed = false;  // the panel took the event; the game behind it should not
  bool clicked = false;   // a button was clicked, or a list row
  bool changed = false;   // text or a selection changed
  bool entered = false;   // Enter in a one-line edit box
  bool clipped = false;   // typed or pasted text was cut at the length limit
  std::string refused;    // why typed or pasted text was refused

  template <class C>
  bool from(const C& c) const {
    return source == static_cast<const void*>(&c);
  }
  bool clickedOn(const Button& b) const { return clicked && from(b); }
};

// A control's place from its left, top, width and height, as the panels are laid out.
inline Rect rectAt(int left, int top, int width, int height) {
  return Rect{left, top, left + width, top + height};
}

void panelAdd(Panel& p, ControlRef c);
UiReport panelHandle(Panel& p, Platform& pf, const InputEvent& e);
// Focus by index (−1 clears it); Tab-style focus selects an edit box's whole text.
void panelSetFocus(Panel& p, Platform& pf, int index, bool selectAll = false);
void panelFocusControl(Panel& p, Platform& pf, ControlRef c);
void panelFocusNext(Panel& p, Platform& pf, bool backwards);
// Showing does not take the focus; hiding drops it (text input stops) and any held mouse.
void panelShow(Panel& p, Platform& pf, bool visible);
// The mouse wheel over a list, memo or combo box; notches are rows, negative upwards.
UiReport panelWheel(Panel& p, int x, int y, int notches);
void drawPanel(Bitmap& dst, const Panel& p);

}  // namespace vq
