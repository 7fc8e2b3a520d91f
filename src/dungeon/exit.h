#pragma once
// The ways out of a dungeon: death, retirement, the boss node's return and the
// escape, all ending in the cash-in of `leaveDungeon` (run.h).
#include <cstdint>

namespace vq {

struct Game;

// The player is down: the blood stain, the lost bullion, the injury; screen 14.
void die(Game& g);
// Screen 13, command 2, after the boss or gate battle: a life back, the clear counted, the
// first-clear card, the time and its bonus, the bullion of the clear, the request's find,
// the card-rate and new-path lines, the cosmic gate's step, the carried atma brought home;
// then screen 20 ("脱出").
void clearDungeon(Game& g);
// Screen 14's "帰還" after a death.
void returnAfterDeath(Game& g);
// Screen 10, command 2: asks first; half the bullion is lost.
void retire(Game& g);
// Screen 29, command 2: half the bullion is lost unless an escape pod is in a book.
void returnFromBossNode(Game& g);
// Family 12 and the teleporter: out with everything.
void escape(Game& g);

}  // namespace vq
