#pragma once
#include <cstdint>

namespace vq {

// State of the server transport (filled in by the online code; the shell reads the busy
// flag to drop input that arrives while a request blocks the thread).
struct OnlineState {
  int32_t busy = 0;
  // From entering the colosseum until leaving it: experience and money become dimension
  // experience and shells.
  int32_t inColosseum = 0;
  // The last score send failed: the score screen offers to end without sending.
  int32_t scoreSendFailed = 0;
};

}  // namespace vq
