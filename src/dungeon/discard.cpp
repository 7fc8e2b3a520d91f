// Discarding a D-card from the dungeon menu (or by clicking a hand card twice): the refusals,
// the hunger it costs, and the draw that replaces it.
#include <string>

#include "battle/status_set.h"
#include "battle/statuses.h"
#include "battle/vitals.h"
#include "catalog/catalog.h"
#include "catalog/vocabulary.h"
#include "character/books.h"
#include "character/gains.h"
#include "character/stats.h"
#include "dungeon/d_card_effects.h"
#include "dungeon/d_cards.h"
#include "dungeon/exit.h"
#include "game.h"
#include "menu/rows.h"
#include "shell/assets.h"
#include "shell/effect_kinds.h"
#include "shell/effects.h"
#include "shell/log.h"
#include "shell/shell.h"

namespace vq {

namespace {

constexpr int32_t kDiscardHunger = 20;
constexpr int32_t kYamyamSaving = 4;  // per "ヤムヤム" card held
constexpr int32_t kLowestHungerToDiscard = 21;

void refuse(Game& g, std::string_view why) {
  playSound(g, "no.wav");
  addLog(g, why);
}

}  // namespace

// The four refusals are checked in order (no card, the no-discard status, a last remaining card,
// hunger below 21), and each leaves hand, hunger and HP unchanged.
void discardDCard(Game& g, int32_t slot, bool bySecondClick) {
  const int32_t id = slot >= 0 && slot < kHandSlots ? g.books.dHand.slots[size_t(slot)].card : 0;
  if (id <= 0 || card(g, id).name.empty()) return refuse(g, "捨てるカードが選ばれていません");
  if (statusesOf(g, kPlayerRow).no_discard > 0) return refuse(g, "<×捨>状態のため、捨てられない!!");
  // A hand of one card cannot be discarded, so this path never empties the hand.
  if (hand_count(g, kBookD) <= 1) return refuse(g, "これ以上捨てられません");
  if (g.my.hunger < kLowestHungerToDiscard) return refuse(g, "お腹が減りすぎています");

  const std::string name = card(g, id).name;
  playSound(g, "item_lost.wav");
  addLog(g, "【" + name + "】を捨てた", "red2", framePicture(g, id));
  int32_t cost = kDiscardHunger;
  // Each of the two named cards takes 4 off whether one copy or several are held, so the hunger
  // cost is 20, 16 or 12.
  if (dcard::held(g, "ヤムヤムの毛")) cost -= kYamyamSaving;
  if (dcard::held(g, "星屑のヤムヤム")) cost -= kYamyamSaving;
  eat(g, -cost);
  // Costs a tenth of max HP, truncated, so max HP 95 loses 9.
  if (statusesOf(g, kPlayerRow).discard_hurts > 0) dcard::hurt(g, max_hp(g) / 10);
  if (g.my.card_art == 1) addEffect(g, (slot % 4) * 200 + 100, (slot / 4) * 100 + 400, fxCaption, name);
  // The slot is emptied before the replacement draw. A draw that found the D.Book empty ends the
  // run as a death before any screen change.
  discard(g, kBookD, slot);
  dcard::drawOne(g);
  if (g.books.dBookExhausted && !g.run.ended) {
    die(g);
    return;
  }
  // A second click keeps the hand screen and slides the remaining cards as after a play, while the
  // menu path switches back to the hand screen.
  if (bySecondClick) {
    dcard::slideHandFrom(g, slot);
  } else {
    switchScreen(g, smHand);
  }
}

}  // namespace vq
