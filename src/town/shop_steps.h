#pragma once
// The shops' clicks, one file each, behind shopClick (shop.cpp).
#include <cstdint>

namespace vq {

struct Game;

// "シューズ": the one card the shop sells whatever number is owned.
constexpr int32_t kCardShoes = 2;

// Screens 15, 34 and 40: pays the screen's price and gains the card; an item acts at once.
void buyCard(Game& g, int32_t id);
// Screen 16: ten copies of the material and the price make the card.
void synthesiseCard(Game& g, int32_t id);
// Screen 23: ARK and money raise the card's upgrade level by one.
void upgradeCard(Game& g, int32_t id);

// The lines of a frame item and an AP item that were just gained.
void sayMedalFrame(Game& g, int32_t id);
void sayMaxAp(Game& g, int32_t id);

}  // namespace vq
