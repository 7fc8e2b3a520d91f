#pragma once
// Shared by the battle card effects (actions_*.cpp) and ResolveCard: one card being resolved
// and the small questions every family asks about fighters.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vq {

struct Game;
struct titem;

struct CardPlay {
  int32_t actor = 0;   // 0 the player, 1–19 an enemy slot
  int32_t target = 0;  // the player's chosen slot (−1 none); 0 for an enemy's card
  int32_t id = 0;
  const titem* c = nullptr;
  int32_t p = 0, T = 0, N = 0;  // power, value2, value3
  bool byPlayer() const { return actor == 0; }
};

// Each family resolves the codes of its hundred; false when the code is none of them.
bool ResolvePhysical(Game& g, const CardPlay& k);   // 100–112
bool ResolveMagic(Game& g, const CardPlay& k);      // 200–209
bool ResolveRestore(Game& g, const CardPlay& k);    // 600–609
bool ResolveSelfBuff(Game& g, const CardPlay& k);   // 700–739
bool ResolveDebuff(Game& g, const CardPlay& k);     // 800–819
bool ResolveOther(Game& g, const CardPlay& k);      // 900–925

const std::string& FighterName(const Game& g, int32_t f);
int32_t FighterHp(const Game& g, int32_t f);
int32_t FighterMaxHp(const Game& g, int32_t f);
int32_t FighterMaxMp(const Game& g, int32_t f);
// An effect over the fighter (the middle of its picture: y − pic_height div 2), or at it
// (its x, y).
void FloatOver(Game& g, int32_t f, int32_t kind, std::string_view text);
void FloatAt(Game& g, int32_t f, int32_t kind, std::string_view text);
// A named enemy slot with HP left and its alive flag set.
bool LivingEnemy(const Game& g, int32_t slot);
std::vector<int32_t> LivingEnemies(const Game& g);
// The slot itself while it lives; else a living named slot at random; 0 when none lives.
int32_t LivingTarget(Game& g, int32_t slot);
// A random living enemy (0 when none lives).
int32_t RandomEnemy(Game& g);
// The player's chosen enemy (or the fallback) for the player's card; the player for an
// enemy's card. 0 with the player acting means nobody is left to hit.
int32_t OpponentOf(Game& g, const CardPlay& k);
// A buff's amount: raised by the combo, and for an enemy by its level div 5.
int32_t BuffAmount(const Game& g, const CardPlay& k, int32_t v);
int32_t EnemyLevelBonus(const Game& g, const CardPlay& k, int32_t divisor);
// The slip bonus of the Ability cards in the player's battle hand.
int32_t HandSlipBonus(const Game& g);
bool NameHas(const titem& c, std::string_view part);
// The player's hunger moved by n and kept in range.
void AddHunger(Game& g, int32_t n);
// Discards the battle hand's card at 0-based place `place` with its line and draws one.
void DiscardForEffect(Game& g, int32_t place);
// The Ability card with the lowest place that is neither a gun nor a bow (and, unless
// allowed, not "ホルスター"); −1 when there is none.
int32_t LowestAbilityPlace(const Game& g, bool holsterAllowed);

}  // namespace vq
