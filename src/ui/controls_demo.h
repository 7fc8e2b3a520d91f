#pragma once
#include <string>

#include "platform/bitmap.h"
#include "platform/platform.h"
#include "ui/panel.h"

namespace vq {

// A test screen with every control, opened by `velquor --demo-controls` and driven by
// scripts in headless runs: labels in the three faces, buttons, edit boxes holding Japanese
// text, a list, a drop-down list, two memos and the look of the name-entry panel. The status
// line at the bottom of the upper half says what the last event did.
struct ControlsDemo {
  Panel panel;

  Label title, pgothicSample, gothicSample, minchoSample;
  Label warriorCaption, commentCaption, status;
  Button ok, cancel, disabledButton;
  EditBox warriorName, comment;
  ListBox pictures;
  ComboBox companion;
  Memo notes, scratch;

  // The name-entry panel's look, at its place (0, 400) on the picture.
  Rect nameArea;
  Label name_l0, alphabetNote;
  EditBox name_l;
  Button okButton;

  int events = 0;  // events the screen took
};

void demoInit(ControlsDemo& d);
// Hands one event to the screen; false when the window asked to close (the event loop's
// contract), true otherwise. `events` counts the events the controls took.
bool demoHandle(ControlsDemo& d, Platform& p, const InputEvent& e);
// Draws the whole 800 × 600 screen (the frame is resized to it when needed).
void demoDraw(const ControlsDemo& d, Bitmap& frame);

}  // namespace vq
