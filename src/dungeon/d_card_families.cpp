// The effect of each D-card family once the common part has run. Walking, the chests and
// the ciphers have files of their own.
#include <algorithm>
#include <string>

#include "arith.h"
#include "battle/status_set.h"
#include "battle/statuses.h"
#include "battle/vitals.h"
#include "catalog/catalog.h"
#include "character/books.h"
#include "character/gains.h"
#include "character/progress.h"
#include "character/stat_counters.h"
#include "character/stats.h"
#include "character/trip_vitals.h"
#include "character/wallet.h"
#include "dungeon/d_card_effects.h"
#include "dungeon/d_cards.h"
#include "dungeon/events.h"
#include "dungeon/exit.h"
#include "dungeon/track.h"
#include "game.h"
#include "shell/assets.h"
#include "shell/effect_kinds.h"
#include "shell/effects.h"
#include "shell/log.h"
#include "shell/shell.h"
#include "town/card_list.h"

namespace vq::dcard {

namespace {

// Effect kind passed to addEffect at the player's position by the water and angel cards.
constexpr int32_t kHealEffect = 140;
constexpr int32_t kFootTurns = 10;     // <足> turns of the camp goods and the rucksack
// Below this walked distance, camp goods give no <足>. The rucksack has no such limit.
constexpr int32_t kFootFromKm = 30;    // camp goods give <足> only this deep
constexpr int32_t kSerumRegen = 1;
// <癒1> for the serum and <癒2> for the treatment, both for kRegenTurns turns as their log lines
// say.
constexpr int32_t kTreatmentRegen = 2;
constexpr int32_t kRegenTurns = 5;
constexpr int32_t kRevivalTurns = 30;  // "聖天使ステファニア"'s <約束>
// Medals checked by drawImmortalWater, each of which can add an extra water.
constexpr int32_t kMedalWaterA = 4280;
constexpr int32_t kMedalWaterB = 4281;

// These values are the card field titem::action. They start at 1, and their order fixes each
// number, so an entry inserted mid-list would renumber every later family.
enum Family : int32_t {
  kWalk = 1, kLadle, kBoots, kBread, kChestKey, kMedicine, kWater, kDecode, kTreasureKey,
  kCampGoods, kTrapTool, kEscape, kCampKit, kExchangeKit, kAxe, kExchangeId, kHerb, kPick,
  kDrug, kDemonWater, kWind, kBlueWind, kVermilionWind, kIronKey, kRiteGateKey, kLostRoadKey,
  kRecycle, kTimeLoop, kSecondChance, kJump, kFountain, kScore, kSerum, kTreatment, kGlasses,
  kPen, kSeekBook, kSeekDiscard, kBucket, kEquipmentKey, kSeekBoth, kSeekAndRecycle,
  kSealedGateKey, kSpringStaff, kRucksack, kPickMedal, kTouchCrystal, kPickFlower,
  kMagicCircle, kPickKey, kPickGold, kDrawWater, kOpenDoor, kEatMeat, kPickGreatGold,
  kPhantom, kAngel,
};

// Pins a few of the numbers so that a shift in the list fails to compile.
static_assert(kAngel == 57 && kSealedGateKey == 43 && kWind == 21);

const std::string& playerName(const Game& g) { return g.my.name; }

// satAdd adds to any <足> already running, so each use extends it by kFootTurns and raises its
// strength by u.
void footBoost(Game& g, int32_t u) {
  StatusPair& foot = statusesOf(g, kPlayerRow).foot;
  foot.count = satAdd(foot.count, kFootTurns);
  foot.strength = satAdd(foot.strength, u);
}

void sayFootBoost(Game& g, int32_t u, std::string_view tag) {
  const std::string line = "　" + std::to_string(kFootTurns) + "ﾀｰﾝの間、<足+" + std::to_string(u) + ">化";
  // An empty tag logs with addLog's default colour.
  if (tag.empty()) addLog(g, line);
  else addLog(g, line, tag);
}

// The water cards: a badly injured player sometimes draws up "不死の水" with them.
void maybeImmortalWater(Game& g) {
  // All three must hold: injury of 50 or more, a roll of 0, and fewer than three waters owned.
  if (g.my.injury > 49 && Random(g, 3) == 0 && immortalWaterOwned(g) < 3) gain_one(g, kCardImmortalWater);
}

bool recycleTimes(Game& g, int32_t n) {
  bool any = false;
  // The call comes before ||, so every one of the n recycles runs even after one has succeeded.
  for (int32_t i = 0; i < n; ++i) any = recycleOneCard(g) || any;
  return any;
}

// The M-th hand card is blown to the discard pile. A slot outside the hand, or an empty one,
// blows nothing away.
void windTakesCard(Game& g, int32_t m) {
  // m is 1-based. Any m outside the hand reads as id 0.
  const int32_t id = m >= 1 && m <= kHandSlots ? g.books.dHand.slots[size_t(m - 1)].card : 0;
  if (id == 0) {
    addLog(g, "　何もおきなかった");
    return;
  }
  addLog(g, "　→手札の" + std::to_string(m) + "枚目のカード【" + card(g, id).name + "】が捨札へ移動してしまった");
  // The blown card is replaced at once by one draw.
  discard(g, kBookD, m - 1);
  drawOne(g);
}

// Searches from the front and gives the slot index, or −1 when no ability card is in the hand.
int32_t firstAbilitySlot(const Game& g) {
  for (int32_t s = 0; s < kHandSlots; ++s) {
    const int32_t id = g.books.dHand.slots[size_t(s)].card;
    if (id > 0 && card(g, id).is_ability > 0) return s;
  }
  return -1;
}

void discardAbilitiesFromTheBack(Game& g) {
  // Checks the slots from the last to the first. Each ability card found is discarded and followed
  // by one draw.
  for (int32_t s = kHandSlots - 1; s >= 0; --s) {
    const int32_t id = g.books.dHand.slots[size_t(s)].card;
    if (id <= 0 || card(g, id).is_ability == 0) continue;
    addLog(g, "　" + std::to_string(s + 1) + "枚目のカード【" + card(g, id).name + "】を捨てた");
    discard(g, kBookD, s);
    drawOne(g);
  }
}

void timeLoop(Game& g, const titem& c) {
  TBook& book = g.books.dBook;
  int32_t n = 0;
  // Returns the hand from the last slot down to the end of the D.Book, then draws as many cards as
  // were returned.
  for (int32_t s = kHandSlots - 1; s >= 0; --s) {
    THand::Slot& slot = g.books.dHand.slots[size_t(s)];
    // Empty slots are skipped. Once the book is full, the remaining cards stay in the hand.
    if (slot.card == 0 || book.count >= kBookRoom) continue;
    addLog(g, "　【" + card(g, slot.card).name + "】をブックの最後に戻しました");
    book.cards[size_t(book.count++)] = slot.card;
    slot = THand::Slot{};
    ++n;
  }
  playSound(g, "card.wav");
  for (int32_t i = 0; i < n; ++i) drawOne(g);
  move(g, c.value2);
}

void secondChance(Game& g, const titem& c) {
  TBook& book = g.books.dBook;
  TBook& pile = g.books.dDiscard;
  // Refused on an empty book. This also keeps Random from being asked for a range of 0.
  if (book.count == 0) {
    addLog(g, "残りブックが0枚の時には使用できない");
    return;
  }
  bool any = false;
  for (int32_t k = 0; k < c.power; ++k) {
    // The last card of the pile is the one just played: it stays.
    if (pile.count <= 1 || book.count >= kBookRoom) {
      addLog(g, "　捨て札に戻せるカードが見つかりませんでした");
      continue;
    }
    // For example, with the pile [A, B, C] where C was just played, from is 1: B is taken, C moves
    // to index 1, and the pile becomes [A, C].
    const int32_t from = pile.count - 2;
    const int32_t id = pile.cards[size_t(from)];
    pile.cards[size_t(from)] = pile.cards[size_t(from + 1)];
    pile.cards[size_t(--pile.count)] = 0;
    // Inserts the card at a random position by shifting the later cards up one. The room check
    // above keeps the write inside the book.
    const int32_t at = Random(g, book.count);
    for (int32_t j = book.count; j > at; --j) book.cards[size_t(j)] = book.cards[size_t(j - 1)];
    book.cards[size_t(at)] = id;
    ++book.count;
    addLog(g, "　捨札の【" + card(g, id).name + "】を、ブックの上から " + std::to_string(at + 1) + "枚目に戻しました");
    any = true;
  }
  if (any) playSound(g, "card.wav");
}

// The last card of a pile tagged with the current event goes to the top of the D.Book.
bool seekIn(Game& g, TBook& pile, bool fromDrawPile) {
  // Searches the pile from its end, so the most recently added matching card is the one moved.
  const int32_t e = g.run.event;
  // Moving a card within the D.Book leaves its count unchanged, so room is needed only when the
  // card comes from the discard pile.
  if (!fromDrawPile && g.books.dBook.count >= kBookRoom) return false;
  for (int32_t i = pile.count - 1; i >= 0; --i) {
    const int32_t id = pile.cards[size_t(i)];
    if (card(g, id).event_value != e) continue;
    // The card is removed by closing the gap, then every card of the book shifts down so the card
    // can take index 0.
    for (int32_t j = i; j + 1 < pile.count; ++j) pile.cards[size_t(j)] = pile.cards[size_t(j + 1)];
    pile.cards[size_t(--pile.count)] = 0;
    TBook& book = g.books.dBook;
    for (int32_t j = book.count; j > 0; --j) book.cards[size_t(j)] = book.cards[size_t(j - 1)];
    book.cards[0] = id;
    ++book.count;
    return true;
  }
  return false;
}

void notFound(Game& g) { addLog(g, "適当なカードが見つからなかった"); }

void seekOne(Game& g, bool discardPile) {
  // No event, or a treasure chest event, finds nothing without searching.
  if (g.run.event == 0 || g.run.event == kEventTreasureChest) return notFound(g);
  if (!seekIn(g, discardPile ? g.books.dDiscard : g.books.dBook, !discardPile)) return notFound(g);
  addLog(g, "発見!!");
  playSound(g, "ren.wav");
}

void seekBoth(Game& g) {
  // Unlike seekOne, the treasure chest event is not excluded here.
  if (g.run.event == 0) return notFound(g);
  // Searches the draw pile first and the discard pile only when the draw pile has no match.
  if (seekIn(g, g.books.dBook, true)) {
    addLog(g, "山札より発見!!");
  } else if (seekIn(g, g.books.dDiscard, false)) {
    addLog(g, "捨て札より発見!!");
  } else {
    return notFound(g);
  }
  playSound(g, "ren.wav");
}

void openGate(Game& g, int32_t keyCard, int32_t gateFlag) {
  playSound(g, "keyopen.wav");
  playSound(g, "door.wav");
  g.run.event = 0;
  clearPicture(g);
  addLog(g, "　門が開いた!!");
  // Every copy of the key is lost, and the gate's flag stays set for later runs.
  loseAllCopies(g, keyCard);
  setFlag(g, gateFlag, 1);
}

void ghostShop(Game& g) {
  build_catalog(g);  // the shop lists the cards with this run's ghost prices
  g.run.event = 0;
  playSound(g, "door.wav");
  clearLog(g);
  addLog(g, "幽霊猫『どれをお買い求めですかにゃ？』");
  addLog(g, "　（購入すると、今だけ効果します）", "gray");
  loadBackground(g, "art09.jpg");
  // The screen is switched before the list is built for it.
  switchScreen(g, smGhostShop);
  buildCardList(g, kListGhostShop);
}

void eatMeat(Game& g) {
  eat(g, Random(g, 10) + 20);
  playSound(g, "taberu.wav");
  addLog(g, "肉を食べた！！");
  if (g.run.event == kEventOddMeat) {
    addLog(g, "....う、これは腐っていたかもしれない....", "pink2");
    playSound(g, "down.wav");
    // Removes the larger half. For example, 15 HP loses 8 and leaves 7; TP is treated the same
    // way.
    addHpQuietly(g, -(g.my.hp - g.my.hp / 2));
    addTp(g, -(g.my.tp - g.my.tp / 2));
  }
  // The event is cleared only after the rotten-meat check has read it.
  g.run.event = 0;
}

// One water always. Medal A adds another on a roll of 0, medal B adds one unconditionally, and
// dungeons 6, 11 and 12 add one on a roll of 0, for up to four per draw.
void drawImmortalWater(Game& g) {
  g.run.event = 0;
  playSound(g, "water.wav");
  gain_one(g, kCardImmortalWater);
  if (medal_count(g, kMedalWaterA) > 0 && Random(g, 2) == 0) gain_one(g, kCardImmortalWater);
  if (medal_count(g, kMedalWaterB) > 0) gain_one(g, kCardImmortalWater);
  const int32_t d = g.run.dungeon;
  if ((d == 6 || d == 11 || d == 12) && Random(g, 2) == 0) gain_one(g, kCardImmortalWater);
}

void angel(Game& g) {
  playSound(g, "kaifuku.wav");
  // Restores 20% of max HP and 20% of max MP, 20 TP and 20 food.
  heal(g, mulDiv(max_hp(g), 2, 10));
  ChangeMp(g, kPlayerRow, mulDiv(max_mp(g), 2, 10));
  ChangeTp(g, kPlayerRow, 20);
  eat(g, 20);
  addEffect(g, kPlayerFxX, kPlayerFxY, kHealEffect, "");
  // Moves 5% of the dungeon's length, at least 1. For example, a length of 60 moves 3.
  move(g, std::max(1, mulDiv(g.run.def.length, 5, 100)));
  playSound(g, "walk.wav");
  // Sets <約束> to kRevivalTurns rather than adding to it.
  statusesOf(g, kPlayerRow).promise = kRevivalTurns;
  playSound(g, "sin.wav");
}

}  // namespace

// power and value2 mean different things in each family: amount, turns, distance, or slot. The
// outcome stays all false unless a branch sets it.
FamilyOutcome applyFamily(Game& g, int32_t id) {
  const titem& c = card(g, id);
  const int32_t m = c.power, n = c.value2;
  const int32_t diff = difficulty(g);
  TDungeonRun& r = g.run;
  TStatusSet& st = statusesOf(g, kPlayerRow);
  FamilyOutcome out;
  switch (c.action) {
    case kWalk: walk(g, id); break;
    case kLadle: {
      playSound(g, "water.wav");
      heal(g, spiritBlessing(g, m));
      if (n > 0) {
        // n is raised by one for each of the three cards held. For example, n = 2 with two of them
        // held moves 4. No move happens when n is 0.
        int32_t far = n;
        for (const char* extra : {"弘法の杖", "聖天水", "雨避けシート"})
          if (held(g, extra)) ++far;
        move(g, far);
      }
      crossQuestCount(g, 1, 3);
      maybeImmortalWater(g);
      break;
    }
    case kBoots:
    case kJump:
      playSound(g, "miss.wav");
      // Boots and jump share this branch; only the log line differs.
      addLog(g, c.action == kBoots ? "　トゲトゲ床を無効化した" : "　落とし穴を飛び越えた!!", "aqua2");
      r.event = 0;
      clearPicture(g);
      if (m >= 1) move(g, m);
      break;
    case kBread:
      eat(g, m);
      if (held(g, "ヤムヤムの足")) move(g, 1);
      break;
    case kChestKey: openChest(g, c); break;
    case kMedicine:
      heal(g, regenBoosts(g, m));
      if (held(g, "ヂャウの足")) move(g, 2);
      break;
    case kWater:
      addEffect(g, kPlayerFxX, kPlayerFxY, kHealEffect, "");
      addLog(g, "　" + playerName(g) + "は " + std::to_string(n) + "ターンの間 " + std::to_string(m) + "ずつ回復",
             "aqua3");
      playSound(g, "kaifuku.wav");
      st.regen = {n, m};
      break;
    case kDecode: out.refreshHand = decodeCipher(g, c); break;
    case kTreasureKey: openTreasureChest(g); break;
    case kCampGoods: {
      playSound(g, "night.wav");
      // The blessed amount is used for both the heal and the TP.
      const int32_t boosted = spiritBlessing(g, m);
      heal(g, boosted);
      if (n > 0) gainMpSaying(g, n, "　MPが " + std::to_string(n) + "回復", "pink4");
      eat(g, c.value3);
      gainTpSaying(g, boosted, "　TPが " + std::to_string(boosted) + "回復", "green2");
      if (g.my.km_walked >= kFootFromKm) {
        // For example, power 45 gives <足+2>, and <足+3> with "雨避けシート" held.
        const int32_t u = m / 30 + 1 + (held(g, "雨避けシート") ? 1 : 0);
        footBoost(g, u);
        sayFootBoost(g, u, "aqua3");
      } else {
        addLog(g, "　30Km未満のため、<足>効果は付与されなかった");
      }
      break;
    }
    case kTrapTool:
      playSound(g, "trap.wav");
      r.event = 0;
      addLog(g, "　トラップを解除した!!", "aqua3");
      r.eventLevel = 0;
      clearPicture(g);
      if (m > 0) move(g, m);
      // The trap prize drops one time in ten, and only when the dungeon sets one.
      if (Random(g, 10) == 0 && r.def.trap_prize > 0) {
        playSound(g, "rare.wav");
        gain_one(g, r.def.trap_prize);
      }
      if (Random(g, 10) == 0 && g.my.injury > 69 && immortalWaterOwned(g) < 2) gain_one(g, kCardImmortalWater);
      crossQuestCount(g, 5, 4);
      break;
    case kEscape: escape(g); break;
    case kCampKit:
    case kExchangeKit: break;  // the building kits enable dungeon commands; never played
    case kAxe:
    case kPick: {
      const bool axe = c.action == kAxe;
      playSound(g, axe ? "ken.wav" : "tisou.wav");
      r.event = 0;
      // Felling or digging costs one point of food.
      eat(g, -1);
      if (axe) showPicture(g, "tree2.bmp");
      addLog(g, axe ? "　木を伐採した!!" : "　地層を掘り返した!!");
      addCounter(g, axe ? kCounterTreesFelled : kCounterStrataDug);
      move(g, 1);
      // Four rolls out of five give a drop.
      if (Random(g, 5) < 4) gain_one(g, axe ? treeDrop(g) : strataDrop(g));
      else addLog(g, "　何も取れなかった....");
      if (axe) crossQuestCount(g, 3, 3);
      else crossQuestCount(g, 7, 5);
      break;
    }
    case kExchangeId: {
      // Pays 2 yen per gram of what was actually taken.
      const int32_t taken = takeBullion(g, m);
      playSound(g, "coin_many_in.wav");
      addLog(g, "金塊 " + std::to_string(taken) + "gを " + std::to_string(2 * taken) + "円に換金した", "yellow2");
      cashIn(g, 2 * taken);
      break;
    }
    case kHerb: {
      // The "マジカルマント" doubling comes before the blessing, so the blessing multiplies the doubled
      // amount.
      int32_t mp = regenBoosts(g, m, false);
      if (held(g, "マジカルマント")) mp = satAdd(mp, mp);
      mp = spiritBlessing(g, mp);
      playSound(g, "kaifuku.wav");
      gainMpSaying(g, mp, "　MPが " + std::to_string(mp) + "回復", "pink4");
      if (held(g, "マジカルマント")) move(g, 2);
      break;
    }
    case kDrug: {
      playSound(g, "kaifuku.wav");
      const int32_t tp = regenBoosts(g, m);
      gainTpSaying(g, tp, "　TPが " + std::to_string(tp) + "回復", "green2");
      if (held(g, "ヂャウの足")) move(g, 2);
      break;
    }
    case kDemonWater:
      addLog(g, "　" + playerName(g) + "は " + std::to_string(n) + "ターンの間 MPが " + std::to_string(m) + "ずつ回復",
             "pink4");
      playSound(g, "kaifuku.wav");
      st.mp_regen = {n, m};
      break;
    case kWind:
      playSound(g, "bress.wav");
      windTakesCard(g, m);
      move(g, n, true);
      break;
    case kBlueWind:
      playSound(g, "bress.wav");
      discardAbilitiesFromTheBack(g);
      move(g, n, true);
      break;
    case kVermilionWind:
      playSound(g, "bress.wav");
      // Runs m times, each time taking the frontmost ability card. Once none is left, each
      // remaining pass only logs that nothing happened.
      for (int32_t k = 0; k < m; ++k) {
        const int32_t s = firstAbilitySlot(g);
        if (s < 0) {
          addLog(g, "　何も起こらなかった");
          continue;
        }
        addLog(g, "　" + std::to_string(s + 1) + "枚目のカード【" +
                      card(g, g.books.dHand.slots[size_t(s)].card).name + "】が捨札へ移動");
        discard(g, kBookD, s);
        drawOne(g);
      }
      move(g, n, true);
      break;
    case kIronKey: openIronChest(g); break;
    case kRiteGateKey: openGate(g, id, kFlagGateRiteOpen); break;
    case kLostRoadKey: openGate(g, id, kFlagGateLostRoadOpen); break;
    case kSealedGateKey: openGate(g, id, kFlagGateSealedOpen); break;
    case kRecycle:
      if (recycleTimes(g, m)) playSound(g, "card.wav");
      break;
    case kTimeLoop: timeLoop(g, c); break;
    case kSecondChance: secondChance(g, c); break;
    case kFountain:
      if (m > 0) heal(g, m);
      // Tops the hand up to seven. For example, 5 cards draw 2. A hand of seven or more draws
      // nothing.
      if (dHandCount(g) <= 6) {
        const int32_t draws = 7 - dHandCount(g);
        for (int32_t i = 0; i < draws; ++i) drawOne(g);
        out.refreshHand = true;
      }
      break;
    case kScore:
      playSound(g, "happy.wav");
      gain_score(g, m);
      move(g, n);
      break;
    case kSerum: {
      // Disease is cured either way, but regeneration is given only when there was no poison.
      const bool poisoned = st.poison.count > 0;
      if (poisoned) {
        st.poison = {};
        addLog(g, "　<毒>が回復!!", "aqua3");
      }
      if (st.disease.count > 0) {
        st.disease = {};
        addLog(g, "　<病気>が回復!!", "aqua3");
      }
      if (!poisoned) {
        st.regen = {kRegenTurns, kSerumRegen};
        addLog(g, "　5ターンの間、<癒1>の効果の効果");
      }
      break;
    }
    case kTreatment:
      // Debuffs are removed when any are shown. Otherwise the card gives <癒2>.
      if (!DebuffLabels(g, kPlayerRow).empty()) {
        RemoveDebuffs(g, kPlayerRow);
      } else {
        st.regen = {kRegenTurns, kTreatmentRegen};
        addLog(g, "　5ターンの間、<癒2>の効果の効果");
      }
      break;
    case kGlasses:
      heal(g, satAdd(m, m));
      playSound(g, "kaifuku.wav");
      break;
    case kPen: {
      // Five times the power, with mulDiv doing the multiplication.
      const int32_t tp = mulDiv(m, 5, 1);
      gainTpSaying(g, tp, "　TPが" + std::to_string(tp) + "回復", "green2");
      break;
    }
    case kSeekBook: seekOne(g, false); break;
    case kSeekDiscard: seekOne(g, true); break;
    case kSeekBoth: seekBoth(g); break;
    case kSeekAndRecycle:
      // The search needs an event, while the six recycles always run.
      if (r.event != 0) seekBoth(g);
      recycleTimes(g, 6);
      break;
    case kBucket: {
      playSound(g, "water.wav");
      heal(g, spiritBlessing(g, m));
      // value2 recycles, plus one for each of the two cards held.
      const int32_t times = n + (held(g, "聖天水") ? 1 : 0) + (held(g, "雨避けシート") ? 1 : 0);
      if (recycleTimes(g, times)) playSound(g, "card.wav");
      maybeImmortalWater(g);
      break;
    }
    case kEquipmentKey: {
      playSound(g, "keyopen.wav");
      addLog(g, r.def.name + "の装備箱を開けた!", "yellow");
      r.event = 0;
      showPicture(g, "trager6.bmp");
      const int32_t piece = pickDungeonEquipment(g);
      if (piece > 0) {
        playSound(g, "rare.wav");
        gain_one(g, piece);
      } else {
        addLog(g, "何も入っていなかった....", "gray");
      }
      break;
    }
    case kSpringStaff:
      // The staff works only on an empty event, which it fills with the spring.
      if (r.event != 0) {
        addLog(g, "....発動しなかった");
        break;
      }
      playSound(g, "happy.wav");
      addLog(g, "....回復の泉が湧き出た！", "aqua2");
      r.event = kEventSpring;
      showPicture(g, "mizu.bmp");
      break;
    case kRucksack: {
      // Unlike camp goods, the rucksack has no depth limit and adds nothing for the power's size.
      const int32_t u = m + (held(g, "雨避けシート") ? 1 : 0);
      footBoost(g, u);
      eat(g, 10);
      gainTpSaying(g, 10, "　TPが 10回復", "");
      playSound(g, "kaifuku.wav");
      sayFootBoost(g, u, "");
      break;
    }
    case kPickMedal: {
      r.event = 0;
      const int32_t medal = pickDungeonMedal(g);
      if (medal > 0) {
        playSound(g, "medal.wav");
        gain_one(g, medal);
      } else {
        addLog(g, "入手に失敗してしまった....", "gray");
      }
      break;
    }
    case kTouchCrystal:
      r.event = 0;
      playSound(g, "cry.wav");
      // For example, difficulty 5 gives 20 exp. The clear prize comes on one roll in three.
      gain_exp(g, 3 * diff + 5);
      if (Random(g, 3) == 0) gain_one(g, r.def.clear_prize);
      break;
    case kPickFlower:
      r.event = 0;
      playSound(g, "hirou.wav");
      addLog(g, "お花を摘んだ 点数ゲット");
      gain_score(g, 10 * diff + 10);
      break;
    case kMagicCircle:
      r.event = 0;
      addLog(g, "→魔方陣の力が発動した....!", "gray");
      heal(g, max_hp(g) / 5 + 1);
      ChangeTp(g, kPlayerRow, 50);
      break;
    case kPickKey:
      r.event = 0;
      // Gives the dungeon's equipment card only when one is set.
      if (r.def.equipment > 0) {
        playSound(g, "hirou.wav");
        gain_one(g, r.def.equipment);
      } else {
        addLog(g, "入手に失敗してしまった....");
      }
      break;
    case kPickGold:
    case kPickGreatGold: {
      const bool great = c.action == kPickGreatGold;
      r.event = 0;
      playSound(g, "iwa.wav");
      addLog(g, great ? "大金塊の山を拾った！！" : "金塊の山を拾った！！");
      // For example, difficulty 3 pays 80 for the great pile and 40 for the ordinary one.
      gain_money(g, great ? 20 * diff + 20 : 10 * diff + 10);
      break;
    }
    case kDrawWater: drawImmortalWater(g); break;
    case kOpenDoor: ghostShop(g); break;
    case kEatMeat: eatMeat(g); break;
    case kPhantom:
      addLog(g, "　" + playerName(g) + "は " + std::to_string(n) + "ターンの間<幻影>化", "aqua");
      playSound(g, "up.wav");
      st.phantom = n;
      // Tells the caller that this card applied <幻影>.
      out.phantomApplied = true;
      break;
    case kAngel: angel(g); break;
    // An unknown action does nothing and returns the default outcome.
    default: break;
  }
  return out;
}

}  // namespace vq::dcard
