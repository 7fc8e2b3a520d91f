/*
 * Carries a battle card from the player's choice to its effect. PromptTarget either stores the
 * card and opens the target screen, or resolves it or starts its cast at once. playerTargetChosen
 * then takes the stored card and resolves or casts it against the chosen slot. ResolveCard checks
 * the actor and the card and copies the player's base stats onto the player's fighter row. It has
 * costs paid unless a spirit beast acts, logs the play and takes the card from the hand, may
 * cancel the action through shock, and dispatches on the action code. Last it runs the player's
 * epilogue or the enemy's combo step.
 */
#include "battle/resolve_card.h"

#include <string>

#include "arith.h"
#include "battle/actions.h"
#include "battle/battle_clock.h"
#include "battle/battle_state.h"
#include "battle/card_queries.h"
#include "battle/element_chain.h"
#include "battle/statuses.h"
#include "battle/vitals.h"
#include "catalog/catalog.h"
#include "character/books.h"
#include "character/progress.h"
#include "character/stats.h"
#include "game.h"
#include "shell/assets.h"
#include "shell/diag.h"
#include "shell/effects.h"
#include "shell/log.h"
#include "shell/screen_mode.h"
#include "shell/shell.h"

namespace vq {

namespace {

// The hand of battle cards is where the player's turn waits for a click.
constexpr TScreenMode kBattleCommandScreen = smHand;
constexpr int32_t fxCardName = 19;
constexpr const char* kLauncher = "ランチャー";

// The player's row is always valid; an enemy row must be in range and named.
bool validActor(const Game& g, int32_t actor) {
  if (actor == kPlayerRow) return true;
  return actor > 0 && actor < kFighterRows && !g.battle.fighters[size_t(actor)].name.empty();
}

// Copies the player's base stats onto fighter row 0 on every play, so the combat code reads the
// player like any other fighter.
void refreshPlayerFighter(Game& g) {
  tenemy& f = g.battle.fighters[kPlayerRow];
  f.name = g.my.name;
  f.str = g.my.base_str;
  f.int_ = g.my.base_int;
  f.vit = g.my.base_vit;
  f.mnd = g.my.base_mnd;
  f.dex = g.my.base_dex;
  f.agi = g.my.base_agi;
}

// False (with the refusal line, the card kept) when the player cannot pay.
bool payCosts(Game& g, const CardPlay& k) {
  // Enemies are never refused and pay MP and TP only in colosseum battles. The player is refused
  // for MP first, then TP.
  const titem& c = *k.c;
  if (!k.byPlayer()) {
    if (g.battle.colosseum_battle != 0) {
      AddMp(g, k.actor, -c.mp_cost);
      AddTp(g, k.actor, -c.tp_cost);
    }
    return true;
  }
  if (c.name == kLauncher) return true;
  const char* refusal = g.my.mp < c.mp_cost ? "MPが足りません"
                        : g.my.tp < c.tp_cost ? "TPが足りません"
                                              : nullptr;
  if (refusal != nullptr) {
    addLog(g, refusal, "gray");
    // Back to the hand screen, so the player can choose again with the card kept.
    switchScreen(g, kBattleCommandScreen);
    return false;
  }
  AddMp(g, kPlayerRow, -c.mp_cost);
  AddTp(g, kPlayerRow, -c.tp_cost);
  return true;
}

// The played card leaves the battle hand; the later cards slide up one place.
void leaveHand(Game& g, int32_t id) {
  // The remembered place counts only while it still holds this card. Otherwise the first slot with
  // the card is used, and if there is none nothing is discarded.
  const THand& hand = g.books.battleHand;
  int32_t place = g.battle.selected_place;
  if (place < 0 || place >= kHandSlots || hand.slots[size_t(place)].card != id) {
    place = -1;
    for (int32_t s = 0; s < kHandSlots && place < 0; ++s) {
      if (hand.slots[size_t(s)].card == id) place = s;
    }
  }
  if (place >= 0) discard(g, kBookBattle, place);
  g.battle.selected_place = -1;
}

void countForTitles(Game& g, const CardPlay& k) {
  const titem& c = *k.c;
  // Name tests match substrings, so one card can add to several counters.
  if (NameHas(c, "ソード") || NameHas(c, "剣")) addCounter(g, kCounterSwordCards);
  if (NameHas(c, "牙")) addCounter(g, kCounterFangCards);
  if (NameHas(c, "槍")) addCounter(g, kCounterSpearCards);
  if (NameHas(c, "鞭")) addCounter(g, kCounterWhipCards);
  if (c.is_bullet != 0) addCounter(g, kCounterBulletCards);
  if (c.is_arrow != 0) addCounter(g, kCounterArrowCards);
  switch (c.action) {
    case 200: case 201: case 203: case 205: case 207: addCounter(g, kCounterMagicCards); break;
    case 202: case 204: addCounter(g, kCounterDrainCards); break;
    case 600: addCounter(g, kCounterOrbHeals); break;
    case 602: addCounter(g, kCounterMindHeals); break;
    case 800: case 804: case 806: case 807: case 808: case 816:
      addCounter(g, kCounterSlipCards);
      break;
    case 920: addCounter(g, kCounterSummons); break;
    default: break;
  }
}

bool dispatch(Game& g, const CardPlay& k, int32_t action) {
  // The hundreds digit picks the family: 205 goes to ResolveMagic. Digits with no family, and any
  // resolver returning false, come back false, which ResolveCard logs.
  switch (action / 100) {
    case 1: return ResolvePhysical(g, k);
    case 2: return ResolveMagic(g, k);
    case 6: return ResolveRestore(g, k);
    case 7: return ResolveSelfBuff(g, k);
    case 8: return ResolveDebuff(g, k);
    case 9: return ResolveOther(g, k);
    default: return false;
  }
}

// Quiet turns earn a head start on the next one.
int32_t meterBonus(const Game& g) {
  int32_t n = 0;
  // Holds counts as 0 or 1 here, so holding all five gives 45.
  n += 10 * Holds(g, "不穏な首飾り");
  n += 15 * Holds(g, "ヨルムの靴");
  n += 10 * Holds(g, "ヨルムの万年筆");
  n += 5 * Holds(g, "ガマの術");
  n += 5 * Holds(g, "クラウンクラウン");
  return n;
}

void epilogue(Game& g, const CardPlay& k) {
  const titem& c = *k.c;
  if (c.element >= 0 && c.element <= kElementCrystal) addCounter(g, kCounterElementFirst + c.element);
  ComboStep(g, kPlayerRow, k.id);
  if (Holds(g, "剣士のマント") && (NameHas(c, "剣") || NameHas(c, "ソード") || NameHas(c, "刀"))) {
    constexpr int32_t kMantleTp = 5;
    AddTp(g, kPlayerRow, kMantleTp);
    addLog(g, "　剣士のマント＞TPが " + std::to_string(kMantleTp) + "回復", "green2");
  }
  int32_t meter = 0;
  // The meter restarts at 0 each turn and gets the quiet bonus only when the turn dealt no damage.
  // Speed statuses move it by 10 per strength point: bonus 25 with a speed-down strength of 2
  // gives 5.
  if (g.battle.dealt_damage == 0) meter += meterBonus(g);
  const TStatusSet& st = statusesOf(g, kPlayerRow);
  if (st.speed_down.count > 0) meter = satSub(meter, satMul(10, st.speed_down.strength));
  if (st.speed_up.count > 0) meter = satAdd(meter, satMul(10, st.speed_up.strength));
  g.battle.player.turn_meter = meter;
}

// The spirit beast of the actor whose turn it is, or nullptr when the actor plays its own card.
const tseirei* actingSpirit(const Game& g, int32_t actor) {
  // spirit_context counts entries from 1, and 0 or anything out of range means the actor acts
  // itself.
  const int32_t entry = g.battle.spirit_context - 1;
  if (entry < 0 || entry >= kSpiritSlots) return nullptr;
  return &g.battle.fighters[size_t(actor)].spirits[size_t(entry)];
}

}  // namespace

void ResolveCard(Game& g, int32_t actor, int32_t target, int32_t id) {
  if (!validActor(g, actor)) {
    diagLog(g, "ResolveCard: no fighter in slot " + std::to_string(actor));
    return;
  }
  const titem& c = card(g, id);
  if (id <= 0 || c.name.empty()) {
    diagLog(g, "ResolveCard: no card with id " + std::to_string(id));
    return;
  }
  refreshPlayerFighter(g);
  const CardPlay k{.actor = actor, .target = target, .id = id, .c = &c,
                   .p = c.power, .T = c.value2, .N = c.value3};
  // A spirit beast acting for its owner plays the owner's card for free, out of no hand.
  const tseirei* spirit = actingSpirit(g, actor);
  // A spirit's play costs nothing; a refused payment stops before any log or hand change.
  if (spirit == nullptr && !payCosts(g, k)) return;
  const bool ownCard = k.byPlayer() && spirit == nullptr;
  // Reset only for the player's own card, so a spirit's damage counts toward the player's turn.
  if (ownCard) g.battle.dealt_damage = 0;
  g.battle.current_actor = actor;

  const std::string& name = FighterName(g, actor);
  if (spirit != nullptr) addLog(g, "　" + spirit->name + "＞" + c.name, "blue");
  else addLog(g, name + "＞" + c.name, k.byPlayer() ? "blue2" : "blue");
  FloatOver(g, actor, fxCardName, c.name);
  if (ownCard) {
    leaveHand(g, id);
    AddHunger(g, -1);
  }
  playSound(g, c.hit_sound);

  int32_t action = c.action;
  const tenemy& self = g.battle.fighters[size_t(actor)];
  // Shock cancels on half its draws unless the actor has thunder nature; the card is already paid
  // and out of the hand. A spirit's play skips this test and its draw.
  if (spirit == nullptr && self.st.shock > 0 && Random(g, 2) == 0 && self.nat_thunder == 0) {
    addLog(g, "　" + name + "は感電のせいで技が発動しなかった....!");
    action = 0;
  }
  if (ownCard) countForTitles(g, k);

  // A cancelled action (0) skips dispatch and so logs no error.
  if (action != 0 && !dispatch(g, k, action)) {
    diagLog(g, "ResolveCard: " + c.name + " has the unknown action " + std::to_string(action));
  }

  // Spirit plays skip the epilogue and the combo step.
  if (spirit != nullptr) return;
  if (k.byPlayer()) {
    if (c.name != kLauncher) epilogue(g, k);
  } else {
    ComboStep(g, actor, id);
  }
}

void PromptTarget(Game& g, int32_t id, int32_t place) {
  const titem& c = card(g, id);
  if (id <= 0 || c.name.empty()) {
    diagLog(g, "PromptTarget: no card with id " + std::to_string(id));
    return;
  }
  // The place is stored for every card, so leaveHand can find it however the card resolves.
  g.battle.selected_place = place;
  if (c.no_target == 0) {
    g.battle.selected_card = id;
    addLog(g, "誰を攻撃しますか");
    switchScreen(g, smBattleTarget);
    return;
  }
  // A cast time below 1 resolves the card at once with target −1.
  if (c.cast_time < 1) ResolveCard(g, kPlayerRow, -1, id);
  else StartPlayerCast(g, id, -1);
}

void playerTargetChosen(Game& g, int32_t slot) {
  const int32_t id = g.battle.selected_card;
  // selected_card 0 means nothing is waiting, and clearing it makes a second choice do nothing.
  if (id <= 0) return;
  g.battle.selected_card = 0;
  // The menu closes: the clocks run on, and the next turn opens the hand again.
  clearScreenCommands(g);
  if (card(g, id).cast_time < 1) ResolveCard(g, kPlayerRow, slot, id);
  else StartPlayerCast(g, id, slot);
}

}  // namespace vq
