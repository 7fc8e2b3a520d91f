#pragma once

namespace vq {

struct Game;

// Stub until the enemy catalog arrives: it will build every enemy and encounter table.
inline void buildEnemyCatalog(Game&) {}

}  // namespace vq
