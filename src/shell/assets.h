#pragma once

namespace vq {

// Picture caches, event picture and sound state (filled in by the shell).
struct AssetState {};

}  // namespace vq
