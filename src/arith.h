#pragma once
// Integer arithmetic for the game's rules. A rule's fraction (0.7 ×, × 2.4, 10 %) is a
// multiply and a divide on exact integers, so the game gets the number a player works out by
// hand: ⌊0.7 × 90⌋ is 63. In binary floating point 0.7 is a little less than 0.7 and the same
// sum gives 62.
//
// Everything here returns int32_t, the size of every number in the player's record, and
// saturates at the ends of that range rather than wrapping: a counter at its top stays there,
// a currency never turns negative by growing.
#include <cstdint>
#include <limits>

namespace vq {

inline constexpr int32_t kInt32Min = std::numeric_limits<int32_t>::min();
inline constexpr int32_t kInt32Max = std::numeric_limits<int32_t>::max();

// The nearest int32_t to v.
constexpr int32_t clampToInt32(int64_t v) {
  return v < kInt32Min ? kInt32Min : v > kInt32Max ? kInt32Max : int32_t(v);
}

// v × num ÷ den: the product is exact (128 bits, so no pair of 64-bit inputs overflows it),
// the division truncates toward zero as C++ does (−0.7 × 90 is −63, never −64), and the
// result saturates to the int32_t range. A den of 0 gives 0: a rule never divides by zero,
// and when a divisor comes from a record value the caller checks it first.
constexpr int32_t mulDiv(int64_t v, int64_t num, int64_t den) {
  if (den == 0) return 0;
  __extension__ using Wide = __int128;
  const Wide q = Wide(v) * Wide(num) / Wide(den);
  return q < kInt32Min ? kInt32Min : q > kInt32Max ? kInt32Max : int32_t(q);
}

// a + b, saturating. b is 64 bits so that a caller may pass a 64-bit sum or an amount that
// is itself out of range.
constexpr int32_t satAdd(int32_t a, int64_t b) {
  // Beyond ±2^33 the answer is one end of the range either way; clamping b first keeps
  // a + b inside int64_t.
  constexpr int64_t kFar = int64_t(1) << 33;
  b = b < -kFar ? -kFar : b > kFar ? kFar : b;
  return clampToInt32(int64_t(a) + b);
}

// a − b, saturating.
constexpr int32_t satSub(int32_t a, int32_t b) {
  return clampToInt32(int64_t(a) - int64_t(b));
}

// a × b, saturating.
constexpr int32_t satMul(int64_t a, int64_t b) {
  return mulDiv(a, b, 1);
}

// v kept within lo … hi (lo ≤ hi).
constexpr int32_t clampInt(int64_t v, int32_t lo, int32_t hi) {
  return v < lo ? lo : v > hi ? hi : int32_t(v);
}

}  // namespace vq
