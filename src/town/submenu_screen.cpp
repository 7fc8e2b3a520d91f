// The submenu and what it leads to that is only looked at: the card catalogue by dungeon, the
// learned actions and the titles.
#include <string>

#include "catalog/catalog.h"
#include "catalog/id_ranges.h"
#include "character/progress.h"
#include "dungeon/dungeon_lists.h"
#include "dungeon/dungeon_table.h"
#include "dungeon/collection_list.h"
#include "game.h"
#include "menu/build.h"
#include "menu/rows.h"
#include "menu/screen_family.h"
#include "menu/unlock.h"
#include "online/colosseum.h"
#include "shell/assets.h"
#include "shell/log.h"
#include "story/chapters.h"
#include "town/card_list.h"
#include "town/families.h"
#include "town/town.h"

namespace vq {

namespace {

// These are the command values carried by the submenu rows. submenuCommand casts e.command to this
// type and switches on it.
enum SubmenuCommand : int32_t {
  kSubOption = 1,
  kSubRanking = 2,
  kSubCatalogue = 3,
  kSubLearned = 4,
  kSubColosseum = 5,
  kSubTitles = 6,
  kSubBook = 7,
  kSubBack = kCommandBack99,
};

// The catalogue lists dungeons by id (the command); the list screens have one "戻る".
enum ListCommand : int32_t { kListBack = 1 };

constexpr int32_t kColosseumPrice = 200;
// This is handed to priceRow together with kColosseumPrice while the colosseum flag is still 0.
constexpr Unlock kColosseumUnlock = {kFlagColosseum, 1, "コロシアム"};

// A title is new when it is owned and its seen value is exactly 1. The scan covers kFirstTitleCard
// through kLastTitleCard inclusive.
bool newTitle(const Game& g) {
  for (int32_t id = kFirstTitleCard; id <= kLastTitleCard; ++id)
    if (card(g, id).kind == kKindTitle && g.my.owned[size_t(id)] > 0 && g.my.seen[size_t(id)] == 1)
      return true;
  return false;
}

void buildRows(const Game& g, MenuTable& rows) {
  // New badges are worked out only while the submenu itself is the current screen.
  const bool building = g.shell.screenMode == smSubMenu;
  tmenu& titles = putRow(rows, kRowSubTitles, smSubMenu, kSubTitles, "称号");
  if (building && newTitle(g)) titles.badge = "＊New";
  tmenu& colo = putRow(rows, kRowSubColosseum, smSubMenu, kSubColosseum, "<コロシアム>");
  // The colosseum caption is cleared until the veteran flag is set. The price row is applied while
  // the colosseum flag is 0, after that clearing.
  if (flag(g, kFlagVeteran) == 0) colo.caption.clear();
  if (flag(g, kFlagColosseum) == 0) priceRow(colo, kColosseumPrice, kColosseumUnlock);
  putRow(rows, kRowSubCatalogue, smSubMenu, kSubCatalogue, "カード図鑑");
  putRow(rows, kRowSubLearned, smSubMenu, kSubLearned, "修得済みアクション");
  tmenu& book = putRow(rows, kRowSubBook, smSubMenu, kSubBook, "書「星屑のヨルム」");
  // The book row stays captionless until the old woman flag is set, and its New badge depends on
  // anyChapterNew.
  if (flag(g, kFlagOldWoman) == 0) book.caption.clear();
  if (building && anyChapterNew(g)) book.badge = "＊New";
  putRow(rows, kRowSubRanking, smSubMenu, kSubRanking, "RANKING");
  putRow(rows, kRowSubOption, smSubMenu, kSubOption, "OPTION");
  backRow(putRow(rows, kRowSubBack, smSubMenu, kSubBack, "メインメニューへ"));

  // The dungeon rows of the catalogue are laid out from kRowCatalogueFirst, with kRowCatalogueBack
  // as their back row.
  buildScoredDungeonRows(g, rows, smCatalogue, kRowCatalogueFirst, kRowCatalogueBack, "", "図鑑");
  backRow(putRow(rows, kRowCatalogueDungeonBack, smCatalogueDungeon, kCommandBack99, "戻る"));
  backRow(putRow(rows, kRowLearnedBack, smLearnedActions, kListBack, "戻る"));
  backRow(putRow(rows, kRowTitlesBack, smTitles, kListBack, "戻る"));
}

// "　称号取得率 O/T種 p％", then the list opens at the page of the first title not yet looked at.
void showTitleRate(Game& g) {
  // The list page changes only when an owned title with seen ≤ 1 was found. Otherwise
  // firstUnseenPage is −1 and the page stays.
  const TitleRate r = titleRate(g);
  addLog(g, titleRateLine(r), "gray");
  if (r.firstUnseenPage >= 0) g.list.page = r.firstUnseenPage;
}

AfterCommand submenuCommand(Game& g, const tmenu& e) {
  // A command outside the enum matches no case and falls to the Rebuild after the switch.
  switch (SubmenuCommand(e.command)) {
    case kSubOption:
      clearLog(g);
      addLog(g, "OPTION MENUです");
      loadBackground(g, "option.jpg");
      switchScreen(g, smOptions);
      return AfterCommand::Rebuild;
    case kSubRanking:
      switchScreen(g, smRanking);
      return AfterCommand::Rebuild;
    case kSubCatalogue:
      clearLog(g);
      switchScreen(g, smCatalogue);
      return AfterCommand::Rebuild;
    case kSubLearned:
      switchScreen(g, smLearnedActions);
      clearLog(g);
      buildCardList(g, kListLearned);
      addLog(g, "修得済みアクション一覧です");
      addLog(g, "これらは、洞窟内で自動発動します");
      return AfterCommand::Rebuild;
    case kSubColosseum:
      enterColosseum(g);
      return AfterCommand::Rebuild;
    case kSubTitles:
      switchScreen(g, smTitles);
      clearLog(g);
      buildCardList(g, kListTitles);
      addLog(g, "称号一覧です");
      addLog(g, "取得すると、ステータスが強化されます");
      // showTitleRate runs after buildCardList, so the page it sets is the one the titles list
      // opens at.
      showTitleRate(g);
      return AfterCommand::Rebuild;
    case kSubBook:
      clearLog(g);
      addLog(g, "....ここには、伝説の書「星屑のヨルム」に記されていた一部の章節が記録されている");
      switchScreen(g, smChapters);
      return AfterCommand::Rebuild;
    case kSubBack:
      switchScreen(g, smTown);
      return AfterCommand::Rebuild;
  }
  return AfterCommand::Rebuild;
}

AfterCommand catalogueCommand(Game& g, const tmenu& e) {
  // Rows of the dungeon catalogue screen go back to the dungeon list at page 0. The dungeon list's
  // own back row goes to the submenu.
  if (e.screen == smCatalogueDungeon) {
    loadBackground(g, "1.jpg");
    g.menu.dungeonListPage = 0;
    switchScreen(g, smCatalogue);
    return AfterCommand::Rebuild;
  }
  if (e.command == kCommandBack99) {
    loadBackground(g, "1.jpg");
    clearLog(g);
    g.menu.dungeonListPage = 0;
    switchScreen(g, smSubMenu);
    return AfterCommand::Rebuild;
  }
  loadBackground(g, "art08.jpg");
  // Any other catalogue row's command is a dungeon id, stored for the screen that shows that
  // dungeon's cards.
  g.list.catalogueDungeon = e.command;
  clearLog(g);
  addLog(g, std::string(dungeonName(g, e.command)) + "のカード取得状況です");
  switchScreen(g, smCatalogueDungeon);
  return AfterCommand::Rebuild;
}

AfterCommand command(Game& g, int32_t row) {
  const tmenu& e = g.menu.menuTable[size_t(row)];
  // Rows are routed by the screen they belong to. The titles and learned-actions screens each have
  // only a back row, so any row there closes the list.
  switch (e.screen) {
    case smSubMenu: return submenuCommand(g, e);
    case smCatalogue:
    case smCatalogueDungeon: return catalogueCommand(g, e);
    case smTitles:
      // Looking at the titles may have changed what their texts say.
      build_catalog(g);
      return closeListTo(g, smSubMenu);
    default: return closeListTo(g, smSubMenu);  // the learned actions
  }
}

void draw(const Game& g, FrameTarget& out) {
  // Only the dungeon catalogue screen draws anything beyond the menu rows.
  if (g.shell.screenMode == smCatalogueDungeon) drawCollectionList(g, out);
}

constexpr ScreenInfo kScreens[] = {
    {smSubMenu},
    {smCatalogue, kLayoutPlain, 9},
    {smCatalogueDungeon, kLayoutDropped | kLayoutLowHint},
    {smLearnedActions, kLayoutDropped},
    {smTitles},
};

}  // namespace

int32_t titleRatePercent(int32_t owned, int32_t total) {
  // The product is widened to 64 bits, and the division truncates. For example, 7 of 9 gives 700/9
  // = 77. A total of 0 gives 0.
  return total > 0 ? int32_t(int64_t(owned) * 100 / total) : 0;
}

TitleRate titleRate(const Game& g) {
  TitleRate r;
  // total and owned count title cards across every card id. The page search below walks only
  // kFirstTitleCard through kLastTitleCard inclusive.
  for (int32_t id = 0; id < kCardCount; ++id) {
    if (card(g, id).kind != kKindTitle) continue;
    ++r.total;
    if (g.my.owned[size_t(id)] > 0) ++r.owned;
  }
  int32_t listed = 0;
  for (int32_t id = kFirstTitleCard; id <= kLastTitleCard; ++id) {
    if (card(g, id).kind != kKindTitle) continue;
    ++listed;
    // A seen value of 0 or 1 counts as unseen. The loop stops at the first owned one, whose
    // 1-based position becomes a page index through (listed−1)/kListPageRows.
    if (g.my.owned[size_t(id)] > 0 && g.my.seen[size_t(id)] <= 1) {
      r.firstUnseenPage = (listed - 1) / kListPageRows;
      break;
    }
  }
  return r;
}

std::string titleRateLine(const TitleRate& r) {
  // The percentage is derived from the same owned and total through titleRatePercent, so it always
  // matches the counts shown.
  return "　称号取得率 " + std::to_string(r.owned) + "/" + std::to_string(r.total) + "種 " +
         std::to_string(titleRatePercent(r.owned, r.total)) + "％";
}

// Binds this file's row builder, command router and drawer to the submenu's screens listed in
// kScreens.
const ScreenFamily kSubmenuFamily = {
    .name = "submenu",
    .screens = kScreens,
    .buildRows = buildRows,
    .command = command,
    .draw = draw,
    .layoutNow = layoutWithCardList,
};

}  // namespace vq
