#pragma once
// The elemental combo (精霊付与): cards of one element played in a row raise the numbers of the
// next card of that element. The player's chain lives in the player's clock, an enemy's in its
// slot record.
#include <cstdint>

namespace vq {

struct Game;

constexpr int32_t kComboMax = 4;  // a fifth step bursts and empties the chain

// The player's chain as the hand drawing shows it.
struct ElementChain {
  int32_t element = 0;
  int32_t length = 0;
};
ElementChain elementChain(const Game& g);

// Whether an enemy keeps a combo at all: deep runs (level 10 and up) and strong colosseum
// opponents only.
bool EnemyKeepsCombo(const Game& g, int32_t slot);

// `value` raised by the actor's running chain when the card's element is the chain's.
// Integers throughout: the raise is ⌊(k × count ÷ 10 + 1) × value⌋ + count.
int32_t ComboBonus(const Game& g, int32_t actor, int32_t card, int32_t value);

// The chain step after a card resolved: the player's with its rising labels, or an enemy's.
void ComboStep(Game& g, int32_t actor, int32_t card);

}  // namespace vq
