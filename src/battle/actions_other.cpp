// Battle card effects 900–925: standing still, escapes, stuns, spirit beasts and the book.
#include <algorithm>
#include <string>

#include "arith.h"
#include "battle/actions.h"
#include "battle/battle_end.h"
#include "battle/battle_state.h"
#include "battle/statuses.h"
#include "battle/vitals.h"
#include "catalog/catalog.h"
#include "character/books.h"
#include "character/progress.h"
#include "character/stats.h"
#include "game.h"
#include "shell/assets.h"
#include "shell/log.h"

namespace vq {

namespace {

void escaped(Game& g, const char* line) {
  addLog(g, line, "aqua2");
  addCounter(g, kCounterFlights);
  playSound(g, "nigeru.wav");
  EndBattle(g);
}

bool escapeAllowed(const Game& g) {
  const BattleState& b = g.battle;
  if (b.ex_battle != 0) return true;
  return b.boss_battle == 0 && b.orb_battle == 0 && b.colosseum_battle == 0;
}

// A stun: the fighter loses its next turn, unless a ward keeps it off.
void stun(Game& g, int32_t f) {
  TStatusSet& st = statusesOf(g, f);
  if (st.ward > 0) return;
  st.faint = std::max(st.faint, 1);
  addLog(g, "　" + FighterName(g, f) + "は気絶した!", "pink3");
}

void backToBook(Game& g) {
  THand& hand = g.books.battleHand;
  TBook& book = g.books.battleBook;
  int32_t moved = 0;
  for (int32_t s = 2; s < kHandSlots; ++s) {
    const int32_t id = hand.slots[size_t(s)].card;
    if (id == 0 || book.count >= kBookRoom) continue;
    book.cards[size_t(book.count++)] = id;
    hand.slots[size_t(s)] = THand::Slot{};
    addLog(g, "　【" + card(g, id).name + "】をブックの最後に戻しました");
    ++moved;
  }
  for (int32_t i = 0; i < moved; ++i) drawCard(g, kBookBattle);
  playSound(g, "card.wav");
}

void discardToTop(Game& g) {
  TBook& pile = g.books.battleDiscard;
  TBook& book = g.books.battleBook;
  if (pile.count <= 0 || book.count >= kBookRoom) {
    addLog(g, "　戻せるカードが見つかりませんでした");
    return;
  }
  const int32_t id = pile.cards[size_t(--pile.count)];
  pile.cards[size_t(pile.count)] = 0;
  std::copy_backward(book.cards.begin(), book.cards.begin() + book.count,
                     book.cards.begin() + book.count + 1);
  book.cards[0] = id;
  ++book.count;
  addLog(g, "　捨札の【" + card(g, id).name + "】を、ブックの一番上に戻しました");
  playSound(g, "card.wav");
}

}  // namespace

bool ResolveOther(Game& g, const CardPlay& k) {
  const bool me = k.byPlayer();
  switch (k.c->action) {
    case 900: addLog(g, "　" + FighterName(g, k.actor) + "はただじっとしている...."); return true;
    case 901:
      if (!me) return true;
      if (escapeAllowed(g)) escaped(g, "　逃亡に成功!!");
      else addLog(g, "　....逃亡に失敗!!");
      return true;
    case 903:
      if (!me) return true;
      if (Random(g, 2) == 0) escaped(g, "　→逃亡に成功!!");
      else addLog(g, "　→....逃亡に失敗!!");
      return true;
    case 902:
      ChangeHp(g, k.actor, k.p);
      if (me) {
        AddHunger(g, k.T);
        if (k.c->name == "うどん") {
          g.battle.player.combo_count += 1;
          playSound(g, "zoku.wav");
          addLog(g, "精霊付与+1", "aqua3");
        }
      }
      return true;
    case 904:
      playSound(g, "damage3.wav");
      if (me) {
        for (const int32_t s : LivingEnemies(g)) stun(g, s);
      } else {
        stun(g, kPlayerRow);
      }
      return true;
    case 922: {
      tenemy& f = g.battle.fighters[size_t(k.actor)];
      for (tseirei& s : f.spirits) {
        if (!s.name.empty()) s.hp = std::min(s.max_hp, satAdd(s.hp, k.p));
      }
      AddMp(g, k.actor, FighterMaxMp(g, k.actor) / 10);
      return true;
    }
    case 924: if (me) backToBook(g); return true;
    case 925: if (me) discardToTop(g); return true;
    default: return false;  // 920, 921 and 923 wait for the spirit beasts and the enemy catalog
  }
}

}  // namespace vq
