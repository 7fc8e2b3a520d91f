// The chaos slot's screen: eight element slots to spin, the completion of each element, and
// "戻る".
#include <string>

#include "catalog/title_awards.h"
#include "game.h"
#include "menu/build.h"
#include "menu/rows.h"
#include "menu/screen_family.h"
#include "platform/canvas.h"
#include "render/frame.h"
#include "story/scenes.h"
#include "town/chaos_slot.h"
#include "town/families.h"

namespace vq {

namespace {

enum SlotCommand : int32_t {
  kSlotBack = 1,
  kSlotFirstElement = 2,  // the element of the slot: fire (2) … dark (9)
};

void buildRows(const Game& g, MenuTable& rows) {
  static constexpr const char* kSlots[8] = {"火スロット", "水スロット", "風スロット", "土スロット",
                                             "氷スロット", "雷スロット", "光スロット", "闇スロット"};
  const bool rights = g.my.slot_rights >= 1;
  for (int32_t k = 0; k < 8; ++k) {
    const int32_t element = kSlotFirstElement + k;
    tmenu& e = putRow(rows, kRowSlotFirst + k, smChaosSlot, element, rights ? kSlots[k] : "");
    e.style = kStyleSpecial;
    e.badge = "スロット権 " + std::to_string(g.my.slot_rights);
    e.subText = percentText(g.slot.completion[size_t(completionIndexOfElement(element))]) + " ％";
  }
  backRow(putRow(rows, kRowSlotBack, smChaosSlot, kSlotBack, "戻る"));
}

AfterCommand command(Game& g, int32_t row) {
  const tmenu& e = g.menu.menuTable[size_t(row)];
  if (e.command == kSlotBack) {
    switchScreen(g, smTown);
    check_titles(g);
    return AfterCommand::Rebuild;
  }
  if (e.command < kSlotFirstElement || e.command > kSlotFirstElement + 7) return AfterCommand::Rebuild;
  if (g.my.slot_rights < 1 || !elementSlotHasCards(g, e.command)) {
    startElementSpin(g, e.command);  // says why nothing turns
    return AfterCommand::Keep;
  }
  clearScreenCommands(g);
  startElementSpin(g, e.command);
  setSceneBusy(g, true);
  return AfterCommand::Keep;
}

// Under the rows: the completion of the D-cards and of the element-less, jewel and crystal
// cards, which every slot can give.
void draw(const Game& g, FrameTarget& out) {
  const auto& c = g.slot.completion;
  const std::string line = "Ｄ. " + percentText(c[kCompletionDCards]) + " ％ / 無 " +
                           percentText(c[kCompletionNone]) + " ％ / 玉 " +
                           percentText(c[size_t(completionIndexOfElement(kElementJewel))]) + " ％ / 水晶 " +
                           percentText(c[size_t(completionIndexOfElement(kElementCrystal))]) + " ％";
  Canvas canvas(out.cg);
  canvas.font.size = 10;
  canvas.font.bold = false;
  canvas.font.colour = 0x808080;
  canvas.brush.clear = true;
  textOut(canvas, 2, 385, line);
}

// Nine rows of full height would run off the picture: the short rows of the town menu keep
// them below the completion line.
constexpr ScreenInfo kScreens[] = {{smChaosSlot, kLayoutCompact}};

}  // namespace

const ScreenFamily kChaosSlotFamily = {
    .name = "chaos slot",
    .screens = kScreens,
    .buildRows = buildRows,
    .command = command,
    .draw = draw,
};

}  // namespace vq
