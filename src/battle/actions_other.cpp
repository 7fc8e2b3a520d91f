// Battle card effects 900–925: standing still, escapes, stuns, called allies and splits,
// spirit beasts and the book.
#include <algorithm>
#include <string>

#include "arith.h"
#include "battle/actions.h"
#include "battle/battle_end.h"
#include "battle/battle_state.h"
#include "battle/enemy_catalog.h"
#include "battle/spirits.h"
#include "battle/statuses.h"
#include "battle/vitals.h"
#include "catalog/catalog.h"
#include "character/books.h"
#include "character/progress.h"
#include "character/stats.h"
#include "game.h"
#include "shell/assets.h"
#include "shell/diag.h"
#include "shell/effects.h"
#include "shell/log.h"

namespace vq {

namespace {

// A successful escape adds to the flight counter and ends the battle there.
void escaped(Game& g, const char* line) {
  addLog(g, line, "aqua2");
  addCounter(g, kCounterFlights);
  playSound(g, "nigeru.wav");
  EndBattle(g);
}

// An EX battle allows an escape, even a boss, orb or colosseum fight. Otherwise, any of those
// three flags blocks it.
bool escapeAllowed(const Game& g) {
  const BattleState& b = g.battle;
  if (b.ex_battle != 0) return true;
  return b.boss_battle == 0 && b.orb_battle == 0 && b.colosseum_battle == 0;
}

// The first two hand places stay. Every card from place 2 on is appended to the book's end while
// room lasts, and then one card is drawn for each card moved.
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
  // There must be a card on the pile and room in the book.
  if (pile.count <= 0 || book.count >= kBookRoom) {
    addLog(g, "　戻せるカードが見つかりませんでした");
    return;
  }
  // The pile's last card is taken, and its old place is zeroed.
  const int32_t id = pile.cards[size_t(--pile.count)];
  pile.cards[size_t(pile.count)] = 0;
  // Shifts the book's cards one place back, from [0, count) to [1, count + 1). The room check
  // above keeps count + 1 within kBookRoom.
  std::copy_backward(book.cards.begin(), book.cards.begin() + book.count,
                     book.cards.begin() + book.count + 1);
  book.cards[0] = id;
  ++book.count;
  addLog(g, "　捨札の【" + card(g, id).name + "】を、ブックの一番上に戻しました");
  playSound(g, "card.wav");
}

// Allies are called and splits land only on the first nine slots, where a fallen enemy left
// its name behind.
constexpr int32_t kCallSlots = 9;
constexpr int32_t kEntryRise = 150;  // a called ally drops in from this far above its home
// A split needs the caller to have at least this much HP.
constexpr int32_t kSplitMinHp = 5;
// The effect kind drawn on each spirit that heals.
constexpr int32_t kSpiritHealFx = 140;

// The lowest slot among the first nine whose enemy fell; 0 when none did.
int32_t fallenSlot(const Game& g) {
  for (int32_t s = 1; s <= kCallSlots; ++s) {
    const tenemy& e = g.battle.fighters[size_t(s)];
    if (!e.name.empty() && e.alive <= 0) return s;
  }
  return 0;
}

// With no room for a helper the caller only mutters and catches its breath.
void chantInstead(Game& g, int32_t actor) {
  addLog(g, "　何かを詠唱している....");
  // Example: a maximum HP of 90 heals 90 / 10 + 1 = 10.
  ChangeHp(g, actor, FighterMaxHp(g, actor) / 10 + 1);
}

// The newcomer takes over the fallen enemy's place in the line.
void takeSlot(Game& g, int32_t s, tenemy e) {
  tenemy& old = g.battle.fighters[size_t(s)];
  e.home_x = old.home_x;
  e.home_y = old.home_y;
  e.alive = 1;
  e.tp = 10 + Random(g, 90);
  e.pic_height = cachedPicture(g, e.pic_file).h;
  old = std::move(e);
  playSound(g, "syoukan.wav");
}

void callAlly(Game& g, const CardPlay& k) {
  // k.p is the enemy catalog number. An unknown number is only logged to diagnostics, and nothing
  // is called.
  const tenemy& def = enemyDef(k.p);
  if (def.name.empty()) {
    diagLog(g, "ResolveCard: " + k.c->name + " calls the unknown enemy " + std::to_string(k.p));
    return;
  }
  const int32_t s = fallenSlot(g);
  if (s == 0) {
    chantInstead(g, k.actor);
    return;
  }
  tenemy e = def;
  if (g.battle.colosseum_battle != 0) e.name = "召喚されし" + e.name;
  // The same MP as a freshly spawned enemy of the catalog.
  e.hp = e.max_hp = std::max(1, def.hp);
  e.mp = e.max_mp = satAdd(satMul(def.int_, 10), 50);
  // Every stat is raised by the caller's level div 5, so a level 12 caller adds 2.
  const int32_t raise = g.battle.fighters[size_t(k.actor)].level / 5;
  for (int32_t* v : {&e.str, &e.vit, &e.int_, &e.mnd, &e.dex, &e.agi}) *v = satAdd(*v, raise);
  const tenemy& old = g.battle.fighters[size_t(s)];
  e.x = old.home_x;
  // The ally starts kEntryRise above its home slot.
  e.y = old.home_y - kEntryRise;
  takeSlot(g, s, std::move(e));
}

void split(Game& g, const CardPlay& k) {
  const tenemy& caller = g.battle.fighters[size_t(k.actor)];
  const int32_t s = fallenSlot(g);
  // Without a fallen slot, or below kSplitMinHp HP, the caller chants instead.
  if (s == 0 || caller.hp < kSplitMinHp) {
    chantInstead(g, k.actor);
    return;
  }
  tenemy e = caller;
  e.name += "分裂体";
  e.is_ex = 0;
  // The copy takes half the caller's current HP, so 9 gives 4. The caller's own HP is left as it
  // is here.
  e.hp = e.max_hp = caller.hp / 2;
  // Dex is not in this list, so the copy keeps the caller's full dex.
  for (int32_t* v : {&e.str, &e.int_, &e.vit, &e.mnd, &e.agi}) *v /= 2;
  // The copy starts with full MP and an empty turn meter.
  e.mp = e.max_mp;
  e.turn_meter = 0;
  // The caller may be mid-cast; its copy starts with nothing on the way.
  e.gauge = e.gauge_start = e.gauge_full = 0;
  e.next_gauge_step = 0;
  e.pending_card = e.pending_target = 0;
  takeSlot(g, s, std::move(e));
}

}  // namespace

bool ResolveOther(Game& g, const CardPlay& k) {
  const bool me = k.byPlayer();
  switch (k.c->action) {
    case 900: addLog(g, "　" + FighterName(g, k.actor) + "はただじっとしている...."); return true;
    case 901:
      // Only the player's card escapes; an enemy's does nothing.
      if (!me) return true;
      if (escapeAllowed(g)) escaped(g, "　逃亡に成功!!");
      else addLog(g, "　....逃亡に失敗!!");
      return true;
    case 903:
      if (!me) return true;
      // This escape ignores the battle type; it succeeds when Random(g, 2) gives 0.
      if (Random(g, 2) == 0) escaped(g, "　→逃亡に成功!!");
      else addLog(g, "　→....逃亡に失敗!!");
      return true;
    case 902:
      // Heals the actor by the card's power. Only the player's hunger moves, by value2.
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
        for (const int32_t s : LivingEnemies(g)) StunFighter(g, s);
      } else {
        StunFighter(g, kPlayerRow);
      }
      return true;
    case 922: {
      tenemy& f = g.battle.fighters[size_t(k.actor)];
      // Unnamed spirits and spirits below 1 HP are skipped. Healing is capped at each spirit's
      // maximum HP, but the log always shows the card's power.
      for (tseirei& s : f.spirits) {
        if (s.name.empty() || s.hp < 1) continue;
        if (s.hp < s.max_hp) s.hp = std::min(s.max_hp, satAdd(s.hp, k.p));
        addLog(g, "　" + s.name + "のHPを " + std::to_string(k.p) + "回復", "aqua3");
        addEffect(g, s.x, s.y, kSpiritHealFx, "");
      }
      // Afterwards the actor regains a tenth of its maximum MP.
      AddMp(g, k.actor, FighterMaxMp(g, k.actor) / 10);
      return true;
    }
    // Calling and splitting work only for enemies. Book returns, in the two cases below, work only
    // for the player.
    case 921: if (!me) callAlly(g, k); return true;
    case 923: if (!me) split(g, k); return true;
    case 924: if (me) backToBook(g); return true;
    case 925: if (me) discardToTop(g); return true;
    // Summoning works for either side.
    case 920: Summon(g, k.actor, k.id); return true;
    default: return false;
  }
}

}  // namespace vq
