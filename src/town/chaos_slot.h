#pragma once
// The chaos slot: the element slot of screen 41 and the three SP slots of the town menu. A
// spin shows thirty random card names in the newest log line, one a tick, then draws one
// card, which also raises that card's rarity shift by one.
#include <array>
#include <cstdint>
#include <string>

namespace vq {

struct Game;

// The completion table's categories: "Ｄ.", "無", then the elements 1 (玉) … 10 (水晶) at
// their own codes — index 0 D-cards, 1 element-less battle cards, 2 + (element − 1) others.
constexpr int32_t kCompletionDCards = 0;
constexpr int32_t kCompletionNone = 1;
constexpr int32_t kCompletionCount = 12;
inline int32_t completionIndexOfElement(int32_t element) { return element + 1; }

constexpr int32_t kSpinTicks = 30;

// The running spins (not saved) and the completion table, in hundredths of a percent.
struct SlotState {
  int32_t elementTicks = 0;  // 0 idle, else the ticks left
  int32_t element = 0;       // 2–9
  int32_t spTicks = 0;
  int32_t spKind = 0;  // 1–3
  std::array<int32_t, kCompletionCount> completion{};
};

// Town command 13: screen 41, or the no-right line.
void openChaosSlot(Game& g);
// Screen 41 commands 2–9. False (with the reason logged) when no spin began.
bool startElementSpin(Game& g, int32_t element);
// Town commands 24–26: SP kind 1–3. False (with the reason logged) when no spin began.
bool startSpSpin(Game& g, int32_t kind);
// One tick of each running spin; the spin that runs out draws its card.
void slotSpinStep(Game& g);
// Runs every spin still turning to its draw at once, so closing the game mid-spin keeps the
// card the spent right paid for.
void finishSpins(Game& g);
void computeCompletion(Game& g);
// "12.50": hundredths of a percent with two decimals.
std::string percentText(int32_t hundredths);
// Whether any card can come out of a spin: the element slot for an element (2–9), an SP
// slot for a kind (1–3).
bool elementSlotHasCards(const Game& g, int32_t element);
bool spSlotHasCards(const Game& g, int32_t kind);

}  // namespace vq
