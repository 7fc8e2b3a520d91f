// Buying in the town shop, the ghost shop and the dimension shop, and what an item does the
// moment it is bought.
#include <algorithm>
#include <string>

#include "arith.h"
#include "battle/status_set.h"
#include "battle/statuses.h"
#include "battle/vitals.h"
#include "catalog/catalog.h"
#include "character/books.h"
#include "character/gains.h"
#include "character/medals.h"
#include "character/stats.h"
#include "character/wallet.h"
#include "dungeon/track.h"
#include "game.h"
#include "shell/assets.h"
#include "shell/log.h"
#include "town/card_list.h"
#include "town/shop_steps.h"

namespace vq {

namespace {

// Effect codes of the consumables (`power` of an item with action 3).
enum Consumable : int32_t {
  kHealHp = 1,
  kHealMp = 2,
  kGainTp = 3,
  kMaxHpUp = 4,
  kMaxMpUp = 5,
  kAttackUp = 6,
  kDefenceUp = 7,
  kAimUp = 8,
  kCure = 9,
  kFootUp = 10,
  kRecycleFour = 11,
  kTpRegen = 12,
};
constexpr int32_t kBuffTurns = 30;
constexpr int32_t kFootTurns = 10;
constexpr int32_t kTpRegenAmount = 3;
constexpr int32_t kRecycleTimes = 4;

int32_t priceOnScreen(const Game& g, const titem& c) {
  switch (g.shell.screenMode) {
    case smGhostShop:
      return c.ghost_price;
    case smDimensionShop:
      return c.dim_price;
    default:
      return c.price;
  }
}

void raise(StatusPair& s, int32_t turns, int32_t amount) {
  s.count = satAdd(s.count, turns);
  s.strength = satAdd(s.strength, amount);
}

// Two buffs for the rest of the trip, each as strong as the run is difficult (+1).
void pairedBuff(Game& g, StatusPair TStatusSet::*a, StatusPair TStatusSet::*b, const char* what) {
  TStatusSet& st = statusesOf(g, kPlayerRow);
  const int32_t n = satAdd(runDifficulty(g), 1);
  raise(st.*a, kBuffTurns, n);
  raise(st.*b, kBuffTurns, n);
  addLog(g, std::string("一時的に、") + what + "が " + std::to_string(n) + "ずつ上昇！");
}

// A consumable acts on the present run only.
void consume(Game& g, int32_t code, int32_t amount) {
  TStatusSet& st = statusesOf(g, kPlayerRow);
  switch (code) {
    case kHealHp:
      ChangeHp(g, kPlayerRow, mulDiv(max_hp(g), amount, 100));
      break;
    case kHealMp:
      ChangeMp(g, kPlayerRow, std::max(1, mulDiv(max_mp(g), amount, 100)));
      break;
    case kGainTp:
      if (amount > 0) ChangeTp(g, kPlayerRow, amount);
      break;
    case kMaxHpUp: {
      const int32_t n = mulDiv(max_hp(g), amount, 100);
      raise(st.maxhp_up, kBuffTurns, n);
      addLog(g, "一時的に、最大HPが " + std::to_string(n) + "上昇！", "aqua3");
      break;
    }
    case kMaxMpUp: {
      const int32_t n = mulDiv(max_mp(g), amount, 100);
      raise(st.maxmp_up, kBuffTurns, n);
      addLog(g, "一時的に、最大MPが " + std::to_string(n) + "上昇！", "pink");
      break;
    }
    case kAttackUp:
      pairedBuff(g, &TStatusSet::str_up, &TStatusSet::int_up, "攻撃力・知力");
      break;
    case kDefenceUp:
      pairedBuff(g, &TStatusSet::vit_up, &TStatusSet::mnd_up, "防御力・精神力");
      break;
    case kAimUp:
      pairedBuff(g, &TStatusSet::dex_up, &TStatusSet::agi_up, "命中率・回避率");
      break;
    case kCure:
      RemoveDebuffs(g, kPlayerRow);
      break;
    case kFootUp:
      raise(st.foot, kFootTurns, 1);
      addLog(g, "一時的に、<足>+1の効果！");
      break;
    case kRecycleFour: {
      bool any = false;
      for (int32_t i = 0; i < kRecycleTimes; ++i) any = recycle_one(g) || any;
      if (any) playSound(g, "card.wav");
      break;
    }
    case kTpRegen:
      raise(st.tp_regen, kBuffTurns, kTpRegenAmount);
      addLog(g, "一時的に、<精" + std::to_string(kTpRegenAmount) + ">の効果！", "green2");
      break;
    default:
      break;
  }
}

void itemActs(Game& g, int32_t id) {
  const titem& c = card(g, id);
  switch (c.action) {
    case kItemMedalFrame:
      sayMedalFrame(g, id);
      break;
    case kItemMaxAp:
      sayMaxAp(g, id);
      break;
    case kItemConsumable:
      consume(g, c.power, c.value2);
      break;
    case kItemColoPicture:
      addLog(g, c.name + "が登録時に使用可能になった!", "yellow");
      break;
    case kItemColoCardFrame:
      addLog(g, "コロシアム戦士登録時のバトルカード枠の最大数が+1された！", "yellow");
      break;
    case kItemColoCompanionSlot:
      addLog(g, "コロシアム戦士登録時の仲間として敵を1体追加できるようになった！", "yellow");
      break;
    case kItemColoCompanion:
      addLog(g, "この敵ユニットが、コロシアム戦士登録時の仲間として扱えるようになった！", "yellow");
      break;
    case kItemLoreBook:
      playSound(g, "abi.wav");
      addLog(g, "『" + c.desc + "』の効果", "pink");
      break;
    default:
      break;
  }
}

}  // namespace

void sayMedalFrame(Game& g, int32_t id) {
  playSound(g, "abi.wav");
  const std::string frames = std::to_string(max_medal_frames(g));
  // A frame item adds its frame once; a further copy (a rarity shift allows one) adds none,
  // and saying "+1" then would be a lie.
  if (g.my.owned[size_t(id)] > 1) {
    addLog(g, "神メダルセット枠は、このカードではもう増えない → セット枠 " + frames, "gray");
    return;
  }
  addLog(g, "神メダルセット枠が+1された! → セット枠 " + frames, "pink");
}

void sayMaxAp(Game& g, int32_t id) {
  playSound(g, "abi.wav");
  addLog(g,
         "使用可能な最大APが+" + std::to_string(card(g, id).ap_cost) + "された! → 最大AP " +
             std::to_string(max_ap(g)),
         "pink");
}

void buyCard(Game& g, int32_t id) {
  const titem& c = card(g, id);
  const int32_t price = priceOnScreen(g, c);
  if (price <= 0) return;
  // The lists never offer a copy beyond the rarity; a list left standing must not either.
  if (g.shell.screenMode != smShop || id != kCardShoes) {
    if (g.my.owned[size_t(id)] >= c.rarity) {
      addLog(g, "　これ以上は持てません", "gray");
      return;
    }
  }
  if (pay(g, price) != 0) return;
  gain_card(g, id, 1);
  if (card(g, id).kind == kKindItem) itemActs(g, id);
  buildCardList(g, g.list.kind);
}

}  // namespace vq
