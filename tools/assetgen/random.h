#pragma once
#include <cstdint>
#include <string_view>

namespace vq::assetgen {

// Every asset draws its randomness from a generator seeded with a hash of its own name, so a
// file's bytes depend on nothing but its name and the generator's code: two runs, or two
// threads in a different order, write the same bytes.
inline uint64_t nameHash(std::string_view s, uint64_t salt = 0) {
  uint64_t h = 0xcbf29ce484222325ull ^ salt;
  for (unsigned char c : s) {
    h ^= c;
    h *= 0x100000001b3ull;
  }
  return h;
}

class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}
  uint64_t next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0 … n−1; 0 when n < 1.
  int below(int n) { return n < 1 ? 0 : int(next() % uint64_t(n)); }
  int range(int lo, int hi) { return lo + below(hi - lo + 1); }
  // [0, 1)
  double unit() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
  double uniform(double lo, double hi) { return lo + (hi - lo) * unit(); }
  bool chance(double p) { return unit() < p; }

 private:
  uint64_t state_;
};

}  // namespace vq::assetgen
