#pragma once

namespace vq {

// The player's record and per-card arrays (filled in by the character code).
struct PlayerState {};

}  // namespace vq
