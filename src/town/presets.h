#pragma once
// The book-preset panel `macro_box` of the book editor: nine named presets per book, going
// back to the book as it was when the editor opened, emptying the book, and the text export
// (town/book_export.h). Everything here touches the book counts of the edited book's kind
// only, never owned counts; the book limits are checked when the edit ends.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "ui/button.h"
#include "ui/edit_box.h"
#include "ui/label.h"
#include "ui/panel.h"

namespace vq {

struct Game;

constexpr int32_t kPresetSlots = 9;  // slots 1–9; slot 0 of loadPreset is the edit snapshot
// A preset name fits the name edit without scrolling far and a save line comfortably.
constexpr int32_t kPresetNameMaxChars = 20;

constexpr int kPresetPanelWidth = 432;
constexpr int kPresetPanelHeight = 601;

// The panel and its controls live together and are never moved: the panel points at them.
// Index k − 1 of the arrays is slot k.
struct PresetPanelState {
  Panel macro_box;
  Label macro_l0;    // the title, coloured by the edited book
  Label Label2;      // the note on saving and loading
  Label Label3;      // the note under "元に戻す"
  std::array<Button, kPresetSlots> loadButtons;
  std::array<Button, kPresetSlots> saveButtons;
  std::array<EditBox, kPresetSlots> nameEdits;  // macro_l, macro_l2 … macro_l9
  Button Button10;      // "元に戻す"
  Button Button15;      // "ブックReset"
  Button Button16;      // "Txt出力"
  Button macro_back_b;  // "<BACK>"

  PresetPanelState();
  PresetPanelState(const PresetPanelState&) = delete;
  PresetPanelState& operator=(const PresetPanelState&) = delete;
};

bool presetPanelVisible(const Game& g);
// Screen 6, "＞ブック管理": clears the log and the menu rows and shows the panel for the
// edited book.
void openPresetPanel(Game& g);
// "<BACK>" and a right click on the panel: hides it and goes back to the editor's screen.
void closePresetPanel(Game& g);
void pressPresetBack(Game& g);

// The LOAD buttons (k 1–9) and "元に戻す" (k 0, the snapshot), after a yes.
void loadPreset(Game& g, int32_t k);
// The SAVE buttons (k 1–9), after a yes; every name edit is read back as well.
void savePreset(Game& g, int32_t k);
// "ブックReset", after two yeses.
void emptyBook(Game& g);

// Where the name of slot k (1–9) of a book (1 D.Book, 2 Battle Book) sits in the player
// record's name list; −1 for anything else.
int32_t presetNameIndex(int32_t book, int32_t k);
// A preset name as it may be kept: no control characters, only what CP932 holds (as it
// reads back), at most kPresetNameMaxChars characters.
std::string cleanPresetName(std::string_view name);

// Offers an event to the panel; true when the panel took it.
bool presetPanelHandleEvent(Game& g, const InputEvent& e);

}  // namespace vq
