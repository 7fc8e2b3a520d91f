/*
 * Builds the name-entry panel and its four controls, shows and hides it, and filters names. The
 * constructor places each control in window coordinates and registers it with name_box.
 * openNameEntry shows the panel and focuses the edit box. From then on nameEntryHandleEvent passes
 * every event but Quit to panelHandle, logs text the edit box refused in red, and on an OK click
 * or Enter in the edit box calls confirmName, which reads nameEntryText, runs clean_name, writes
 * the result back with setNameEntryText and hides the panel once the player is named.
 */
#include "shell/name_entry.h"

#include "game.h"
#include "shell/log.h"
#include "shell/new_game.h"
#include "text/cp932.h"
#include "text/utf8.h"

namespace vq {

namespace {

constexpr int kBigText = 80;
constexpr int kSmallText = 53;
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kGrey = 0x808080;

// Placement inside the panel as it was laid out; the controls sit in window coordinates.
Rect inPanel(int left, int top, int width, int height) {
  // Converts a rect relative to the panel into window coordinates: inPanel(252, 20, 533, 85) gives
  // left 252, top 420, right 785, bottom 505.
  return Rect{kNameBoxLeft + left, kNameBoxTop + top, kNameBoxLeft + left + width,
              kNameBoxTop + top + height};
}

}  // namespace

NameEntryState::NameEntryState() {
  name_box.rect = inPanel(0, 0, kNameBoxWidth, kNameBoxHeight);
  name_box.background = 0x000000;
  // Hidden at start, so nameEntryHandleEvent lets every event through until openNameEntry runs.
  name_box.visible = false;

  name_l0.x = kNameBoxLeft + 24;
  name_l0.y = kNameBoxTop + 20;
  name_l0.text = "NAME";
  name_l0.font = pixelFont(kBigText, kWhite);

  name_l.rect = inPanel(252, 20, 533, 85);
  name_l.font = pixelFont(kBigText, kUiWindowText);
  // The edit box limits the name to 16 characters, takes only text code page 932 can hold, and
  // keeps the input method off.
  name_l.edit.maxChars = kNameMaxChars;
  name_l.edit.cp932Only = true;
  name_l.imeAllowed = false;

  alphabetNote.x = kNameBoxLeft + 24;
  alphabetNote.y = kNameBoxTop + 124;
  alphabetNote.text = "ALPHABET ONLY";
  alphabetNote.font = pixelFont(kSmallText, kGrey);

  okButton.rect = inPanel(560, 116, 229, 77);
  okButton.caption = "OK";
  okButton.font = pixelFont(kSmallText, kUiWindowText);

  // The panel keeps pointers to these members, which is why the state cannot be copied or moved.
  for (ControlRef c : {ControlRef(&name_l0), ControlRef(&name_l), ControlRef(&alphabetNote), ControlRef(&okButton)})
    panelAdd(name_box, c);
}

bool nameEntryVisible(const Game& g) { return g.nameEntry.name_box.visible; }

void openNameEntry(Game& g) {
  NameEntryState& s = g.nameEntry;
  panelShow(s.name_box, *g.platform, true);
  // Focus goes to the edit box so the player can type at once.
  panelFocusControl(s.name_box, *g.platform, &s.name_l);
}

void hideNameEntry(Game& g) { panelShow(g.nameEntry.name_box, *g.platform, false); }

const std::string& nameEntryText(const Game& g) { return g.nameEntry.name_l.edit.text; }

void setNameEntryText(Game& g, std::string_view text) { editBoxSetText(g.nameEntry.name_l, text); }

bool nameEntryHandleEvent(Game& g, const InputEvent& e) {
  NameEntryState& s = g.nameEntry;
  // Quit is never taken, so it still reaches dispatchInput while the panel shows.
  if (!s.name_box.visible || e.type == InputEvent::Type::Quit) return false;
  UiReport r = panelHandle(s.name_box, *g.platform, e);
  // Text the edit box refused is shown in the log in red.
  if (!r.refused.empty()) addLog(g, r.refused, "red");
  // The OK button and Enter in the edit box both confirm.
  if (r.clickedOn(s.okButton) || (r.entered && r.from(s.name_l))) {
    confirmName(g);
    // Still open (refused or answered no): the name is what the player goes on with.
    if (s.name_box.visible) panelFocusControl(s.name_box, *g.platform, &s.name_l);
  }
  // Everything else, clicks on the picture included, stops here while the panel shows.
  return true;
}

void nameEntryDraw(Game& g, Bitmap& frame) { drawPanel(frame, g.nameEntry.name_box); }

std::string clean_name(std::string_view text) {
  // The clean-up works on the text as code page 932 gives it back ("〜" reads back as "～").
  std::string in = normalizeForCp932(text);
  std::string out;
  out.reserve(in.size());
  // Works code point by code point so that multi-byte characters are copied or replaced whole.
  for (size_t i = 0; i < in.size();) {
    size_t len = 1;
    char32_t cp = utf8Decode(in, i, &len);
    switch (cp) {
      case U',': case U'/': case U'\\': case U'"': case U'?': case U'|':
      case U'<': case U'>': case U':': case U'*': case U'&': case U'{':
        // For example "a/b" becomes "a.b".
        out += '.';
        break;
      case U'は':
        // For example "はな" becomes "ハな".
        out += "ハ";
        break;
      default:
        out.append(in, i, len);
    }
    // Moves on by the decoded character's byte length, which keeps the loop in step with character
    // boundaries.
    i += len;
  }
  return out;
}

}  // namespace vq
