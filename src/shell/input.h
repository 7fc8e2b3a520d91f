#pragma once

namespace vq {

// Mouse and key input state (filled in by the shell).
struct InputState {};

}  // namespace vq
