#pragma once

namespace vq {

struct ScreenFamily;

// The battle screens: the battle menu, the target choice, the end of a battle and the escape
// after a cleared dungeon (battle_screens.cpp).
extern const ScreenFamily kBattleFamily;

}  // namespace vq
