/*
 * Draws captions that may span several lines. splitLines gives labelRect and drawLabel the same
 * lines, so the filled box and the drawn text agree.
 */
#include "ui/label.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace vq {

namespace {

std::vector<std::string_view> splitLines(std::string_view s) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (true) {
    size_t end = s.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back(s.substr(start));
      return lines;
    }
    lines.push_back(s.substr(start, end - start));
    // "\r\n" counts as one break, and so does a lone "\r" or "\n": "a\r\nb\rc" gives "a", "b" and
    // "c". A trailing break adds an empty last line, which still counts in the height.
    start = end + ((s[end] == '\r' && end + 1 < s.size() && s[end + 1] == '\n') ? 2 : 1);
  }
}

}  // namespace

Label makeLabel(int x, int y, std::string text, int heightPx, Colour colour) {
  Label l;
  l.x = x;
  l.y = y;
  l.text = std::move(text);
  l.font = pixelFont(heightPx, colour);
  return l;
}

Rect labelRect(const Label& l) {
  const auto lines = splitLines(l.text);
  int w = l.width;
  // With no set width, the label is as wide as its widest line.
  if (w <= 0) {
    for (std::string_view line : lines) w = std::max(w, line.empty() ? 0 : textWidth(l.font, line));
  }
  return Rect{l.x, l.y, l.x + w, l.y + textHeight(l.font) * int(lines.size())};
}

void drawLabel(Bitmap& dst, const Label& l) {
  if (!l.visible) return;
  const Rect box = labelRect(l);
  if (!l.transparent) uiFill(dst, box, l.background);
  Canvas c(dst);
  c.font = l.font;
  if (!l.enabled) c.font.colour = kUiGrayText;
  c.brush.clear = true;
  const int lineH = textHeight(l.font);
  int y = l.y;
  for (std::string_view line : splitLines(l.text)) {
    if (!line.empty()) {
      int x = l.x;
      if (l.width > 0 && l.align != Align::Left) {
        const int free = l.width - textWidth(l.font, line);
        x += l.align == Align::Right ? free : free / 2;
      }
      textOut(c, x, y, line);
    }
    y += lineH;
  }
}

}  // namespace vq
