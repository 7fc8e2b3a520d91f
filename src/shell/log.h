#pragma once

namespace vq {

// The message log (filled in by the shell).
struct LogState {};

}  // namespace vq
