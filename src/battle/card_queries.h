#pragma once
// What the battle card effects ask about the player's cards and an enemy's actions.
#include <cstdint>
#include <string_view>

namespace vq {

struct Game;

// The player's book count of the card with that name (the highest id when several share it);
// a card is "held" when this is 1 or more.
int32_t HeldCount(const Game& g, std::string_view name);
inline bool Holds(const Game& g, std::string_view name) { return HeldCount(g, name) >= 1; }
// 1-based place of the card in the battle hand while a battle runs (the dungeon hand
// otherwise); 0 when it is not in the hand.
int32_t HandPlaceOf(const Game& g, std::string_view name);
// Cards of that element in the battle hand; bullet cards in the battle hand.
int32_t HandElementCount(const Game& g, int32_t element);
int32_t HandBulletCount(const Game& g);
// How many of the slot's ten actions are the card with that name.
int32_t ActionCount(const Game& g, int32_t slot, std::string_view name);

}  // namespace vq
