// The book editors: the choice of book, the editor with its filter buttons, the selected
// card's moves between the collection and the book, and the materials list.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/catalog.h"
#include "character/books.h"
#include "character/holdings.h"
#include "character/progress.h"
#include "game.h"
#include "menu/build.h"
#include "menu/rows.h"
#include "menu/screen_family.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/log.h"
#include "town/card_list.h"
#include "town/families.h"
#include "town/presets.h"

namespace vq {

namespace {

// The command carried by each row of the book choice screen, routed by choiceCommand.
enum EditChoiceCommand : int32_t {
  kChooseDBook = 1,
  kChooseBattleBook = 2,
  kChooseMaterials = 3,
  kChoiceBack = 4,
};
// A filter button carries 10 plus its filter number, and editorCommand subtracts 10 again. For
// example, the ﾌﾞｯｸ挿入済 button (filter 12) carries command 22.
enum BookEditCommand : int32_t {
  kEditEnd = 2,
  kEditManage = 3,
  kEditFilterFirst = 10,  // 10 + the filter number
};
// Commands of the selected card's panel. Cancel (9) is handled the same way as an invalid or zero
// card id in cardInBookCommand.
enum CardInBookCommand : int32_t {
  kCardAdd = 1,
  kCardRemove = 2,
  kCardAddAll = 3,
  kCardRemoveAll = 4,
  kCardCancel = 9,
};
enum MaterialsCommand : int32_t { kMaterialsBack = 1 };

// The filter buttons of a book editor: ten buttons, the third and fourth of the D.Book and the
// eighth and ninth of the Battle Book swapped for the Ability and recent-card filters.
struct FilterButton {
  int32_t filter;
  const char* caption;
};
// Indexed by button position. The filter field, not the position, picks the list rule, so the
// tenth button carries filter 12 and no button carries 9.
constexpr FilterButton kFilterButtons[10] = {
    {0, "全表示"}, {1, "6大ｽﾃｰﾀｽ"}, {2, "近接物理"}, {3, "遠隔物理"}, {4, "魔法"},
    {5, "属性順"}, {6, "回復系"},   {7, "移動系"},   {8, "探索系"},   {12, "ﾌﾞｯｸ挿入済"},
};
constexpr FilterButton kAbilityButton = {10, "Ability"};
constexpr FilterButton kRecentButton = {11, "最近入手"};
// Chapter counter values from which the management row and the filter captions show even when
// their own flags are unset.
constexpr int32_t kChapterWithManage = 7;
constexpr int32_t kChapterWithFilters = 6;

// True when any named, non-action card of the kind has a seen value of exactly 1. The choice
// screen uses this for its new-card badge.
bool newCardOfKind(const Game& g, int32_t kind) {
  for (int32_t id = 0; id < kCardCount; ++id) {
    const titem& c = card(g, id);
    if (!c.name.empty() && g.my.seen[size_t(id)] == 1 && c.kind == kind && c.is_action == 0) return true;
  }
  return false;
}

void buildEditorRows(const Game& g, MenuTable& rows) {
  const int32_t chapter = flag(g, kFlagChapterCounter);
  tmenu& manage = putRow(rows, kRowBookManage, smBookEdit, kEditManage, "＞ブック管理");
  // The row is still put, but its empty caption hides it until the flag is set or the chapter
  // counter reaches 7.
  if (flag(g, kFlagBookManage) == 0 && chapter < kChapterWithManage) manage.caption.clear();
  backRow(putRow(rows, kRowBookEditEnd, smBookEdit, kEditEnd, "編集終了"));
  const bool filters = flag(g, kFlagSortedView) != 0 || chapter >= kChapterWithFilters;
  const int32_t book = g.list.editedBook;
  for (int32_t k = 0; k < 10; ++k) {
    FilterButton b = kFilterButtons[k];
    // The D.Book turns positions 2 and 3 into Ability and recent, and the Battle Book turns
    // positions 7 and 8 into recent and Ability. For example, Battle Book position 7 carries
    // command 10 + 11 = 21.
    if (book == 1 && k == 2) b = kAbilityButton;
    if (book == 1 && k == 3) b = kRecentButton;
    if (book == 2 && k == 7) b = kRecentButton;
    if (book == 2 && k == 8) b = kAbilityButton;
    // Without filters the ten buttons are still put, only with empty captions. The position k, not
    // the filter, goes to smallButton.
    smallButton(putRow(rows, kRowBookFilterFirst + k, smBookEdit, kEditFilterFirst + b.filter,
                       filters ? b.caption : ""),
                k);
  }

  // The selected card of the editor, one copy at a time or all of them.
  const int32_t c = g.list.selectedCard;
  // An invalid selected id counts as zero copies in the book and zero owned. Then 0 >= 0 disables
  // adding and inBook == 0 disables removing.
  const int32_t inBook = validCardId(c) ? g.my.book_count[size_t(c)] : 0;
  const int32_t owned = validCardId(c) ? g.my.owned[size_t(c)] : 0;
  const int32_t kind = book == 2 ? kKindBattle : kKindDCard;
  const bool full = count_kind_in_book(g, kind) >= book_capacity(g);
  // Adding is off when all owned copies are in, the kind's total has reached capacity, or the
  // count has reached the card's rarity, which acts as its per-card limit. For example, rarity 3,
  // owned 5 and 3 in the book disables both add rows.
  const bool cannotAdd = inBook >= owned || full || inBook >= card(g, c).rarity;
  tmenu& add = putRow(rows, kRowCardInBookFirst, smCardInBook, kCardAdd, "<■←>ブック投入");
  tmenu& remove = putRow(rows, kRowCardInBookFirst + 1, smCardInBook, kCardRemove, "<■→>ブック離脱");
  tmenu& addAll = putRow(rows, kRowCardInBookFirst + 2, smCardInBook, kCardAddAll, "このカードを全て投入");
  tmenu& removeAll = putRow(rows, kRowCardInBookFirst + 3, smCardInBook, kCardRemoveAll, "このカードを全て離脱");
  add.disabled = addAll.disabled = cannotAdd ? 1 : 0;
  remove.disabled = removeAll.disabled = inBook == 0 ? 1 : 0;
  backRow(putRow(rows, kRowCardInBookCancel, smCardInBook, kCardCancel, "キャンセル"));
}

void buildRows(const Game& g, MenuTable& rows) {
  buildEditorRows(g, rows);
  // Badges are worked out only while the choice screen itself is shown, so the scan over all cards
  // is skipped for the other screens of the family.
  const bool building = g.shell.screenMode == smEditChoice;
  tmenu& dEdit = putRow(rows, kRowEditChoiceFirst, smEditChoice, kChooseDBook, "<ダンジョンカード編集>");
  tmenu& bEdit = putRow(rows, kRowEditChoiceFirst + 1, smEditChoice, kChooseBattleBook, "<バトルカード編集>");
  if (building && newCardOfKind(g, kKindDCard)) dEdit.badge = "＊Newカード有り";
  if (building && newCardOfKind(g, kKindBattle)) bEdit.badge = "＊Newカード有り";
  putRow(rows, kRowEditChoiceFirst + 2, smEditChoice, kChooseMaterials, "(素材カード)");
  tmenu& back = backRow(putRow(rows, kRowEditChoiceFirst + 3, smEditChoice, kChoiceBack, "戻る"));
  back.hintOnly = 1;
  backRow(putRow(rows, kRowMaterialsBack, smMaterials, kMaterialsBack, "戻る"));
}

constexpr int32_t kMaterialIdFirst = 6900;
constexpr int32_t kMaterialIds = 100;

// Counts distinct owned, named ids of a kind in the range from to from + count, with id 0 always
// skipped. It counts kinds of card, not copies.
int32_t ownedIdsOfKind(const Game& g, int32_t kind, int32_t from = 1, int32_t count = kCardCount) {
  int32_t n = 0;
  for (int32_t id = std::max(from, 1); id < kCardCount && id < from + count; ++id)
    if (card(g, id).kind == kind && !card(g, id).name.empty() && g.my.owned[size_t(id)] > 0) ++n;
  return n;
}

int32_t editedKind(const Game& g) { return g.list.editedBook == kBookBattle ? kKindBattle : kKindDCard; }

// Resets the page and the filter for the chosen book. Here book 1 opens the D.Book list and any
// other value opens the Battle Book list.
AfterCommand openEditor(Game& g, int32_t book) {
  CardListState& l = g.list;
  l.editedBook = book;
  l.page = 0;
  l.filter = 0;
  l.filterRow = 0;
  // Open before the switch, so that the screen is laid out as one with a list.
  l.kind = book == kBookD ? kListDBook : kListBattleBook;
  switchScreen(g, smBookEdit);
  clearLog(g);
  const bool dBook = book == kBookD;
  addLog(g, dBook ? "ダンジョン移動中に使用するカードの編集です" : "バトル中に使用するカードの編集です");
  l.selectedCard = 0;
  buildCardList(g, dBook ? kListDBook : kListBattleBook);
  // Taken on every open, after the list is built, so the snapshot reflects this opening of the
  // editor and not an earlier one.
  l.editSnapshot = g.my.book_count;
  const int32_t kinds = ownedIdsOfKind(g, dBook ? kKindDCard : kKindBattle);
  addLog(g, "（現在、" + std::to_string(kinds) + (dBook ? "種類のD.カードを所持）" : "種類のバトルカードを所持）"),
         "gray");
  return AfterCommand::Rebuild;
}

// Unknown commands keep the screen. The materials view reuses the card list but counts owned kinds
// only among ids 6900 to 6999.
AfterCommand choiceCommand(Game& g, int32_t command) {
  switch (command) {
    case kChooseDBook: return openEditor(g, kBookD);
    case kChooseBattleBook: return openEditor(g, kBookBattle);
    case kChooseMaterials: {
      g.list.kind = kListMaterials;
      switchScreen(g, smMaterials);
      clearLog(g);
      addLog(g, "所持中の素材カードです。編集はできません。");
      buildCardList(g, kListMaterials);
      const int32_t n = ownedIdsOfKind(g, kKindMaterial, kMaterialIdFirst, kMaterialIds);
      addLog(g, "（現在、" + std::to_string(n) + "種類の素材カードを所持）");
      return AfterCommand::Rebuild;
    }
    case kChoiceBack:
      clearLog(g);
      switchScreen(g, smTown);
      return AfterCommand::Rebuild;
    default: return AfterCommand::Keep;
  }
}

// "編集終了": the book must be within its limit and its Ability cards within theirs; cards
// held beyond what a book may hold are cut back, the colosseum's own cards give way to 指, and
// a book short of its limit is filled with the starter card if the player agrees. What the
// checks did is told after the log is cleared for the choice of book, where the player can
// still read it.
AfterCommand finishEdit(Game& g) {
  const int32_t kind = editedKind(g);
  const int32_t limit = book_capacity(g);
  // Exceeding either limit blocks finishing outright: nothing in the book changes and the editor
  // stays open.
  if (count_kind_in_book(g, kind) > limit) {
    playSound(g, "no.wav");
    addLog(g, "　※ブック上限を超えています。");
    addLog(g, "　　いずれかのカードを減らして下さい");
    return AfterCommand::Keep;
  }
  if (count_ability_in_book(g, kind) > kMaxAbilityInBook) {
    playSound(g, "no.wav");
    addLog(g, "　※<Ability>が50枚を超えています。");
    addLog(g, "　　カード編集より<Ability>を減らして下さい");
    return AfterCommand::Keep;
  }
  tmy& my = g.my;
  std::vector<std::string> notes;
  auto note = [&](std::string line) { notes.push_back(std::move(line)); };
  for (int32_t id = 1; id < kCardCount; ++id) {
    const titem& c = card(g, id);
    int32_t& inBook = my.book_count[size_t(id)];
    // An excess is cut to the rarity or the owned count, whichever is smaller, and never below 0.
    // For example, rarity 2, owned 1 and 3 in the book leaves 1.
    if (inBook > c.rarity) {
      note("　※【" + c.name + "】のカードが最大ブック収納数より多く収納されていたため修正");
      inBook = std::max(0, std::min(c.rarity, my.owned[size_t(id)]));
    }
  }
  // This loop runs over every card id, not only the edited kind. For each colosseum-only card held
  // in the book, the same number of 指 copies is added and its own count goes to 0.
  for (int32_t id = 1; id < kCardCount; ++id) {
    int32_t& inBook = my.book_count[size_t(id)];
    if (inBook <= 0 || card(g, id).desc.find(kColosseumOnlyMark) == std::string::npos) continue;
    note("　※コロシアム専用カードがブックに収納されていたため<指>と入れ替えました");
    addToBook(g, kCardFinger, inBook);
    inBook = 0;
  }
  // Counted again because the cuts and swaps above may have lowered the total.
  const int32_t n = count_kind_in_book(g, kind);
  if (n < limit) {
    const std::string ask = "【!】ブックは" + std::to_string(limit) + "枚以上なければなりません\r\r現在 " +
                            std::to_string(n) + "枚\r\rひとまず、空いたブックに初期カードを入れて、完了としますか？";
    // Declining keeps the editor open. The corrections above stay applied to the book, but their
    // notes are not shown.
    if (g.platform->messageBox(ask, MessageBoxKind::YesNo) != MessageBoxAnswer::Yes) return AfterCommand::Keep;
    // The filler is 指 for the Battle Book and kCardFoot otherwise. For example, a limit of 30 with
    // 26 in the book adds 4 copies.
    const int32_t filler = kind == kKindBattle ? kCardFinger : kCardFoot;
    addToBook(g, filler, limit - n);
    note("空いたブックにひとまず【" + card(g, filler).name + "】のカードを" + std::to_string(limit - n) +
         "枚入れておきました");
    playSound(g, "card.wav");
  }
  CardListState& l = g.list;
  l.editedBook = 0;
  l.selectedCard = 0;
  resetListMarks(g);
  clearLog(g);
  switchScreen(g, smEditChoice);
  for (const std::string& line : notes) addLog(g, line);
  l.page = 0;
  l.filter = 0;
  l.filterRow = 0;
  return AfterCommand::Rebuild;
}

// Logs the pressed button's caption, restarts at page 0 and rebuilds the list. bookCopies, filled
// by buildCardList, covers the listed cards across all pages.
AfterCommand filterCommand(Game& g, int32_t row, int32_t filter) {
  CardListState& l = g.list;
  addLog(g, "＞" + g.menu.menuTable[size_t(row)].caption);
  l.filter = filter;
  l.page = 0;
  l.filterRow = row;
  buildCardList(g, g.list.editedBook == kBookBattle ? kListBattleBook : kListDBook);
  addLog(g, "　デッキ内" + std::to_string(l.bookCopies) + "枚");
  return AfterCommand::Rebuild;
}

AfterCommand editorCommand(Game& g, int32_t row, int32_t command) {
  if (command == kEditEnd) return finishEdit(g);
  if (command == kEditManage) {
    openPresetPanel(g);
    return AfterCommand::Rebuild;
  }
  // Any command from 10 to 29 counts as a filter. Numbers that no rule handles list every
  // candidate card.
  if (command >= kEditFilterFirst && command < kEditFilterFirst + 20)
    return filterCommand(g, row, command - kEditFilterFirst);
  return AfterCommand::Keep;
}

constexpr std::string_view kNoMoreOfThis = "このカードはこれ以上ブックには入れられません";

// The selected card's moves: never past its rarity, the copies owned or the book's limit.
AfterCommand cardInBookCommand(Game& g, int32_t command) {
  const int32_t id = g.list.selectedCard;
  // Cancel, an invalid id and id 0 all return to the editor with nothing selected.
  if (command == kCardCancel || !validCardId(id) || id == 0) {
    g.list.selectedCard = 0;
    switchScreen(g, smBookEdit);
    return AfterCommand::Rebuild;
  }
  const titem& c = card(g, id);
  int32_t& inBook = g.my.book_count[size_t(id)];
  const int32_t owned = g.my.owned[size_t(id)];
  const int32_t limit = book_capacity(g);
  // The total is of the edited book's kind only, so a full D.Book does not block the Battle Book.
  const int32_t total = count_kind_in_book(g, editedKind(g));
  const std::string full = "ブックが一杯です。ブックは合計" + std::to_string(limit) + "枚までです。";
  switch (command) {
    case kCardAdd:
      // The checks run in order (book full, rarity reached, no spare owned copy), and only the
      // first that fails is logged.
      if (total >= limit) addLog(g, full);
      else if (inBook >= c.rarity) addLog(g, kNoMoreOfThis);
      else if (inBook >= owned) addLog(g, "カードがありません");
      else {
        addToBook(g, id, 1);
        addLog(g, "このカードを1枚投入した");
        playSound(g, "card0.wav");
      }
      break;
    // The sound and the log line come even with no copy in the book, and the count never drops
    // below 0.
    case kCardRemove:
      playSound(g, "card_out.wav");
      if (inBook > 0) --inBook;
      addLog(g, "このカードを1枚離脱した");
      break;
    case kCardAddAll:
      if (total >= limit) {
        addLog(g, full);
      } else if (inBook < c.rarity) {
        // Adds the smallest of the spare owned copies, the rarity headroom and the free book
        // space. For example, owned 5, rarity 3, 1 in the book, limit 30 and total 29 gives min(4,
        // 3, 2, 1) = 1.
        const int32_t n = std::min({owned - inBook, c.rarity, c.rarity - inBook, limit - total});
        addToBook(g, id, n);
        addLog(g, std::to_string(std::max(n, 0)) + "枚投入した");
        playSound(g, "card.wav");
      } else {
        addLog(g, kNoMoreOfThis);
      }
      break;
    case kCardRemoveAll:
      playSound(g, "card_out.wav");
      // The count is set to 0 outright, whatever it was.
      inBook = 0;
      addLog(g, "このカードを全て離脱した");
      break;
    default: return AfterCommand::Keep;
  }
  return AfterCommand::Rebuild;
}

// Routes by the screen the row belongs to, not by the current screen mode. The summary screen, and
// any other mode not listed here, goes to commandNotBuiltYet.
AfterCommand command(Game& g, int32_t row) {
  const tmenu& e = g.menu.menuTable[size_t(row)];
  switch (e.screen) {
    case smEditChoice: return choiceCommand(g, e.command);
    case smBookEdit: return editorCommand(g, row, e.command);
    case smCardInBook: return cardInBookCommand(g, e.command);
    case smMaterials:
      if (e.command == kMaterialsBack) return closeListTo(g, smEditChoice);
      return AfterCommand::Keep;
    default: return commandNotBuiltYet(g);
  }
}

// Only the selected-card screen takes right clicks here. cardListClick turns a right click on the
// selected card into removing one copy, and a right click on another listed card into cancel.
void rightClick(Game& g) {
  if (g.shell.screenMode == smCardInBook) cardListClick(g);
}

// Every screen except the summary takes the dropped layout, and smBookSummary gives only its mode.
constexpr ScreenInfo kScreens[] = {
    {smEditChoice, kLayoutDropped},
    {smBookEdit, kLayoutDropped},
    {smCardInBook, kLayoutDropped},
    {smMaterials, kLayoutDropped},
    {smBookSummary},
};

}  // namespace

// While a card list is open, layoutNow swaps in the list layout.
const ScreenFamily kCardEditFamily = {
    .name = "card edit",
    .screens = kScreens,
    .buildRows = buildRows,
    .command = command,
    .rightClick = rightClick,
    .layoutNow = layoutWithCardList,
};

}  // namespace vq
