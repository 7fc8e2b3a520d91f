#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace vq {

struct Game;

constexpr int32_t kBookD = 1;       // the D.Book, played in the dungeon
constexpr int32_t kBookBattle = 2;  // the Battle Book, played in battle
constexpr int32_t kHandSlots = 8;
constexpr int32_t kHandArrival = 32;  // slide-in counter of a card that lands in the hand
// Room in a book and a discard pile: the largest capacity is 100 + 6 + 6 + 11.
constexpr int32_t kBookRoom = 128;
constexpr int32_t kMaxAbilityInBook = 50;

// One book or discard pile: card ids from the top down.
struct TBook {
  std::array<int32_t, kBookRoom> cards{};
  int32_t count = 0;
};

// Eight hand slots; a slot with card 0 is empty.
struct THand {
  struct Slot {
    int32_t card = 0;
    int32_t arrival = 0;
  };
  std::array<Slot, kHandSlots> slots{};
};

// Where the books are played, beyond what the dungeon run (`g.run`) says. The dungeon run,
// the battle and the colosseum own these facts and keep them current here; the books, the
// derived statistics and the catalog only read them.
struct PlayContext {
  int32_t difficulty = 0;      // difficulty of the current run; 0 outside a run
  int32_t inBattle = 0;
  int32_t colosseumFight = 0;  // a colosseum fight: an empty Battle Book loses it
  int32_t colosseumView = 0;   // the colosseum registration view: warrior cards count
  int32_t levelCapActive = 0;  // a colosseum battle or its fight list: the league cap holds
  int32_t leagueCap = 0;
  int32_t sealed = 0;          // an atma treasure is carried: stats ÷ 10
  int32_t bookSelector = 0;    // 1 D.Book, 2 Battle Book, 0 by place
};

struct BookState {
  TBook dBook, battleBook;
  TBook dDiscard, battleDiscard;
  THand dHand, battleHand;
  PlayContext play;
  // Set when a draw found the D.Book empty: the run ends as a death (the dungeon acts on it).
  int32_t dBookExhausted = 0;
  // Set when a colosseum fight was lost to an empty Battle Book.
  int32_t battleBookLost = 0;
};

// Capacity of both books for the player's level and dimension cards.
int32_t book_capacity(const Game& g);
// The mode's book: the selector when set, else the Battle Book in battle, the D.Book outside.
int32_t book_mode(const Game& g);

TBook& bookOf(Game& g, int32_t kind);
TBook& discardOf(Game& g, int32_t kind);
THand& handOf(Game& g, int32_t kind);

// Empties the book and its discard pile, fills it from the book counts (less the cards in
// the hand) and shuffles it. Fills what the counts allow when they fall short.
void build_book(Game& g, int32_t kind);
void drawCard(Game& g, int32_t kind);
void draw_named(Game& g, int32_t kind, std::string_view name);
void draw_to_eight(Game& g, int32_t kind, int32_t n);
void discard(Game& g, int32_t kind, int32_t slot);
void clear_hand(Game& g, int32_t kind);
// Moves one random card of the D discard pile back to the bottom of the D.Book: not an
// Ability card, not a recycling card and not one marked never to return. False, with the
// not-found line, when the pile holds none.
bool recycle_one(Game& g);
int32_t hand_count(const Game& g, int32_t kind);
int32_t book_size(const Game& g);

int32_t count_kind_in_book(const Game& g, int32_t kind);
int32_t count_ability_in_book(const Game& g, int32_t kind);
int32_t book_count_of(const Game& g, std::string_view name);
// 1–8: the last slot of the current hand holding the card; 0 when it is not there.
int32_t hand_slot_of(const Game& g, std::string_view name);

}  // namespace vq
