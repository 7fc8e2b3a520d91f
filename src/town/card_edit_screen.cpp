// The book editors: the choice of book, the editor with its filter buttons, the selected
// card's moves between the collection and the book, and the materials list.
#include "catalog/catalog.h"
#include "character/books.h"
#include "character/progress.h"
#include "game.h"
#include "menu/build.h"
#include "menu/rows.h"
#include "menu/screen_family.h"
#include "shell/log.h"
#include "town/card_list.h"
#include "town/families.h"

namespace vq {

namespace {

enum EditChoiceCommand : int32_t {
  kChooseDBook = 1,
  kChooseBattleBook = 2,
  kChooseMaterials = 3,
  kChoiceBack = 4,
};
enum BookEditCommand : int32_t {
  kEditEnd = 2,
  kEditManage = 3,
  kEditFilterFirst = 10,  // 10 + the filter number
};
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
constexpr FilterButton kFilterButtons[10] = {
    {0, "全表示"}, {1, "6大ｽﾃｰﾀｽ"}, {2, "近接物理"}, {3, "遠隔物理"}, {4, "魔法"},
    {5, "属性順"}, {6, "回復系"},   {7, "移動系"},   {8, "探索系"},   {12, "ﾌﾞｯｸ挿入済"},
};
constexpr FilterButton kAbilityButton = {10, "Ability"};
constexpr FilterButton kRecentButton = {11, "最近入手"};
constexpr int32_t kChapterWithManage = 7;
constexpr int32_t kChapterWithFilters = 6;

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
  if (flag(g, kFlagBookManage) == 0 && chapter < kChapterWithManage) manage.caption.clear();
  backRow(putRow(rows, kRowBookEditEnd, smBookEdit, kEditEnd, "編集終了"));
  const bool filters = flag(g, kFlagSortedView) != 0 || chapter >= kChapterWithFilters;
  const int32_t book = g.list.editedBook;
  for (int32_t k = 0; k < 10; ++k) {
    FilterButton b = kFilterButtons[k];
    if (book == 1 && k == 2) b = kAbilityButton;
    if (book == 1 && k == 3) b = kRecentButton;
    if (book == 2 && k == 7) b = kRecentButton;
    if (book == 2 && k == 8) b = kAbilityButton;
    smallButton(putRow(rows, kRowBookFilterFirst + k, smBookEdit, kEditFilterFirst + b.filter,
                       filters ? b.caption : ""),
                k);
  }

  // The selected card of the editor, one copy at a time or all of them.
  const int32_t c = g.list.selectedCard;
  const int32_t inBook = validCardId(c) ? g.my.book_count[size_t(c)] : 0;
  const int32_t owned = validCardId(c) ? g.my.owned[size_t(c)] : 0;
  const int32_t kind = book == 2 ? kKindBattle : kKindDCard;
  const bool full = count_kind_in_book(g, kind) >= book_capacity(g);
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

AfterCommand command(Game& g, int32_t row) {
  const tmenu& e = g.menu.menuTable[size_t(row)];
  if (e.screen == smEditChoice && e.command == kChoiceBack) {
    clearLog(g);
    switchScreen(g, smTown);
    return AfterCommand::Rebuild;
  }
  if (e.screen == smMaterials && e.command == kMaterialsBack) return closeListTo(g, smEditChoice);
  return commandNotBuiltYet(g);
}

void rightClick(Game& g) {
  if (g.shell.screenMode == smCardInBook) cardListClick(g);
}

constexpr ScreenInfo kScreens[] = {
    {smEditChoice, kLayoutDropped},
    {smBookEdit, kLayoutDropped},
    {smCardInBook, kLayoutDropped},
    {smMaterials, kLayoutDropped},
    {smBookSummary},
};

}  // namespace

const ScreenFamily kCardEditFamily = {
    .name = "card edit",
    .screens = kScreens,
    .buildRows = buildRows,
    .command = command,
    .rightClick = rightClick,
    .layoutNow = layoutWithCardList,
};

}  // namespace vq
