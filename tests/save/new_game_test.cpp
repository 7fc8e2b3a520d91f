// The new-game reset, the name-entry panel and the confirmation of a name.
#include <gtest/gtest.h>

#include "game.h"
#include "platform/canvas.h"
#include "save/save_format.h"
#include "save_fixtures.h"
#include "shell/name_entry.h"
#include "shell/new_game.h"
#include "shell/panels.h"
#include "support/support.h"

namespace vq {
namespace {

// A TextInput event carries committed text, the only kind the name box takes.
InputEvent typed(std::string_view text) {
  InputEvent e;
  e.type = InputEvent::Type::TextInput;
  e.text = std::string(text);
  return e;
}
// A TextEditing event carries text still being composed in an input method.
InputEvent composing(std::string_view text) {
  InputEvent e;
  e.type = InputEvent::Type::TextEditing;
  e.text = std::string(text);
  return e;
}
InputEvent key(Key k) {
  InputEvent e;
  e.type = InputEvent::Type::KeyDown;
  e.key = k;
  return e;
}
// Sends a press and a release at the same point, both through panelsHandleEvent, as one click.
void click(Game& g, int x, int y) {
  InputEvent e;
  e.x = x;
  e.y = y;
  e.type = InputEvent::Type::MouseDown;
  panelsHandleEvent(g, e);
  e.type = InputEvent::Type::MouseUp;
  panelsHandleEvent(g, e);
}
// 400 is the panel's top edge: the drawing test finds row 399 untouched and the rows below it
// covered.
constexpr int kOkX = 560 + 100, kOkY = 400 + 116 + 30;

TEST(NewGame, ResetGivesTheStartingValues) {
  test::TestGame t;
  t.g().my = *test::randomRecord(3);
  // The record is filled at random first, so each value checked here must have been written by the
  // reset and cannot have been left over from a zeroed record.
  newGameReset(t.g());
  const tmy& my = t.g().my;
  struct Case {
    const char* field;
    int32_t value, want;
  };
  const Case cases[] = {
      {"level", my.level, 0},          {"exp", my.exp, 0},
      {"dim_level", my.dim_level, 0},  {"shells", my.shells, 0},
      {"yen", my.yen, 5},              {"hearts", my.hearts, 5},
      {"injury", my.injury, 0},        {"injury_max", my.injury_max, 100},
      {"hp", my.hp, 10},               {"base_maxhp", my.base_maxhp, 10},
      {"mp", my.mp, 0},                {"tp", my.tp, 0},
      {"hunger", my.hunger, 100},      {"player_id", my.player_id, 0},
      {"base_ap", my.base_ap, 10},     {"base_medal_frames", my.base_medal_frames, 4},
      {"equip 0", my.equip[0], 0},     {"owned 1", my.owned[1], 0},
      {"flag 99", my.progressFlags[99], 0}, {"counter 140", my.statCounters[140], 0},
      {"clearCount 5", my.clearCount[5], 0}, {"spirit_fx_off", my.spirit_fx_off, 0},
      {"save_version", my.save_version, kSaveVersion},
      {"se_volume", my.se_volume, 0},  {"bgm_off", my.bgm_off, 0},
      {"card_art", my.card_art, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value, c.want) << c.field;
  EXPECT_EQ(my.name, "");
  // Both ends of beaten_keys hold the text "0", not an empty string.
  EXPECT_EQ(my.beaten_keys[0], "0");
  EXPECT_EQ(my.beaten_keys[9999], "0");
  EXPECT_EQ(my.presetNames[0], "その他3");
  EXPECT_EQ(my.presetNames[5], "EX専用");
  EXPECT_EQ(my.presetNames[10], "通常ダンジョン用");
  EXPECT_EQ(my.presetNames[17], "弓矢ブック");
}

TEST(NameEntry, ConfirmingANameStartsTheGameInTown) {
  test::TestGame t;
  newGameReset(t.g());
  showNameEntry(t.g());
  EXPECT_TRUE(logContains(t.g(), "この波動空間に突入するあなたの誇りある名前を入力せよ"));
  ASSERT_TRUE(nameEntryVisible(t.g()));
  // The comma and the slash come back as dots, as in the clean_name cases.
  panelsHandleEvent(t.g(), typed("Rin,a/b"));
  // The answer is queued before the click, so the confirmation box gets Yes.
  t.platform.queueAnswer(MessageBoxAnswer::Yes);
  click(t.g(), kOkX, kOkY);

  // The question already shows the cleaned name.
  EXPECT_EQ(t.platform.messageBoxes().back(), "【Rin.a.b】という名前でよろしいですか？");
  EXPECT_FALSE(nameEntryVisible(t.g()));
  EXPECT_EQ(t.g().my.name, "Rin.a.b");
  // The new player id falls in 0 to 99999.
  EXPECT_GE(t.g().my.player_id, 0);
  EXPECT_LT(t.g().my.player_id, 100000);
  EXPECT_EQ(t.g().shell.screenMode, smTown);
  EXPECT_TRUE(logContains(t.g(), "あなたは、この異空間に降臨した...."));
  EXPECT_FALSE(logContains(t.g(), "誇りある名前"));  // the log was cleared first
  ASSERT_FALSE(t.platform.soundsPlayed().empty());
  EXPECT_NE(t.platform.soundsPlayed().back().find("start.wav"), std::string::npos);
}

TEST(NameEntry, NoKeepsEverythingAndThePanelOpen) {
  test::TestGame t;
  newGameReset(t.g());
  t.g().my.yen = 1234;
  showNameEntry(t.g());
  panelsHandleEvent(t.g(), typed("Rin"));
  t.platform.queueAnswer(MessageBoxAnswer::No);
  click(t.g(), kOkX, kOkY);
  // One box only: No asks nothing more and changes neither the yen nor the name.
  EXPECT_EQ(t.platform.messageBoxes().size(), 1u);
  EXPECT_TRUE(nameEntryVisible(t.g()));
  EXPECT_EQ(t.g().my.yen, 1234);
  EXPECT_EQ(t.g().my.name, "");
  // Typing goes on in the name, not into the button that was clicked.
  panelsHandleEvent(t.g(), typed("a"));
  EXPECT_EQ(nameEntryText(t.g()), "Rina");
}

// Thirty of each filler card still count as a fresh game here, so Enter confirms after just the
// name question and no second one follows.
TEST(NameEntry, AFreshGameWithItsFillerCardsAsksOnce) {
  test::TestGame t;
  newGameReset(t.g());
  t.g().my.owned[kCardFoot] = 30;
  t.g().my.owned[kCardFinger] = 30;
  showNameEntry(t.g());
  panelsHandleEvent(t.g(), typed("Rin"));
  t.platform.queueAnswer(MessageBoxAnswer::Yes);
  panelsHandleEvent(t.g(), key(Key::Enter));
  EXPECT_EQ(t.platform.messageBoxes().size(), 1u);
  EXPECT_EQ(t.g().shell.screenMode, smTown);
}

TEST(NameEntry, AnEmptyNameIsRefusedWithTheReason) {
  test::TestGame t;
  newGameReset(t.g());
  showNameEntry(t.g());
  // Ok is queued to close the box that gives the reason.
  t.platform.queueAnswer(MessageBoxAnswer::Ok);
  click(t.g(), kOkX, kOkY);
  ASSERT_EQ(t.platform.messageBoxes().size(), 1u);
  EXPECT_EQ(t.platform.messageBoxes()[0], "名前を入力してください。");
  EXPECT_TRUE(nameEntryVisible(t.g()));
  EXPECT_NE(t.g().shell.screenMode, smTown);
}

// Level 30 and an owned card make the game count as progressed, so confirming a name asks a second
// question, starting with 【!!】, before wiping.
TEST(NameEntry, ProgressIsNotWipedWithoutASecondQuestion) {
  for (bool wipe : {true, false}) {
    SCOPED_TRACE(wipe ? "wipe" : "keep");
    test::TestGame t;
    newGameReset(t.g());
    t.g().my.level = 30;
    t.g().my.owned[2500] = 3;
    t.g().my.player_id = 4242;
    showNameEntry(t.g());
    panelsHandleEvent(t.g(), typed("Rin"));
    t.platform.queueAnswer(MessageBoxAnswer::Yes);
    t.platform.queueAnswer(wipe ? MessageBoxAnswer::Yes : MessageBoxAnswer::No);
    panelsHandleEvent(t.g(), key(Key::Enter));
    ASSERT_EQ(t.platform.messageBoxes().size(), 2u);
    EXPECT_EQ(t.platform.messageBoxes()[1].rfind("【!!】", 0), 0u);
    EXPECT_EQ(t.g().my.name, "Rin");
    EXPECT_EQ(t.g().my.level, wipe ? 0 : 30);
    EXPECT_EQ(t.g().my.owned[2500], wipe ? 0 : 3);
    // The player id is checked only when nothing is wiped.
    if (!wipe) {
      EXPECT_EQ(t.g().my.player_id, 4242);
    }
    EXPECT_EQ(t.g().shell.screenMode, smTown);
  }
}

TEST(NameEntry, OnlyDirectKeysUpToSixteenCharacters) {
  test::TestGame t;
  newGameReset(t.g());
  showNameEntry(t.g());
  // Neither the composition nor the committed text of an input method reaches the name.
  panelsHandleEvent(t.g(), composing("にほん"));
  panelsHandleEvent(t.g(), typed("日本"));  // what an input method would commit
  EXPECT_EQ(nameEntryText(t.g()), "");
  // Twenty letters are cut to the first sixteen.
  panelsHandleEvent(t.g(), typed("ABCDEFGHIJKLMNOPQRST"));
  EXPECT_EQ(nameEntryText(t.g()), "ABCDEFGHIJKLMNOP");
  panelsHandleEvent(t.g(), key(Key::Backspace));
  EXPECT_EQ(nameEntryText(t.g()), "ABCDEFGHIJKLMNO");
}

// Ctrl+V pastes the clipboard; one character code page 932 cannot hold rejects the whole paste,
// and the log names that character.
TEST(NameEntry, PastedTextCodePage932CannotHoldIsRefusedWithAReason) {
  test::TestGame t;
  showNameEntry(t.g());
  t.platform.setClipboardText("Ann😀");
  InputEvent paste = key(Key::V);
  paste.ctrl = true;
  panelsHandleEvent(t.g(), paste);
  EXPECT_EQ(nameEntryText(t.g()), "");
  EXPECT_TRUE(logContains(t.g(), "😀"));
}

TEST(NameEntry, PanelIsDrawnOverTheBottomOfThePicture) {
  test::TestGame t;
  Bitmap frame;
  frame.resize(800, 600);
  clear(frame, 0x336699);
  panelsDraw(t.g(), frame);
  // Row 599 keeps the background while the panel is hidden.
  EXPECT_EQ(frame.px[599 * 800 + 5], 0x336699u);  // hidden: nothing drawn
  showNameEntry(t.g());
  panelsDraw(t.g(), frame);
  EXPECT_EQ(frame.px[399 * 800 + 5], 0x336699u);
  EXPECT_EQ(frame.px[599 * 800 + 5], 0x000000u);
  // A point inside the empty edit box.
  EXPECT_EQ(frame.px[(400 + 60) * 800 + 500], 0xFFFFFFu);  // inside the empty edit box
  // Counts white pixels in the area where the label is drawn.
  int lit = 0;  // the white "NAME" on black
  for (int y = 420; y < 500; ++y)
    for (int x = 24; x < 240; ++x) lit += frame.px[y * 800 + x] == 0xFFFFFF;
  EXPECT_GT(lit, 500);
}

// While hidden the panel takes no click; once shown it takes them all and turns text input on.
TEST(NameEntry, ThePanelTakesEveryClickWhileItShows) {
  test::TestGame t;
  InputEvent down;
  down.type = InputEvent::Type::MouseDown;
  down.x = 100;
  down.y = 100;
  EXPECT_FALSE(panelsHandleEvent(t.g(), down));
  showNameEntry(t.g());
  EXPECT_TRUE(panelsHandleEvent(t.g(), down));
  EXPECT_TRUE(t.platform.textInputActive());
}

TEST(NameEntry, CleanName) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"Rin", "Rin"},
      {"a,b/c\\d", "a.b.c.d"},
      {"\"?|<>:*&{", "........."},
      {"はは", "ハハ"},
      {"ソ表ポ", "ソ表ポ"},  // second bytes 0x5C and 0x7C are not backslash or bar
      {"ソ\\", "ソ."},
      {"〜", "～"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(clean_name(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace vq
