#include "shell/name_entry.h"

#include "game.h"
#include "platform/canvas.h"
#include "shell/log.h"
#include "shell/new_game.h"
#include "text/cp932.h"
#include "text/utf8.h"

namespace vq {

namespace {

// Placement inside the panel, as the panel was laid out.
constexpr Rect kNameLabel{24, 20, 24 + 228, 20 + 85};
constexpr Rect kNameEdit{252, 20, 252 + 533, 20 + 85};
constexpr Rect kAlphabetLabel{24, 124, 24 + 520, 124 + 60};
constexpr Rect kOkButton{560, 116, 560 + 229, 116 + 77};
constexpr int kBigText = 80;
constexpr int kSmallText = 53;
constexpr Colour kGrey = 0x808080;

Rect onScreen(Rect r) {
  return Rect{r.left + kNameBoxLeft, r.top + kNameBoxTop, r.right + kNameBoxLeft,
              r.bottom + kNameBoxTop};
}

Font panelFont(int px, Colour c) {
  Font f;
  f.face = FontFace::PGothic;
  f.bold = true;
  f.heightPx = px;
  f.colour = c;
  return f;
}

void drawText(Bitmap& frame, int x, int y, const Font& f, std::string_view text) {
  Canvas c(frame);
  c.brush.clear = true;
  c.font = f;
  textOut(c, x, y, text);
}

}  // namespace

bool nameEntryVisible(const Game& g) { return g.nameEntry.visible; }

void openNameEntry(Game& g) {
  NameEntryState& s = g.nameEntry;
  s.visible = true;
  s.edit.maxChars = kNameMaxChars;
  s.edit.cp932Only = true;
  editMoveTo(s.edit, s.edit.text.size(), false);
  g.platform->startTextInput(onScreen(kNameEdit));
}

void hideNameEntry(Game& g) {
  if (!g.nameEntry.visible) return;
  g.nameEntry.visible = false;
  g.platform->stopTextInput();
}

const std::string& nameEntryText(const Game& g) { return g.nameEntry.edit.text; }

void setNameEntryText(Game& g, std::string_view text) { editSetText(g.nameEntry.edit, text); }

bool nameEntryHandleEvent(Game& g, const InputEvent& e) {
  NameEntryState& s = g.nameEntry;
  if (!s.visible) return false;
  EditResult r;
  switch (e.type) {
    case InputEvent::Type::TextInput:
      // The input method is off for this box: only what the keyboard types directly.
      r = editInsert(s.edit, e.text, InputOrigin::TypedDirectOnly);
      break;
    case InputEvent::Type::TextEditing:
      break;
    case InputEvent::Type::KeyDown:
      r = editKey(s.edit, *g.platform, e);
      break;
    case InputEvent::Type::MouseDown:
      if (!e.right && onScreen(kOkButton).contains(e.x, e.y)) s.buttonDown = true;
      break;
    case InputEvent::Type::MouseUp:
      if (s.buttonDown && onScreen(kOkButton).contains(e.x, e.y)) {
        s.buttonDown = false;
        Button1Click(g);
        return true;
      }
      s.buttonDown = false;
      break;
    case InputEvent::Type::Quit:
      return false;  // closing the window still closes it
    default:
      break;
  }
  if (!r.refused.empty()) addLog(g, r.refused, "red");
  if (r.entered) Button1Click(g);
  // Everything else, clicks on the picture included, stops here while the panel shows.
  return true;
}

void nameEntryDraw(Game& g, Bitmap& frame) {
  const NameEntryState& s = g.nameEntry;
  if (!s.visible) return;
  Canvas c(frame);
  c.brush.colour = 0x000000;
  fillRect(c, Rect{kNameBoxLeft, kNameBoxTop, kNameBoxLeft + kNameBoxWidth, kNameBoxTop + kNameBoxHeight});

  Rect label = onScreen(kNameLabel);
  drawText(frame, label.left, label.top, panelFont(kBigText, 0xFFFFFF), "NAME");

  Rect edit = onScreen(kNameEdit);
  c.brush.colour = 0xFFFFFF;
  fillRect(c, edit);
  c.brush.colour = kGrey;
  frameRect(c, edit);
  Font editFont = panelFont(kBigText, 0x000000);
  drawText(frame, edit.left + 4, edit.top + 2, editFont, s.edit.text);
  // The caret blinks with the frame counter, as a system caret would.
  if ((g.shell.frameCounter / 6) % 2 == 0) {
    int x = edit.left + 4 + textWidth(editFont, std::string_view(s.edit.text).substr(0, s.edit.caret));
    c.brush.colour = 0x000000;
    fillRect(c, Rect{x, edit.top + 4, x + 2, edit.bottom - 4});
  }

  Rect alpha = onScreen(kAlphabetLabel);
  drawText(frame, alpha.left, alpha.top, panelFont(kSmallText, kGrey), "ALPHABET ONLY");

  Rect ok = onScreen(kOkButton);
  c.brush.colour = s.buttonDown ? 0xB0ACA4 : 0xD4D0C8;
  fillRect(c, ok);
  c.brush.colour = 0x404040;
  frameRect(c, ok);
  Font okFont = panelFont(kSmallText, 0x000000);
  drawText(frame, ok.left + (ok.width() - textWidth(okFont, "OK")) / 2,
           ok.top + (ok.height() - textHeight(okFont)) / 2, okFont, "OK");
}

std::string clean_name(std::string_view text) {
  // The clean-up works on the text as code page 932 gives it back ("〜" reads back as "～").
  std::string in = normalizeForCp932(text);
  std::string out;
  out.reserve(in.size());
  for (size_t i = 0; i < in.size();) {
    size_t len = 1;
    char32_t cp = utf8Decode(in, i, &len);
    switch (cp) {
      case U',': case U'/': case U'\\': case U'"': case U'?': case U'|':
      case U'<': case U'>': case U':': case U'*': case U'&': case U'{':
        out += '.';
        break;
      case U'は':
        out += "ハ";
        break;
      default:
        out.append(in, i, len);
    }
    i += len;
  }
  return out;
}

}  // namespace vq
