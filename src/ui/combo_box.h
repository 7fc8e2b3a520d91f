#pragma once
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/platform.h"
#include "ui/look.h"
#include "ui/scroll_bar.h"

namespace vq {

// A drop-down list: a box showing the chosen item and an arrow button; a click opens the
// list below it (the companion lists of the colosseum registration).
struct ComboBox {
  Rect rect;  // the closed box; the list drops below it
  std::vector<std::string> items;
  int selected = -1;
  int dropRows = 8;  // rows the open list shows at most
  Font font = uiDefaultFont();
  Colour background = kUiWindow;
  bool enabled = true;
  bool visible = true;
  bool focused = false;
  bool dropped = false;
  int hover = -1;  // the row under the pointer or the keys while open
  ScrollBar scroll;
};

struct ComboResult {
  bool changed = false;   // the player chose another item
  bool consumed = false;  // the event was the combo box's (clicks while open always are)
};

ComboResult comboBoxHandle(ComboBox& cb, const InputEvent& e);
void comboBoxSetItems(ComboBox& cb, std::vector<std::string> items);
void comboBoxSelect(ComboBox& cb, int index);
// The open list, in window coordinates (below the box, or above it when it would leave
// the 800 × 600 picture).
Rect comboDropRect(const ComboBox& cb);
int comboRowHeight(const ComboBox& cb);
// Closes the list without choosing (focus moved away).
void comboClose(ComboBox& cb);
// The mouse wheel: scrolls the open list, or steps the choice while closed.
ComboResult comboBoxScroll(ComboBox& cb, int rows);
// The closed box. The open list is drawn separately, over every other control.
void drawComboBox(Bitmap& dst, const ComboBox& cb);
void drawComboDropList(Bitmap& dst, const ComboBox& cb);

}  // namespace vq
