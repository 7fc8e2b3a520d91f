/*
 * Routes input events to the controls a Panel points at, and keeps track of which control has the
 * focus and which one holds the mouse. panelHandle first lets an open combo drop list take every
 * event except Tab. Otherwise it sends a mouse press to the topmost focusable control under the
 * pointer, which also gains the focus and the capture. Later moves and the release go to the
 * captured control, and keys and text go to the focused one. Each delivery comes back as a
 * UiReport that names its control by address. panelWheel follows the same hit rules for the wheel,
 * and drawPanel paints the controls in order, then calls drawComboDropList for each combo box so a
 * list drawn there lands above every control.
 */
#include "ui/panel.h"

namespace vq {

namespace {

// Merges several lambdas into one visitor; a lambda taking a named pointer type such as Label* is
// chosen over the generic `auto*` one, which covers every alternative not named.
template <class... F>
struct Overload : F... {
  using F::operator()...;
};
template <class... F>
Overload(F...) -> Overload<F...>;

// The control's address, whatever its type, is the identity that UiReport::from and
// panelFocusControl compare.
const void* addressOf(const ControlRef& c) {
  return std::visit([](auto* p) { return static_cast<const void*>(p); }, c);
}

bool usable(const ControlRef& c) {
  return std::visit([](auto* p) { return p->visible && p->enabled; }, c);
}

// Labels never take the focus or clicks, and controlAt uses this test too, so a click on a label
// falls through to a control beneath it or to the panel.
bool focusable(const ControlRef& c) {
  return !std::holds_alternative<Label*>(c) && usable(c);
}

// A label's place comes from labelRect; every other control type has a rect field.
Rect boundsOf(const ControlRef& c) {
  return std::visit(
      Overload{[](Label* l) { return labelRect(*l); }, [](auto* p) { return p->rect; }}, c);
}

// Losing the focus closes a combo box's list and clears a button's pressed and hot state, so a
// button does not stay drawn as pressed after the focus has moved away.
void setFocused(const ControlRef& c, Platform& pf, bool on) {
  std::visit(Overload{[](Label*) {}, [&](EditBox* eb) { editBoxSetFocus(*eb, pf, on); },
                      [&](Memo* m) { memoSetFocus(*m, pf, on); },
                      [&](ComboBox* cb) {
                        cb->focused = on;
                        if (!on) comboClose(*cb);
                      },
                      [&](Button* b) {
                        b->focused = on;
                        if (!on) b->pressed = b->hot = false;
                      },
                      [&](ListBox* lb) { lb->focused = on; }},
             c);
}

void takeEdit(UiReport& r, const EditResult& er) {
  r.changed = er.changed;
  r.entered = er.entered;
  r.clipped = er.clipped;
  r.refused = er.refused;
}

// Hands one event to one control and notes what it said.
UiReport deliver(const ControlRef& c, Platform& pf, const InputEvent& e) {
  UiReport r;
  r.source = addressOf(c);
  // Labels take no input; list and combo results are mapped onto the report's fields by hand.
  std::visit(Overload{[](Label*) {}, [&](Button* b) { r.clicked = buttonClicked(*b, e); },
                      [&](EditBox* eb) { takeEdit(r, editBoxHandle(*eb, pf, e)); },
                      [&](Memo* m) { takeEdit(r, memoHandle(*m, pf, e)); },
                      [&](ListBox* lb) {
                        ListResult lr = listBoxHandle(*lb, e);
                        r.changed = lr.changed;
                        r.clicked = lr.clicked;
                      },
                      [&](ComboBox* cb) {
                        ComboResult cr = comboBoxHandle(*cb, e);
                        r.changed = cr.changed;
                      }},
             c);
  return r;
}

// Only the first combo box found with its list dropped is served; returns −1 when none is open.
int droppedCombo(const Panel& p) {
  for (int i = 0; i < int(p.controls.size()); ++i) {
    if (auto* cb = std::get_if<ComboBox*>(&p.controls[i]); cb && (*cb)->dropped) return i;
  }
  return -1;
}

// Searches from the last control added, which is drawn last and so sits on top where rectangles
// overlap.
int controlAt(const Panel& p, int x, int y) {
  for (int i = int(p.controls.size()) - 1; i >= 0; --i) {
    if (focusable(p.controls[i]) && boundsOf(p.controls[i]).contains(x, y)) return i;
  }
  return -1;
}

}  // namespace

// The order of adding is also the Tab order and the drawing order.
void panelAdd(Panel& p, ControlRef c) {
  p.controls.push_back(c);
}

// An index past the end, or a control that cannot take focus, is ignored and the focus stays as it
// was. Refocusing the current control returns early, so selectAll is not applied again. The old
// control is unfocused before the new one is focused.
void panelSetFocus(Panel& p, Platform& pf, int index, bool selectAll) {
  if (index >= int(p.controls.size()) || (index >= 0 && !focusable(p.controls[index]))) return;
  if (index == p.focus) return;
  if (p.focus >= 0 && p.focus < int(p.controls.size())) setFocused(p.controls[p.focus], pf, false);
  p.focus = index;
  if (index < 0) return;
  if (selectAll) {
    if (auto* eb = std::get_if<EditBox*>(&p.controls[index])) editSelectAll((*eb)->edit);
  }
  setFocused(p.controls[index], pf, true);
}

void panelFocusControl(Panel& p, Platform& pf, ControlRef c) {
  for (int i = 0; i < int(p.controls.size()); ++i) {
    if (addressOf(p.controls[i]) == addressOf(c)) {
      panelSetFocus(p, pf, i);
      return;
    }
  }
}

// With no focus (−1), forward gives (−1 + 1) % n = 0 and backwards gives n − 1. For example, with
// n = 3 and the focus on 2, forward wraps to 0. The walk stops after n steps, so a panel with
// nothing focusable keeps its focus.
void panelFocusNext(Panel& p, Platform& pf, bool backwards) {
  const int n = int(p.controls.size());
  if (n == 0) return;
  int i = p.focus;
  for (int step = 0; step < n; ++step) {
    i = backwards ? (i <= 0 ? n - 1 : i - 1) : (i + 1) % n;
    if (focusable(p.controls[i])) {
      panelSetFocus(p, pf, i, true);
      return;
    }
  }
}

void panelShow(Panel& p, Platform& pf, bool visible) {
  if (!visible) {
    // Clearing the focus tells the focused control it lost it, before the panel is marked hidden.
    panelSetFocus(p, pf, -1);
    p.capture = -1;
  }
  p.visible = visible;
}

UiReport panelHandle(Panel& p, Platform& pf, const InputEvent& e) {
  using T = InputEvent::Type;
  UiReport r;
  // Quit is always returned unconsumed.
  if (!p.visible || e.type == T::Quit) return r;
  // The wheel goes by pointer position, not by focus.
  if (e.type == T::Wheel) return panelWheel(p, e.x, e.y, e.wheel);
  // A focused control that was hidden or disabled by its owner lets the focus go.
  if (p.focus >= 0 && (p.focus >= int(p.controls.size()) || !focusable(p.controls[p.focus]))) {
    panelSetFocus(p, pf, -1);
  }

  // An open drop-down list sits over the other controls and sees everything first; only
  // Tab gets past it (and closes it by moving the focus).
  if (int open = droppedCombo(p); open >= 0 && !(e.type == T::KeyDown && e.key == Key::Tab)) {
    // droppedCombo only returns indices holding a ComboBox*, so this std::get matches.
    ComboBox& cb = *std::get<ComboBox*>(p.controls[open]);
    r = deliver(p.controls[open], pf, e);
    // Every event but a move is consumed; a move is consumed only over the panel or the drop list,
    // so the game behind still sees the pointer elsewhere.
    r.consumed =
        e.type != T::MouseMove || p.rect.contains(e.x, e.y) || comboDropRect(cb).contains(e.x, e.y);
    // A press while the list is open drops any earlier capture, so a later release reaches no
    // other control.
    if (e.type == T::MouseDown) p.capture = -1;
    return r;
  }

  switch (e.type) {
    case T::MouseDown: {
      const int hit = controlAt(p, e.x, e.y);
      if (hit < 0) {
        // A press that hits no control is consumed only inside the panel's rect, so clicks outside
        // reach the game.
        r.consumed = p.rect.contains(e.x, e.y);
        return r;
      }
      // A right press does not move the focus, but is still captured and delivered.
      if (!e.right) panelSetFocus(p, pf, hit);
      // The capture makes drags and the release reach this control even after the pointer leaves
      // its rect.
      p.capture = hit;
      r = deliver(p.controls[hit], pf, e);
      r.consumed = true;
      return r;
    }
    case T::MouseMove:
    case T::MouseUp: {
      const int held = p.capture;
      // The capture ends on release before delivery; `held` still routes this last event.
      if (e.type == T::MouseUp) p.capture = -1;
      if (held >= 0 && held < int(p.controls.size())) {
        r = deliver(p.controls[held], pf, e);
        r.consumed = true;
        return r;
      }
      r.consumed = p.rect.contains(e.x, e.y);
      return r;
    }
    case T::KeyDown:
      // Ctrl+Tab and Alt+Tab are not focus keys; they fall through to the focused control like any
      // other key.
      if (e.key == Key::Tab && !e.ctrl && !e.alt) {
        panelFocusNext(p, pf, e.shift);
        r.consumed = true;
        return r;
      }
      [[fallthrough]];
    case T::TextInput:
    case T::TextEditing:
      // With nothing focused, keys and text are left unconsumed for the game.
      if (p.focus < 0) return r;
      r = deliver(p.controls[p.focus], pf, e);
      r.consumed = true;
      return r;
    default:
      return r;
  }
}

UiReport panelWheel(Panel& p, int x, int y, int notches) {
  UiReport r;
  if (!p.visible || notches == 0) return r;
  // An open list scrolls wherever the pointer is.
  if (int open = droppedCombo(p); open >= 0) {
    ComboBox& cb = *std::get<ComboBox*>(p.controls[open]);
    r.source = &cb;
    r.changed = comboBoxScroll(cb, notches).changed;
    r.consumed = true;
    return r;
  }
  // Buttons, labels and edit boxes under the pointer consume the wheel but do nothing; a memo's
  // scroll leaves `changed` false.
  const int hit = controlAt(p, x, y);
  if (hit < 0) {
    r.consumed = p.rect.contains(x, y);
    return r;
  }
  r.source = addressOf(p.controls[hit]);
  r.consumed = true;
  std::visit(Overload{[&](ListBox* lb) { listBoxScroll(*lb, notches); },
                      [&](Memo* m) { memoScroll(*m, notches); },
                      [&](ComboBox* cb) { r.changed = comboBoxScroll(*cb, notches).changed; },
                      [](auto*) {}},
             p.controls[hit]);
  return r;
}

void drawPanel(Bitmap& dst, const Panel& p) {
  if (!p.visible) return;
  if (!p.transparent) uiFill(dst, p.rect, p.background);
  for (const ControlRef& c : p.controls) {
    std::visit(
        Overload{[&](Label* l) { drawLabel(dst, *l); }, [&](Button* b) { drawButton(dst, *b); },
                 [&](EditBox* eb) { drawEditBox(dst, *eb); },
                 [&](ListBox* lb) { drawListBox(dst, *lb); }, [&](Memo* m) { drawMemo(dst, *m); },
                 [&](ComboBox* cb) { drawComboBox(dst, *cb); }},
        c);
  }
  // A second pass, so an open drop list covers controls added after its combo box.
  for (const ControlRef& c : p.controls) {
    if (auto* cb = std::get_if<ComboBox*>(&c)) drawComboDropList(dst, **cb);
  }
}

}  // namespace vq
