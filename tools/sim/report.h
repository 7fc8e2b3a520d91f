#pragma once
// The tables velquor-sim prints: trips grouped by dungeon and level band, the cards the bot
// used most, and a journey's trips one by one.
#include <cstdint>
#include <iosfwd>
#include <map>
#include <vector>

#include "bot.h"

namespace vq {
struct Game;
}

namespace vq::sim {

constexpr int32_t kLevelBand = 5;
// The first level of the band a level falls in (1, 6, 11, …).
int32_t levelBand(int32_t level);

// One line of the table: the trips of one dungeon in one level band.
struct Group {
  int32_t dungeon = 0;
  int32_t band = 0;
  int32_t runs = 0, cleared = 0, died = 0, retired = 0, stuck = 0, reachedBoss = 0;
  int64_t ms = 0, exp = 0, money = 0, cards = 0;
};

// A card's share in the trips: how often it was played, and the clear rate of the trips that
// played it against those that did not.
struct CardUse {
  int32_t id = 0;
  int64_t uses = 0;
  int32_t tripsWith = 0, clearedWith = 0;
  int32_t tripsWithout = 0, clearedWithout = 0;
};

class Report {
 public:
  void add(const Trip& t);
  std::vector<Group> groups() const;
  std::vector<CardUse> topCards(size_t n) const;
  int64_t trips() const { return trips_; }

  // `dungeon,level,runs,cleared,died,retired,avg_trip_s,avg_exp,avg_money,avg_cards`
  void printCsv(std::ostream& out) const;
  // The same for people, with the dungeons' names and the top cards.
  void printTable(std::ostream& out, const Game& names) const;

 private:
  std::map<std::pair<int32_t, int32_t>, Group> groups_;
  std::vector<Trip> kept_;  // for the card figures
  int64_t trips_ = 0;
};

// `trip,level,dungeon,cleared,died,retired,trip_s,exp,money,cards`
void printJourneyCsvHeader(std::ostream& out);
void printJourneyCsvRow(std::ostream& out, int32_t trip, const Trip& t);
void printJourneyRow(std::ostream& out, int32_t trip, const Trip& t, const Game& names);

}  // namespace vq::sim
