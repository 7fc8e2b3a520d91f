#pragma once
// The name-entry panel `name_box`: a black strip over the bottom of the picture with the
// name edit box and its OK button. While it shows, clicks on the picture are ignored.
#include <string>
#include <string_view>

#include "platform/bitmap.h"
#include "platform/platform.h"
#include "ui/button.h"
#include "ui/edit_box.h"
#include "ui/label.h"
#include "ui/panel.h"

namespace vq {

struct Game;

constexpr int kNameBoxLeft = 0;
constexpr int kNameBoxTop = 400;
constexpr int kNameBoxWidth = 801;
constexpr int kNameBoxHeight = 201;
constexpr int kNameMaxChars = 16;

// The panel and its controls live together and are never moved: the panel points at them.
struct NameEntryState {
  Panel name_box;
  Label name_l0;   // "NAME"
  EditBox name_l;  // the name, at most 16 characters, input method off
  Label alphabetNote;    // "ALPHABET ONLY"
  Button okButton;  // "OK"

  NameEntryState();
  NameEntryState(const NameEntryState&) = delete;
  NameEntryState& operator=(const NameEntryState&) = delete;
};

bool nameEntryVisible(const Game& g);
void openNameEntry(Game& g);
void hideNameEntry(Game& g);
const std::string& nameEntryText(const Game& g);
void setNameEntryText(Game& g, std::string_view text);

// Offers an event to the panel; true when the panel took it (every event while it shows).
bool nameEntryHandleEvent(Game& g, const InputEvent& e);
void nameEntryDraw(Game& g, Bitmap& frame);

// The clean-up every typed name passes before it is stored or sent: the characters the
// server's records use as separators become ".", and "は" becomes "ハ". Only whole
// characters are replaced, never the second byte of a two-byte character.
std::string clean_name(std::string_view text);

}  // namespace vq
