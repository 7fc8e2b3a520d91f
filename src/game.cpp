/*
 * Creates the Game and draws its random numbers. seedRandom spreads one 64-bit seed over the four
 * state words with splitmix. Random takes a pinned draw first whenever one is queued, forced into
 * 0 … n−1. Otherwise it uses the generator's next output reduced modulo n.
 */
#include "game.h"

namespace vq {

std::unique_ptr<Game> makeGame(Platform& platform) {
  auto g = std::make_unique<Game>();
  g->platform = &platform;
  return g;
}

namespace {
uint64_t splitmix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
uint64_t next(Rng& r) {  // xoshiro256**
  uint64_t* s = r.s;
  const uint64_t result = rotl(s[1] * 5, 7) * 9;
  const uint64_t t = s[1] << 17;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = rotl(s[3], 45);
  return result;
}
}  // namespace

void seedRandom(Game& g, uint64_t seed) {
  for (uint64_t& v : g.rng.s) v = splitmix(seed);
}

int32_t Random(Game& g, int32_t n) {
  if (n < 1) return 0;
  if (!g.rng.pinned.empty()) {
    const int32_t v = g.rng.pinned.front();
    g.rng.pinned.pop_front();
    // A pinned −3 with n = 6 gives 0, and a pinned 9 gives 5.
    return v < 0 ? 0 : v >= n ? n - 1 : v;
  }
  return int32_t((next(g.rng) >> 11) % uint64_t(n));
}

}  // namespace vq
