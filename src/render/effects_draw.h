#pragma once
#include <cstdint>
#include <string_view>

#include "platform/bitmap.h"

namespace vq {

struct Game;

// Draws and ages every floating effect; the last drawing step of a frame.
void drawEffects(Game& g);

// How many ticks an effect of this kind lives; 0 for a kind that ends only by its own rule
// (the title-award banner, which waits for a click or a screen switch).
int32_t effectLifetime(int32_t kind);
// The vertical hop of a bouncing effect at an age: up, down, settle, then a slow sink.
int32_t bounceOffset(int32_t age);
// Font size of a damage number (kind 0) by its length.
int32_t numberTextSize(std::string_view text, bool largeNumbers);
// Font size of a change of HP (kind 20): "-300" and "+12" carry their number.
int32_t hpChangeTextSize(std::string_view text);
// The colour of an element id: 1 玉 … 10 水晶; anything else grey.
Colour elementColour(int32_t element);

}  // namespace vq
