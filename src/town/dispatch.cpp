// The dispatcher: the row's screen picks its family's handler, the handler runs the row's
// command, and most commands end with the table rebuilt for the state they left.
#include "town/dispatch.h"

#include <array>

#include "battle/battle_commands.h"
#include "dungeon/dungeon_commands.h"
#include "game.h"
#include "online/online_commands.h"
#include "shell/log.h"
#include "story/chapter_commands.h"
#include "town/card_edit.h"
#include "town/menu.h"
#include "town/town_commands.h"

namespace vq {

namespace {

// Screen → the family that owns its commands. Screens without rows have none.
constexpr std::array<CommandHandler, kScreenModeCount> kHandlers = [] {
  std::array<CommandHandler, kScreenModeCount> h{};
  h[smTown] = townCommand;
  h[smQuitConfirm] = quitConfirmCommand;
  h[smOptions] = h[smSoundOptions] = h[smCardEffectOptions] = optionCommand;
  h[smTitleMenu] = titleMenuCommand;
  h[smBookEdit] = h[smCardInBook] = h[smEditChoice] = cardEditCommand;
  h[smDungeonList] = h[smHand] = h[smDungeonMenu] = h[smReturnOnly] = dungeonCommand;
  h[smOrbList] = h[smAreaEnd] = h[smGhostShop] = h[smHardBattle] = dungeonCommand;
  h[smBattleMenu] = h[smBattleTarget] = h[smBattleResult] = h[smEscape] = battleCommand;
  h[smShop] = h[smSynthesis] = h[smAltar] = h[smGodMedals] = listScreenCommand;
  h[smEquipment] = h[smMaterials] = h[smLearnedActions] = h[smTitles] = listScreenCommand;
  h[smScoreSend] = h[smScoreSent] = h[smRanking] = rankingCommand;
  h[smSubMenu] = submenuCommand;
  h[smCatalogue] = h[smCatalogueDungeon] = catalogueCommand;
  h[smColosseum] = h[smWarriorRegister] = h[smColosseumList] = colosseumCommand;
  h[smChallengeConfirm] = h[smDimensionShop] = colosseumCommand;
  h[smChaosSlot] = chaosSlotCommand;
  h[smChapters] = chapterCommand;
  return h;
}();

}  // namespace

CommandHandler commandHandlerFor(TScreenMode m) {
  return isScreenMode(m) ? kHandlers[size_t(m)] : nullptr;
}

void dispatchCommand(Game& g, int32_t row) {
  if (row < 1 || row >= kMenuRows) return;
  // Input that arrives while a request to the server blocks the game is no command.
  if (g.online.busy) return;
  const CommandHandler h = commandHandlerFor(g.menu.menuTable[size_t(row)].screen);
  const AfterCommand after = h ? h(g, row) : AfterCommand::Rebuild;
  if (after == AfterCommand::Rebuild) buildMenu(g);
}

AfterCommand commandNotBuiltYet(Game& g) {
  addLog(g, "この機能はまだ準備中です", "gray");
  return AfterCommand::Keep;
}

AfterCommand backToMenu(Game& g, TScreenMode menu) {
  clearLog(g);
  resetListMarks(g);
  switchScreen(g, menu);
  g.menu.list.page = 0;
  return AfterCommand::Rebuild;
}

}  // namespace vq
