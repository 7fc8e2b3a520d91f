/*
 * Turns the natures of the side being struck into multipliers for a card's element.
 * ElementalModifier reads an enemy's nature flags through the nature table, and
 * SpiritElementModifier takes the natures lent by the player's living spirit beasts, chosen by
 * their entry. Both halve for each resisting nature and double for each fearing one, logging every
 * step; only the enemy side adds the spirit-beast weakness raise.
 */
#include "battle/elements.h"

#include <algorithm>
#include <array>
#include <string>

#include "arith.h"
#include "battle/actions.h"
#include "battle/battle_state.h"
#include "battle/spirits.h"
#include "catalog/catalog.h"
#include "catalog/vocabulary.h"
#include "character/stats.h"
#include "game.h"
#include "shell/effects.h"
#include "shell/log.h"

namespace vq {

namespace {

constexpr int32_t fxElementResisted = 214;  // "-⟨X⟩耐性-"
constexpr int32_t fxWeakBurst = 221;
constexpr int32_t fxElementWeak = 215;      // "⟨X⟩弱点！"
constexpr int32_t fxSpiritWeak = 216;       // "精霊獣弱点！"

// What one nature makes of an element: resisted (halved) or feared (twice as much); 0 fills
// the unused places.
struct ElementAffinity {
  // Zero-filled places never match, because both tests reject element 0, so a card with no element
  // is neither resisted nor feared.
  std::array<int32_t, 3> resisted{};
  std::array<int32_t, 2> feared{};
  bool resists(int32_t e) const { return e != 0 && std::ranges::count(resisted, e) > 0; }
  bool fears(int32_t e) const { return e != 0 && std::ranges::count(feared, e) > 0; }
};

constexpr ElementAffinity kWater{{kElementFire}, {kElementIce, kElementThunder}};
constexpr ElementAffinity kWind{{kElementWind, kElementEarth}, {kElementFire, kElementThunder}};
constexpr ElementAffinity kEarth{{kElementEarth, kElementFire}, {kElementWater, kElementWind}};
constexpr ElementAffinity kFire{{kElementWind, kElementFire}, {kElementWater}};
constexpr ElementAffinity kIce{{kElementWind, kElementWater}, {kElementFire, kElementJewel}};
constexpr ElementAffinity kThunder{{kElementThunder, kElementLight, kElementWater},
                                   {kElementEarth, kElementCrystal}};
constexpr ElementAffinity kLight{{kElementLight}, {kElementDark}};
constexpr ElementAffinity kDark{{kElementDark}, {kElementLight}};

// An enemy's natures, tested in this order.
struct NatureAffinity {
  int32_t tenemy::*nature;
  ElementAffinity affinity;
};
// Each set flag applies its nature in turn, resisting before fearing, and halving truncates: a
// fire card of 5 against nat_water (resists) and nat_wind (fears) becomes 2, then 4.
constexpr NatureAffinity kNatures[] = {
    {&tenemy::nat_water, kWater},     {&tenemy::nat_wind, kWind},
    {&tenemy::nat_earth, kEarth},     {&tenemy::nat_fire, kFire},
    {&tenemy::nat_ice, kIce},         {&tenemy::nat_thunder, kThunder},
    {&tenemy::nat_light, kLight},     {&tenemy::nat_dark, kDark},
};

// The nature each spirit-beast entry lends its owner; entries 0 and 7–9 lend none.
const ElementAffinity* lentNature(int32_t entry) {
  switch (entry) {
    case 1: return &kEarth;    // ドゥエルガル
    case 2: return &kWater;    // ネーレーイス
    case 3: return &kWind;     // ヴァルガ
    case 4: return &kFire;     // イリューガー
    case 5: return &kLight;    // ルクス
    case 6: return &kDark;     // デス
    default: return nullptr;
  }
}

}  // namespace

int32_t ElementalModifier(Game& g, int32_t target, int32_t id, int32_t amount) {
  // A target outside the fighter rows gets the amount back unchanged, with no log.
  if (target < 0 || target >= kFighterRows) return amount;
  const int32_t e = card(g, id).element;
  const std::string x = elementName(e);
  const tenemy& t = g.battle.fighters[size_t(target)];
  int32_t r = amount;
  for (const NatureAffinity& n : kNatures) {
    if (t.*n.nature == 0) continue;
    if (n.affinity.resists(e)) {
      r /= 2;
      addLog(g, "　" + x + "耐性..");
      FloatAt(g, target, fxElementResisted, "-" + x + "耐性-");
    }
    if (n.affinity.fears(e)) {
      r = satMul(r, 2);
      addLog(g, "　" + x + "弱点!!");
      FloatAt(g, target, fxWeakBurst, "");
      FloatAt(g, target, fxElementWeak, x + "弱点！");
    }
  }
  // The ×4 comes only when the natures left the amount higher than it came in: 100 feared once is
  // 200, then 800 against a target with a living spirit beast, while 100 resisted once and feared
  // once is back at 100 and gets nothing.
  if (LivingSpiritIndex(g, target) != -1 && r > amount) {
    addLog(g, "　精霊獣の弱点!!");
    FloatAt(g, target, fxSpiritWeak, "精霊獣弱点！");
    return satMul(r, 4);
  }
  return r;
}

int32_t SpiritElementModifier(Game& g, int32_t id, int32_t amount) {
  const int32_t e = card(g, id).element;
  const std::string x = elementName(e);
  int32_t b = amount;
  // The lent nature depends on the entry index, not on the spirit beast's name; each living one in
  // a lending entry applies, so a fire card against entries 2 and 3 goes 100 → 50 → 100.
  for (int32_t i = 0; i < kSpiritSlots; ++i) {
    const tseirei& s = g.battle.fighters[kPlayerRow].spirits[size_t(i)];
    const ElementAffinity* lent = lentNature(i);
    if (s.name.empty() || s.hp < 1 || lent == nullptr) continue;
    if (lent->resists(e)) {
      b /= 2;
      addLog(g, "　" + x + "耐性..");
    }
    if (lent->fears(e)) {
      b = satMul(b, 2);
      addLog(g, "　" + x + "弱点!!");
      FloatAt(g, kPlayerRow, fxWeakBurst, "");
    }
  }
  return b;
}

}  // namespace vq
