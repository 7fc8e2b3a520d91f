#pragma once

namespace vq {

// The story-line queue (filled in by the shell).
struct StoryQueue {};

}  // namespace vq
