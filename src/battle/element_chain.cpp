/*
 * Keeps each actor's elemental chain and uses it: ComboBonus raises a card's value from the
 * actor's current chain, and ComboStep advances, bursts or breaks that chain after the card. The
 * player's chain sits in the battle's player clock and is always kept; an enemy's sits in its slot
 * and is kept only where EnemyKeepsCombo allows. Both sides share the raise formula, but the
 * player's items come from held cards and an enemy's from its own actions.
 */
#include "battle/element_chain.h"

#include <string>

#include "arith.h"
#include "battle/battle_state.h"
#include "battle/card_queries.h"
#include "battle/statuses.h"
#include "catalog/catalog.h"
#include "character/progress.h"
#include "game.h"
#include "shell/assets.h"
#include "shell/effect_kinds.h"
#include "shell/effects.h"

namespace vq {

namespace {

constexpr int32_t kComboLabelY = 354;
constexpr int32_t fxComboName = 186;
constexpr int32_t fxComboLost = 187;
constexpr int32_t fxEnemyComboStep = 687;
constexpr int32_t fxEnemyComboBurst = 686;
// The hand's row of cards: the combo's words rise over its middle.
constexpr int32_t kHandMiddleX = 400;

// Item raises of one element: ×num÷den when the named card is held, in this order.
struct ElementItem {
  int32_t element;
  const char* name;
  int32_t num, den;
};
// Several entries share an element (fire twice, jewel three times), and each one held multiplies
// in turn before the chain's own raise.
constexpr ElementItem kElementItems[] = {
    {kElementLight, "キャンドラ", 12, 10},     {kElementFire, "アグニ", 12, 10},
    {kElementWind, "ヴァーユ", 12, 10},        {kElementWater, "ブラフマン", 12, 10},
    {kElementIce, "ラクシャーサ", 12, 10},     {kElementThunder, "インダラヤ", 12, 10},
    {kElementDark, "ヤマ", 12, 10},            {kElementEarth, "プリティーヴィー", 12, 10},
    {kElementJewel, "スーリヤ", 14, 10},       {kElementFire, "ジスマ", 12, 10},
    {kElementJewel, "おしゃま", 12, 10},       {kElementJewel, "星玉のニヒル", 11, 10},
    {kElementCrystal, "星水晶のニヒル", 11, 10},
};
constexpr const char* kSpiritItems[] = {"精霊の指輪", "精霊の剣", "エウプロシュネ"};

// Example: value 100, k 2, count 2 gives 100 × 14 ÷ 10 = 140, plus 2 is 142; thunder_up makes it
// 142 + 28 + 1 = 171, and fire_up adds its own fifth plus 1 on top of that.
int32_t raise(int32_t value, int32_t k, int32_t count, const TStatusSet& st) {
  value = satAdd(mulDiv(value, int64_t(k) * count + 10, 10), count);
  if (st.thunder_up > 0) value = satAdd(value, int64_t(value / 5) + 1);
  if (st.fire_up > 0) value = satAdd(value, int64_t(value / 5) + 1);
  return value;
}

bool validSlot(int32_t s) { return s >= 1 && s < kFighterRows; }

}  // namespace

ElementChain elementChain(const Game& g) {
  return {g.battle.player.combo_element, g.battle.player.combo_count};
}

// In the colosseum the slot's own level decides (25 and up); elsewhere only the run's difficulty
// does, and the slot is not checked here.
bool EnemyKeepsCombo(const Game& g, int32_t slot) {
  if (g.battle.colosseum_battle != 0) {
    return validSlot(slot) && g.battle.fighters[size_t(slot)].level >= 25;
  }
  return g.books.play.difficulty >= 10;
}

int32_t ComboBonus(const Game& g, int32_t actor, int32_t id, int32_t value) {
  const titem& c = card(g, id);
  if (actor == 0) {
    const PlayerClock& p = g.battle.player;
    if (c.element != p.combo_element || p.combo_count <= 0) return value;
    for (const ElementItem& item : kElementItems) {
      if (item.element == c.element && Holds(g, item.name)) value = mulDiv(value, item.num, item.den);
    }
    // k starts at 2, and each spirit item held adds 1, so it runs from 2 to 5.
    int32_t k = 2;
    for (const char* name : kSpiritItems) k += Holds(g, name);
    return raise(value, k, p.combo_count, statusesOf(g, 0));
  }
  if (!validSlot(actor) || !EnemyKeepsCombo(g, actor)) return value;
  const tenemy& e = g.battle.fighters[size_t(actor)];
  if (c.element == 0 || c.element != e.combo_element || e.combo_count <= 0) return value;
  int32_t k = 2;
  // An enemy holds no cards: each spirit item among its actions adds 1 to k instead.
  for (const char* name : kSpiritItems) k += ActionCount(g, actor, name) > 0;
  return raise(value, k, e.combo_count, e.st);
}

// A card with an element, or a wild card while a chain runs, extends the chain when its element
// matches or it is wild, and otherwise starts a new chain of its own element at 1; any other card
// breaks the chain.
void ComboStep(Game& g, int32_t actor, int32_t id) {
  const titem& c = card(g, id);
  const bool player = actor == 0;
  if (!player && (!validSlot(actor) || !EnemyKeepsCombo(g, actor))) return;
  tenemy& f = g.battle.fighters[size_t(player ? 0 : actor)];
  int32_t& element = player ? g.battle.player.combo_element : f.combo_element;
  int32_t& count = player ? g.battle.player.combo_count : f.combo_count;
  const bool wild = c.desc.find("WildCard") != std::string::npos;
  const bool running = element != 0 && count > 0;
  const int32_t handX = kHandMiddleX - 25;
  if (c.element > 0 || (wild && running)) {
    // A wild card extends whatever chain runs and keeps that chain's element, even when its own
    // element differs.
    if (c.element == element || wild) {
      count += 1;
      if (c.desc.find("精霊付与+1") != std::string::npos) count += 1;
      // Passing kComboMax bursts: a chain at 4 that gains a step, or one at 3 with 精霊付与+1, reaches
      // 5 and is emptied.
      if (count > kComboMax) element = count = 0;
      if (count == 0) {
        playSound(g, "combo6.wav");
        if (player) {
          addEffect(g, handX, kComboLabelY, fxElementBoost, "Ⅴ Burst!");
          addCounter(g, kCounterBursts);
        } else {
          addEffect(g, f.x, f.y, fxEnemyComboBurst, "");
        }
      } else if (count >= 2) {
        // count is 2 to 4 here, since anything above kComboMax was reset to 0 above.
        static constexpr const char* kLabels[] = {"", "", "効果Ⅱ", "効果Ⅲ", "効果Ⅳ"};
        playSound(g, "zoku.wav");
        if (player) addEffect(g, handX, kComboLabelY, fxElementBoost, kLabels[count]);
        else addEffect(g, f.x, f.y, fxEnemyComboStep, "");
      }
      if (player) addEffect(g, handX, kComboLabelY, fxComboName, c.name);
    } else {
      element = c.element;
      count = 1;
    }
    return;
  }
  // The break shows one loss effect per step the chain had, so an empty chain shows none.
  for (int32_t i = 0; i < count; ++i) {
    if (player) addEffect(g, handX, kComboLabelY, fxComboLost, "");
    else addEffect(g, f.x, f.y, fxElementBoost, "");
  }
  element = count = 0;
}

}  // namespace vq
