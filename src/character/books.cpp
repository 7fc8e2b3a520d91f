#include "character/books.h"

#include <algorithm>
#include <string>
#include <vector>

#include "catalog/catalog.h"
#include "catalog/vocabulary.h"
#include "character/progress.h"
#include "game.h"
#include "shell/assets.h"
#include "shell/effect_kinds.h"
#include "shell/effects.h"
#include "shell/log.h"

namespace vq {

namespace {

constexpr int32_t kCardMobius = 946;  // "メビウスの幻影": vanishes when discarded from the D hand

bool isBattleKind(int32_t kind) { return kind == kBookBattle; }

void removeAt(TBook& b, int32_t i) {
  if (i < 0 || i >= b.count) return;
  for (int32_t j = i; j + 1 < b.count; ++j) b.cards[size_t(j)] = b.cards[size_t(j + 1)];
  --b.count;
  b.cards[size_t(b.count)] = 0;
}

void append(TBook& b, int32_t id) {
  if (b.count >= kBookRoom) return;  // cannot happen within the largest capacity
  b.cards[size_t(b.count++)] = id;
}

// Puts a card into the hand: the lowest empty slot, or, when the D hand is full, slot 7
// after slot 0 went to the discard pile. False when the (battle) hand is full.
bool placeInHand(Game& g, int32_t kind, int32_t id) {
  THand& hand = handOf(g, kind);
  for (THand::Slot& s : hand.slots) {
    if (s.card == 0) {
      s = {id, kHandArrival};
      return true;
    }
  }
  if (isBattleKind(kind)) return false;
  discard(g, kind, 0);
  hand.slots[kHandSlots - 1] = {id, kHandArrival};
  return true;
}

void exhaustDBook(Game& g) {
  playSound(g, "kaminari.wav");
  addEffect(g, 300, 250, fxBigText, "ブック枯渇");
  addCounter(g, kCounterBookExhausted);
  g.books.dBookExhausted = 1;
}

void loseColosseumFight(Game& g) {
  playSound(g, "kaminari.wav");
  addEffect(g, 300, 250, fxBigText, "バトルブック枯渇");
  int32_t& score = g.my.progressFlags[kFlagRunScore];
  const int32_t fifth = score / 5;
  if (fifth >= 1) {
    score -= fifth;
    addEffect(g, 30, 20, fxHpChange, "-" + std::to_string(fifth));
  }
  // The battle clears the player's statuses when it sees the fight lost.
  g.my.hp = 0;
  g.books.battleBookLost = 1;
}

bool isPlainAbility(const titem& c) {
  return c.is_ability > 0 && c.is_gun == 0 && c.is_bow == 0 && c.name != "パチンコ" &&
         c.name != "ホルスター";
}

}  // namespace

void build_book(Game& g, int32_t kind) {
  kind = isBattleKind(kind) ? kBookBattle : kBookD;
  TBook& book = bookOf(g, kind);
  book = TBook{};
  discardOf(g, kind) = TBook{};

  std::vector<int32_t> spare(size_t(kCardCount), 0);
  for (int32_t id = 1; id < kCardCount; ++id) {
    const titem& c = card(g, id);
    if (!c.name.empty() && c.kind == kind) spare[size_t(id)] = g.my.book_count[size_t(id)];
  }
  int32_t inHand = 0;
  for (const THand::Slot& s : handOf(g, kind).slots) {
    if (s.card == 0) continue;
    ++inHand;
    if (validCardId(s.card) && spare[size_t(s.card)] > 0) --spare[size_t(s.card)];
  }

  // Draw among the ids that still have a spare copy, each equally likely, as a blind pick
  // over all ids would; a book the counts cannot fill gets what there is.
  std::vector<int32_t> candidates;
  for (int32_t id = 1; id < kCardCount; ++id) {
    if (spare[size_t(id)] > 0) candidates.push_back(id);
  }
  const int32_t want = std::min(book_capacity(g) - inHand, kBookRoom);
  while (book.count < want) {
    if (candidates.empty()) {
      addLog(g, "ブックが正常でない可能性が出たので中断します");
      break;
    }
    const size_t pick = size_t(Random(g, int32_t(candidates.size())));
    const int32_t id = candidates[pick];
    append(book, id);
    if (--spare[size_t(id)] == 0) {
      candidates[pick] = candidates.back();
      candidates.pop_back();
    }
  }

  for (int32_t i = 0; i < book.count; ++i) {
    const int32_t a = Random(g, book.count), b = Random(g, book.count);
    std::swap(book.cards[size_t(a)], book.cards[size_t(b)]);
  }
  addLog(g, kind == kBookD ? "ダンジョンブックをシャッフル" : "バトルブックをシャッフル");

  if (kind == kBookBattle && book_count_of(g, "逆光のペンダント") >= 1) {
    for (int32_t i = book.count - 1; i >= 0; --i) {
      if (isPlainAbility(card(g, book.cards[size_t(i)]))) removeAt(book, i);
    }
  }
  playSound(g, "card.wav");
}

void drawCard(Game& g, int32_t kind) {
  if (!inDungeon(g)) return;  // only inside a dungeon
  kind = isBattleKind(kind) ? kBookBattle : kBookD;
  TBook& book = bookOf(g, kind);
  if (kind == kBookD) {
    if (book.count == 0) {
      exhaustDBook(g);
      return;
    }
  } else {
    if (hand_count(g, kind) >= kHandSlots) return;
    if (book.count == 0) {
      if (g.books.play.colosseumFight) {
        loseColosseumFight(g);
        return;
      }
      build_book(g, kind);
      if (book.count == 0) return;  // nothing to build it from
    }
  }
  const int32_t id = book.cards[0];
  removeAt(book, 0);
  placeInHand(g, kind, id);
  addLog(g, " 【" + card(g, id).name + "】をドロー", "gray", framePicture(g, id));
}

void draw_named(Game& g, int32_t kind, std::string_view name) {
  kind = isBattleKind(kind) ? kBookBattle : kBookD;
  TBook& book = bookOf(g, kind);
  if (book.count == 0) {
    if (kind == kBookD) {
      exhaustDBook(g);
      return;
    }
    build_book(g, kind);
  }
  int32_t found = -1;
  for (int32_t i = 0; i < book.count; ++i) {
    if (card(g, book.cards[size_t(i)]).name == name) found = i;
  }
  if (found < 0) {
    addLog(g, "　『" + std::string(name) + "』はデッキにありませんでした");
    return;
  }
  // A full battle hand has no room: the card stays in the book rather than vanish.
  if (isBattleKind(kind) && hand_count(g, kind) >= kHandSlots) return;
  const int32_t id = book.cards[size_t(found)];
  removeAt(book, found);
  placeInHand(g, kind, id);
}

void draw_to_eight(Game& g, int32_t kind, int32_t n) {
  kind = isBattleKind(kind) ? kBookBattle : kBookD;
  if (n == 0) {
    playSound(g, "card.wav");
    addLog(g, kind == kBookD ? "Ｄ.ブックから手札が8枚になるようドロー"
                             : "バトルブックから手札が8枚になるようドロー");
    n = kHandSlots - hand_count(g, kind);
  }
  const int32_t exhaustedBefore = g.books.dBookExhausted;
  for (int32_t i = 0; i < n; ++i) {
    drawCard(g, kind);
    // An exhausted D.Book ends the run once; further draws would only repeat it.
    if (g.books.dBookExhausted != exhaustedBefore || g.books.battleBookLost) break;
  }
  if (kind != kBookD) return;
  const int32_t left = g.books.dBook.count;
  if (left == 10 || left == 5 || left == 1) {
    playSound(g, "keikoku.wav");
    addLog(g, "　＊＊＊　Ｄ.ブック残り " + std::to_string(left) + "枚　＊＊＊", "pink2");
  } else if (left == 0) {
    addLog(g, "　<×警告×>　Ｄ.ブック残り 0枚　<×警告×>", "red");
  }
}

void discard(Game& g, int32_t kind, int32_t slot) {
  if (slot < 0 || slot >= kHandSlots) return;
  kind = isBattleKind(kind) ? kBookBattle : kBookD;
  THand& hand = handOf(g, kind);
  const int32_t id = hand.slots[size_t(slot)].card;
  if (id != 0 && !(kind == kBookD && id == kCardMobius)) append(discardOf(g, kind), id);
  for (int32_t s = slot; s + 1 < kHandSlots; ++s) hand.slots[size_t(s)] = hand.slots[size_t(s + 1)];
  hand.slots[kHandSlots - 1] = THand::Slot{};
}

bool recycle_one(Game& g) {
  constexpr int32_t kFamilyRecycle = 27;
  TBook& pile = g.books.dDiscard;
  // Count the candidates first: a pile with none gives up at once instead of drawing
  // positions that can never qualify.
  std::vector<int32_t> positions;
  for (int32_t i = 0; i < pile.count; ++i) {
    const titem& c = card(g, pile.cards[size_t(i)]);
    if (!c.name.empty() && c.is_ability == 0 && c.action != kFamilyRecycle && c.no_recycle == 0) {
      positions.push_back(i);
    }
  }
  if (positions.empty() || g.books.dBook.count >= kBookRoom) {
    addLog(g, "　捨て札に戻せるカードが見つかりませんでした");
    return false;
  }
  const int32_t at = positions[size_t(Random(g, int32_t(positions.size())))];
  const int32_t id = pile.cards[size_t(at)];
  removeAt(pile, at);
  append(g.books.dBook, id);
  addLog(g, "　【" + card(g, id).name + "】を捨札からブックの最後に戻しました");
  return true;
}

void clear_hand(Game& g, int32_t kind) {
  kind = isBattleKind(kind) ? kBookBattle : kBookD;
  handOf(g, kind) = THand{};
  addLog(g, kind == kBookD ? "Ｄ.カードの手札を初期化" : "バトルカードの手札を初期化");
}

}  // namespace vq
