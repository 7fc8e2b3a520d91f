/*
 * Runs the book editor's preset panel. The constructor lays out its fixed controls,
 * openPresetPanel fills the title and the nine name edits for the edited book, and
 * presetPanelHandleEvent routes clicks to load, save, restore, empty and export. Each book action
 * first asks editedKind and does nothing unless a D.Book or Battle Book is being edited. Every
 * change waits for a yes. Book counts move only for cards of that kind, to or from bookPresets or
 * the edit snapshot, and slot names go through presetNameIndex into one shared list.
 */
#include "town/presets.h"

#include "catalog/catalog.h"
#include "game.h"
#include "menu/menu.h"
#include "shell/assets.h"
#include "shell/log.h"
#include "shell/shell.h"
#include "text/cp932.h"
#include "text/utf8.h"
#include "town/book_export.h"

namespace vq {

namespace {

// Font sizes given to pixelFont for the slot controls, the back button, the title and the notes.
constexpr int kControlText = 27;
constexpr int kBackText = 35;
constexpr int kTitleText = 22;
constexpr int kNoteText = 13;
constexpr Colour kDBookGreen = 0x66CC66;
constexpr Colour kBattleBookBlue = 0x6666CC;
constexpr Colour kSilver = 0xC0C0C0;

// The kind of the cards the edited book holds (the book number and the card kind agree);
// 0 when no book is being edited.
int32_t editedKind(const Game& g) {
  // The book number doubles as a card kind. Any other value yields 0, which every caller takes as
  // a signal to do nothing.
  const int32_t b = g.list.editedBook;
  return b == kKindDCard || b == kKindBattle ? b : 0;
}

bool ask(Game& g, const std::string& question) {
  return g.platform->messageBox(question, MessageBoxKind::YesNo) == MessageBoxAnswer::Yes;
}

// lowest is 0 for load, where slot 0 is the snapshot, and 1 for save. An out-of-range k is logged
// in red with its number.
bool slotInRange(Game& g, int32_t k, int32_t lowest) {
  if (k >= lowest && k <= kPresetSlots) return true;
  addLog(g, "プリセットの番号は 1～9 です（<SET " + std::to_string(k) + "> はありません）", "red");
  return false;
}

// presetNameIndex gives −1 for a bad book or slot, so callers must have checked both before
// indexing. openPresetPanel and loadPreset do this through editedKind and the range check.
const std::string& slotName(const Game& g, int32_t k) {
  return g.my.presetNames[size_t(presetNameIndex(g.list.editedBook, k))];
}

}  // namespace

// Lays the panel out once. Controls are registered with panelAdd by address, which is why the
// state cannot be copied. Slot rows start at y 60 and sit 40 pixels apart, so slot 9 is at 380.
PresetPanelState::PresetPanelState() {
  macro_box.rect = rectAt(0, 0, kPresetPanelWidth, kPresetPanelHeight);
  macro_box.background = 0x000000;
  macro_box.visible = false;

  macro_l0.x = 12;
  macro_l0.y = 8;
  macro_l0.font = pixelFont(kTitleText, kDBookGreen);

  Label2.x = 8;
  Label2.y = 40;
  Label2.text = "※現在のブック状態を、各プリセットに保存・読込することが可能です。";
  Label2.font = pixelFont(kNoteText, kSilver);

  panelAdd(macro_box, &macro_l0);
  panelAdd(macro_box, &Label2);
  for (int32_t i = 0; i < kPresetSlots; ++i) {
    const int top = 60 + 40 * i;
    loadButtons[size_t(i)] = makeButton(rectAt(8, top, 89, 37), "LOAD", kControlText);
    saveButtons[size_t(i)] = makeButton(rectAt(100, top, 85, 37), "SAVE", kControlText);
    EditBox& name = nameEdits[size_t(i)];
    name.rect = rectAt(187, top, 241, 37);
    name.font = pixelFont(kControlText, kUiWindowText);
    name.edit.maxChars = kPresetNameMaxChars;
    name.edit.cp932Only = true;
    panelAdd(macro_box, &loadButtons[size_t(i)]);
    panelAdd(macro_box, &saveButtons[size_t(i)]);
    panelAdd(macro_box, &name);
  }

  Button10 = makeButton(rectAt(248, 456, 177, 37), "元に戻す", kControlText);
  Label3.x = 224;
  Label3.y = 496;
  Label3.text = "※編集前の状態にまでに戻します";
  Label3.font = pixelFont(kNoteText, kSilver);
  Button15 = makeButton(rectAt(280, 516, 145, 37), "ブックReset", kControlText);
  Button16 = makeButton(rectAt(280, 556, 145, 37), "Txt出力", kControlText);
  macro_back_b = makeButton(rectAt(8, 520, 209, 73), "<BACK>", kBackText);
  for (ControlRef c : {ControlRef(&Button10), ControlRef(&Label3), ControlRef(&Button15),
                       ControlRef(&Button16), ControlRef(&macro_back_b)})
    panelAdd(macro_box, c);
}

bool presetPanelVisible(const Game& g) {
  return g.presets.macro_box.visible;
}

// Fills every name edit from the player record before setting the title. It then clears the
// screen's command rows so that only the panel responds.
void openPresetPanel(Game& g) {
  const int32_t book = editedKind(g);
  if (book == 0) return;
  PresetPanelState& s = g.presets;
  clearLog(g);
  panelShow(s.macro_box, *g.platform, true);
  for (int32_t k = 1; k <= kPresetSlots; ++k)
    editBoxSetText(s.nameEdits[size_t(k - 1)], slotName(g, k));
  s.macro_l0.text = book == kKindDCard ? "<Ｄ.ブック プリセット>" : "<バトルブック プリセット>";
  s.macro_l0.font.colour = book == kKindDCard ? kDBookGreen : kBattleBookBlue;
  clearScreenCommands(g);
}

void closePresetPanel(Game& g) {
  panelShow(g.presets.macro_box, *g.platform, false);
  switchScreen(g, smBookEdit);
}

void pressPresetBack(Game& g) {
  closePresetPanel(g);
}

// k 0 restores editSnapshot and k 1–9 loads a preset. All counts of the kind are zeroed first, so
// cards absent from the source leave the book. Each wanted count is capped by the copies owned:
// wanting 3 with 1 owned puts 1 in the book and logs 2 missing.
void loadPreset(Game& g, int32_t k) {
  const int32_t kind = editedKind(g);
  if (kind == 0 || !slotInRange(g, k, 0)) return;
  const std::string question =
      k == 0 ? std::string("【!】編集前の状態にブックを戻してもよいですか？")
             : "【!】現在のブックに<SET " + std::to_string(k) + ">を LOAD しても良いですか？";
  if (!ask(g, question)) return;

  const CardCounts& source = k == 0 ? g.list.editSnapshot : g.my.bookPresets[size_t(k - 1)];
  for (int32_t id = 0; id < kCardCount; ++id)
    if (card(g, id).kind == kind) g.my.book_count[size_t(id)] = 0;
  for (int32_t id = 0; id < kCardCount; ++id) {
    const int32_t want = source[size_t(id)];
    if (card(g, id).kind != kind || want <= 0) continue;
    const int32_t owned = g.my.owned[size_t(id)];
    if (owned >= want) {
      g.my.book_count[size_t(id)] = want;
    } else {
      g.my.book_count[size_t(id)] = owned;
      addLog(g,
             "　" + card(g, id).name + "が " + std::to_string(want - owned) + "枚不足していました");
    }
  }
  playSound(g, "card.wav");
  if (k == 0)
    addLog(g, "　編集前の状態に戻しました");
  else
    addLog(g, "　<SET " + std::to_string(k) + ">『" + slotName(g, k) + "』 から、ロード完了");
  playSound(g, "1.wav");
}

// Only counts of the edited kind are copied into slot k; counts of the other kind in that preset
// stay as they were.
void savePreset(Game& g, int32_t k) {
  const int32_t kind = editedKind(g);
  if (kind == 0 || !slotInRange(g, k, 1)) return;
  if (!ask(g,
           "【!】<SET " + std::to_string(k) + ">に、現在のブックの状態を SAVE しても良いですか？"))
    return;

  CardCounts& preset = g.my.bookPresets[size_t(k - 1)];
  for (int32_t id = 0; id < kCardCount; ++id)
    if (card(g, id).kind == kind) preset[size_t(id)] = g.my.book_count[size_t(id)];
  // Every name edit is read back, so a renamed slot keeps its name whichever slot is saved.
  for (int32_t slot = 1; slot <= kPresetSlots; ++slot) {
    EditBox& edit = g.presets.nameEdits[size_t(slot - 1)];
    std::string name = cleanPresetName(edit.edit.text);
    // A cleaned name that differs is written back to the edit box, so the panel shows exactly what
    // is stored.
    if (name != edit.edit.text) editBoxSetText(edit, name);
    g.my.presetNames[size_t(presetNameIndex(kind, slot))] = std::move(name);
  }
  playSound(g, "save.wav");
  addLog(g, "　<SET " + std::to_string(k) + "> に、セーブ完了");
  playSound(g, "1.wav");
}

void emptyBook(Game& g) {
  const int32_t kind = editedKind(g);
  if (kind == 0) return;
  // Two confirmations are needed; a No to the first skips the second, since evaluation
  // short-circuits.
  if (!ask(g, "【!】ブックを空にして良いですか？") || !ask(g, "【!!】本当に良いですか？")) return;
  for (int32_t id = 0; id < kCardCount; ++id)
    if (card(g, id).kind == kind) g.my.book_count[size_t(id)] = 0;
  addLog(g, "ブックを空にしました");
  playSound(g, "card.wav");
}

// For example, D.Book slot 8 gives 0 + 1 = 1, Battle slot 5 gives 8, and Battle slot 4 gives 14 +
// 3 = 17. The indices 0–17 are all distinct, so the name list needs at least 18 entries.
int32_t presetNameIndex(int32_t book, int32_t k) {
  if ((book != kKindDCard && book != kKindBattle) || k < 1 || k > kPresetSlots) return -1;
  // The record keeps slots 7–9 of both books first, then 5–6, then 1–4.
  const bool d = book == kKindDCard;
  if (k >= 7) return (d ? 0 : 3) + (k - 7);
  if (k >= 5) return (d ? 6 : 8) + (k - 5);
  return (d ? 10 : 14) + (k - 1);
}

// The text is sanitised and normalised first, then walked by code point. Control characters in the
// C0 and C1 ranges, and code points CP932 cannot hold, are dropped without being counted. The loop
// stops after kPresetNameMaxChars kept characters, a count of code points rather than bytes.
std::string cleanPresetName(std::string_view name) {
  const std::string in = normalizeForCp932(utf8Sanitize(name));
  std::string out;
  int32_t chars = 0;
  for (size_t i = 0; i < in.size() && chars < kPresetNameMaxChars;) {
    size_t len = 1;
    const char32_t cp = utf8Decode(in, i, &len);
    const bool control = cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
    if (!control && representableInCp932(cp)) {
      out.append(in, i, len);
      ++chars;
    }
    i += len;
  }
  return out;
}

// Nothing is taken while the panel is hidden, and Quit always passes through. A right click inside
// the panel closes it. Otherwise panelHandle runs, a refusal message is logged in red, and each
// clicked control is acted on in turn.
bool presetPanelHandleEvent(Game& g, const InputEvent& e) {
  PresetPanelState& s = g.presets;
  if (!s.macro_box.visible || e.type == InputEvent::Type::Quit) return false;
  if (e.type == InputEvent::Type::MouseDown && e.right && s.macro_box.rect.contains(e.x, e.y)) {
    pressPresetBack(g);
    return true;
  }
  const UiReport r = panelHandle(s.macro_box, *g.platform, e);
  if (!r.refused.empty()) addLog(g, r.refused, "red");
  for (int32_t k = 1; k <= kPresetSlots; ++k) {
    if (r.clickedOn(s.loadButtons[size_t(k - 1)])) loadPreset(g, k);
    if (r.clickedOn(s.saveButtons[size_t(k - 1)])) savePreset(g, k);
  }
  if (r.clickedOn(s.Button10)) loadPreset(g, 0);
  if (r.clickedOn(s.Button15)) emptyBook(g);
  if (r.clickedOn(s.Button16)) exportBook(g);
  if (r.clickedOn(s.macro_back_b)) pressPresetBack(g);
  // Its controls are the only ones while it shows: keys never reach the screen behind it
  // (Escape there would offer a new game over the open panel).
  const bool key = e.type == InputEvent::Type::KeyDown || e.type == InputEvent::Type::TextInput ||
                   e.type == InputEvent::Type::TextEditing;
  return r.consumed || key;
}

}  // namespace vq
