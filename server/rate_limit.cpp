#include "rate_limit.h"

#include <algorithm>

namespace vq::server {

namespace {
constexpr int64_t kMinuteMs = 60'000;
}

bool RateLimiter::allow(const std::string& address, int64_t nowMs) {
  if (perMinute_ <= 0) return true;
  std::lock_guard lock(mutex_);
  const double capacity = perMinute_;
  // A bucket that has refilled completely says nothing a new one would not: drop those once a
  // minute, so a stream of addresses cannot grow the table for ever.
  if (nowMs - lastSweepMs_ >= kMinuteMs) {
    std::erase_if(buckets_,
                  [&](const auto& item) { return nowMs - item.second.lastMs >= kMinuteMs; });
    lastSweepMs_ = nowMs;
  }
  auto [it, fresh] = buckets_.try_emplace(address, Bucket{capacity, nowMs});
  Bucket& b = it->second;
  if (!fresh) {
    const int64_t elapsed = std::max<int64_t>(0, nowMs - b.lastMs);
    b.tokens = std::min(capacity, b.tokens + capacity * double(elapsed) / double(kMinuteMs));
    b.lastMs = nowMs;
  }
  if (b.tokens < 1.0) return false;
  b.tokens -= 1.0;
  return true;
}

}  // namespace vq::server
