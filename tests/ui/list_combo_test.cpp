/*
 * Drives the list box and combo box with keyboard, mouse and wheel events from the test helpers,
 * and checks that the selection and the first visible row stay inside the item range. The helpers
 * build widgets of known size and work out pixel rectangles for rows, the scroll bar and drop-down
 * rows from the same border, row-height and scroll-bar constants the widgets use, so synthetic
 * clicks land on what the widget draws. Each test builds fresh widgets, then sends events in
 * order; selection, scroll position and the dropped state carry from one event to the next, and
 * that carried state is what the checks read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/combo_box.h"
#include "ui/list_box.h"
#include "ui_events.h"

namespace vq {
namespace {

using test::keyDown;
using test::mouseDown;
using test::mouseMove;
using test::mouseUp;

// Items read "項目0" up to "項目n-1", so an index found by clicking can be checked against its text,
// as with 項目4 below.
std::vector<std::string> numbered(int n) {
  std::vector<std::string> items;
  for (int i = 0; i < n; ++i) items.push_back("項目" + std::to_string(i));
  return items;
}

// The height is two borders plus five rows of 15 pixels, so listBoxPageRows comes out as 5, which
// ClicksPickRowsUnderTheScroll asserts. Focus is set directly because list boxes take no input
// platform.
ListBox listOf(int n) {
  ListBox lb;
  lb.rect = Rect{20, 20, 220, 20 + 2 * kUiBorder + 5 * 15};  // five rows of 15 pixels
  lb.rowHeight = 15;
  listBoxSetItems(lb, numbered(n));
  lb.focused = true;
  return lb;
}

// Takes a row on screen, not an item index: its top is the box top plus the border plus visibleRow
// × row height, so row 1 starts 15 pixels below row 0 whatever the scroll.
Rect rowRect(const ListBox& lb, int visibleRow) {
  const int top = lb.rect.top + kUiBorder + visibleRow * listBoxRowHeight(lb);
  return Rect{lb.rect.left + kUiBorder, top, lb.rect.left + 100, top + listBoxRowHeight(lb)};
}

// The scroll bar strip sits inside the right border and spans the full inner height; the tests
// treat its top and bottom ends as the arrows and the rest as the track.
Rect barOf(const ListBox& lb) {
  return Rect{lb.rect.right - kUiBorder - kUiScrollBarWidth, lb.rect.top + kUiBorder,
              lb.rect.right - kUiBorder, lb.rect.bottom - kUiBorder};
}

// Each case selects its start on a fresh list, presses its keys, and checks only what the last key
// reported. With 5 rows in view, page down from 0 lands on 4, a page less one.
TEST(ListBox, KeysKeepTheSelectionInBoundsAndInView) {
  struct Case {
    const char* name;
    int items;
    int start;
    std::vector<Key> keys;
    int selected;
    bool changed;  // what the last key reported
  };
  const Case cases[] = {
      {"up at the top stays", 12, 0, {Key::Up}, 0, false},
      {"down at the bottom stays", 12, 11, {Key::Down}, 11, false},
      {"down from none picks the first", 12, -1, {Key::Down}, 0, true},
      {"end goes to the last", 12, 0, {Key::End}, 11, true},
      {"page down moves a page less one", 12, 0, {Key::PageDown}, 4, true},
      {"page down stops at the last", 12, 10, {Key::PageDown}, 11, true},
      {"page up stops at the first", 12, 2, {Key::PageUp}, 0, true},
      {"keys on an empty list do nothing", 0, -1, {Key::Down, Key::End}, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ListBox lb = listOf(c.items);
    listBoxSelect(lb, c.start);
    ListResult r;
    for (Key k : c.keys) r = listBoxHandle(lb, keyDown(k));
    EXPECT_EQ(lb.selected, c.selected);
    EXPECT_EQ(r.changed, c.changed);
    // A selection of -1 means none, so there is no row to keep in view.
    if (lb.selected >= 0) {
      EXPECT_GE(lb.selected, lb.scroll.first);
      EXPECT_LT(lb.selected, lb.scroll.first + listBoxPageRows(lb));
    }
  }
}

TEST(ListBox, ClicksPickRowsUnderTheScroll) {
  ListBox lb = listOf(12);
  ASSERT_EQ(listBoxPageRows(lb), 5);
  Rect second = rowRect(lb, 1);
  ListResult r = listBoxHandle(lb, mouseDown(second.left + 5, second.top + 2));
  EXPECT_TRUE(r.clicked);
  EXPECT_TRUE(r.changed);
  EXPECT_EQ(lb.selected, 1);
  // Clicking the selected row again is a click, not a change.
  r = listBoxHandle(lb, mouseDown(second.left + 5, second.top + 2));
  EXPECT_TRUE(r.clicked);
  EXPECT_FALSE(r.changed);

  // Scrolling by 3 makes the first visible row 3, so the same on-screen row 1 now holds item 4.
  EXPECT_TRUE(listBoxScroll(lb, 3));
  listBoxHandle(lb, mouseDown(second.left + 5, second.top + 2));
  EXPECT_EQ(lb.selected, 4);
  EXPECT_EQ(lb.items[lb.selected], "項目4");

  // Below the last row of a short list there is nothing to pick.
  ListBox few = listOf(2);
  // A two-item list has no item at visible row 3, so the click there selects nothing and stays -1.
  Rect empty = rowRect(few, 3);
  r = listBoxHandle(few, mouseDown(empty.left + 5, empty.top + 2));
  EXPECT_FALSE(r.clicked);
  EXPECT_EQ(few.selected, -1);
}

TEST(ListBox, ScrollBarAndWheelStayInRange) {
  // With 12 items and 5 in view the first visible row can be 0 to 12 − 5 = 7.
  ListBox lb = listOf(12);  // 12 rows, 5 in view: first row 0 … 7
  const Rect bar = barOf(lb);
  listBoxHandle(lb, mouseDown(bar.left + 4, bar.bottom - 3));  // down arrow
  EXPECT_EQ(lb.scroll.first, 1);
  listBoxHandle(lb, mouseDown(bar.left + 4, bar.top + 2));  // up arrow
  EXPECT_EQ(lb.scroll.first, 0);
  // The click lands in the track just above the down arrow and pages by 5 rows, from 0 to 5.
  listBoxHandle(lb, mouseDown(bar.left + 4, bar.bottom - kUiScrollBarWidth - 2));  // track
  EXPECT_EQ(lb.scroll.first, 5);
  // 100 rows is clamped to the last start, 7; a further scroll cannot move, so it reports false.
  EXPECT_TRUE(listBoxScroll(lb, 100));
  EXPECT_EQ(lb.scroll.first, 7);
  EXPECT_FALSE(listBoxScroll(lb, 1));
  EXPECT_TRUE(listBoxScroll(lb, -100));
  EXPECT_EQ(lb.scroll.first, 0);

  // Dragging the thumb to the bottom shows the last rows; the release ends the drag.
  Rect thumb = scrollThumbRect(bar, lb.scroll.first, 12, 5);
  listBoxHandle(lb, mouseDown(bar.left + 4, thumb.top + 1));
  // Dragging far below the bar clamps to 7; once the button is up, later moves no longer drag.
  listBoxHandle(lb, mouseMove(bar.left + 4, bar.bottom + 50));
  EXPECT_EQ(lb.scroll.first, 7);
  listBoxHandle(lb, mouseUp(bar.left + 4, bar.bottom + 50));
  listBoxHandle(lb, mouseMove(bar.left + 4, bar.top));
  EXPECT_EQ(lb.scroll.first, 7);

  // Fewer rows after a refill pull the view and the selection back inside.
  listBoxSelect(lb, 11);
  listBoxSetItems(lb, numbered(3));
  EXPECT_EQ(lb.selected, -1);
  EXPECT_EQ(lb.scroll.first, 0);
  listBoxSelect(lb, -5);
  EXPECT_EQ(lb.selected, -1);
  listBoxSelect(lb, 3);
  EXPECT_EQ(lb.selected, -1);
}

// The closed box is 24 pixels tall from x 50 to 200, so the tests' click at (60, 110) hits it when
// top is the default 100. Selecting 0 gives a first choice unless the list is empty.
ComboBox comboOf(int n, int top = 100) {
  ComboBox cb;
  cb.rect = Rect{50, top, 200, top + 24};
  comboBoxSetItems(cb, numbered(n));
  comboBoxSelect(cb, 0);
  return cb;
}

// Rows in the open list start one pixel below the drop rectangle's top; visibleRow counts
// on-screen rows, not items.
Rect dropRow(const ComboBox& cb, int visibleRow) {
  Rect d = comboDropRect(cb);
  const int top = d.top + 1 + visibleRow * comboRowHeight(cb);
  return Rect{d.left + 2, top, d.left + 60, top + comboRowHeight(cb)};
}

TEST(ComboBox, ClickOpensAndAClickOnARowChooses) {
  ComboBox cb = comboOf(4);
  ComboResult r = comboBoxHandle(cb, mouseDown(60, 110));
  EXPECT_TRUE(cb.dropped);
  EXPECT_TRUE(cb.focused);
  EXPECT_TRUE(r.consumed);
  EXPECT_GE(comboDropRect(cb).top, cb.rect.bottom);

  Rect third = dropRow(cb, 2);
  comboBoxHandle(cb, mouseMove(third.left + 3, third.top + 3));
  EXPECT_EQ(cb.hover, 2);
  // A press on a row both chooses it and closes the list.
  r = comboBoxHandle(cb, mouseDown(third.left + 3, third.top + 3));
  EXPECT_TRUE(r.changed);
  EXPECT_FALSE(cb.dropped);
  EXPECT_EQ(cb.selected, 2);

  // Choosing the same row again changes nothing; a click elsewhere only closes.
  comboBoxHandle(cb, mouseDown(60, 110));
  r = comboBoxHandle(cb, mouseDown(third.left + 3, third.top + 3));
  EXPECT_FALSE(r.changed);
  comboBoxHandle(cb, mouseDown(60, 110));
  // A press far outside an open list is consumed, closes it and leaves the choice as it was.
  r = comboBoxHandle(cb, mouseDown(700, 500));
  EXPECT_TRUE(r.consumed);
  EXPECT_FALSE(r.changed);
  EXPECT_FALSE(cb.dropped);
  EXPECT_EQ(cb.selected, 2);
}

TEST(ComboBox, Keys) {
  ComboBox cb = comboOf(4);
  cb.focused = true;
  // Closed: arrows step the choice at once, within bounds.
  EXPECT_FALSE(comboBoxHandle(cb, keyDown(Key::Up)).changed);
  EXPECT_TRUE(comboBoxHandle(cb, keyDown(Key::Down)).changed);
  EXPECT_EQ(cb.selected, 1);
  EXPECT_TRUE(comboBoxHandle(cb, keyDown(Key::End)).changed);
  EXPECT_FALSE(comboBoxHandle(cb, keyDown(Key::Down)).changed);
  EXPECT_EQ(cb.selected, 3);

  // Open: arrows move the highlight; Enter chooses it, Escape leaves the choice alone.
  InputEvent altDown = keyDown(Key::Down);
  altDown.alt = true;
  comboBoxHandle(cb, altDown);
  ASSERT_TRUE(cb.dropped);
  // While open, two Ups move only the highlight from 3 to 1; selected stays 3 until Enter takes 1.
  comboBoxHandle(cb, keyDown(Key::Up));
  comboBoxHandle(cb, keyDown(Key::Up));
  EXPECT_EQ(cb.selected, 3);
  EXPECT_TRUE(comboBoxHandle(cb, keyDown(Key::Enter)).changed);
  EXPECT_EQ(cb.selected, 1);
  comboBoxHandle(cb, altDown);
  comboBoxHandle(cb, keyDown(Key::Home));
  EXPECT_FALSE(comboBoxHandle(cb, keyDown(Key::Escape)).changed);
  EXPECT_FALSE(cb.dropped);
  EXPECT_EQ(cb.selected, 1);
}

TEST(ComboBox, LongListScrollsAndOpensUpwardsNearTheBottom) {
  ComboBox cb = comboOf(20);
  // Item 15 of 20 is chosen before opening, so the view must scroll to show it.
  comboBoxSelect(cb, 15);
  comboBoxHandle(cb, mouseDown(60, 110));
  // The chosen row is in view when the list opens.
  EXPECT_LE(cb.scroll.first, 15);
  EXPECT_GT(cb.scroll.first + cb.dropRows, 15);
  EXPECT_TRUE(comboBoxScroll(cb, 100).consumed);
  // Scrolling by 100 clamps to 20 − dropRows, the last full view.
  EXPECT_EQ(cb.scroll.first, 20 - cb.dropRows);
  Rect last = dropRow(cb, cb.dropRows - 1);
  EXPECT_TRUE(comboBoxHandle(cb, mouseDown(last.left + 3, last.top + 3)).changed);
  EXPECT_EQ(cb.selected, 19);

  // With the box at y 560 the list opens upward: its bottom meets the box top and its top stays at
  // or below 0.
  ComboBox low = comboOf(20, 560);
  Rect d = comboDropRect(low);
  EXPECT_EQ(d.bottom, low.rect.top);
  EXPECT_GE(d.top, 0);
}

TEST(ComboBox, EmptyOrDisabledNeverOpens) {
  // comboOf still calls select(0), yet an empty list keeps -1 and never drops.
  ComboBox empty = comboOf(0);
  comboBoxHandle(empty, mouseDown(60, 110));
  EXPECT_FALSE(empty.dropped);
  EXPECT_EQ(empty.selected, -1);

  ComboBox off = comboOf(3);
  off.enabled = false;
  // A disabled box does not consume the press, so the event can go elsewhere.
  EXPECT_FALSE(comboBoxHandle(off, mouseDown(60, 110)).consumed);
  EXPECT_FALSE(off.dropped);
}

}  // namespace
}  // namespace vq
