#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/platform.h"
#include "ui/look.h"
#include "ui/scroll_bar.h"
#include "ui/text_edit.h"

namespace vq {

// One line of a memo as drawn: the bytes [start, end) of its text. A soft break drops the
// spaces it falls on, so the next line may start a little after this one ends.
struct MemoLine {
  size_t start = 0, end = 0;
};

inline TextEdit memoTextDefaults() {
  TextEdit t;
  t.multiLine = true;
  t.readOnly = true;
  return t;
}

// A multi-line text box, word-wrapped to its width, read-only unless told otherwise (the
// frame list of the colosseum registration). Lines are separated by "\n" in `edit.text`.
struct Memo {
  Rect rect;
  TextEdit edit = memoTextDefaults();
  Font font = uiDefaultFont();
  Colour background = kUiWindow;
  bool border = true;
  bool imeAllowed = true;
  bool enabled = true;
  bool visible = true;
  bool focused = false;
  ScrollBar scroll;  // in lines
  bool dragging = false;
  Rect imeRect;

  // The wrapped lines and what they were made from; refreshed by the functions below, and
  // recomputed on the fly when the text was changed by hand.
  std::vector<MemoLine> lines;
  std::string laidOutText;
  int laidOutWidth = -1;
};

// Mouse, keys and text, as the edit box; Enter starts a new line.
EditResult memoHandle(Memo& m, Platform& p, const InputEvent& e);
void memoSetFocus(Memo& m, Platform& p, bool focused);
void memoSetText(Memo& m, std::string_view text);
void memoClear(Memo& m);
// Appends a line, as a list of lines is built up ("登録バトルカード", "　1 > …"); the view
// stays where it was.
void memoAddLine(Memo& m, std::string_view line);
// The mouse wheel: moves the view by lines. True when it moved.
bool memoScroll(Memo& m, int lines);
// The wrapped lines for the current text and width.
const std::vector<MemoLine>& memoLines(Memo& m);
std::vector<MemoLine> memoLinesFor(const Memo& m);
int memoPageLines(const Memo& m);
void drawMemo(Bitmap& dst, const Memo& m);

// Word-wraps a text to lines of `width` pixels, with the byte range of each line. A final
// line break opens an empty last line only when keepFinalBreak is set (where a caret can go).
std::vector<MemoLine> layoutLines(const Font& f, std::string_view text, int width,
                                  bool keepFinalBreak);

}  // namespace vq
