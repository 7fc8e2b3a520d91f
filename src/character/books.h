#pragma once

namespace vq {

// The two books and their hands (filled in by the character code).
struct BookState {};

}  // namespace vq
