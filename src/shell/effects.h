#pragma once

namespace vq {

// The floating effect slots (filled in by the shell).
struct EffectState {};

}  // namespace vq
