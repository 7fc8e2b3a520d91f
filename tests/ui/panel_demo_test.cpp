#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ui/controls_demo.h"
#include "ui/panel.h"
#include "ui_events.h"

namespace vq {
namespace {

using test::ImePlatform;
using test::keyDown;
using test::mouseDown;
using test::mouseMove;
using test::mouseUp;
using test::typed;

TEST(Button, ClicksLikeASystemButton) {
  Button b;
  b.rect = Rect{10, 10, 90, 40};
  // Pressed and released inside.
  EXPECT_FALSE(buttonClicked(b, mouseDown(20, 20)));
  EXPECT_TRUE(b.pressed);
  EXPECT_TRUE(buttonClicked(b, mouseUp(25, 25)));
  // Slid off before the release: taken back, even when it slides on and off again.
  buttonClicked(b, mouseDown(20, 20));
  buttonClicked(b, mouseMove(200, 200));
  EXPECT_FALSE(b.hot);
  EXPECT_FALSE(buttonClicked(b, mouseUp(200, 200)));
  // Released over it without having been pressed there.
  EXPECT_FALSE(buttonClicked(b, mouseUp(20, 20)));
  // The keyboard, only with the focus.
  EXPECT_FALSE(buttonClicked(b, keyDown(Key::Enter)));
  b.focused = true;
  EXPECT_TRUE(buttonClicked(b, keyDown(Key::Space)));
  // Disabled: nothing, and a press in progress is forgotten.
  buttonClicked(b, mouseDown(20, 20));
  b.enabled = false;
  EXPECT_FALSE(buttonClicked(b, mouseUp(20, 20)));
  EXPECT_FALSE(b.pressed);
}

struct SmallPanel {
  Panel panel;
  Label caption;
  EditBox name, comment;
  Button ok, off;
  SmallPanel() {
    panel.rect = Rect{0, 400, 800, 600};
    caption.x = 10, caption.y = 410, caption.text = "戦士の名前";
    name.rect = Rect{100, 410, 300, 436};
    comment.rect = Rect{100, 450, 300, 476};
    ok.rect = Rect{320, 410, 400, 440};
    ok.caption = "OK";
    off.rect = Rect{420, 410, 500, 440};
    off.enabled = false;
    for (ControlRef c : {ControlRef(&caption), ControlRef(&name), ControlRef(&off),
                         ControlRef(&comment), ControlRef(&ok)}) {
      panelAdd(panel, c);
    }
  }
};

TEST(Panel, FocusMovesByTabAndClickAndCarriesTextInput) {
  ImePlatform p;
  SmallPanel s;
  // Tab skips the label and the disabled button.
  UiReport r = panelHandle(s.panel, p, keyDown(Key::Tab));
  EXPECT_TRUE(r.consumed);
  EXPECT_TRUE(s.name.focused);
  EXPECT_TRUE(p.textInputActive());
  panelHandle(s.panel, p, keyDown(Key::Tab));
  EXPECT_FALSE(s.name.focused);
  EXPECT_TRUE(s.comment.focused);
  panelHandle(s.panel, p, keyDown(Key::Tab));
  EXPECT_TRUE(s.ok.focused);
  EXPECT_FALSE(p.textInputActive());
  panelHandle(s.panel, p, keyDown(Key::Tab, true));
  EXPECT_TRUE(s.comment.focused);

  // Typed text goes to the focused box and is reported as from it.
  r = panelHandle(s.panel, p, typed("剣士"));
  EXPECT_TRUE(r.changed);
  EXPECT_TRUE(r.from(s.comment));
  EXPECT_EQ(s.comment.edit.text, "剣士");

  // A click moves the focus; Enter on the focused button clicks it.
  panelHandle(s.panel, p, mouseDown(150, 420));
  panelHandle(s.panel, p, mouseUp(150, 420));
  EXPECT_TRUE(s.name.focused);
  EXPECT_FALSE(s.comment.focused);
  panelHandle(s.panel, p, mouseDown(330, 420));
  r = panelHandle(s.panel, p, mouseUp(330, 420));
  EXPECT_TRUE(r.clickedOn(s.ok));
  r = panelHandle(s.panel, p, keyDown(Key::Enter));
  EXPECT_TRUE(r.clickedOn(s.ok));

  // Clicks on the panel's background are the panel's; clicks elsewhere are the game's.
  EXPECT_TRUE(panelHandle(s.panel, p, mouseDown(700, 580)).consumed);
  EXPECT_FALSE(panelHandle(s.panel, p, mouseDown(700, 100)).consumed);

  // A control its owner disables lets the focus go.
  s.ok.enabled = false;
  r = panelHandle(s.panel, p, keyDown(Key::Enter));
  EXPECT_FALSE(r.clicked);
  EXPECT_EQ(s.panel.focus, -1);
}

TEST(Panel, HiddenPanelTakesNothingAndStopsTextInput) {
  ImePlatform p;
  SmallPanel s;
  panelHandle(s.panel, p, mouseDown(150, 420));
  ASSERT_TRUE(p.textInputActive());
  panelShow(s.panel, p, false);
  EXPECT_FALSE(p.textInputActive());
  EXPECT_FALSE(s.name.focused);
  EXPECT_FALSE(panelHandle(s.panel, p, mouseDown(150, 420)).consumed);
  EXPECT_FALSE(panelHandle(s.panel, p, typed("x")).consumed);
  EXPECT_EQ(s.name.edit.text, "");
}

int countPixels(const Bitmap& b, Rect r, Colour c) {
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) n += b.at(x, y) == c;
  }
  return n;
}

TEST(ControlsDemo, DrawsEveryControl) {
  ControlsDemo d;
  demoInit(d);
  Bitmap frame;
  demoDraw(d, frame);
  ASSERT_EQ(frame.w, 800);
  ASSERT_EQ(frame.h, 600);
  std::set<Colour> colours(frame.px.begin(), frame.px.end());
  EXPECT_GT(colours.size(), 20u);

  // The name panel's look: "NAME" in white, the edit box white, "ALPHABET ONLY" grey,
  // the OK button's face.
  EXPECT_GT(countPixels(frame, Rect{24, 420, 250, 505}, 0xFFFFFF), 500);
  EXPECT_EQ(frame.at(700, 490), kUiWindow);
  EXPECT_GT(countPixels(frame, Rect{24, 524, 540, 590}, 0x808080), 500);
  EXPECT_EQ(frame.at(565, 590), kUiFace);
  // The list shows its Japanese rows: dark glyphs on its white background, and the
  // selected first row in the selection colour.
  EXPECT_GT(countPixels(frame, Rect{20, 236, 190, 330}, 0x000000), 100);
  EXPECT_GT(countPixels(frame, Rect{20, 219, 190, 233}, kUiHighlight), 100);
  // Both memos and both edit boxes hold text.
  EXPECT_GT(countPixels(frame, Rect{404, 44, 760, 216}, 0x000000), 300);
  EXPECT_GT(countPixels(frame, Rect{114, 153, 372, 173}, 0x000000), 50);
}

TEST(ControlsDemo, SaysWhatHappened) {
  ImePlatform p;
  ControlsDemo d;
  demoInit(d);
  EXPECT_TRUE(demoHandle(d, p, mouseDown(50, 120)));
  demoHandle(d, p, mouseUp(50, 120));
  EXPECT_EQ(d.status.text, "「OK」が押された");

  demoHandle(d, p, mouseDown(300, 460));
  demoHandle(d, p, mouseUp(300, 460));
  EXPECT_TRUE(d.name_l.focused);
  demoHandle(d, p, typed("たろう"));
  EXPECT_EQ(d.status.text, kRefusedImeText);
  demoHandle(d, p, typed("Taro"));
  EXPECT_EQ(d.status.text, "NAME：Taro（4文字・4バイト）");

  demoHandle(d, p, mouseDown(600, 550));
  demoHandle(d, p, mouseUp(600, 550));
  EXPECT_EQ(d.status.text, "【Taro】という名前でよろしいですか？");

  // The drop-down list opens over the memo; a click on its third row picks "スライム".
  demoHandle(d, p, mouseDown(260, 228));
  ASSERT_TRUE(d.companion.dropped);
  Rect drop = comboDropRect(d.companion);
  const int row = comboRowHeight(d.companion);
  demoHandle(d, p, mouseDown(drop.left + 10, drop.top + 1 + 2 * row + row / 2));
  EXPECT_EQ(d.status.text, "敵1：スライム");
  EXPECT_FALSE(d.companion.dropped);

  // Clicks outside every control are still the screen's; only closing the window ends it.
  const int taken = d.events;
  EXPECT_TRUE(demoHandle(d, p, mouseDown(790, 380)));
  EXPECT_EQ(d.events, taken + 1);
  EXPECT_TRUE(demoHandle(d, p, keyDown(Key::Escape)));
  InputEvent quit;
  quit.type = InputEvent::Type::Quit;
  EXPECT_FALSE(demoHandle(d, p, quit));
}

}  // namespace
}  // namespace vq
