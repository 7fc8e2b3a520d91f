#pragma once
// Facilities bought with money: a priced row carries what its purchase unlocks, and the
// dispatcher sells it before the row's own command could run.
#include <cstdint>

#include "menu/dispatch.h"
#include "menu/menu.h"

namespace vq {

struct Game;

// What buying a facility sets: a progress flag to a value, or one more on it (value 0), and
// the name the log announces ("＜⟨name⟩＞が開放されました！").
struct Unlock {
  int32_t flag = 0;
  int32_t value = 0;
  const char* name = "";
};

// Offers the row's facility for `price` yen: "開放費用＞⟨price⟩円" and the priced style.
void priceRow(tmenu& e, int32_t price, const Unlock& what);

// A priced row was clicked: asks, takes the price, unlocks the facility and shows the row's
// screen again. Keep: the table was rebuilt by the switch, or nothing changed.
AfterCommand unlockPurchase(Game& g, int32_t row);

}  // namespace vq
