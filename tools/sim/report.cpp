/*
 * Tallies simulated trips by dungeon and level band, and prints the totals as CSV or as an aligned
 * table; it also prints single trips for a journey. Each add() updates the matching group and
 * keeps a slim copy of the trip that holds only its outcome and card uses. topCards() works out
 * card usage and clear rates from those copies each time it is called. Groups come out ordered by
 * dungeon, then band, because the std::map key orders them that way.
 */
#include "report.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <set>
#include <string>

#include "catalog/catalog.h"
#include "dungeon/dungeon_table.h"
#include "game.h"

namespace vq::sim {

namespace {

// snprintf cuts the text to fit the buffer rather than writing past it.
std::string fixed1(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  return buf;
}

// Gives 0 for an empty group instead of dividing by zero, e.g. per(4500, 3) = 1500.0.
double per(int64_t sum, int32_t n) { return n > 0 ? double(sum) / n : 0.0; }

std::string percent(int32_t part, int32_t whole) {
  // Gives "-" when whole is 0; percent(3, 8) gives "37.5%".
  return whole > 0 ? fixed1(100.0 * part / whole) + "%" : "-";
}

}  // namespace

// With kLevelBand 5, level 7 gives 6/5*5+1 = 6 and level 5 gives 1; a level below 1 is clamped to
// band 1.
int32_t levelBand(int32_t level) {
  return level < 1 ? 1 : (level - 1) / kLevelBand * kLevelBand + 1;
}

void Report::add(const Trip& t) {
  ++trips_;
  // operator[] makes a zeroed Group for the first trip of a (dungeon, band), so its key fields are
  // set on each add.
  Group& g = groups_[{t.dungeon, levelBand(t.level)}];
  g.dungeon = t.dungeon;
  g.band = levelBand(t.level);
  ++g.runs;
  switch (t.outcome) {
    case Outcome::Cleared: ++g.cleared; break;
    case Outcome::Died: ++g.died; break;
    case Outcome::Retired: ++g.retired; break;
    case Outcome::Stuck: ++g.stuck; break;
  }
  g.reachedBoss += t.reachedBoss ? 1 : 0;
  g.ms += t.gameMs;
  g.exp += t.exp;
  g.money += t.money;
  g.cards += t.cards;
  // Only outcome and cardUses are copied, which are the only fields topCards reads.
  Trip slim;
  slim.outcome = t.outcome;
  slim.cardUses = t.cardUses;
  kept_.push_back(std::move(slim));
}

std::vector<Group> Report::groups() const {
  std::vector<Group> out;
  for (const auto& [key, g] : groups_) out.push_back(g);
  return out;
}

std::vector<CardUse> Report::topCards(size_t n) const {
  // The map orders ids ascending, so the stable sort keeps lower ids first among cards with equal
  // uses.
  std::map<int32_t, CardUse> by;
  for (const Trip& t : kept_)
    for (const auto& [id, k] : t.cardUses) {
      CardUse& u = by[id];
      u.id = id;
      u.uses += k;
    }
  std::vector<CardUse> out;
  for (auto& [id, u] : by) out.push_back(u);
  std::stable_sort(out.begin(), out.end(), [](const CardUse& a, const CardUse& b) { return a.uses > b.uses; });
  // The list is only cut when it is longer than n.
  if (out.size() > n) out.resize(n);
  for (CardUse& u : out) {
    for (const Trip& t : kept_) {
      // A trip counts as "with" when the card's id is a key of its cardUses.
      const bool with = t.cardUses.count(u.id) > 0;
      const bool cleared = t.outcome == Outcome::Cleared;
      (with ? u.tripsWith : u.tripsWithout) += 1;
      (with ? u.clearedWith : u.clearedWithout) += cleared ? 1 : 0;
    }
  }
  return out;
}

void Report::printCsv(std::ostream& out) const {
  out << "dungeon,level,runs,cleared,died,retired,avg_trip_s,avg_exp,avg_money,avg_cards\n";
  for (const Group& g : groups())
    out << g.dungeon << ',' << g.band << ',' << g.runs << ',' << g.cleared << ',' << g.died << ','
        << g.retired << ',' << fixed1(per(g.ms, g.runs) / 1000) << ',' << fixed1(per(g.exp, g.runs))
        << ',' << fixed1(per(g.money, g.runs)) << ',' << fixed1(per(g.cards, g.runs)) << '\n';
}

void Report::printTable(std::ostream& out, const Game& names) const {
  out << "dungeon                      level  runs  cleared   died  retired  stuck   boss  trip s    exp  money  cards\n";
  for (const Group& g : groups()) {
    char line[256];
    const std::string name = std::to_string(g.dungeon) + " " + std::string(dungeonName(names, g.dungeon));
    // The level column shows the band's range, e.g. band 6 prints "6-10"; trip time is converted
    // from ms to seconds.
    std::snprintf(line, sizeof line, "%-28s %2d-%-3d %5d %8s %6d %8d %6d %6s %7.0f %6.0f %6.0f %6.1f\n",
                  name.c_str(), g.band, g.band + kLevelBand - 1, g.runs,
                  percent(g.cleared, g.runs).c_str(), g.died, g.retired, g.stuck,
                  percent(g.reachedBoss, g.runs).c_str(),
                  per(g.ms, g.runs) / 1000, per(g.exp, g.runs), per(g.money, g.runs),
                  per(g.cards, g.runs));
    out << line;
  }
  const std::vector<CardUse> top = topCards(10);
  // The card section is left out when no kept trip used any card.
  if (top.empty()) return;
  out << "\nmost used battle cards           uses  clear rate with / without\n";
  for (const CardUse& u : top) {
    char line[256];
    std::snprintf(line, sizeof line, "%-30s %6lld  %7s / %s\n", card(names, u.id).name.c_str(),
                  static_cast<long long>(u.uses), percent(u.clearedWith, u.tripsWith).c_str(),
                  percent(u.clearedWithout, u.tripsWithout).c_str());
    out << line;
  }
}

void printJourneyCsvHeader(std::ostream& out) {
  out << "trip,level,dungeon,cleared,died,retired,trip_s,exp,money,cards\n";
}

void printJourneyCsvRow(std::ostream& out, int32_t trip, const Trip& t) {
  // The outcome comparisons print as 1 or 0, since bool streams as an integer without boolalpha.
  out << trip << ',' << t.level << ',' << t.dungeon << ',' << (t.outcome == Outcome::Cleared) << ','
      << (t.outcome == Outcome::Died) << ',' << (t.outcome == Outcome::Retired) << ','
      << fixed1(double(t.gameMs) / 1000) << ',' << t.exp << ',' << t.money << ',' << t.cards << '\n';
}

void printJourneyRow(std::ostream& out, int32_t trip, const Trip& t, const Game& names) {
  char line[256];
  std::snprintf(line, sizeof line, "trip %4d  Lv %3d  %-24s %-8s %3d km %6.0f s  exp %5d  %6d 円  cards %3d\n",
                trip, t.level, std::string(dungeonName(names, t.dungeon)).c_str(), outcomeName(t.outcome), t.km,
                double(t.gameMs) / 1000, t.exp, t.money, t.cards);
  out << line;
  if (t.outcome == Outcome::Stuck) out << "  stuck: " << t.stuck << '\n';
}

}  // namespace vq::sim
