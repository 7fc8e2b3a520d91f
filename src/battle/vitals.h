#pragma once
// Every change of HP, MP and TP, in and out of battle: the heal and hurt of the dungeon's
// events and cards too. n > 0 heals, n < 0 hurts.
#include <cstdint>
#include <string_view>

namespace vq {

struct Game;

// Where the player's numbers and flashes appear: beside the status panel's portrait.
constexpr int32_t kPlayerFxX = 620, kPlayerFxY = 300;
// The most a hurt shakes the screen or an enemy's sprite.
constexpr int32_t kMaxShake = 20;

void ChangeHp(Game& g, int32_t fighter, int32_t n);
void ChangeHpFrom(Game& g, int32_t fighter, int32_t n, std::string_view source);
// The raw gain behind both (halved under <病気>), also the regeneration of the status turn.
void HealFighter(Game& g, int32_t fighter, int32_t n);
// MP and TP gains with their log line; n > 0.
void ChangeMp(Game& g, int32_t fighter, int32_t n);
void ChangeTp(Game& g, int32_t fighter, int32_t n);
// MP and TP moved by n (either sign) without a line: costs, drains and thefts, whose callers
// word their own. The player's through the vitals clamp; an enemy's MP stays within 0 … its
// maximum, its TP at 0 or more.
void AddMp(Game& g, int32_t fighter, int32_t n);
void AddTp(Game& g, int32_t fighter, int32_t n);
// True when the player's HP is 0 or below.
bool playerDown(const Game& g);

}  // namespace vq
