/*
 * Turns a row into a priced offer and sells the facility it carries when that row is clicked.
 * priceRow stores the price in the row's param and a pointer to the Unlock, so that Unlock must
 * outlive the table. unlockPurchase reads both back, asks, pays, raises the flag and switches to
 * the row's screen.
 */
#include "menu/unlock.h"

#include <string>

#include "character/progress.h"
#include "character/wallet.h"
#include "game.h"
#include "shell/assets.h"
#include "shell/log.h"

namespace vq {

void priceRow(tmenu& e, int32_t price, const Unlock& what) {
  e.param = price;
  e.subText = "開放費用＞" + std::to_string(price) + "円";
  e.style = kStylePriced;
  e.unlock = &what;
}

AfterCommand unlockPurchase(Game& g, int32_t row) {
  const tmenu& e = g.menu.menuTable[size_t(row)];
  if (e.unlock == nullptr) return AfterCommand::Keep;
  const Unlock& u = *e.unlock;
  // Copied out before switchScreen rebuilds the table that e refers to.
  const TScreenMode screen = e.screen;
  const int32_t price = e.param;
  const std::string question = std::to_string(price) + "円を支払い、開放しますか？";
  if (g.platform->messageBox(question, MessageBoxKind::YesNo) != MessageBoxAnswer::Yes)
    return AfterCommand::Keep;
  // A negative result from pay ends the sale with nothing unlocked.
  if (pay(g, price) < 0) return AfterCommand::Keep;
  playSound(g, "kaihou.wav");
  if (u.value > 0) {
    setFlag(g, u.flag, u.value);
  } else {
    raiseFlag(g, u.flag);
  }
  switchScreen(g, screen);
  addLog(g, "＜" + std::string(u.name) + "＞が開放されました！", "yellow");
  return AfterCommand::Keep;
}

}  // namespace vq
