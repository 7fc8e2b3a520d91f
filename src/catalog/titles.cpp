/*
 * Turns the title table and the player's counters into the title cards of the catalog.
 * collectionRates and titleCounterValue read the current values from g.my, and build_titles writes
 * names, thresholds, bonuses, texts and values into g.catalog.cards. titleInputs takes a snapshot
 * of the same values in title-table order. refreshTitleCounters compares two snapshots and patches
 * only the value2 fields when no collectible changed, which spares a full build.
 */
#include "catalog/titles.h"

#include <string>

#include "catalog/catalog.h"
#include "catalog/id_ranges.h"
#include "catalog/title_table.h"
#include "game.h"

namespace vq {

namespace {

// The leagues in the order league_record keeps them, wins and losses in pairs.
int32_t leagueWins(const Game& g, int32_t level) {
  // league_record stores win and loss pairs, so league k's wins sit at index 2k; a level outside
  // the five gives 0.
  static constexpr int32_t kLevels[5] = {1, 25, 50, 100, 200};
  for (size_t k = 0; k < 5; ++k)
    if (kLevels[k] == level) return g.my.league_record[2 * k];
  return 0;
}

}  // namespace

std::array<int32_t, 11> collectionRates(const Game& g) {
  std::array<int64_t, 11> owned{}, total{};
  const CardTable& table = cardTable();
  for (size_t e = 0; e < owned.size(); ++e) {
    // Each element's id list comes from the card table; element codes 0..10 index both arrays.
    for (int16_t id : table.idsByElement[e]) {
      // The element-less count only battle cards; the other elements count every card of theirs.
      if (e == size_t(kElementNone) && !(id >= kFirstBattleCard && id <= kLastBattleCard)) continue;
      total[e] += 1;
      if (g.my.owned[size_t(id)] > 0) owned[e] += 1;
    }
  }
  std::array<int32_t, 11> rates{};
  for (size_t e = 0; e < rates.size(); ++e)
    rates[e] = total[e] > 0 ? int32_t(owned[e] * 100 / total[e]) : 0;
  return rates;
}

// parseCounter has bounded counterIndex for each kind, so the array reads below stay within the
// ranges that table lists. Collectibles return 0 here; their owned state is read by titleInputs
// instead.
int32_t titleCounterValue(const Game& g, const TitleRow& t, const std::array<int32_t, 11>& rates) {
  const tmy& my = g.my;
  const size_t i = size_t(t.counterIndex);
  switch (t.counter) {
    case TitleCounter::None:
      return 0;
    case TitleCounter::Stat:
      return my.statCounters[i];
    case TitleCounter::League:
      return leagueWins(g, t.counterIndex);
    case TitleCounter::Level:
      return my.level;
    case TitleCounter::DimLevel:
      return my.dim_level;
    case TitleCounter::Clear:
      return my.clearCount[i];
    case TitleCounter::Depth1:
      return my.clears_depth1[i];
    case TitleCounter::Depth2:
      return my.clears_depth2[i];
    case TitleCounter::Depth3:
      return my.clears_depth3[i];
    case TitleCounter::OrbWins:
      return my.orb_wins[i];
    case TitleCounter::Rate:
      return rates[i];
  }
  // Reached only for a value outside the enumerators.
  return 0;
}

// Position i matches titleTable().titles[i], so two snapshots can be compared entry by entry. A
// collectible's entry is 0 or 1.
std::vector<int32_t> titleInputs(const Game& g) {
  const std::array<int32_t, 11> rates = collectionRates(g);
  std::vector<int32_t> inputs;
  inputs.reserve(titleTable().titles.size());
  for (const TitleRow& t : titleTable().titles)
    inputs.push_back(t.counter == TitleCounter::None ? int32_t(g.my.owned[size_t(t.id)] > 0)
                                                      : titleCounterValue(g, t, rates));
  return inputs;
}

// Every collectible is compared before anything is written, so a false result leaves all cards
// untouched. Titles whose card has no name were not built and are skipped, and collectibles keep a
// value2 of 0.
bool refreshTitleCounters(Game& g, const std::vector<int32_t>& was, const std::vector<int32_t>& now) {
  const auto& titles = titleTable().titles;
  if (was.size() != titles.size() || now.size() != titles.size()) return false;
  for (size_t i = 0; i < titles.size(); ++i)
    if (titles[i].counter == TitleCounter::None && was[i] != now[i]) return false;
  for (size_t i = 0; i < titles.size(); ++i) {
    titem& c = g.catalog.cards[size_t(titles[i].id)];
    if (titles[i].counter != TitleCounter::None && !c.name.empty()) c.value2 = now[i];
  }
  return true;
}

void build_titles(Game& g) {
  const std::array<int32_t, 11> rates = collectionRates(g);
  auto& cards = g.catalog.cards;
  for (const TitleRow& t : titleTable().titles) {
    titem& c = cards[size_t(t.id)];
    // A card table that fills a title's id (a test's fixture) keeps it: the builder blanks
    // every title the table does not fill before it runs this.
    if (!c.name.empty()) continue;
    c.name = t.name;
    // Bonuses are written through member pointers in order, so a field named twice keeps the later
    // value.
    for (const FieldSet& b : t.bonus) c.*b.field = b.value;
    if (t.counter == TitleCounter::None) {
      // A collectible: found, never earned. Its text stays hidden until it is owned.
      const bool owned = g.my.owned[size_t(t.id)] > 0;
      // With power 1 and value2 0, the value2 >= power test in check_titles never passes, so a
      // collectible is never awarded as a title.
      c.power = 1;
      c.value2 = 0;
      c.desc = owned ? t.story : "????";
      c.pic_file = owned ? "" : "card_book1.jpg";
      continue;
    }
    // check_titles awards the title once value2 reaches power.
    c.power = t.threshold;
    c.value2 = titleCounterValue(g, t, rates);
    c.desc = t.desc;
  }
  // This pass also covers cards that a fixture filled and that were skipped above, so every named
  // card in the blocks becomes a title of rarity 1.
  for (const IdRange& r : kTitleBlocks) {
    for (int32_t id = r.first; id <= r.last; ++id) {
      titem& c = cards[size_t(id)];
      if (c.name.empty()) continue;
      c.kind = kKindTitle;
      c.rarity = 1;
    }
  }
}

}  // namespace vq
