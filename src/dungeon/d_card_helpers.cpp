// The pieces the D-card families share.
#include <algorithm>
#include <string>

#include "arith.h"
#include "battle/vitals.h"
#include "catalog/catalog.h"
#include "character/books.h"
#include "character/progress.h"
#include "character/stats.h"
#include "character/trip_vitals.h"
#include "dungeon/d_card_effects.h"
#include "dungeon/track.h"
#include "game.h"
#include "menu/rows.h"
#include "shell/assets.h"
#include "shell/log.h"

namespace vq::dcard {

namespace {

// The card's power is read as a percentage by percentBoost below.
constexpr int32_t kPharmacy = 350;       // "薬学": its power is the boost in per cent
constexpr int32_t kConstitution = 359;   // "体質変化": likewise

// Returns m unchanged unless at least one copy of card id is held. Otherwise it adds power per
// cent of m through mulDiv, plus one, with saturating addition. For example, m = 40 and power 25
// give 40 + 10 + 1 = 51 if mulDiv yields 40·25/100.
int32_t percentBoost(const Game& g, int32_t id, int32_t m) {
  if (g.my.book_count[size_t(id)] < 1) return m;
  // Every stage of these cards adds one more point on top of its share.
  return satAdd(m, int64_t(mulDiv(m, card(g, id).power, 100)) + 1);
}

}  // namespace

bool held(const Game& g, std::string_view name) { return book_count_of(g, name) >= 1; }
int32_t copiesHeld(const Game& g, std::string_view name) { return book_count_of(g, name); }
int32_t immortalWaterOwned(const Game& g) { return g.my.owned[size_t(kCardImmortalWater)]; }
int32_t difficulty(const Game& g) { return runDifficulty(g); }

void move(Game& g, int32_t n, bool grayBlue) {
  g.my.km_walked = satAdd(g.my.km_walked, n);
  const std::string line = "　" + std::to_string(n) + "km進んだ";
  if (grayBlue) addLog(g, line, "gray_blue");
  else addLog(g, line);
}

void heal(Game& g, int32_t n) { ChangeHp(g, kPlayerRow, n); }
void hurt(Game& g, int32_t n) { ChangeHp(g, kPlayerRow, -n); }

void gainMpSaying(Game& g, int32_t n, const std::string& line, std::string_view tag) {
  addMp(g, n);
  addLog(g, line, tag);
}

void gainTpSaying(Game& g, int32_t n, const std::string& line, std::string_view tag) {
  addTp(g, n);
  // An empty tag logs the line with the default style instead of passing an empty tag on;
  // gainMpSaying always passes its tag.
  if (tag.empty()) addLog(g, line);
  else addLog(g, line, tag);
}

void clearPicture(Game& g) { showEventPicture(g, "not", kEventSquare); }
void showPicture(Game& g, std::string_view name) { showEventPicture(g, name, kEventSquare); }

void crossQuestCount(Game& g, int32_t step, int32_t cap) {
  // Counts only while the cross quest sits at exactly this step and progress is below cap, so
  // calls at the cap leave the flag, log and sound untouched.
  if (flag(g, kFlagCrossStep) != step || flag(g, kFlagCrossProgress) >= cap) return;
  raiseFlag(g, kFlagCrossProgress);
  addLog(g, "少年クロスクエスト カウント" + std::to_string(flag(g, kFlagCrossProgress)) + "/" +
                std::to_string(cap),
         "green2");
  playSound(g, "tele.wav");
}

// The boosts compound in a fixed order: pharmacy first, then constitution on the already boosted
// value, then the optional spirit blessing on the result.
int32_t regenBoosts(const Game& g, int32_t m, bool withSpiritBlessing) {
  m = percentBoost(g, kPharmacy, m);
  m = percentBoost(g, kConstitution, m);
  return withSpiritBlessing ? spiritBlessing(g, m) : m;
}

int32_t spiritBlessing(const Game& g, int32_t m) {
  // The added half truncates, so 51 becomes 51 + 25 = 76 and 1 stays 1.
  return held(g, "星霊の加護") ? satAdd(m, m / 2) : m;
}

int32_t dHandCount(const Game& g) { return hand_count(g, kBookD); }
void drawOne(Game& g) { drawCard(g, kBookD); }

// A negative slot is clamped to 0, which shifts every hand row. Rows from the slot through the
// last move right by 200, and only the last row also moves down by 100.
void slideHandFrom(Game& g, int32_t slot) {
  constexpr int32_t kSlideRight = 200, kSlideDown = 100;
  for (int32_t r = kRowHandFirst + std::max(slot, 0); r <= kRowHandLast; ++r)
    g.menu.menuTable[size_t(r)].curX += kSlideRight;
  g.menu.menuTable[kRowHandLast].curY += kSlideDown;
}

}  // namespace vq::dcard
