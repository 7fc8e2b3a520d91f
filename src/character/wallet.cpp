/*
 * Takes payments from whichever purse fits the current place, logging each with a sound, and gives
 * or removes yen and ARK. ARK is kept in a progress flag rather than a field of its own.
 */
#include "character/wallet.h"

#include <algorithm>
#include <string>

#include "arith.h"
#include "character/progress.h"
#include "character/progress_flags.h"
#include "game.h"
#include "shell/assets.h"
#include "shell/log.h"

namespace vq {

namespace {

// Takes the price from one purse, or says what is short.
int32_t payFrom(Game& g, int32_t& purse, int32_t price, const char* shortText, const std::string& paidText) {
  // A negative price is refused like a shortfall. A price of 0 succeeds and still plays the sound.
  if (price < 0 || purse < price) {
    addLog(g, shortText);
    return -1;
  }
  playSound(g, "katan.wav");
  purse -= price;
  addLog(g, paidText);
  return 0;
}

}  // namespace

int32_t pay(Game& g, int32_t price) {
  tmy& my = g.my;
  const std::string n = std::to_string(price);
  // The dimension shop screen takes priority over being in a dungeon.
  if (g.shell.screenMode == smDimensionShop)
    return payFrom(g, my.shells, price, "....次元貝が足りません", "次元貝 " + n + "gを支払った");
  if (inDungeon(g))
    return payFrom(g, my.gold_g, price, "....金塊が足りません", "金塊 " + n + "gを支払った");
  return payFrom(g, my.yen, price, "....お金が足りません", n + "円を支払った");
}

int32_t loseYen(Game& g, int32_t n) {
  const int32_t taken = std::clamp(n, 0, std::max(g.my.yen, 0));
  g.my.yen -= taken;
  return taken;
}

void cashIn(Game& g, int32_t n) {
  if (n > 0) g.my.yen = satAdd(g.my.yen, n);
}

// A negative flag value reads as 0, so a negative n in addArk cannot make the held amount read
// below 0.
int32_t arkHeld(const Game& g) { return std::max(flag(g, kFlagArk), 0); }

void addArk(Game& g, int32_t n) { setFlag(g, kFlagArk, satAdd(arkHeld(g), n)); }

}  // namespace vq
