#pragma once
#include <cstdint>
#include <string_view>

#include "platform/bitmap.h"

namespace vq {

struct Game;
struct FrameTarget;

// Ages and moves every floating effect and ends those whose life is over.
void stepEffects(Game& g);
// Draws the effects the step left running; the last drawing of a frame.
void drawEffects(const Game& g, FrameTarget& out);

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
