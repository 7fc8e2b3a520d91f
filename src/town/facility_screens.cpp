// The town's facilities that open a card list: the shop, synthesis, the altar, god medals and
// equipment (with its slot filters).
#include <string>

#include "game.h"
#include "menu/build.h"
#include "menu/rows.h"
#include "menu/screen_family.h"
#include "shell/log.h"
#include "town/card_list.h"
#include "town/families.h"

namespace vq {

namespace {

enum FacilityCommand : int32_t {
  kFacilityBack = 1,
  kEquipFilterFirst = 10,  // 10 + the slot filter
  kEquipFilterLast = 29,
};

void buildRows(const Game&, MenuTable& rows) {
  backRow(putRow(rows, kRowShopBack, smShop, kFacilityBack, "戻る"));
  backRow(putRow(rows, kRowSynthesisBack, smSynthesis, kFacilityBack, "戻る"));
  backRow(putRow(rows, kRowAltarBack, smAltar, kFacilityBack, "戻る"));
  backRow(putRow(rows, kRowMedalsBack, smGodMedals, kFacilityBack, "戻る"));
  backRow(putRow(rows, kRowEquipmentBack, smEquipment, kFacilityBack, "戻る"));
  // The slot filters: the row after kRowEquipFilterFirst, the slot they show (which is also
  // their cell in the button strip) and the caption.
  struct Filter {
    int32_t offset, slot;
    const char* caption;
  };
  static constexpr Filter kEquipFilters[] = {
      {0, 0, "全表示"}, {1, 1, "兜"},   {2, 2, "首"},     {3, 6, "肩当て"},
      {4, 3, "手首"},   {6, 7, "指"},   {7, 4, "ベルト"}, {8, 5, "膝当て"},
  };
  for (const Filter& f : kEquipFilters)
    smallButton(putRow(rows, kRowEquipFilterFirst + f.offset, smEquipment, kEquipFilterFirst + f.slot, f.caption),
                f.slot);
}

AfterCommand command(Game& g, int32_t row) {
  const tmenu& e = g.menu.menuTable[size_t(row)];
  if (e.screen == smEquipment && e.command >= kEquipFilterFirst && e.command <= kEquipFilterLast) {
    addLog(g, "＞" + e.caption);
    g.list.page = 0;
    g.list.filter = e.command - kEquipFilterFirst;
    g.list.filterRow = row;
    buildCardList(g, kListEquipment);
    return AfterCommand::Rebuild;
  }
  if (e.command != kFacilityBack) return AfterCommand::Rebuild;
  return closeListTo(g, smTown);
}

void rightClick(Game& g) {
  const TScreenMode m = g.shell.screenMode;
  if (m == smGodMedals || m == smEquipment) cardListClick(g);
}

constexpr ScreenInfo kScreens[] = {
    {smShop},
    {smSynthesis},
    {smAltar, kLayoutDropped},
    {smGodMedals, kLayoutDropped},
    {smEquipment, kLayoutDropped},
};

}  // namespace

const ScreenFamily kFacilityFamily = {
    .name = "facilities",
    .screens = kScreens,
    .buildRows = buildRows,
    .command = command,
    .rightClick = rightClick,
    .layoutNow = layoutWithCardList,
};

}  // namespace vq
