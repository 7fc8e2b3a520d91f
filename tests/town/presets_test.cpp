// The book editor's preset panel: which name belongs to which slot, what LOAD, SAVE,
// 元に戻す and ブックReset do to the edited book only, and the panel's clicks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalog/catalog.h"
#include "character/new_record.h"
#include "game.h"
#include "save/save_format.h"
#include "shell/log.h"
#include "shell/main_loop.h"
#include "support/support.h"
#include "text/utf8.h"
#include "town/presets.h"

namespace vq {
namespace {

// The first `n` named cards of a kind, in id order.
std::vector<int32_t> cardsOfKind(const Game& g, int32_t kind, size_t n) {
  std::vector<int32_t> ids;
  for (int32_t id = 1; id < kCardCount && ids.size() < n; ++id)
    if (card(g, id).kind == kind && !card(g, id).name.empty()) ids.push_back(id);
  return ids;
}

std::vector<std::string> logTexts(const Game& g) {
  std::vector<std::string> out;
  for (const tmoji_efe& l : g.log.lines)
    if (!l.text.empty()) out.push_back(l.text);
  return out;
}

struct Presets : ::testing::Test {
  test::TestGame t;
  Game& g = t.g();
  std::vector<int32_t> d, b;  // D-cards and battle cards
  size_t soundsBefore = 0;

  void SetUp() override {
    build_catalog(g);
    startNewRecord(g, kSaveVersion);
    g.shell.titleState = 0;
    d = cardsOfKind(g, kKindDCard, 3);
    b = cardsOfKind(g, kKindBattle, 3);
    ASSERT_EQ(d.size(), 3u);
    ASSERT_EQ(b.size(), 3u);
    for (int32_t id : d) own(id, 3, 2);
    for (int32_t id : b) own(id, 3, 1);
  }
  void own(int32_t id, int32_t owned, int32_t inBook) {
    g.my.owned[size_t(id)] = owned;
    g.my.book_count[size_t(id)] = inBook;
  }
  int32_t inBook(int32_t id) const { return g.my.book_count[size_t(id)]; }
  // Opens the editor of a book as the editor does: the snapshot, then the panel.
  void edit(int32_t book) {
    g.list.editedBook = book;
    g.list.editSnapshot = g.my.book_count;
    openPresetPanel(g);
    soundsBefore = t.platform.soundsPlayed().size();
  }
  void yes(int n = 1) {
    for (int i = 0; i < n; ++i) t.platform.queueAnswer(MessageBoxAnswer::Yes);
  }
  void click(int x, int y, bool right = false) {
    InputEvent e;
    e.type = InputEvent::Type::MouseDown;
    e.x = x;
    e.y = y;
    e.right = right;
    dispatchInput(g, e);
    e.type = InputEvent::Type::MouseUp;
    dispatchInput(g, e);
  }
  // The sounds since the panel opened (opening it clears the rows, with their sound).
  std::vector<std::string> sounds() const {
    std::vector<std::string> out;
    const auto& all = t.platform.soundsPlayed();
    for (size_t i = soundsBefore; i < all.size(); ++i) out.push_back(all[i].substr(all[i].rfind('/') + 1));
    return out;
  }
};

// The player record keeps the names as 7–9, 5–6, 1–4 of each book; the defaults show where
// each slot's name is read from.
TEST_F(Presets, EachSlotReadsItsOwnDefaultName) {
  const char* dNames[] = {"通常ダンジョン用", "探索用", "長距離用", "戦闘重視", "その他1",
                          "その他2",           "その他3", "その他4", "その他5"};
  const char* bNames[] = {"通常戦闘用",   "魔法ブック", "銃ブック", "弓矢ブック", "無属性ブック",
                          "召喚ブック", "精霊ブック", "ボス専用", "EX専用"};
  std::vector<int32_t> seen;
  for (int32_t k = 1; k <= 9; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(g.my.presetNames[size_t(presetNameIndex(1, k))], dNames[k - 1]);
    EXPECT_EQ(g.my.presetNames[size_t(presetNameIndex(2, k))], bNames[k - 1]);
    seen.push_back(presetNameIndex(1, k));
    seen.push_back(presetNameIndex(2, k));
  }
  std::sort(seen.begin(), seen.end());
  for (int32_t i = 0; i < 18; ++i) EXPECT_EQ(seen[size_t(i)], i);
  for (auto [book, k] : {std::pair{0, 1}, {3, 1}, {1, 0}, {2, 10}}) EXPECT_EQ(presetNameIndex(book, k), -1);
}

TEST_F(Presets, SavingTheDBookKeepsZerosAndLeavesTheBattlePresetOfTheSlot) {
  CardCounts& slot3 = g.my.bookPresets[2];
  slot3[size_t(b[0])] = 7;  // the Battle Book preset of slot 3
  slot3[size_t(d[2])] = 5;  // an old D entry the book no longer holds
  own(d[2], 3, 0);
  edit(1);
  yes();
  savePreset(g, 3);
  EXPECT_EQ(slot3[size_t(d[0])], 2);
  EXPECT_EQ(slot3[size_t(d[2])], 0);
  EXPECT_EQ(slot3[size_t(b[0])], 7);
  EXPECT_EQ(slot3[size_t(b[1])], 0);
  EXPECT_TRUE(logContains(g, "　<SET 3> に、セーブ完了"));
  EXPECT_EQ(t.platform.messageBoxes().back(), "【!】<SET 3>に、現在のブックの状態を SAVE しても良いですか？");
  EXPECT_EQ(sounds(), (std::vector<std::string>{"save.wav", "1.wav"}));
}

TEST_F(Presets, RenamingOneSlotTakesEffectOnTheSaveOfAnother) {
  edit(1);
  editBoxSetText(g.presets.nameEdits[6], "ボス\r\n前\x7f用");  // slot 7, as a paste could leave it
  yes();
  savePreset(g, 2);
  EXPECT_EQ(g.my.presetNames[size_t(presetNameIndex(1, 7))], "ボス前用");
  EXPECT_EQ(g.presets.nameEdits[6].edit.text, "ボス前用");
  EXPECT_EQ(g.my.presetNames[size_t(presetNameIndex(2, 7))], "精霊ブック");  // the other book's
}

TEST_F(Presets, NamesAreCleanedToWhatASaveCanHold) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"探索用", "探索用"},
      {"a\tb\nc\x1b", "abc"},
      {"ﾎﾞｽ〜😀用", "ﾎﾞｽ～用"},                          // look-alike as CP932 gives it back; emoji refused
      {"\xc2\x85x\xff", "x"},                             // a C1 control and a broken byte
      {"一二三四五六七八九十一二三四五六七八九十一二", "一二三四五六七八九十一二三四五六七八九十"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(cleanPresetName(c.in), c.out);
  }
}

TEST_F(Presets, LoadingAnEmptySlotEmptiesOnlyTheEditedBook) {
  edit(2);
  yes();
  loadPreset(g, 5);
  for (int32_t id : b) EXPECT_EQ(inBook(id), 0);
  for (int32_t id : d) EXPECT_EQ(inBook(id), 2);
  EXPECT_EQ(logTexts(g), (std::vector<std::string>{"　<SET 5>『無属性ブック』 から、ロード完了"}));
  EXPECT_EQ(sounds(), (std::vector<std::string>{"card.wav", "1.wav"}));
}

TEST_F(Presets, LoadingGivesWhatIsOwnedAndNamesEachShortfall) {
  CardCounts& slot1 = g.my.bookPresets[0];
  slot1[size_t(d[0])] = 2;  // owned 3: loads whole
  slot1[size_t(d[1])] = 5;  // owned 3: 2 short
  slot1[size_t(d[2])] = 1;
  own(d[2], 0, 0);          // no longer owned at all
  slot1[size_t(b[0])] = 3;  // the other book's entry is not loaded
  edit(1);
  yes();
  loadPreset(g, 1);
  EXPECT_EQ(inBook(d[0]), 2);
  EXPECT_EQ(inBook(d[1]), 3);
  EXPECT_EQ(inBook(d[2]), 0);
  EXPECT_EQ(inBook(b[0]), 1);
  // Newest line first.
  EXPECT_EQ(logTexts(g), (std::vector<std::string>{
                             "　<SET 1>『通常ダンジョン用』 から、ロード完了",
                             "　" + card(g, d[2]).name + "が 1枚不足していました",
                             "　" + card(g, d[1]).name + "が 2枚不足していました",
                         }));
}

TEST_F(Presets, RestoreRightAfterOpeningGivesBackTheBookMinusWhatIsGone) {
  edit(1);
  own(d[0], 1, 0);  // sold one copy since the editor opened; the others moved about
  own(d[1], 3, 3);
  own(d[2], 3, 0);
  t.platform.queueAnswer(MessageBoxAnswer::Yes);
  click(330, 474);  // 元に戻す
  EXPECT_EQ(t.platform.messageBoxes().back(), "【!】編集前の状態にブックを戻してもよいですか？");
  EXPECT_EQ(inBook(d[0]), 1);
  EXPECT_EQ(inBook(d[1]), 2);
  EXPECT_EQ(inBook(d[2]), 2);
  EXPECT_TRUE(logContains(g, "　" + card(g, d[0]).name + "が 1枚不足していました"));
  EXPECT_TRUE(logContains(g, "　編集前の状態に戻しました"));
}

TEST_F(Presets, ANoAnswerOrASlotOutOfRangeChangesNothing) {
  edit(1);
  const CardCounts book = g.my.book_count;
  const auto presets = g.my.bookPresets;
  t.platform.queueAnswer(MessageBoxAnswer::No);
  loadPreset(g, 1);
  t.platform.queueAnswer(MessageBoxAnswer::No);
  savePreset(g, 1);
  yes();
  t.platform.queueAnswer(MessageBoxAnswer::No);
  emptyBook(g);  // yes, then no to "【!!】本当に良いですか？"
  EXPECT_EQ(t.platform.messageBoxes().back(), "【!!】本当に良いですか？");
  const size_t asked = t.platform.messageBoxes().size();
  for (int32_t k : {-1, 10}) loadPreset(g, k);
  for (int32_t k : {0, 10}) savePreset(g, k);
  EXPECT_EQ(t.platform.messageBoxes().size(), asked);
  EXPECT_EQ(g.my.book_count, book);
  EXPECT_EQ(g.my.bookPresets, presets);
  EXPECT_TRUE(logContains(g, "<SET 10> はありません"));
  EXPECT_TRUE(logContains(g, "<SET 0> はありません"));
  EXPECT_TRUE(sounds().empty());
}

TEST_F(Presets, EmptyingAsksTwiceAndEmptiesTheEditedKind) {
  edit(1);
  yes(2);
  click(350, 534);  // ブックReset
  for (int32_t id : d) EXPECT_EQ(inBook(id), 0);
  for (int32_t id : b) EXPECT_EQ(inBook(id), 1);
  EXPECT_TRUE(logContains(g, "ブックを空にしました"));
  EXPECT_EQ(sounds(), (std::vector<std::string>{"card.wav"}));
}

TEST_F(Presets, ThePanelTakesOverTheScreenUntilBack) {
  g.shell.screenMode = smBookEdit;
  addLog(g, "old line");
  edit(2);
  EXPECT_TRUE(presetPanelVisible(g));
  EXPECT_EQ(g.shell.screenMode, 0);
  EXPECT_FALSE(logContains(g, "old line"));
  EXPECT_EQ(g.presets.macro_l0.text, "<バトルブック プリセット>");
  EXPECT_EQ(g.presets.macro_l0.font.colour, 0x6666CCu);
  EXPECT_EQ(g.presets.nameEdits[0].edit.text, "通常戦闘用");
  EXPECT_EQ(g.presets.nameEdits[8].edit.text, "EX専用");

  // SAVE of slot 3 and LOAD of slot 3 by their places on the panel.
  yes();
  click(140, 158);
  EXPECT_EQ(g.my.bookPresets[2][size_t(b[0])], 1);
  own(b[0], 3, 0);
  yes();
  click(50, 158);
  EXPECT_EQ(inBook(b[0]), 1);
  EXPECT_TRUE(logContains(g, "　<SET 3>『銃ブック』 から、ロード完了"));

  // Typing into a name edit: what CP932 cannot hold is refused, the rest kept to the cap.
  click(300, 318);  // slot 7's edit
  InputEvent type;
  type.type = InputEvent::Type::TextInput;
  type.text = "😀";
  dispatchInput(g, type);
  EXPECT_EQ(g.presets.nameEdits[6].edit.text, "精霊ブック");
  type.text = std::string(30, 'x');
  dispatchInput(g, type);
  EXPECT_EQ(utf8Length(g.presets.nameEdits[6].edit.text), size_t(kPresetNameMaxChars));

  InputEvent esc;
  esc.type = InputEvent::Type::KeyDown;
  esc.key = Key::Escape;
  g.presets.macro_box.focus = -1;
  g.shell.titleState = -1;  // in play, where Escape offers a new game
  dispatchInput(g, esc);  // not the new-game question of the screen behind
  EXPECT_FALSE(t.platform.unansweredBox());

  click(300, 20, true);  // a right click anywhere on the panel is <BACK>
  EXPECT_FALSE(presetPanelVisible(g));
  EXPECT_EQ(g.shell.screenMode, smBookEdit);

  edit(1);
  click(100, 556);  // <BACK>
  EXPECT_FALSE(presetPanelVisible(g));
  EXPECT_EQ(g.shell.screenMode, smBookEdit);
}

}  // namespace
}  // namespace vq
