#pragma once
// The HTTP tier: cpp-httplib in front of handleRequest. It keeps no state of its own.
#include <cstdint>
#include <functional>
#include <string>

#include "rate_limit.h"
#include "store.h"

namespace vq::server {

struct ServeOptions {
  std::string bind = "127.0.0.1";
  int port = 8710;  // 0 = any free port
};

// Binds, calls `bound` with the port actually bound, then serves until stopServing is
// called (from any thread). False and a reason when the address cannot be bound.
bool serve(Store& store, RateLimiter& limiter, const ServeOptions& options,
           const std::function<void(int port)>& bound, std::string* error);
void stopServing();

}  // namespace vq::server
