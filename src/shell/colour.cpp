/*
 * Turns message-log colour tags into colour codes, turns codes into font colours, and shifts a
 * colour's brightness. colourCodeOfTag and colourOfCode each walk a constant table in order, so
 * the first matching row wins, and an unknown tag or code falls back to the plain grey. Cycling
 * codes pick their entry from the caller's phase plus a shift stored per code.
 */
#include "shell/colour.h"

#include <algorithm>
#include <array>

namespace vq {

namespace {

struct TagCode {
  std::string_view tag;
  int32_t code;
};

// Both "pink4" and "quest" give 320, and no tag gives 311 or 331.
constexpr TagCode kTags[] = {
    {"green", 301},  {"yellow", 302},    {"blue", 303},       {"pink", 304},
    {"purple", 305}, {"aqua", 306},      {"red", 307},        {"yellow2", 308},
    {"hint", 309},   {"pink2", 310},     {"rainbow", 312},    {"gray", 313},
    {"green2", 314}, {"red2", 315},      {"silver", 316},     {"red3", 317},
    {"orange", 318}, {"pink3", 319},     {"pink4", 320},      {"quest", 320},
    {"aqua2", 321},  {"gray_blue", 322}, {"green_blue", 323}, {"dark_blue", 324},
    {"blue2", 325},  {"pink5", 326},     {"aqua3", 327},      {"yellow3", 328},
    {"green3", 329}, {"purple2", 330},   {"syougou2", 332},   {"syougou", 333},
};

// One code's colours: a single colour, or a cycle read at (phase + shift) mod its length.
struct CodeColours {
  int32_t code;
  // Added to the phase before the modulo; it is 5 for the three codes that cycle with phase + 5.
  int32_t shift;
  std::array<Colour, 12> c;
  // How many leading entries of c are used, from 1 to 12; the index is always below n, so later
  // entries are never read.
  int32_t n;
};

// clang-format off
constexpr CodeColours kCodes[] = {
    {301, 0, {0x00EA12, 0x00DB10, 0x00BF0F, 0x00B50E, 0x00B50D, 0x00B50C, 0x00B50D, 0x00B50E, 0x00BF0F, 0x00DB10}, 10},
    {302, 0, {0xFFE800, 0xE8D800, 0xDFC402, 0xDFAD02, 0xDF9D02, 0xDF8702, 0xDF9D02, 0xDFAD02, 0xDFC402, 0xE8D800}, 10},
    {303, 0, {0x336699}, 1},
    {304, 0, {0xFF5AB5, 0xFF4AA5, 0xFF379B, 0xFF158A, 0xFB0079, 0xE30066, 0xFB0079, 0xFF158A, 0xFF379B, 0xFF4AA5}, 10},
    {305, 0, {0x9D3CFF, 0x8B17FF, 0x7B00F7, 0x6802D9, 0x5800BF, 0x421FA8, 0x5800BF, 0x6802D9, 0x7B00F7, 0x8B17FF}, 10},
    {306, 0, {0x7EECF8, 0x64E8F7, 0x4EE4F5, 0x34E0F3, 0x1FDCF1, 0x0FD2E8, 0x1FDCF1, 0x34E0F3, 0x4EE4F5, 0x64E8F7}, 10},
    {307, 0, {0xFF4646, 0xFF2626, 0xFF0606, 0xD90000, 0xC40000, 0xB50000, 0xC40000, 0xD90000, 0xFF0606, 0xFF2626}, 10},
    {308, 0, {0xDDDD88, 0xCCCC77, 0xBBBB66, 0xAAAA55, 0x999955, 0x888855, 0x999955, 0xAAAA55, 0xBBBB66, 0xCCCC77}, 10},
    {309, 0, {0x336699, 0x4477AA, 0x5588AA, 0x6699BB, 0x77AABB, 0x88AACC, 0x77AABB, 0x6699BB, 0x5588AA, 0x4477AA}, 10},
    {310, 0, {0xFFCCDD, 0xFFBBCC, 0xEEAABB, 0xDD99AA, 0xCC8899, 0xDD99AA, 0xEEAABB, 0xFFBBCC}, 8},
    {312, 0, {0xFF0000, 0xFF9900, 0xFFFF00, 0x99FF00, 0x00FF00, 0x00FF99, 0x00FFFF, 0x0099FF, 0x0000FF, 0x9900FF, 0xFF00FF, 0xFF0099}, 12},
    {313, 0, {0x666666}, 1},
    {314, 0, {0x66CC66}, 1},
    {315, 0, {0x990000}, 1},
    {316, 0, {0x999999}, 1},
    {317, 0, {0xFF6666}, 1},
    {318, 0, {0xEE8866, 0xE08060, 0xC97959, 0xC07050, 0xB96949, 0xB06040, 0xB96949, 0xC07050, 0xC97959, 0xE08060}, 10},
    {319, 5, {0xEE40FF, 0xDD30EE, 0xBB10DD, 0xB000BB, 0xA900B0, 0xA000A9, 0xA900B0, 0xB000BB, 0xBB10DD, 0xDD30EE}, 10},
    {320, 5, {0xEE99FF, 0xDD88EE, 0xBB77DD, 0xB066BB, 0xA960B0, 0xA059A9, 0xA960B0, 0xB066BB, 0xBB77DD, 0xDD88EE}, 10},
    {321, 0, {0x66CCDD}, 1},
    {322, 0, {0x006699}, 1},
    {323, 0, {0x00CC66}, 1},
    {324, 0, {0x336666}, 1},
    {325, 0, {0x669999}, 1},
    {326, 0, {0xCC6699}, 1},
    {327, 0, {0x33AA99}, 1},
    {328, 0, {0xAAAA55}, 1},
    {329, 0, {0x00EA00, 0x00DB00, 0x00BF33, 0x00B555, 0x00B577, 0x00BB99, 0x00B577, 0x00B555, 0x00BF33, 0x00DB00}, 10},
    {330, 0, {0x9944FF}, 1},
    {332, 0, {0x999955}, 1},
    {333, 5, {0xFFFF99, 0xFFFF44, 0xFFFF00, 0xCCCC00, 0x999900, 0x666600, 0x999900, 0xCCCC00, 0xFFFF00, 0xFFFF44}, 10},
};
// clang-format on

constexpr Colour kPlainColour = 0xC0C0C0;

}  // namespace

// A linear scan over the 32 tags; the first equal tag gives its code, and anything else gives code
// 4.
int32_t colourCodeOfTag(std::string_view tag) {
  for (const TagCode& t : kTags)
    if (t.tag == tag) return t.code;
  return kColourPlain;
}

// Code 4 has no row, so it reaches the grey fallback like any unknown code. Example: code 319 has
// shift 5 and 10 colours, so phase 7 reads entry (7 + 5) % 10 = 2. A one-colour code always reads
// entry 0.
Colour colourOfCode(int32_t code, int32_t phase) {
  for (const CodeColours& k : kCodes) {
    if (k.code != code) continue;
    // Phases come from counters that only grow, but a negative one must not index backwards.
    int32_t i = (phase + k.shift) % k.n;
    // C++ % keeps the sign of the dividend: phase −3 on a ten-colour code gives −3, which is
    // corrected to 7.
    if (i < 0) i += k.n;
    return k.c[size_t(i)];
  }
  return kPlainColour;
}

Colour shiftColour(Colour c, int32_t a) {
  // Past ±1020 every channel is pinned to 255 or 0 anyway; the bound keeps the sums in range.
  a = std::clamp(a, -1020, 1020);
  // Example: channels (250, 100, 20) with a = 10 become (260, 110, 30). The 5 over 255 is the
  // spill, and half of it (2, truncated) goes onto each clamped channel, giving (255, 112, 32).
  int32_t ch[3] = {redOf(c) + a, greenOf(c) + a, blueOf(c) + a};
  int32_t spill = 0;
  for (int32_t v : ch) {
    if (v > 255) spill += v - 255;
    // Darkening spills negatively: (10, 100, 200) with a = −20 gives (−10, 80, 180) and a spill of
    // −10, so each clamped channel loses 5, giving (0, 75, 175).
    if (v < 0) spill += v;
  }
  for (int32_t& v : ch) v = std::clamp(std::clamp(v, 0, 255) + spill / 2, 0, 255);
  return rgb(ch[0], ch[1], ch[2]);
}

}  // namespace vq
