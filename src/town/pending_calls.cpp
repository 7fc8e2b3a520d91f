/*
 * Charges a price in the currency of where the player is, and resets the per-run state when a run
 * begins. pay checks the screen first, so the dimension shop takes shells even inside a dungeon.
 * Otherwise a dungeon number above zero means bullion, and anything else means yen.
 */
#include "town/pending_calls.h"

#include <string>

#include "character/stats.h"
#include "game.h"
#include "shell/assets.h"
#include "shell/log.h"

namespace vq {

int32_t pay(Game& g, int32_t price) {
  tmy& my = g.my;
  if (g.shell.screenMode == smDimensionShop) {
    if (my.shells < price) {
      addLog(g, "....次元貝が足りません");
      return -1;
    }
    playSound(g, "katan.wav");
    my.shells -= price;
    addLog(g, "次元貝 " + std::to_string(price) + "gを支払った");
    return 0;
  }
  if (g.run.dungeon > 0) {
    if (my.gold_g < price) {
      addLog(g, "....金塊が足りません");
      return -1;
    }
    playSound(g, "katan.wav");
    my.gold_g -= price;
    addLog(g, "金塊 " + std::to_string(price) + "gを支払った");
    return 0;
  }
  // A short purse returns −1 before any sound or deduction, so a failed payment changes only the
  // log.
  if (my.yen < price) {
    addLog(g, "....お金が足りません");
    return -1;
  }
  playSound(g, "katan.wav");
  my.yen -= price;
  addLog(g, std::to_string(price) + "円を支払った");
  return 0;
}

void resetRunState(Game& g) {
  tmy& my = g.my;
  my.hp = max_hp(g);
  my.mp = max_mp(g);
  my.tp = 0;
  my.hunger = 100;
  my.km_walked = 0;
  g.run.depth = 0;
}

bool sceneBusy(const Game&) { return false; }

void markOpeningMusic(Game&) {}

bool playStoryScene(Game&, int32_t) { return false; }

int32_t arkHeld(const Game&) { return 0; }

}  // namespace vq
