// The chaos slot: eight element slots to spin, and "戻る".
#include "game.h"
#include "menu/build.h"
#include "menu/rows.h"
#include "menu/screen_family.h"
#include "town/families.h"

namespace vq {

namespace {

enum SlotCommand : int32_t {
  kSlotBack = 1,
  kSlotFirstElement = 2,  // 2 + the slot's element (fire … dark)
};

void buildRows(const Game&, MenuTable& rows) {
  static constexpr const char* kSlots[8] = {"火スロット", "水スロット", "風スロット", "土スロット",
                                             "氷スロット", "雷スロット", "光スロット", "闇スロット"};
  for (int32_t k = 0; k < 8; ++k)
    putRow(rows, kRowSlotFirst + k, smChaosSlot, kSlotFirstElement + k, kSlots[k]);
  backRow(putRow(rows, kRowSlotBack, smChaosSlot, kSlotBack, "戻る"));
}

AfterCommand command(Game& g, int32_t) { return commandNotBuiltYet(g); }

constexpr ScreenInfo kScreens[] = {{smChaosSlot}};

}  // namespace

const ScreenFamily kChaosSlotFamily = {
    .name = "chaos slot",
    .screens = kScreens,
    .buildRows = buildRows,
    .command = command,
};

}  // namespace vq
