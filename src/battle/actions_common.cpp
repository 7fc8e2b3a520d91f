// The questions every family of battle card effects asks about fighters and the hand.
#include <algorithm>

#include "arith.h"
#include "battle/actions.h"
#include "battle/battle_state.h"
#include "battle/element_chain.h"
#include "battle/spawn.h"
#include "catalog/catalog.h"
#include "character/books.h"
#include "character/stats.h"
#include "game.h"
#include "shell/assets.h"
#include "shell/effects.h"
#include "shell/log.h"

namespace vq {

namespace {

// A row index into g.battle.fighters.
bool validRow(int32_t f) { return f >= 0 && f < kFighterRows; }

constexpr int32_t kFxCardPicture = 501;

}  // namespace

// An out-of-range row, and the player's own row, both read the player's record in g.my. Only enemy
// rows read the fighters table. The HP and MP getters below follow the same split.
const std::string& FighterName(const Game& g, int32_t f) {
  if (!validRow(f) || f == kPlayerRow) return g.my.name;
  return g.battle.fighters[size_t(f)].name;
}

int32_t FighterHp(const Game& g, int32_t f) {
  if (!validRow(f) || f == kPlayerRow) return g.my.hp;
  return g.battle.fighters[size_t(f)].hp;
}

int32_t FighterMaxHp(const Game& g, int32_t f) {
  if (!validRow(f) || f == kPlayerRow) return max_hp(g);
  return g.battle.fighters[size_t(f)].max_hp;
}

int32_t FighterMaxMp(const Game& g, int32_t f) {
  if (!validRow(f) || f == kPlayerRow) return max_mp(g);
  return g.battle.fighters[size_t(f)].max_mp;
}

// Positions come from the fighters table even for the player, whose picture data sits in row
// kPlayerRow. An invalid row draws at the player.
void FloatOver(Game& g, int32_t f, int32_t kind, std::string_view text) {
  const tenemy& e = g.battle.fighters[size_t(validRow(f) ? f : kPlayerRow)];
  addEffect(g, e.x, e.y - e.pic_height / 2, kind, text);
}

void FloatAt(Game& g, int32_t f, int32_t kind, std::string_view text) {
  const tenemy& e = g.battle.fighters[size_t(validRow(f) ? f : kPlayerRow)];
  addEffect(g, e.x, e.y, kind, text);
}

// Slot 0 and slots past the table are never enemies. A fallen enemy keeps its name, so the alive
// flag and HP must both be checked.
bool LivingEnemy(const Game& g, int32_t slot) {
  if (slot < 1 || slot >= kFighterRows) return false;
  const tenemy& e = g.battle.fighters[size_t(slot)];
  return !e.name.empty() && e.alive > 0 && e.hp > 0;
}

std::vector<int32_t> LivingEnemies(const Game& g) {
  std::vector<int32_t> out;
  for (int32_t s = 1; s < kFighterRows; ++s) {
    if (LivingEnemy(g, s)) out.push_back(s);
  }
  return out;
}

// The random choice is drawn from the game's Random, and only when the given slot is no longer
// alive.
int32_t LivingTarget(Game& g, int32_t slot) {
  if (LivingEnemy(g, slot)) return slot;
  const std::vector<int32_t> living = LivingEnemies(g);
  if (living.empty()) return 0;
  return living[size_t(Random(g, int32_t(living.size())))];
}

// The picker of the spawning code chooses; when it finds nobody, the fallback looks once more
// among the living named slots (and finds nobody too once the picker is complete).
int32_t RandomEnemy(Game& g) { return LivingTarget(g, PickRandomLivingEnemy(g)); }

// For the player's card this can be 0 when no enemy lives. Callers must check for that before
// hitting.
int32_t OpponentOf(Game& g, const CardPlay& k) {
  return k.byPlayer() ? LivingTarget(g, k.target) : kPlayerRow;
}

// Integer division: an enemy of level 23 with divisor 5 gets 4. A divisor of 0 or less gives 0
// instead of dividing.
int32_t EnemyLevelBonus(const Game& g, const CardPlay& k, int32_t divisor) {
  if (k.byPlayer() || divisor <= 0) return 0;
  return g.battle.fighters[size_t(k.actor)].level / divisor;
}

// Example: a combo result of 10 from an enemy of level 23 gives 10 + 23 / 5 = 14, with saturation.
int32_t BuffAmount(const Game& g, const CardPlay& k, int32_t v) {
  return satAdd(ComboBonus(g, k.actor, k.id, v), EnemyLevelBonus(g, k, 5));
}

// Empty slots are skipped. The sum saturates instead of wrapping.
int32_t HandSlipBonus(const Game& g) {
  int32_t n = 0;
  for (const THand::Slot& s : g.books.battleHand.slots) {
    if (s.card != 0 && card(g, s.card).is_ability != 0) n = satAdd(n, card(g, s.card).slip_bonus);
  }
  return n;
}

bool NameHas(const titem& c, std::string_view part) {
  return c.name.find(part) != std::string::npos;
}

void AddHunger(Game& g, int32_t n) {
  g.my.hunger = satAdd(g.my.hunger, n);
  clamp_vitals(g);
}

// The place is 0-based but logged 1-based. An empty slot or an out-of-range place does nothing.
void DiscardForEffect(Game& g, int32_t place) {
  if (place < 0 || place >= kHandSlots) return;
  const int32_t id = g.books.battleHand.slots[size_t(place)].card;
  if (id == 0) return;
  const titem& c = card(g, id);
  addLog(g, "　" + std::to_string(place + 1) + "枚目のカード【" + c.name + "】を捨てた");
  // With card pictures on, the card's face rises where it lay in the hand.
  if (g.my.card_art == 1) {
    // Hand places sit four to a row, 200 apart across and 100 down from y 400. For example, place
    // 5 shows at (200, 500).
    addEffect(g, place % 4 * 200, place / 4 * 100 + 400, kFxCardPicture, c.pic_file);
  }
  discard(g, kBookBattle, place);
  drawCard(g, kBookBattle);
}

// Scans places from 0 upward and returns the first match, so the lowest qualifying place wins.
int32_t LowestAbilityPlace(const Game& g, bool holsterAllowed) {
  for (int32_t s = 0; s < kHandSlots; ++s) {
    const int32_t id = g.books.battleHand.slots[size_t(s)].card;
    if (id == 0) continue;
    const titem& c = card(g, id);
    if (c.is_ability == 0 || c.is_gun != 0 || c.is_bow != 0) continue;
    if (!holsterAllowed && c.name == "ホルスター") continue;
    return s;
  }
  return -1;
}

}  // namespace vq
