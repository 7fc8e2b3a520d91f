#include "catalog/titles.h"

#include "game.h"

namespace vq {

// Filled by the titles catalog and its award check.
void build_titles(Game&) {}

}  // namespace vq
