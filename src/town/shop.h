#pragma once
// The shops: the town shop, synthesis and the altar, and the ghost and dimension shops that
// share their machinery. Each is a card list; a click on a listed card buys, synthesises or
// upgrades it.
#include <cstdint>

namespace vq {

struct Game;

// How many passes over the card ids a shop list (kinds 10, 20, 30, 80, 90) makes.
int32_t shopListPasses(const Game& g, int32_t kind);
// Whether card id is listed in pass p of a shop list.
bool shopListed(const Game& g, int32_t kind, int32_t pass, int32_t id);
// Whether the town shop would list card id for a player holding `money`.
bool shopSells(const Game& g, int32_t id, int32_t money);
// A click on a listed card of a shop screen (15, 16, 23, 34, 40).
void shopClick(Game& g, int32_t id);

}  // namespace vq
