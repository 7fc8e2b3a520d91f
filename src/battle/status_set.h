#pragma once
// The buff and debuff counters every fighter carries. A status is set while its count is above
// 0; the strength is the amount per turn or the size of its effect. Charges are used up by
// blows instead of counting down with the turns.
#include <cstdint>

namespace vq {

// A count and a strength (its amount per turn, or the size of the effect).
struct StatusPair {
  int32_t count = 0;
  int32_t strength = 0;
};

struct TStatusSet {
  int32_t circle = 0;          // <魔方陣>
  int32_t ward = 0;            // <結界>
  int32_t flash = 0;           // <瞬> charges
  int32_t quick_cast = 0;      // <早口>
  StatusPair foot;             // <足>: dungeon moves go further; heals each turn
  int32_t flee_countdown = 0;
  int32_t bomb_countdown = 0;  // <爆↓>
  int32_t decoy = 0;           // <分身> charges
  int32_t magic_guard = 0;     // <魔防> charges
  int32_t shield = 0;          // <盾> charges
  StatusPair dex_up;           // <命↑>
  StatusPair vit_up;           // <防↑>
  StatusPair mnd_up;           // <精↑>
  StatusPair maxhp_up;         // <MHP+>
  StatusPair maxmp_up;         // <MMp+>
  StatusPair str_up;           // <攻↑>
  StatusPair int_up;           // <知↑>
  StatusPair agi_up;           // <避↑>
  StatusPair regen;            // <癒>
  StatusPair mp_regen;         // <魔>
  StatusPair tp_regen;         // <精>
  StatusPair water_armour;     // <水鎧>
  StatusPair earth_armour;     // <土鎧>
  StatusPair fire_armour;      // <火鎧>
  int32_t guard = 0;           // <守>
  int32_t guardian = -1;       // the fighter who takes part of the blows under <守>
  StatusPair thunder_armour;   // <雷鎧>
  int32_t charge = 0;          // <ためる> charges
  int32_t chant = 0;           // <詠唱> charges
  int32_t reflect = 0;         // <反射> charges
  int32_t barrier = 0;         // <ﾊﾞﾘｱ> charges
  int32_t absorb = 0;          // <吸> charges
  int32_t promise = 0;         // <約束>
  int32_t promise2 = 0;        // <約束Ⅱ>
  int32_t no_discard = 0;      // <×捨>
  int32_t discard_hurts = 0;   // <↓捨>
  int32_t burn = 0;            // <火傷>
  StatusPair bruise;           // <打撲>
  StatusPair darkness;         // <暗黒>
  StatusPair cut;              // <切傷>
  int32_t veil = 0;            // <ﾍﾞｰﾙ> charges
  StatusPair dex_down;         // <命↓>
  StatusPair agi_down;         // <避↓>
  StatusPair speed_up;         // <速↑>
  StatusPair guilt;            // <罪悪>
  int32_t lethargy = 0;        // <無気力>
  int32_t faint = 0;           // <気絶>
  int32_t chain = 0;           // <鎖>
  int32_t shock = 0;           // <感電>
  StatusPair air_pressure;     // <空圧>
  StatusPair disease;          // <病気>
  StatusPair melt;             // <溶解>
  StatusPair poison;           // <毒>
  StatusPair gunshot;          // <銃傷>
  int32_t dazzle = 0;          // <眩> charges
  int32_t invincible = 0;      // <無敵>
  StatusPair cold;             // <風邪>
  StatusPair frostbite;        // <凍傷>
  int32_t thunder_up = 0;      // <雷↑>
  int32_t fire_up = 0;         // <火↑>
  int32_t aging = 0;           // <老>
  StatusPair str_down;         // <攻↓>
  StatusPair speed_down;       // <速↓>
  StatusPair vit_down;         // <防↓>
  StatusPair mnd_down;         // <精↓>
  int32_t pierce = 0;          // <透過>
  int32_t baptism = 0;         // <洗礼>
  int32_t phantom = 0;         // <幻影>: played D-cards stay in the hand (dungeon only)
};

}  // namespace vq
