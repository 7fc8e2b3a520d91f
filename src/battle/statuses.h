#pragma once
// The status turn of a fighter and the removal of buffs and debuffs.
#include <cstdint>
#include <string>

namespace vq {

struct Game;
struct TStatusSet;

TStatusSet& statusesOf(Game& g, int32_t fighter);
const TStatusSet& statusesOf(const Game& g, int32_t fighter);

// One turn of the fighter's statuses: hunger (the player), the damage over time, the
// regenerations, the held pendants, the god medals' gains, the count-downs with their expiry
// lines, and the value clamp. Run at the start of each turn and after every walking move.
void StatusTick(Game& g, int32_t fighter);
void RemoveBuffs(Game& g, int32_t fighter);
void RemoveDebuffs(Game& g, int32_t fighter);
// Non-empty while the fighter has any debuff: the labels joined.
std::string DebuffLabels(const Game& g, int32_t fighter);
std::string BuffLabels(const Game& g, int32_t fighter);
// The player's conditions that are no counters: a carried atma, a deep stage, and the caps
// that go with the injury.
std::string ConditionLabels(const Game& g);
// 1 when the player is down for good; 0 when alive or revived by a promise or a baptism.
int32_t PlayerRevival(Game& g);
// An enemy below 1 HP tries <約束>, <約束Ⅱ> and <洗礼> in this order, each while still down.
void EnemyRevival(Game& g, int32_t slot);
// The fighter loses its next turn and the cast it prepares, unless <結界> (or, for the
// player, "神楽" one time in three) keeps the faint off.
void StunFighter(Game& g, int32_t fighter);
// The run reset: the player's record becomes the blank one, placed at (620, 300).
void resetPlayerFighter(Game& g);

}  // namespace vq
