// The submenu's commands and the list screens reached from the town that lead back to a
// menu: the card catalogue, the learned actions, the titles and the facility lists.
#include <string>

#include "catalog/catalog.h"
#include "dungeon/dungeon_table.h"
#include "game.h"
#include "shell/assets.h"
#include "shell/log.h"
#include "town/card_edit.h"
#include "town/menu.h"
#include "town/menu_rows.h"
#include "town/town_commands.h"

namespace vq {

namespace {

// The page search walks title ids in the half-open range [5500, 6700).
constexpr int32_t kTitleFirst = 5500;
constexpr int32_t kTitleEnd = 6700;

// "　称号取得率 O/T種 p％", then the list opens at the page of the first title not yet looked at.
void titleRate(Game& g) {
  // The totals span every card id, while the page search below walks only kTitleFirst to
  // kTitleEnd.
  int32_t total = 0, owned = 0;
  for (int32_t id = 0; id < kCardCount; ++id) {
    if (card(g, id).kind != kKindTitle) continue;
    ++total;
    if (g.my.owned[size_t(id)] > 0) ++owned;
  }
  const int32_t percent = titleRatePercent(owned, total);
  addLog(g, "　称号取得率 " + std::to_string(owned) + "/" + std::to_string(total) + "種 " +
                std::to_string(percent) + "％",
         "gray");
  int32_t listed = 0;
  // listed counts only title-kind cards in id order, so it is the title's position in the list,
  // starting at 1.
  for (int32_t id = kTitleFirst; id < kTitleEnd; ++id) {
    if (card(g, id).kind != kKindTitle) continue;
    ++listed;
    // A seen value of 0 or 1 counts as not yet looked at. With 10 rows per page, the 23rd listed
    // title gives (23−1)/10 = page 2.
    if (g.my.owned[size_t(id)] > 0 && g.my.seen[size_t(id)] <= 1) {
      g.menu.list.page = (listed - 1) / kListPageRows;
      // Only the first such title moves the page. If there is none, the page is left as it was.
      return;
    }
  }
}

}  // namespace

int32_t titleRatePercent(int32_t owned, int32_t total) {
  // The product is widened to 64 bits before the division, and the division truncates. For
  // example, 2 of 3 gives 200/3 = 66. A total of 0 gives 0 instead of dividing by zero.
  return total > 0 ? int32_t(int64_t(owned) * 100 / total) : 0;
}

AfterCommand submenuCommand(Game& g, int32_t row) {
  const tmenu& e = g.menu.menuTable[size_t(row)];
  // Any row whose subText holds kUnlockWord is a purchase, whatever its command.
  if (e.subText.find(kUnlockWord) != std::string::npos) return unlockPurchase(g, row);
  switch (e.command) {
    case 1:
      clearLog(g);
      addLog(g, "OPTION MENUです");
      loadBackground(g, "option.jpg");
      switchScreen(g, smOptions);
      return AfterCommand::Rebuild;
    case 2:
      switchScreen(g, smRanking);
      return AfterCommand::Rebuild;
    case 3:
      clearLog(g);
      switchScreen(g, smCatalogue);
      return AfterCommand::Rebuild;
    case 4:
      switchScreen(g, smLearnedActions);
      clearLog(g);
      // The log lines are added after the list is built, on a cleared log.
      buildCardList(g, 70);
      addLog(g, "修得済みアクション一覧です");
      addLog(g, "これらは、洞窟内で自動発動します");
      return AfterCommand::Rebuild;
    case 5:
      // Entering the colosseum is the colosseum's own business.
      return commandNotBuiltYet(g);
    case 6:
      switchScreen(g, smTitles);
      clearLog(g);
      buildCardList(g, 110);
      addLog(g, "称号一覧です");
      addLog(g, "取得すると、ステータスが強化されます");
      // titleRate runs after buildCardList, so the page it picks is the one the titles list opens
      // at.
      titleRate(g);
      return AfterCommand::Rebuild;
    case 7:
      clearLog(g);
      addLog(g, "....ここには、伝説の書「星屑のヨルム」に記されていた一部の章節が記録されている");
      switchScreen(g, smChapters);
      return AfterCommand::Rebuild;
    case kCommandBack99:
      switchScreen(g, smTown);
      return AfterCommand::Rebuild;
    default:
      return AfterCommand::Rebuild;
  }
}

AfterCommand catalogueCommand(Game& g, int32_t row) {
  const tmenu& e = g.menu.menuTable[size_t(row)];
  // A row of the dungeon catalogue screen, which is its back row, returns to the dungeon list at
  // page 0.
  if (e.screen == smCatalogueDungeon) {
    loadBackground(g, "1.jpg");
    g.menu.dungeonListPage = 0;
    switchScreen(g, smCatalogue);
    return AfterCommand::Rebuild;
  }
  // The catalogue's back row returns to the submenu and resets the dungeon page for the next
  // visit.
  if (e.command == kCommandBack99) {
    loadBackground(g, "1.jpg");
    clearLog(g);
    g.menu.dungeonListPage = 0;
    switchScreen(g, smSubMenu);
    return AfterCommand::Rebuild;
  }
  loadBackground(g, "art08.jpg");
  // Any other catalogue row's command is the dungeon id shown on the next screen.
  g.menu.list.catalogueDungeon = e.command;
  clearLog(g);
  addLog(g, std::string(dungeonName(g, e.command)) + "のカード取得状況です");
  switchScreen(g, smCatalogueDungeon);
  return AfterCommand::Rebuild;
}

AfterCommand listScreenCommand(Game& g, int32_t row) {
  const tmenu& e = g.menu.menuTable[size_t(row)];
  // Commands 10–29 on the equipment screen select filter 0–19. The row is remembered and the list
  // restarts at page 0.
  if (e.screen == smEquipment && e.command >= 10 && e.command <= 29) {
    addLog(g, "＞" + e.caption);
    g.menu.list.page = 0;
    g.menu.list.filter = e.command - 10;
    g.menu.list.filterRow = row;
    buildCardList(g, 50);
    return AfterCommand::Rebuild;
  }
  // On the list screens, only command 1 leaves. Any other command keeps the screen.
  if (e.command != 1) return AfterCommand::Rebuild;
  // The titles screen rebuilds the catalog before leaving. The materials list returns to the edit
  // choice, and other list screens return to the town.
  switch (e.screen) {
    case smMaterials:
      return backToMenu(g, smEditChoice);
    case smLearnedActions:
      return backToMenu(g, smSubMenu);
    case smTitles:
      // Looking at the titles may have changed what their texts say.
      build_catalog(g);
      return backToMenu(g, smSubMenu);
    default:
      return backToMenu(g, smTown);
  }
}

AfterCommand cardEditCommand(Game& g, int32_t row) {
  const tmenu& e = g.menu.menuTable[size_t(row)];
  // Only command 4 of the edit choice screen is handled here, and it returns to the town with a
  // cleared log.
  if (e.screen == smEditChoice && e.command == 4) {
    clearLog(g);
    switchScreen(g, smTown);
    return AfterCommand::Rebuild;
  }
  return commandNotBuiltYet(g);
}

AfterCommand chaosSlotCommand(Game& g, int32_t) { return commandNotBuiltYet(g); }

}  // namespace vq
