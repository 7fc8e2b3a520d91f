#pragma once
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/platform.h"
#include "ui/look.h"
#include "ui/scroll_bar.h"

namespace vq {

// A list of text rows with one selected row (the picture list of the colosseum
// registration). A scroll bar appears when the rows do not all fit.
struct ListBox {
  Rect rect;
  std::vector<std::string> items;
  int selected = -1;  // −1: none
  Font font = uiDefaultFont();
  Colour background = kUiWindow;
  int rowHeight = 0;  // 0: the font's line height
  bool enabled = true;
  bool visible = true;
  bool focused = false;
  ScrollBar scroll;
};

struct ListResult {
  bool changed = false;  // the player moved the selection
  bool clicked = false;  // the player clicked a row (even the selected one)
};

ListResult listBoxHandle(ListBox& lb, const InputEvent& e);
// Replaces the rows; the selection is kept when it is still a row, else none.
void listBoxSetItems(ListBox& lb, std::vector<std::string> items);
// Selects a row as the program does (−1 for none) and scrolls it into view.
void listBoxSelect(ListBox& lb, int index);
// The mouse wheel: moves the view by rows (negative is up). True when it moved.
bool listBoxScroll(ListBox& lb, int rows);
int listBoxRowHeight(const ListBox& lb);
int listBoxPageRows(const ListBox& lb);
// The row at a window point, or −1.
int listBoxRowAt(const ListBox& lb, int x, int y);
void drawListBox(Bitmap& dst, const ListBox& lb);

// The rows of a list without its frame, shared with the combo box's drop-down list.
void drawListRows(Bitmap& dst, Rect area, const std::vector<std::string>& items, int first,
                  int rowHeight, int highlighted, bool focusMark, const Font& font,
                  Colour background);

}  // namespace vq
