/*
 * Computes the player's and the enemies' fighting statistics, maxima and related totals, and keeps
 * the player's vitals in range. A player statistic is the sum of three parts: the base value from
 * the record, the card sources (book copies, owned titles, medals, equipment, colosseum-only
 * cards) and one point per dungeon past a gate threshold. An enemy's statistic starts from its
 * battle record instead. Either way, fighterStatus gathers the row's statuses and adjustStat
 * applies the level cap, status amounts, aging and sealing in a fixed order. clamp_vitals
 * recomputes max_hp and max_mp on each call, so ownership changes show up in the next clamp.
 */
#include "character/stats.h"

#include <algorithm>

#include "arith.h"
#include "battle/battle_clock.h"
#include "battle/status_set.h"
#include "battle/statuses.h"
#include "catalog/catalog.h"
#include "catalog/id_ranges.h"
#include "character/books.h"
#include "character/equipment.h"
#include "character/medals.h"
#include "game.h"
#include "shell/effect_kinds.h"
#include "shell/effects.h"

namespace vq {

namespace {

// Only the first nine colosseum slots are read for colosseum-only bonuses.
constexpr int32_t kColoCardsUsed = 9;

bool colosseumContext(const Game& g) {
  // True in the colosseum registration view or while a league level cap applies. max_hp and max_mp
  // use it to decide whether the colosseum penalty cards count.
  return g.books.play.colosseumView != 0 || g.books.play.levelCapActive != 0;
}

// Calls fn(id, value) for every named card whose value of the field is not zero, ascending.
template <class Fn>
void forEachHolder(const Game& g, int32_t titem::*f, Fn&& fn) {
  // When bonusHolders returns a list for this field, that list is used as is and the scan of the
  // named cards is skipped.
  if (const std::vector<BonusHolder>* holders = bonusHolders(g, f)) {
    for (const BonusHolder& h : *holders) fn(int32_t(h.id), h.value);
    return;
  }
  for (int16_t id : g.catalog.namedIds) {
    const int32_t v = g.catalog.cards[size_t(id)].*f;
    if (v != 0) fn(int32_t(id), v);
  }
}

// count × bonus, saturating: both are int32_t, so the product is exact in 64 bits.
int64_t times(int32_t count, int32_t bonus) { return clampToInt32(int64_t(count) * bonus); }

// A title counts only if its id is inside the title range, at least one copy is owned and the
// catalogue marks the card as a title kind.
bool ownedTitle(const Game& g, int32_t id) {
  return id >= kFirstTitleCard && id <= kLastTitleCard && g.my.owned[size_t(id)] > 0 &&
         g.catalog.cards[size_t(id)].kind == kKindTitle;
}

// Sources 2–6 of a player statistic: titles, book cards, set medals, worn equipment and, in
// the colosseum registration view, the warrior's colosseum-only cards. `bookBelow` limits the
// book cards to ids below it (the maximum HP counts battle cards and D-cards only).
int32_t cardSources(const Game& g, int32_t titem::*f, bool titles, int32_t bookBelow,
                    bool colosseum) {
  const auto& cards = g.catalog.cards;
  const tmy& my = g.my;
  // Summed in 64 bits: thousands of book copies of a card with a large bonus are more than
  // an int32_t holds.
  int64_t sum = 0;
  // Book copies multiply the bonus, while a title adds its bonus once however many copies are
  // owned. An id below bookBelow that is also an owned title adds both ways.
  forEachHolder(g, f, [&](int32_t id, int32_t v) {
    if (id < bookBelow) sum += times(my.book_count[size_t(id)], v);
    if (titles && ownedTitle(g, id)) sum += v;
  });
  sum += medalBonus(g, f);
  sum += equipmentBonus(g, f);
  // Colosseum-only cards count only in the registration view, not merely under a level cap. Each
  // of the nine slots that holds such a card in 1000–2999 adds its field once, so a card placed
  // twice adds twice.
  if (colosseum && g.books.play.colosseumView != 0) {
    for (int32_t i = 0; i < kColoCardsUsed; ++i) {
      const int32_t id = my.colo_cards[size_t(i)];
      if (id >= 1000 && id <= 2999 &&
          cards[size_t(id)].desc.find("ｺﾛｼｱﾑ専用") != std::string::npos) {
        sum += cards[size_t(id)].*f;
      }
    }
  }
  return clampToInt32(sum);
}

// Aging removes a tenth per degree plus one more point. For example, value 50 at degree 2 loses
// 50·2/10 + 1 = 11 and becomes 39. A degree of 0 or below leaves the value unchanged.
int32_t aged(int32_t value, int32_t degree) {
  if (degree > 0) value = satSub(value, satAdd(mulDiv(value, degree, 10), 1));
  return value;
}

// Per statistic: the card bonus field, the base value in the player record, and the gate state a
// dungeon must exceed to add one point through deep_dungeons.
struct StatRule {
  int32_t titem::*field;
  int32_t tmy::*base;
  // The gate is 2 for STR, INT and DEX and 5 for VIT, MND and AGI. These match the states 3 and 6
  // that gateBeaten leaves after the first and second gates' battles.
  int32_t gate;
};

// Indexed by the Stat value, so the table rows must stay in the enum's order Str, Int, Vit, Mnd,
// Dex, Agi. MaxHp and MaxMp have no row.
const StatRule& ruleOf(Stat s) {
  static const StatRule kRules[] = {
      {&titem::str_bonus, &tmy::base_str, 2}, {&titem::int_bonus, &tmy::base_int, 2},
      {&titem::vit_bonus, &tmy::base_vit, 5}, {&titem::mnd_bonus, &tmy::base_mnd, 5},
      {&titem::dex_bonus, &tmy::base_dex, 2}, {&titem::agi_bonus, &tmy::base_agi, 5},
  };
  return kRules[int(s)];
}

}  // namespace

FighterStatus fighterStatus(const Game& g, int32_t row, Stat s) {
  FighterStatus f;
  const TStatusSet& st = statusesOf(g, row);
  // A status counts only while its count is positive; a strength left with count 0 contributes
  // nothing.
  auto amount = [](const StatusPair& p) { return p.count > 0 ? p.strength : 0; };
  // Rows from 1 to kFighterRows − 1 are enemies. The player row and any other row read the
  // player's slot and the player's cast gauge.
  const bool enemy = row > kPlayerRow && row < kFighterRows;
  const tenemy& foe = g.battle.fighters[size_t(enemy ? row : kPlayerRow)];
  const bool casting = enemy ? foe.gauge > 0 : playerCastGauge(g) > 0;
  if (enemy) {
    // An enemy's own numbers are its record's; the player's come from the cards (below).
    switch (s) {
      case Stat::Str: f.own = foe.str; break;
      case Stat::Int: f.own = foe.int_; break;
      case Stat::Vit: f.own = foe.vit; break;
      case Stat::Mnd: f.own = foe.mnd; break;
      case Stat::Dex: f.own = foe.dex; break;
      case Stat::Agi: f.own = foe.agi; break;
      case Stat::MaxHp: f.own = foe.max_hp; break;
      case Stat::MaxMp: f.own = foe.max_mp; break;
    }
  }
  // A negative aging degree is treated as none.
  f.aging = st.aging > 0 ? st.aging : 0;
  // Each statistic picks only the statuses that touch it. INT has no down status, cold hits STR
  // and INT, and frostbite hits DEX and AGI. The magic circle helps only VIT, MND and AGI, and
  // only while the fighter is casting.
  switch (s) {
    case Stat::Str:
      f.up = amount(st.str_up);
      f.down = amount(st.str_down);
      f.cold = amount(st.cold);
      break;
    case Stat::Int:
      f.up = amount(st.int_up);
      f.cold = amount(st.cold);
      break;
    case Stat::Vit:
      f.up = amount(st.vit_up);
      f.down = amount(st.vit_down);
      f.pierced = st.pierce > 0;
      f.circleCasting = casting && st.circle > 0;
      break;
    case Stat::Mnd:
      f.up = amount(st.mnd_up);
      f.down = amount(st.mnd_down);
      f.darkness = st.darkness.count > 0;
      f.circleCasting = casting && st.circle > 0;
      break;
    case Stat::Dex:
      f.up = amount(st.dex_up);
      f.down = amount(st.dex_down);
      f.frostbite = amount(st.frostbite);
      break;
    case Stat::Agi:
      f.up = amount(st.agi_up);
      f.down = amount(st.agi_down);
      f.frostbite = amount(st.frostbite);
      f.circleCasting = casting && st.circle > 0;
      break;
    case Stat::MaxHp: f.maxUp = amount(st.maxhp_up); break;
    case Stat::MaxMp: f.maxUp = amount(st.maxmp_up); break;
  }
  return f;
}

int32_t adjustStat(Stat s, int32_t v, const FighterStatus& st, bool sealed, int32_t capL,
                   int32_t capM) {
  // The league cap scales the value by cap ÷ level, and only when the level is at or above the
  // cap. For example, cap 30, level 60 and value 100 give 50. capL 0 turns the cap off, and a
  // level below the cap leaves the value whole.
  if (capL > 0 && capM >= capL && capM > 0) v = mulDiv(v, capL, capM);
  switch (s) {
    case Stat::Str:
      // up − down is taken in 64 bits so that two large amounts cannot overflow before satAdd
      // saturates.
      v = satAdd(v, int64_t(st.up) - st.down);
      v = aged(v, st.aging);
      v = satSub(v, satMul(3, st.cold));
      // Sealing divides only STR and AGI, and it comes last, after every status.
      if (sealed) v /= 10;
      break;
    case Stat::Int:
      v = satAdd(v, st.up);
      v = aged(v, st.aging);
      v = satSub(v, satMul(3, st.cold));
      break;
    case Stat::Vit:
      v = satAdd(v, int64_t(st.up) - st.down);
      v = aged(v, st.aging);
      // VIT is halved after aging, while MND's darkness halves before aging. Because aging
      // subtracts a fixed extra point, the order can change the result.
      if (st.pierced) v /= 2;
      // The circle adds a fifth, rounded down, so 50 becomes 60.
      if (st.circleCasting) v = satAdd(v, v / 5);
      break;
    case Stat::Mnd:
      v = satAdd(v, int64_t(st.up) - st.down);
      if (st.darkness) v /= 2;
      v = aged(v, st.aging);
      if (st.circleCasting) v = satAdd(v, v / 5);
      break;
    case Stat::Dex:
      v = satAdd(v, int64_t(st.up) - st.down - st.frostbite);
      v = aged(v, st.aging);
      break;
    case Stat::Agi:
      v = satAdd(v, int64_t(st.up) - st.down - st.frostbite);
      v = aged(v, st.aging);
      if (st.circleCasting) v = satAdd(v, v / 5);
      if (sealed) v /= 10;
      break;
    case Stat::MaxHp:
    case Stat::MaxMp:
      v = satAdd(v, st.maxUp);
      v = aged(v, st.aging);
      // Maximum HP never drops below 1 and maximum MP never below 0. The other statistics floor at
      // 0 below.
      return std::max(v, s == Stat::MaxHp ? 1 : 0);
  }
  return std::max(v, 0);
}

int32_t stat_of(const Game& g, int32_t row, Stat s) {
  const FighterStatus st = fighterStatus(g, row, s);
  // Enemy rows take their record value with no level cap, but sealing still applies to them.
  if (row != kPlayerRow) return adjustStat(s, st.own, st, g.books.play.sealed != 0, 0, 0);
  const StatRule& r = ruleOf(s);
  // The player's value is base + every card source + one point per dungeon whose gate state is
  // above the rule's gate, all summed before any status applies.
  int32_t v = clampToInt32(int64_t(g.my.*r.base) + cardSources(g, r.field, true, kCardCount, true) +
                           deep_dungeons(g, r.gate));
  const PlayContext& p = g.books.play;
  // The league cap applies only while levelCapActive is set, with the player's level as the
  // divisor.
  return adjustStat(s, v, st, p.sealed != 0, p.levelCapActive ? p.leagueCap : 0, g.my.level);
}

int32_t stat_str(const Game& g, int32_t row) { return stat_of(g, row, Stat::Str); }
int32_t stat_int(const Game& g, int32_t row) { return stat_of(g, row, Stat::Int); }
int32_t stat_vit(const Game& g, int32_t row) { return stat_of(g, row, Stat::Vit); }
int32_t stat_mnd(const Game& g, int32_t row) { return stat_of(g, row, Stat::Mnd); }
int32_t stat_dex(const Game& g, int32_t row) { return stat_of(g, row, Stat::Dex); }
int32_t stat_agi(const Game& g, int32_t row) { return stat_of(g, row, Stat::Agi); }

int32_t max_hp(const Game& g) {
  const tmy& my = g.my;
  const auto& cards = g.catalog.cards;
  // Book cards count only below id 3000 here; the HP-only sources follow in the loop.
  int32_t v = satAdd(my.base_maxhp, cardSources(g, &titem::maxhp_bonus, true, 3000, true));
  forEachHolder(g, &titem::maxhp_bonus, [&](int32_t id, int32_t bonus) {
    if (my.owned[size_t(id)] <= 0) return;
    const titem& c = cards[size_t(id)];
    // Growth cards from id 6000 up add their bonus once per owned copy. A lore book item adds its
    // bonus once if owned at all.
    if (id >= 6000 && c.kind == kKindGrowth) v = satAdd(v, satMul(my.owned[size_t(id)], bonus));
    if (c.kind == kKindItem && c.action == kItemLoreBook) v = satAdd(v, bonus);
  });
  // Both penalty cards can apply, in order. For example, 300 loses a third to become 200, then
  // halves to 100.
  if (colosseumContext(g)) {
    if (colo_count(g, 2605) > 0) v -= v / 3;
    if (colo_count(g, 2606) > 0) v = v / 2;
  }
  const PlayContext& p = g.books.play;
  return adjustStat(Stat::MaxHp, v, fighterStatus(g, kPlayerRow, Stat::MaxHp), false,
                    p.levelCapActive ? p.leagueCap : 0, g.my.level);
}

int32_t max_mp(const Game& g) {
  int32_t v = satAdd(g.my.base_maxmp, cardSources(g, &titem::maxmp_bonus, true, kCardCount, true));
  // Four penalty cards apply in turn, each on the result of the one before. 2605 and 2606 are
  // shared with maximum HP.
  if (colosseumContext(g)) {
    if (colo_count(g, 2605) > 0) v -= v / 3;
    if (colo_count(g, 2606) > 0) v = v / 2;
    if (colo_count(g, 2610) > 0) v -= v / 3;
    if (colo_count(g, 2611) > 0) v = v / 2;
  }
  const PlayContext& p = g.books.play;
  return adjustStat(Stat::MaxMp, v, fighterStatus(g, kPlayerRow, Stat::MaxMp), false,
                    p.levelCapActive ? p.leagueCap : 0, g.my.level);
}

int32_t tp_rate(const Game& g) {
  // TP rate starts at 5, takes no titles and no colosseum cards, and never goes below 0.
  return std::max(satAdd(5, cardSources(g, &titem::tp_rate_bonus, false, kCardCount, false)), 0);
}

int32_t crit_total(const Game& g) {
  // Critical and guard totals use the same sources as tp_rate but have no base value and no floor,
  // so they can be negative.
  return cardSources(g, &titem::crit_bonus, false, kCardCount, false);
}

int32_t guard_total(const Game& g) {
  return cardSources(g, &titem::guard_bonus, false, kCardCount, false);
}

int32_t bonus_total(const Game& g, int32_t titem::*field) {
  int64_t sum = 0;
  forEachHolder(g, field, [&](int32_t id, int32_t v) {
    // Only positive bonuses count, multiplied by owned copies rather than book copies.
    if (v > 0) sum += times(g.my.owned[size_t(id)], v);
  });
  return std::max(clampToInt32(sum), 0);
}

int32_t medal_count(const Game& g, int32_t id) {
  // Counts the medal slots holding exactly this id, so a medal in two frames counts twice.
  return int32_t(std::count(g.my.medal_slots.begin(), g.my.medal_slots.end(), id));
}

int32_t medal_count_of(const Game& g, std::string_view name) {
  const int32_t id = card_id_of(g, name);
  // An unknown name (id 0 or below) gives 0 without scanning the slots.
  return id > 0 ? medal_count(g, id) : 0;
}

int32_t colo_count(const Game& g, int32_t id) {
  return int32_t(std::count(g.my.colo_cards.begin(), g.my.colo_cards.end(), id));
}

int32_t deep_dungeons(const Game& g, int32_t n) {
  // The comparison is strict. With n = 2, a dungeon at state 2 (first gate open but not beaten)
  // does not count yet.
  return int32_t(std::count_if(g.my.gate_state.begin(), g.my.gate_state.end(),
                               [n](int32_t s) { return s > n; }));
}

int32_t injury_percent(const Game& g) {
  const int32_t limit = g.my.injury_max < 1 ? 100 : g.my.injury_max;
  // Injury as a percentage of the limit. For example, injury 45 of limit 150 gives 30.
  return mulDiv(g.my.injury, 100, limit);
}

int32_t dimension_score(const Game& g) {
  const auto& w = g.my.league_record;  // wins and losses per league, in pairs
  int32_t score = 0;
  // Only the even entries (wins) are read. For example, 3 wins in league 0 and 2 in league 2 score
  // 3·1 + 2·4 = 11.
  for (int32_t league = 0; league < 5; ++league)
    score = satAdd(score, satMul(w[size_t(2 * league)], int32_t(1) << league));
  return score;
}

void clamp_vitals(Game& g) {
  tmy& my = g.my;
  // The maxima are computed once, before HP and MP are clamped against them.
  const int32_t mhp = max_hp(g);
  const int32_t mmp = max_mp(g);
  my.hp = std::clamp(my.hp, 0, mhp);
  my.mp = std::clamp(my.mp, 0, mmp);
  my.tp = std::clamp(my.tp, 0, 100);
  // Experience is capped at level × 10 + 50, so level 7 allows 120.
  my.exp = std::clamp(my.exp, 0, std::max(satAdd(satMul(my.level, 10), 50), 0));
  for (int32_t tmy::*b : {&tmy::base_str, &tmy::base_vit, &tmy::base_int, &tmy::base_mnd,
                          &tmy::base_dex, &tmy::base_agi}) {
    my.*b = std::max(my.*b, 0);
  }
  my.hunger = std::clamp(my.hunger, 0, 100);
  const int32_t depth = g.run.depth;
  // At depth 2 or 3, HP is held to 70 % of the maximum and hunger to 70.
  if (depth == 2 || depth == 3) {
    my.hp = std::min(my.hp, mulDiv(mhp, 7, 10));
    my.hunger = std::min(my.hunger, 70);
  }
  // The injury never stands above its limit, and a limit under 100 is raised to it. A limit
  // under 1 (a save cut short) reads as 100, as the injury percentage reads it.
  my.injury = std::min(my.injury, my.injury_max < 1 ? 100 : my.injury_max);
  my.injury_max = std::max(my.injury_max, 100);
  // Read after injury_max has been raised to at least 100, so the percentage is taken against the
  // raised limit.
  const int32_t p = injury_percent(g);
  // The thresholds stack. At 80 %, TP is capped at 70 and HP at 70 % of the maximum. From 100 %,
  // TP, MP, HP and hunger are capped further, at 50 or at half.
  if (p >= 60) my.tp = std::min(my.tp, 70);
  if (p > 74) my.hp = std::min(my.hp, mulDiv(mhp, 7, 10));
  if (p >= 90) my.hunger = std::min(my.hunger, 70);
  if (p >= 100) {
    my.tp = std::min(my.tp, 50);
    my.hp = std::min(my.hp, mhp / 2);
    my.mp = std::min(my.mp, mmp / 2);
    my.hunger = std::min(my.hunger, 50);
  }
  // The enemy rows of a battle are kept in range by the battle, which owns them.
}

void injure(Game& g, int32_t n) {
  tmy& my = g.my;
  // The three halvings stack by level: below 4 the injury is divided by 8, from 4 to 7 by 4, and
  // from 8 to 11 by 2. For example, 10 at level 3 becomes 5, then 2, then 1.
  if (my.level < 4) n /= 2;
  if (my.level < 8) n /= 2;
  if (my.level < 12) n /= 2;
  my.injury = satAdd(my.injury, n);
  // The effect is shown only for an amount that is still positive after the reduction.
  if (n > 0) addEffect(g, 70, 366, fxHpChange, "+" + std::to_string(n));
  // A negative limit is treated as 0, and the injury then clamps to 0.
  const int32_t limit = std::max(my.injury_max, 0);
  my.injury = std::clamp(my.injury, 0, limit);
}

}  // namespace vq
