#pragma once
#include <cstdint>

#include "town/dispatch.h"

namespace vq {

struct Game;

// The commands of the book's chapter list: read a chapter again, or go back to the submenu.
AfterCommand chapterCommand(Game& g, int32_t row);

}  // namespace vq
