#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace vq {

// The text, caret and selection behind an edit box or a memo, and the rules for what may be
// typed or pasted into it. Offsets are bytes of the UTF-8 text and always fall between
// characters; limits are counted in characters.
struct TextEdit {
  std::string text;
  size_t caret = 0;
  size_t anchor = 0;  // the other end of the selection; equal to caret when none
  int maxChars = 0;   // 0: no limit
  bool multiLine = false;
  bool readOnly = false;
  // Refuse characters a save or a server record cannot hold (CP932), and store look-alikes
  // ("〜") as CP932 gives them back ("～"), so the player sees what will be kept.
  bool cp932Only = false;

  // The input method's composition, shown at the caret until it is committed.
  std::string composition;
  int compositionCursor = 0;  // in characters

  // One step of undo, as a system edit control has: Ctrl+Z swaps with the previous text.
  std::string undoText;
  size_t undoCaret = 0;
  bool canUndo = false;
};

// What an edit did, for the code that owns the control.
struct EditResult {
  bool changed = false;  // the text changed
  bool entered = false;  // Enter in a one-line box
  bool clipped = false;  // the input was longer than the room left and was cut
  std::string refused;   // why input was refused, in words for the player; empty when none
};

// Where inserted text came from: keys typed with the input method off may only be the
// characters a keyboard gives directly.
enum class InputOrigin { Typed, TypedDirectOnly, Pasted };

// Shown when the input method typed into a box that does not use it.
inline constexpr std::string_view kRefusedImeText = "半角英数字で入力してください";
// Shown for characters CP932 cannot hold; ⟨list⟩ goes between the brackets.
std::string refusedCharactersText(std::string_view characters);

bool editHasSelection(const TextEdit& t);
size_t editSelectionStart(const TextEdit& t);
size_t editSelectionEnd(const TextEdit& t);
std::string editSelectedText(const TextEdit& t);

// Replaces the whole text as the program sets it: no filter and no limit, caret at the end.
void editSetText(TextEdit& t, std::string_view text);
// Typed or pasted text replaces the selection, after the rules above.
EditResult editInsert(TextEdit& t, std::string_view input, InputOrigin origin);
// Backspace and Delete: the selection, else the character before or after the caret.
bool editDeleteBack(TextEdit& t);
bool editDeleteForward(TextEdit& t);
// Moves the caret; with extend the selection grows from its anchor.
void editMoveTo(TextEdit& t, size_t pos, bool extend);
void editSelectAll(TextEdit& t);
bool editUndo(TextEdit& t);

// The keys every text control shares: Left, Right, Backspace, Delete, Enter, and Ctrl with
// A, C, X, V, Z. Home and End go to the ends of the text (a memo handles them per line
// before calling this). `handled` says whether the key was one of these.
EditResult editKey(TextEdit& t, Platform& p, const InputEvent& e, bool* handled = nullptr);

}  // namespace vq
