// Synthesis (ten copies of a material and money make a card) and the altar (ARK and money
// raise a card's upgrade level).
#include <string>

#include "arith.h"
#include "battle/vitals.h"
#include "catalog/catalog.h"
#include "character/gains.h"
#include "character/holdings.h"
#include "character/stats.h"
#include "character/wallet.h"
#include "game.h"
#include "shell/assets.h"
#include "shell/effect_kinds.h"
#include "shell/effects.h"
#include "shell/log.h"
#include "town/card_list.h"
#include "town/shop_steps.h"

namespace vq {

namespace {

// Copies of the material that one synthesis consumes. The log line below writes "10枚" as literal
// text, so changing this constant does not change that message.
constexpr int32_t kMaterialsPerSynthesis = 10;

// A growth item acts the moment it is made.
void growthActs(Game& g, int32_t id) {
  // The card's action field picks which announcement plays. The card is looked up again by id
  // rather than passed in.
  const titem& c = card(g, id);
  switch (c.action) {
    case kGrowthMedalFrame:
      sayMedalFrame(g, id);
      break;
    case kGrowthMaxAp:
      sayMaxAp(g, id);
      break;
    // A max-HP item plays a sound, logs the bonus beside the current max_hp value, and floats "+n"
    // at the player's effect position.
    case kGrowthMaxHp: {
      playSound(g, "abi.wav");
      const std::string n = std::to_string(c.maxhp_bonus);
      addLog(g, "最大HPが+" + n + "された! → 最大HP " + std::to_string(max_hp(g)), "pink");
      addEffect(g, kPlayerFxX, kPlayerFxY, fxHpChange, "+" + n);
      break;
    }
    // Any other growth action announces nothing here.
    default:
      break;
  }
}

// The altar's money price: the square of the cap, in hundreds of yen, in 64 bits.
int32_t altarYen(const titem& c) {
  // The cap is squared and then multiplied by 100 in 64 bits before clampToInt32. For example, cap
  // 5 gives 5·5·100 = 2500 yen. Cap 5000 gives 2,500,000,000, which would overflow a 32-bit
  // product.
  return clampToInt32(int64_t(c.upgrade_cap) * c.upgrade_cap * 100);
}

}  // namespace

void synthesiseCard(Game& g, int32_t id) {
  const titem& c = card(g, id);
  const int32_t source = c.synth_source;
  // A card without a positive, valid material id cannot be synthesised, and the click is ignored
  // without a message.
  if (!validCardId(source) || source <= 0) return;
  const std::string material = card(g, source).name;
  // Money is checked before materials, so a player short of both sees only the money message.
  if (g.my.yen < c.price) {
    addLog(g, "　お金が足りません");
    return;
  }
  if (g.my.owned[size_t(source)] < kMaterialsPerSynthesis) {
    addLog(g, "素材となるカード【" + material + "】(" + std::to_string(g.my.owned[size_t(source)]) +
                  ")が不足しています");
    return;
  }
  // A price of 0 skips pay entirely. A nonzero result from pay aborts before any material is
  // spent, so the holdings stay untouched.
  if (c.price > 0 && pay(g, c.price) != 0) return;
  spendCopies(g, source, kMaterialsPerSynthesis);
  playSound(g, "make.wav");
  // The count is read after spendCopies, so it shows the copies that remain.
  addLog(g, "....【" + material + "】10枚を消費し、合成....(残り " +
                std::to_string(g.my.owned[size_t(source)]) + "枚)");
  addLog(g, "　↓");
  gain_card(g, id, 1);
  addSynthCount(g, id);
  // The item is gained before it acts, and only growth-kind cards act at once.
  if (card(g, id).kind == kKindGrowth) growthActs(g, id);
  // The list is rebuilt with its current kind so the owned counts it shows are refreshed.
  buildCardList(g, g.list.kind);
}

void upgradeCard(Game& g, int32_t id) {
  const titem& c = card(g, id);
  const int32_t level = g.my.upgrade[size_t(id)];
  // A cap of 0 or less marks a card that cannot be upgraded. Otherwise the stored level must still
  // be below the cap.
  if (c.upgrade_cap <= 0 || level >= c.upgrade_cap) {
    addLog(g, "　これ以上は強化できません", "gray");
    return;
  }
  // The ARK check comes before the yen check, so a player short of both sees only the ARK message.
  const int32_t arkPrice = c.upgrade_price;
  if (arkHeld(g) < arkPrice) {
    addLog(g, "　ARKが足りません");
    return;
  }
  const int32_t yen = altarYen(c);
  if (g.my.yen < yen) {
    addLog(g, "　お金が足りません");
    return;
  }
  // Money is taken first, and ARK is subtracted only after pay succeeded, so a failed payment
  // costs nothing.
  if (pay(g, yen) != 0) return;
  addArk(g, -arkPrice);
  addLog(g, "　" + std::to_string(arkPrice) + "ARKを消費 (残 " + std::to_string(arkHeld(g)) + ")");
  playSound(g, "happy.wav");
  // The old name is copied before raiseUpgrade and build_catalog, because c refers into the
  // catalog and the log must show both the name before and the name after.
  const std::string before = c.name;
  raiseUpgrade(g, id);
  build_catalog(g);
  std::string stars;
  // One ☆ is drawn per upgrade level read after the raise, capped at 99 stars.
  for (int32_t k = 0; k < g.my.upgrade[size_t(id)] && k < 99; ++k) stars += "☆";
  addLog(g, "....【" + before + "】から....");
  addLog(g, "　↓");
  addLog(g, "....【" + card(g, id).name + "】" + stars + "に強化！！", "green");
  forgetCardPreview(g);  // the detail panel shows the new level's next step
  buildCardList(g, g.list.kind);
}

}  // namespace vq
