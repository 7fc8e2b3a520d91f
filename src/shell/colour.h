#pragma once
#include <cstdint>
#include <string_view>

#include "platform/bitmap.h"

namespace vq {

// Colour codes of the message log. Callers name a colour by a tag word ("green", "pink2"
// ...); the tag becomes one of these codes when a line is added, and the code becomes a font
// colour when the line is drawn. The floating text kinds 301–312 reuse the codes 301–312.
constexpr int32_t kColourPlain = 4;       // any tag the table does not know: #C0C0C0
constexpr int32_t kColourSyougou2 = 332;  // drawn at font size 10

// The colour code of a tag. The comparison is exact and case-sensitive.
int32_t colourCodeOfTag(std::string_view tag);

// The font colour of a code. Cycling codes change with `phase`, which the caller takes from
// the frame counter plus the line index, so the colour ripples down the lines; the codes
// that cycle "with phase + 5" add the 5 themselves.
Colour colourOfCode(int32_t code, int32_t phase);

// Brightens (a > 0) or darkens (a < 0) a colour. A channel that runs over 255 or under 0
// spreads half of the overflow to the others, so bright colours bleach towards white.
Colour shiftColour(Colour c, int32_t a);

}  // namespace vq
