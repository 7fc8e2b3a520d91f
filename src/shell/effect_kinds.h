#pragma once
#include <cstdint>

namespace vq {

// Kinds of floating effect that other code relies on by number. The many particle kinds
// (rings, beams, sparkles) are known only to the code that starts them and to their drawing.
constexpr int32_t fxNumber = 0;     // a damage number, rising and fading white to red
constexpr int32_t fxRedNumber = 1;  // the same in reds
constexpr int32_t fxCaption = 2;    // a caption cycling through the rainbow
constexpr int32_t fxGreyCaption =
    4;  // a caption in a white-grey cycle; never overwritten while it runs
constexpr int32_t fxBigText = 16;  // large bouncing text
constexpr int32_t fxBigText2 = 17;
constexpr int32_t fxHpChange = 20;         // "-⟨n⟩" or "+⟨n⟩", sized by n
constexpr int32_t fxElementNumber = 23;    // a number in the element colour of the attack
constexpr int32_t fxMiss = 24;             // "M i s s"
constexpr int32_t fxCritical = 26;         // "CRITICAL!"
constexpr int32_t fxHold = 173;            // draws nothing; holds its slot while it runs
constexpr int32_t fxHeldRing = 177;        // a ring that is never overwritten while it runs
constexpr int32_t fxGuard = 217;           // "G u a r d"
constexpr int32_t fxLogColourFirst = 301;  // 301–312: text rising in the log colour of that code
constexpr int32_t fxLogColourLast = 312;
constexpr int32_t fxCastName = 394;    // the name of the card whose cast just completed
constexpr int32_t fxCardReveal = 518;  // a card face shown until the next click
constexpr int32_t fxRevealSparkle = 520;
constexpr int32_t fxRevealSparkle2 = 521;
constexpr int32_t fxTitleAward = 523;  // "<称号取得>" banner, until the next click or screen switch
constexpr int32_t fxCastFlash = 600;  // expanding ring when a cast completes
constexpr int32_t fxCastFlash2 = 601;
constexpr int32_t fxElementBoost = 623;  // "効果Ⅱ" … "Ⅴ Burst!"

}  // namespace vq
