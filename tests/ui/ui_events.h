/*
 * Builds the input events that the UI tests feed to panels and the controls demo: each is a
 * default InputEvent with only the fields for its kind set. ImePlatform records every caret passed
 * to startTextInput and counts stopTextInput calls, then hands each call on to HeadlessPlatform,
 * so a test can check both the calls made and the resulting headless state.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/headless_platform.h"
#include "platform/platform.h"

namespace vq::test {

inline InputEvent keyDown(Key k, bool shift = false, bool ctrl = false) {
  InputEvent e;
  e.type = InputEvent::Type::KeyDown;
  e.key = k;
  e.shift = shift;
  e.ctrl = ctrl;
  return e;
}

inline InputEvent typed(std::string text) {
  InputEvent e;
  e.type = InputEvent::Type::TextInput;
  e.text = std::move(text);
  return e;
}

inline InputEvent composing(std::string text, int cursor) {
  InputEvent e;
  e.type = InputEvent::Type::TextEditing;
  e.text = std::move(text);
  e.editCursor = cursor;
  return e;
}

// Shared by the three mouse builders; only mouseDown passes shift through, and the others leave it
// false.
inline InputEvent mouse(InputEvent::Type t, int x, int y, bool shift = false) {
  InputEvent e;
  e.type = t;
  e.x = x;
  e.y = y;
  e.shift = shift;
  return e;
}
inline InputEvent mouseDown(int x, int y, bool shift = false) {
  return mouse(InputEvent::Type::MouseDown, x, y, shift);
}
inline InputEvent mouseUp(int x, int y) {
  return mouse(InputEvent::Type::MouseUp, x, y);
}
inline InputEvent mouseMove(int x, int y) {
  return mouse(InputEvent::Type::MouseMove, x, y);
}

// A headless platform that also remembers where the candidate window was asked to go.
class ImePlatform : public HeadlessPlatform {
 public:
  std::vector<Rect> starts;
  int stops = 0;
  void startTextInput(Rect caret) override {
    starts.push_back(caret);
    HeadlessPlatform::startTextInput(caret);
  }
  void stopTextInput() override {
    ++stops;
    HeadlessPlatform::stopTextInput();
  }
};

}  // namespace vq::test
