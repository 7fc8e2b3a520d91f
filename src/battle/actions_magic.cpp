// Battle card effects 200–209: spells, the halving and the telekinesis.
#include <algorithm>
#include <string>

#include "arith.h"
#include "battle/actions.h"
#include "battle/battle_clock.h"
#include "battle/battle_state.h"
#include "battle/card_queries.h"
#include "battle/damage.h"
#include "battle/statuses.h"
#include "battle/vitals.h"
#include "catalog/catalog.h"
#include "character/books.h"
#include "character/stats.h"
#include "game.h"
#include "shell/assets.h"
#include "shell/effects.h"
#include "shell/log.h"
#include "shell/screen_mode.h"
#include "shell/shell.h"

namespace vq {

namespace {

constexpr int32_t fxHalved = 12;

// For the player's card, a victim of 0 means no enemy was found, so nothing is cast.
void spell(Game& g, const CardPlay& k, int32_t victim, int32_t power) {
  if (victim == 0 && k.byPlayer()) return;
  MagicAttack(g, k.actor, victim, power, k.id);
}

// The enemies' great spells are sized by the player's maximum HP.
int32_t enemySpellPower(Game& g, const CardPlay& k) {
  const std::string& n = k.c->name;
  if (n == "★超火炎") return max_hp(g) / 5;
  if (n == "★大火炎" || n == "★大エヴィン" || n == "★大月光") return max_hp(g) / 10;
  return k.p;
}

void enemyGreatSpell(Game& g, const CardPlay& k) {
  const std::string& n = k.c->name;
  spell(g, k, kPlayerRow, enemySpellPower(g, k));
  TStatusSet& st = statusesOf(g, kPlayerRow);
  // The burn lands only when Random(g, 3) gives 0. ★超火炎 also stacks the discard damage.
  if ((n == "★大火炎" || n == "★超火炎") && Random(g, 3) == 0) {
    st.burn = satAdd(st.burn, 3);
    if (n == "★超火炎") {
      st.discard_hurts = satAdd(st.discard_hurts, 3);
      addLog(g, "　" + g.my.name + "は<重度火傷>(被物理Dmg+50% & ｶｰﾄﾞ捨て時ﾀﾞﾒｰｼﾞ)を負った", "pink3");
    } else {
      addLog(g, "　" + g.my.name + "は<火傷>(被物理Dmg+50%)を負ってしまった", "pink3");
    }
  }
  if (n == "★大月光") {
    // The loss is capped at the current MP. With 5 MP and a maximum of 120, it takes min(5, 12) =
    // 5.
    const int32_t lost = std::min(g.my.mp, max_mp(g) / 10);
    AddMp(g, kPlayerRow, -lost);
    addLog(g, "　MPが " + std::to_string(lost) + "削られた");
  }
}

void halve(Game& g, int32_t victim) {
  if (victim == kPlayerRow) {
    // hp − (hp − hp / 2) leaves hp / 2. For example, 7 becomes 7 − 4 = 3, the same truncation as
    // the enemy branch.
    g.my.hp -= g.my.hp - g.my.hp / 2;
  } else {
    tenemy& e = g.battle.fighters[size_t(victim)];
    e.hp /= 2;
  }
  FloatOver(g, victim, fxHalved, "");
  addLog(g, "　HPを半減!!", "red3");
}

// A card of the player's hand is thrown away by an enemy's (or the player's own) telekinesis.
void telekinesis(Game& g) {
  playSound(g, "tel.wav");
  if (Holds(g, "神楽") && Random(g, 3) == 0) {
    playSound(g, "miss.wav");
    addLog(g, "神楽＞テレキネシスを回避", "gray");
    return;
  }
  // With one card or none held, nothing is thrown away.
  const int32_t held = hand_count(g, kBookBattle);
  if (held <= 1) {
    addLog(g, "....何も起こらなかった");
    return;
  }
  // The place is chosen among the occupied slots only, so an empty slot is never picked.
  std::vector<int32_t> places;
  for (int32_t s = 0; s < kHandSlots; ++s) {
    if (g.books.battleHand.slots[size_t(s)].card != 0) places.push_back(s);
  }
  const int32_t place = places[size_t(Random(g, int32_t(places.size())))];
  const int32_t id = g.books.battleHand.slots[size_t(place)].card;
  playSound(g, "item_lost.wav");
  addLog(g, "【" + card(g, id).name + "】を捨てさせられた!!", "red2", card(g, id).pic_file);
  discard(g, kBookBattle, place);
  drawCard(g, kBookBattle);
  // A cast in progress is cut off. Otherwise the screen goes back to the hand so the new card is
  // visible.
  if (g.battle.player.gauge > 0) {
    cancelPlayerCast(g);
    addLog(g, "詠唱が中断");
  } else {
    switchScreen(g, smHand);
  }
}

}  // namespace

bool ResolveMagic(Game& g, const CardPlay& k) {
  const bool me = k.byPlayer();
  switch (k.c->action) {
    case 200: case 202:
      if (me) spell(g, k, OpponentOf(g, k), k.p);
      else if (k.c->name == "★大吸血") spell(g, k, kPlayerRow, max_hp(g) / 5);
      else enemyGreatSpell(g, k);
      return true;
    case 201: spell(g, k, me ? RandomEnemy(g) : kPlayerRow, k.p); return true;
    case 203: case 204:
      if (me) {
        for (const int32_t s : LivingEnemies(g)) spell(g, k, s, k.p);
      } else {
        spell(g, k, kPlayerRow, k.p);
      }
      return true;
    case 205:
      // RandomEnemy is asked again for each of the N hits, so one cast can strike several enemies
      // or the same one more than once.
      for (int32_t i = 0; i < k.N; ++i) spell(g, k, me ? RandomEnemy(g) : kPlayerRow, k.p);
      return true;
    case 206: {
      const int32_t victim = OpponentOf(g, k);
      // The player's card with no enemy left does nothing. An enemy's card always halves the
      // player.
      if (victim != 0 || !me) halve(g, victim);
      return true;
    }
    case 207: {
      // The power comes from the actor's missing HP. A maximum of 200 at 50 HP gives 150 / 10 + 1
      // = 16.
      const int32_t lost = std::max(0, FighterMaxHp(g, k.actor) - FighterHp(g, k.actor));
      spell(g, k, OpponentOf(g, k), lost / 10 + 1);
      return true;
    }
    case 208: telekinesis(g); return true;
    case 209:
      // The power comes from the actor's current HP: 85 HP gives 85 / 10 + 1 = 9. Negative HP
      // counts as 0.
      spell(g, k, OpponentOf(g, k), std::max(0, FighterHp(g, k.actor)) / 10 + 1);
      return true;
    default: return false;
  }
}

}  // namespace vq
