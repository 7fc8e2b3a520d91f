// Playing a hand card: the checks before it, what happens to the card, the common part of
// every D-card (the score, the costs) and the hand after it. The families themselves are in
// d_card_families.cpp and the files it names.
#include "dungeon/d_cards.h"

#include <algorithm>
#include <string>

#include "battle/battle_state.h"
#include "battle/resolve_card.h"
#include "battle/status_set.h"
#include "battle/statuses.h"
#include "battle/vitals.h"
#include "catalog/catalog.h"
#include "character/books.h"
#include "character/stats.h"
#include "character/gains.h"
#include "character/trip_vitals.h"
#include "dungeon/commands.h"
#include "dungeon/d_card_effects.h"
#include "dungeon/exit.h"
#include "dungeon/run.h"
#include "dungeon/track.h"
#include "game.h"
#include "menu/menu.h"
#include "menu/rows.h"
#include "shell/assets.h"
#include "shell/effect_kinds.h"
#include "shell/effects.h"
#include "shell/log.h"
#include "shell/shell.h"
#include "town/card_list.h"

namespace vq {

namespace {

constexpr int32_t kFamilyEscape = 12;
constexpr int32_t kScoreX = 30, kScoreY = 20;  // where the score display's numbers rise
constexpr int32_t kPhantomEffect = 43;

int32_t handCard(const Game& g, int32_t slot) {
  if (slot < 0 || slot >= kHandSlots) return 0;
  const THand& hand = g.run.inBattle ? g.books.battleHand : g.books.dHand;
  return hand.slots[size_t(slot)].card;
}

// The card's MP cost. The track raises it for a few action cards (the pick at strata, the
// spell at a magic circle, the teleporter) while their event is met; that override is read
// here once the track provides it.
int32_t mpCost(const Game& g, int32_t c) { return runMpCost(g, c); }

// The MP and TP checks of a hand card and of the tool prompt; false (with the reason) when
// the player cannot pay.
bool canPay(Game& g, int32_t c) {
  if (g.my.mp < mpCost(g, c)) {
    addLog(g, "MPが足りません", "gray");
    return false;
  }
  if (g.my.tp < card(g, c).tp_cost) {
    addLog(g, "TPが足りません", "gray");
    return false;
  }
  return true;
}

void scoreCard(Game& g, const titem& c) {
  int32_t p = 10 - c.rarity;
  struct Mayday {
    const char* name;
    int32_t cap, factor;
  };
  for (const Mayday& m : {Mayday{"星屑のメイデイ", 6, 1}, Mayday{"ｽﾀｰﾀﾞｽﾄのメイデイ", 3, 2},
                          Mayday{"☆ｽﾀｰﾀﾞﾝｽのメイデイ", 2, 3}}) {
    if (dcard::held(g, m.name) && Random(g, 4) == 0)
      p += std::min(dcard::copiesHeld(g, m.name), m.cap) * m.factor;
  }
  if (c.name.find("戻す") != std::string::npos) {
    const int32_t n = g.run.runScore / 10;
    g.run.runScore -= n;
    addEffect(g, kScoreX, kScoreY, fxHpChange, "-" + std::to_string(n));
    return;
  }
  if (dcard::held(g, "メイデイ")) p += 1;
  if (dcard::held(g, "メイデイの靴")) p += std::min(dcard::copiesHeld(g, "メイデイの靴"), 3);
  p = std::max(p, 1);
  gain_score(g, p);
  addEffect(g, kScoreX, kScoreY, fxHpChange, "+" + std::to_string(p));
}

// The common part and the family; what the family asks of the hand comes back.
dcard::FamilyOutcome useCard(Game& g, int32_t c) {
  if (playerDown(g)) {
    g.run.event = 0;
    die(g);
    return {};
  }
  const titem& item = card(g, c);
  addLog(g, "＞" + item.name + "を使用", "blue2");
  if (g.run.inBattle) {
    clearScreenCommands(g);
    PromptTarget(g, c, g.run.selectedSlot);
    return {};
  }
  scoreCard(g, item);
  addMp(g, -mpCost(g, c));
  addTp(g, -item.tp_cost);
  return dcard::applyFamily(g, c);
}

// A draw that found the D.Book empty ends the run as a death.
void endRunIfBookExhausted(Game& g) {
  if (g.books.dBookExhausted && !g.run.ended) die(g);
}

}  // namespace

void useDCard(Game& g, int32_t c) { useCard(g, c); }

void playHandCard(Game& g, int32_t slot) {
  if (g.run.ended) {
    clearScreenCommands(g);
    switchScreen(g, smReturnOnly);
    return;
  }
  const int32_t c = handCard(g, slot);
  if (c <= 0 || card(g, c).name.empty()) return;
  if (!canPay(g, c)) return;

  if (g.run.inBattle) {
    g.run.selectedSlot = slot;
    useCard(g, c);
    disarmDoubleClick(g);
    return;
  }

  const titem& item = card(g, c);
  if (item.action == kFamilyEscape) {
    if (g.run.sealedReturn) {
      addLog(g, "....何故か、このカードの効果が発動しない....!!");
    } else if (g.platform->messageBox("脱出してもいいですか？", MessageBoxKind::YesNo) ==
               MessageBoxAnswer::Yes) {
      useCard(g, c);
    }
    return;
  }

  TStatusSet& st = statusesOf(g, kPlayerRow);
  if (st.phantom > 0) {
    addEffect(g, g.input.mouseX, g.input.mouseY, kPhantomEffect, "");
    playSound(g, "genei.wav");
  } else {
    discard(g, kBookD, slot);
    dcard::slideHandFrom(g, slot);
  }

  const std::string name = item.name;
  const dcard::FamilyOutcome out = useCard(g, c);
  if (g.my.card_art == 1) addEffect(g, (slot % 4) * 200 + 100, (slot / 4) * 100 + 400, fxCaption, name);

  disarmDoubleClick(g);
  if (g.run.ended || !g.run.active) return;
  if (!g.run.inBattle && g.shell.screenMode != smAreaEnd && (st.phantom <= 0 || out.phantomApplied)) {
    dcard::drawOne(g);
    endRunIfBookExhausted(g);
    if (g.run.ended) return;
  }
  if (st.phantom > 0 && !out.phantomApplied) {
    if (--st.phantom == 0) addLog(g, "幻影の効果が消えた....");
  }
  if (out.refreshHand) switchScreen(g, smHand);
}

void playToolCard(Game& g) {
  const int32_t c = g.menu.menuTable[kRowToolPrompt].param;
  if (c <= 0 || card(g, c).name.empty()) return;
  if (!canPay(g, c)) return;
  useCard(g, c);
  clearToolPrompt(g);
}

bool recycleOneCard(Game& g) { return recycle_one(g); }

void openDungeonMenu(Game& g) {
  const int32_t row = g.menu.hoveredRow;
  const int32_t slot = row >= kRowHandFirst && row <= kRowHandLast ? row - kRowHandFirst : -1;
  g.run.selectedSlot = slot;
  // The discard row names the card it would throw away; none when no card was pointed at.
  g.menu.menuTable[g.run.inBattle ? kRowBattleDiscard : kRowDungeonDiscard].param = handCard(g, slot);
  switchScreen(g, g.run.inBattle ? smBattleMenu : smDungeonMenu);
}

void leaveGhostShop(Game& g) {
  resetListMarks(g);
  if (!g.run.def.picture.empty()) loadBackground(g, g.run.def.picture);
  switchScreen(g, smHand);
}

}  // namespace vq
