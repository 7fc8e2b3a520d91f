// The battle screens: the battle menu, the target choice, the end of a battle and the escape
// after a cleared dungeon.
#include "battle/families.h"
#include "dungeon/dungeon_lists.h"
#include "game.h"
#include "menu/build.h"
#include "menu/rows.h"
#include "menu/screen_family.h"

namespace vq {

namespace {

enum BattleMenuCommand : int32_t {
  kBattleDiscard = 1,
  kBattleRetire = 2,
  kBattleMenuBack = 3,
  kBattleFlee = 4,
};
enum TargetCommand : int32_t { kTargetPick = 1, kTargetBack = 2 };
enum SingleCommand : int32_t { kOnlyRow = 1 };  // "戦闘終了", "脱出"

constexpr int32_t kTargets = 8;

void buildRows(const Game& g, MenuTable& rows) {
  buildDiscardRow(g, rows, kRowBattleDiscard, smBattleMenu, kBattleDiscard);
  // Fleeing is offered by the battle itself when this battle allows it.
  putRow(rows, kRowBattleMenuFirst + 1, smBattleMenu, kBattleFlee, "");
  putRow(rows, kRowBattleMenuFirst + 2, smBattleMenu, kBattleRetire, "リタイア(GAME OVER)");
  backRow(putRow(rows, kRowBattleMenuFirst + 3, smBattleMenu, kBattleMenuBack, "戻る"));
  // The target rows carry the names of the enemies of a running battle.
  for (int32_t i = 0; i < kTargets; ++i) {
    tmenu& e = putRow(rows, kRowTargetFirst + i, smBattleTarget, kTargetPick, "");
    e.param = i + 1;
  }
  tmenu& back = backRow(putRow(rows, kRowTargetBack, smBattleTarget, kTargetBack, "戻る"));
  back.hintOnly = 1;
  putRow(rows, kRowBattleEnd, smBattleResult, kOnlyRow, "戦闘終了");
  putRow(rows, kRowEscape, smEscape, kOnlyRow, "脱出");
}

AfterCommand command(Game& g, int32_t) { return commandNotBuiltYet(g); }

constexpr ScreenInfo kScreens[] = {
    {smBattleMenu},
    {smBattleTarget},
    {smBattleResult},
    {smEscape},
};

}  // namespace

const ScreenFamily kBattleFamily = {
    .name = "battle",
    .screens = kScreens,
    .buildRows = buildRows,
    .command = command,
};

}  // namespace vq
