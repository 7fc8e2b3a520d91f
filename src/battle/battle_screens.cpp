// The battle screens: the battle menu, the target choice, the end of a battle and the escape
// after a cleared dungeon.
#include <string>

#include "battle/battle_clock.h"
#include "battle/battle_end.h"
#include "battle/families.h"
#include "battle/resolve_card.h"
#include "battle/statuses.h"
#include "battle/vitals.h"
#include "catalog/catalog.h"
#include "catalog/vocabulary.h"
#include "character/books.h"
#include "character/gains.h"
#include "character/progress.h"
#include "character/stat_counters.h"
#include "character/stats.h"
#include "character/trip_vitals.h"
#include "dungeon/dungeon_lists.h"
#include "dungeon/exit.h"
#include "dungeon/run.h"
#include "game.h"
#include "menu/build.h"
#include "menu/rows.h"
#include "menu/screen_family.h"
#include "shell/assets.h"
#include "shell/diag.h"
#include "shell/effect_kinds.h"
#include "shell/effects.h"
#include "shell/log.h"
#include "shell/shell.h"

namespace vq {

namespace {

enum BattleMenuCommand : int32_t {
  kBattleDiscard = 1,
  kBattleRetire = 2,
  kBattleMenuBack = 3,
  kBattleFlee = 4,
};
enum TargetCommand : int32_t { kTargetPick = 1, kTargetBack = 2 };
enum ResultCommand : int32_t { kResultEndBattle = 1, kResultDungeonCleared = 2 };
enum SingleCommand : int32_t { kOnlyRow = 1 };  // "脱出"

constexpr int32_t kTargets = 8;
constexpr int32_t kLauncherCard = 2205;  // "ランチャー": fires when an Ability card is discarded

// No rule of the battle itself says which battles may be fled; the escape cards' rule is taken:
// never from a boss, orb or colosseum battle, always from an EX battle, and never while an atma
// treasure is carried.
bool fleeAllowed(const Game& g) {
  const BattleState& b = g.battle;
  const bool allowed = b.ex_battle != 0 || (b.boss_battle == 0 && b.orb_battle == 0 && b.colosseum_battle == 0);
  return allowed && g.run.sealedReturn == 0;
}

void buildRows(const Game& g, MenuTable& rows) {
  buildDiscardRow(g, rows, kRowBattleDiscard, smBattleMenu, kBattleDiscard);
  putRow(rows, kRowBattleMenuFirst + 1, smBattleMenu, kBattleFlee, fleeAllowed(g) ? "逃亡(成功率50%)" : "");
  putRow(rows, kRowBattleMenuFirst + 2, smBattleMenu, kBattleRetire, "リタイア(GAME OVER)");
  backRow(putRow(rows, kRowBattleMenuFirst + 3, smBattleMenu, kBattleMenuBack, "戻る"));
  for (int32_t i = 0; i < kTargets; ++i) {
    const tenemy& foe = g.battle.fighters[size_t(i + 1)];
    tmenu& e = putRow(rows, kRowTargetFirst + i, smBattleTarget, kTargetPick, foe.name);
    e.param = i + 1;
    e.disabled = foe.alive < 1 ? 1 : 0;
  }
  tmenu& back = backRow(putRow(rows, kRowTargetBack, smBattleTarget, kTargetBack, "戻る"));
  back.hintOnly = 1;
  // The end of a boss or gate battle leads on to the dungeon's clear.
  if (g.battle.boss_battle != 0) {
    putRow(rows, kRowBattleEnd, smBattleResult, kResultDungeonCleared, "ダンジョン踏破");
  } else {
    putRow(rows, kRowBattleEnd, smBattleResult, kResultEndBattle, "戦闘終了");
  }
  putRow(rows, kRowEscape, smEscape, kOnlyRow, "脱出");
}

void refuse(Game& g, std::string_view why) {
  playSound(g, "no.wav");
  addLog(g, why);
}

// What the held cards do when an Ability card is thrown away; returns how many of the
// discard charms are held (each gives the next turn a head start).
int32_t abilityDiscarded(Game& g) {
  const auto held = [&g](std::string_view n) { return book_count_of(g, n) >= 1; };
  const int32_t food = (held("ヤムヤムの口") ? 2 : 0) | (held("ハルオンの首飾り") ? 1 : 0);
  if (food > 0) eat(g, food);
  if (held("邪悪な首飾り")) {
    addTp(g, 5);
    addLog(g, "　TPが5回復", "green2");
  }
  const int32_t pardon = 2 * book_count_of(g, "免罪符") + 4 * book_count_of(g, "高位免罪符") +
                         3 * book_count_of(g, "星屑の免罪符");
  if (pardon > 0) ChangeHp(g, kPlayerRow, pardon);
  if (statusesOf(g, kPlayerRow).discard_hurts > 0) ChangeHp(g, kPlayerRow, -(max_hp(g) / 10));
  if (held("ランチャー")) ResolveCard(g, kPlayerRow, -1, kLauncherCard);
  if (held("禍々しい首飾り")) {
    addMp(g, 1);
    addLog(g, "　MPが1回復", "pink4");
  }
  int32_t k = 0;
  for (std::string_view n : {"禍々しい首飾り", "ハルオンの首飾り", "時河のペンダント", "タキオンの首飾り",
                             "不穏な首飾り", "歪な首飾り"})
    k += held(n) ? 1 : 0;
  return k;
}

// Screen 11, command 1: the battle card at the selected place goes to the discard pile and
// the turn ends.
void discardBattleCard(Game& g, int32_t slot) {
  const int32_t id = slot >= 0 && slot < kHandSlots ? g.books.battleHand.slots[size_t(slot)].card : 0;
  if (id <= 0 || card(g, id).name.empty()) return refuse(g, "捨てるカードが選ばれていません");
  if (statusesOf(g, kPlayerRow).no_discard > 0) return refuse(g, "<×捨>状態のため、捨てられない!!");
  if (hand_count(g, kBookBattle) <= 1) return refuse(g, "これ以上捨てられません");

  const std::string name = card(g, id).name;
  const bool ability = card(g, id).is_ability > 0;
  playSound(g, "item_lost.wav");
  addLog(g, "【" + name + "】を捨てた", "red2", framePicture(g, id));
  if (g.my.card_art == 1) addEffect(g, (slot % 4) * 200 + 100, (slot / 4) * 100 + 400, fxCaption, name);
  discard(g, kBookBattle, slot);
  const int32_t k = ability ? abilityDiscarded(g) : 0;
  clearScreenCommands(g);
  g.battle.player.turn_meter = 10 * k;
}

// Screen 11, command 2.
void retireInBattle(Game& g) {
  if (g.platform->messageBox("リタイアしてもいいですか？\r【!】戦闘中のリタイアはGAMEOVER扱いになります",
                             MessageBoxKind::YesNo) != MessageBoxAnswer::Yes) {
    return;
  }
  if (g.run.ended) return;
  addLog(g, "リタイアします");
  addCounter(g, kCounterRetires);
  g.my.hp = 0;
  EndBattle(g);
}

// Screen 11, command 4: a coin toss.
void flee(Game& g) {
  if (!fleeAllowed(g)) return;
  clearScreenCommands(g);
  if (Random(g, 2) == 0) {
    addLog(g, "　→....逃亡に失敗!!");
    g.battle.player.turn_meter = 0;
    return;
  }
  playMusic(g, "not");
  addLog(g, "　→逃亡に成功!!", "aqua2");
  addCounter(g, kCounterFlights);
  playSound(g, "nigeru.wav");
  EndBattle(g);
}

// Screen 12, command 1: the card the prompt waited for is played on the chosen enemy.
void playOnTarget(Game& g, int32_t target) {
  BattleState& b = g.battle;
  const int32_t id = b.selected_card;
  const bool valid = target >= 1 && target <= kTargets && b.fighters[size_t(target)].alive >= 1 &&
                     !b.fighters[size_t(target)].name.empty();
  if (!valid || card(g, id).name.empty()) {
    diagLog(g, "target screen: no card or no living enemy at " + std::to_string(target));
    return;
  }
  playerTargetChosen(g, target);
}

AfterCommand command(Game& g, int32_t row) {
  const tmenu& e = g.menu.menuTable[size_t(row)];
  switch (e.screen) {
    case smBattleMenu:
      switch (e.command) {
        case kBattleDiscard: discardBattleCard(g, g.run.selectedSlot); break;
        case kBattleRetire: retireInBattle(g); break;
        case kBattleMenuBack: switchScreen(g, smHand); break;
        case kBattleFlee: flee(g); break;
        default: break;
      }
      break;
    case smBattleTarget:
      if (e.command == kTargetPick) {
        playOnTarget(g, e.param);
      } else {
        g.battle.selected_card = 0;
        g.battle.selected_place = -1;
        switchScreen(g, smHand);
      }
      break;
    case smBattleResult:
      if (e.command == kResultEndBattle) {
        EndBattle(g);
      } else {
        clearDungeon(g);
      }
      break;
    case smEscape: EndBattle(g); break;
    default: break;
  }
  return AfterCommand::Rebuild;
}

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
