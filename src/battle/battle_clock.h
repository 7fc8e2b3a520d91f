#pragma once
// The two clocks of a battle: the turn meters every 200 ms, and the cast gauges.
#include <cstdint>

namespace vq {

struct Game;

bool battleOn(const Game& g);
int32_t playerCastGauge(const Game& g);
// The turn meter a fighter needs for its turn, as the clock reckons it. The enemy's leaves out
// the cursed necklaces' chance of a longer wait, so asking draws nothing from Random.
int32_t PlayerTurnThreshold(const Game& g);
int32_t EnemyTurnThreshold(const Game& g, int32_t slot);
// The clock runs once a main tick after the frame is drawn (the tick's own order): a card
// resolved in this tick is seen on the next frame. Timer1 calls it, and nothing else does.
// Time stamps are the platform clock's milliseconds (nowMs), not fractions of a day.

// The right click's "詠唱をキャンセル": the player's cast is dropped.
void cancelPlayerCast(Game& g);
// A stun or a lost spirit beast takes the cast being prepared: an enemy's gauge empties; the
// player's too, and the battle command menu closes (the card chosen is lost).
void CancelCast(Game& g, int32_t fighter);
// Once a main tick: the cast gauges (and every 200 ms the turns).
void battleClockTick(Game& g);
void GaugeTick(Game& g);
void TurnTick(Game& g);
void StartPlayerCast(Game& g, int32_t card, int32_t target);
void StartEnemyCast(Game& g, int32_t slot, int32_t card, int32_t target);
// The card enemy slot s plays this turn (its TP is spent when it takes its fifth action).
int32_t ChooseEnemyCard(Game& g, int32_t s);

}  // namespace vq
