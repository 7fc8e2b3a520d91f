/*
 * Stores the player's options in the record, with each boolean kept as 0 or 1.
 */
#include "character/settings.h"

#include "arith.h"
#include "game.h"

namespace vq {

int32_t setSeVolume(Game& g, int64_t volume) {
  // A volume of 500 is stored as 0, and one of −5000 as −4000.
  g.my.se_volume = clampInt(volume, kVolumeQuietest, kVolumeLoudest);
  return g.my.se_volume;
}

void setMusicOff(Game& g, bool off) { g.my.bgm_off = off ? 1 : 0; }
void setCardArt(Game& g, bool shown) { g.my.card_art = shown ? 1 : 0; }
void setSpiritFxOff(Game& g, bool off) { g.my.spirit_fx_off = off ? 1 : 0; }

}  // namespace vq
