#pragma once
// Writes per client address: each address may make `perMinute` writes in any minute, with
// a bucket that refills smoothly. The counts live in this process only: behind a proxy
// with several servers each server limits on its own, which is close enough to stop a
// flood and needs no shared state.
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace vq::server {

class RateLimiter {
 public:
  explicit RateLimiter(int32_t perMinute) : perMinute_(perMinute) {}
  // Whether the address may write now (and if so, counts the write). 0 per minute: always.
  // `nowMs` is any steady clock in milliseconds; tests pass their own.
  bool allow(const std::string& address, int64_t nowMs);

 private:
  struct Bucket {
    double tokens = 0;
    int64_t lastMs = 0;
  };
  int32_t perMinute_;
  std::mutex mutex_;
  std::unordered_map<std::string, Bucket> buckets_;
  int64_t lastSweepMs_ = 0;
};

}  // namespace vq::server
