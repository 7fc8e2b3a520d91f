#pragma once
// What the D-card families share: held cards, moves, heals and hurts, the gains with their
// lines, and the family routines that live in their own files. Only the dungeon's D-card
// files include this.
#include <cstdint>
#include <string>
#include <string_view>

namespace vq {

struct Game;
struct titem;

namespace dcard {

// A card is held while at least one copy is in a book.
bool held(const Game& g, std::string_view name);
int32_t copiesHeld(const Game& g, std::string_view name);
// Copies of "不死の水" owned.
int32_t immortalWaterOwned(const Game& g);
int32_t difficulty(const Game& g);

// km += n with "　⟨n⟩km進んだ"; no event step. "gray_blue" when asked.
void move(Game& g, int32_t n, bool grayBlue = false);
void heal(Game& g, int32_t n);
void hurt(Game& g, int32_t n);
// MP or TP + n with the caller's line (the spacing differs between the families).
void gainMpSaying(Game& g, int32_t n, const std::string& line, std::string_view tag);
void gainTpSaying(Game& g, int32_t n, const std::string& line, std::string_view tag);
// The event's picture: cleared, or replaced.
void clearPicture(Game& g);
void showPicture(Game& g, std::string_view name);
// The boy Cross's quest: at its step, the count goes up to its cap with its line.
void crossQuestCount(Game& g, int32_t step, int32_t cap);
// "薬学", "体質変化", then "星霊の加護" (unless left out) on an amount.
int32_t regenBoosts(const Game& g, int32_t m, bool withSpiritBlessing = true);
// M × 1.5 with "星霊の加護" held.
int32_t spiritBlessing(const Game& g, int32_t m);
// The hand: how many D-cards, and one more drawn.
int32_t dHandCount(const Game& g);
void drawOne(Game& g);
// Hand rows slot…7 start further right (and the last one lower) so the cards left behind
// slide back into place after a play or a discard.
void slideHandFrom(Game& g, int32_t slot);

// The family routines kept in their own files.
void walk(Game& g, int32_t c);                 // walking.cpp
void openChest(Game& g, const titem& c);       // chest_opening.cpp
void openIronChest(Game& g);
void openTreasureChest(Game& g);
// True when the hand was refilled and must be shown again.
bool decodeCipher(Game& g, const titem& c);
int32_t treeDrop(Game& g);
int32_t strataDrop(Game& g);
// Family effects without the common part (d_card_families.cpp). Sets `refreshHand` when
// the hand screen must be shown again, `phantomApplied` when this card gave <幻影>.
struct FamilyOutcome {
  bool refreshHand = false;
  bool phantomApplied = false;
};
FamilyOutcome applyFamily(Game& g, int32_t c);

}  // namespace dcard
}  // namespace vq
