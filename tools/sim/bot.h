#pragma once
// The bot: one player of the game, driven through the clicks a person would make. It sees
// the rows the screen offers and the cards it holds, picks one, clicks it, and lets the
// game's clock run. There is no second rule set here: every step is the game's own command.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sim_platform.h"

namespace vq {
struct Game;
struct titem;
struct TimerSchedule;
}  // namespace vq

namespace vq::sim {

enum class Outcome { Cleared, Died, Retired, Stuck };

// One trip into a dungeon, from the town back to the town.
struct Trip {
  int32_t dungeon = 0;
  int32_t level = 0;  // at entry
  Outcome outcome = Outcome::Stuck;
  int64_t gameMs = 0;  // on the game's clock, entry to the town again
  int32_t exp = 0;     // experience gained
  int32_t money = 0;   // 円 brought home (the bullion cashed in)
  int32_t cards = 0;   // card copies gained
  int32_t battles = 0;
  bool reachedBoss = false;  // stood at the boss node
  bool bossFought = false;   // and took the dungeon's boss on
  int32_t km = 0;            // the furthest kilometre walked
  std::map<int32_t, int32_t> cardUses;  // battle cards played, by id
  std::string stuck;                    // what the bot saw when it gave up
  std::string entrant;                  // describe() at entry
};

// What the enemies a player prepares for attack with, as a player learns it from meeting them:
// it decides what a point of MND is worth against a point of VIT, and how many ranged blows a
// book keeps.
struct Foes {
  int32_t spellPercent = 0;   // of their attacks, the spells (the rest are blows)
  int32_t flyingPercent = 0;  // of them, the flyers
};
// The enemies of a dungeon's walk, or its boss and company where they cast or fly more.
Foes foesOf(const Game& g, int32_t dungeon);
// The harder of two outlooks in each respect: a player shops for the wall ahead while it grows
// where it can win.
Foes harder(const Foes& a, const Foes& b);

// What a stretch of play cost and met, for the speed figures.
struct Counters {
  int64_t ticks = 0;
  int64_t clicks = 0;
  int64_t battles = 0;
};

class Bot {
 public:
  // programDir is where the game would look for pictures and sounds; a bot draws nothing and
  // plays nothing, so it may be any folder.
  Bot(const std::string& programDir, uint64_t seed);
  ~Bot();
  Bot(const Bot&) = delete;
  Bot& operator=(const Bot&) = delete;

  // From the title screen through the name entry into the town; false when the game never
  // reached the town (the reason is in stuckReason()).
  bool startNewGame(const std::string& name);
  // One trip into the dungeon, from the town; the bot is in the town again afterwards (unless
  // the trip ended Stuck).
  Trip trip(int32_t dungeon);
  // Between trips: rest, shop, rebuild both books, the D.Book for the walk to `nextDungeon`
  // (0: for the same walk as last time). The shopping also looks ahead to `goal`, the dungeon
  // the player means to take on next (0: none beyond the trip's own).
  void visitTown(int32_t nextDungeon = 0, int32_t goal = 0);
  // Whether the walking cards owned can carry a D.Book to the end of the dungeon before the
  // book runs out, with room left for the food and medicine the walk needs.
  bool readyFor(int32_t dungeon) const;
  // Whether the next trips go home from the boss node of a cleared dungeon instead of taking
  // its boss on (the walk's gains are kept, no death's injury is taken).
  void setBossShy(bool shy) { bossShy_ = shy; }

  // The dungeons the town offers now (listed, not sealed), easiest first.
  std::vector<int32_t> openDungeons();
  int32_t clears(int32_t dungeon) const;
  int32_t level() const;
  int64_t yen() const;
  // Level, statistics and both books, for people.
  std::string describe() const;

  Game& game() { return *game_; }
  const Counters& counters() const { return counters_; }
  const std::string& stuckReason() const { return stuck_; }

 private:
  struct Row {
    int32_t row;
    int x, y;
  };
  std::vector<Row> rows();
  bool click(const Row& r);
  bool clickRow(int32_t row);
  bool clickCaption(const std::string& caption, bool prefix = false);
  bool clickAt(int x, int y, bool right = false, bool holdOneTick = false);
  void tick(int n = 1);
  // Ticks until at least `ms` of game time has passed.
  void waitMs(int64_t ms);
  bool waitForScreen(int32_t screen, int ticks);
  void settle(int ticks = 2);
  void backToTown();

  // The steps of a trip.
  bool walkStep();
  bool battleStep();
  bool targetStep();
  bool areaEndStep();
  bool retire();
  bool playEscape();
  bool discardDeadCard();
  bool flee();

  // The town.
  void rest();
  void spinSlots();
  void shop();
  void rebuildBooks();
  bool editBook(int32_t book, const std::map<int32_t, int32_t>& want);
  bool selectListedCard(int32_t id, bool right = false);
  void dress();
  std::map<int32_t, int32_t> wantedBattleBook();
  std::map<int32_t, int32_t> wantedDBook();
  void drainLog(Trip* t);

  SimPlatform platform_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<TimerSchedule> timers_;
  Counters counters_;
  std::string stuck_;
  bool trace_ = false;  // VQ_SIM_TRACE set: every log line goes to standard error
  std::map<int32_t, int32_t> uses_;  // battle cards played on the current trip
  int32_t played_ = 0;               // the battle card last played, whose target is asked next
  int32_t plannedKm_ = 0;            // the walk the D.Book is built for
  int32_t plannedDungeon_ = 0;       // and its dungeon
  Foes foes_;                        // what its enemies attack with: the books and dress
  Foes ahead_;                       // and those of the goal beyond it: the shopping
  bool bossShy_ = false;             // see setBossShy
  bool bossFought_ = false;          // the current trip's boss was taken on
  int32_t lastRow_ = 0;              // the row clicked last, and when (see clickRow)
  int64_t lastRowMs_ = 0;
};

// D-card families (the card's action) the bot tells apart.
constexpr int32_t kWalk = 1, kLadle = 2, kBoots = 3, kBread = 4, kChestKey = 5, kMedicine = 6, kDecode = 8,
                  kEscape = 12, kRecycle = 27, kTreatment = 34, kBucket = 39;
// Battle card families by the hundreds of their action code.
constexpr int32_t kPhysical = 1, kMagic = 2, kRestore = 6, kSelfBuff = 7, kDebuff = 8;
int32_t family(const titem& c);
// Whether a battle card restores HP (the other restoring cards give MP or TP back, or cure).
bool restoresHp(const titem& c);

// The value the bot puts on a battle card for its book (0: it does not want it), against the
// enemies it prepares for.
int32_t battleCardValue(const Game& g, const Foes& foes, int32_t id);
// What its passive bonuses are worth (every copy in a book counts).
int32_t bonusValue(const Game& g, const Foes& foes, const titem& c);
// The same for a D-card.
int32_t dCardValue(const Game& g, const Foes& foes, int32_t id);
// Whether a D-card may go in the D.Book at all (whatever it is worth).
bool packable(const Game& g, const titem& c);

// The living enemy the bot strikes with `blow` (the weakest against it): one counting down to
// blow itself up first, else the one the fewest such blows fell, the least HP left breaking a
// tie. A flying enemy is the weakest against a stone and seldom against a fist. Without a blow,
// the one with the least HP left; 0 when none is alive.
int32_t strikeTarget(const Game& g, const titem* blow);

const char* outcomeName(Outcome o);

}  // namespace vq::sim
