#pragma once
// The player's options, kept in the save: sound-effect volume, music, card pictures and the
// spirit-link effect.
#include <cstdint>

namespace vq {

struct Game;

constexpr int32_t kVolumeQuietest = -4000;
constexpr int32_t kVolumeLoudest = 0;

// Sets the volume, kept within kVolumeQuietest … kVolumeLoudest; returns what was set.
int32_t setSeVolume(Game& g, int64_t volume);
void setMusicOff(Game& g, bool off);
void setCardArt(Game& g, bool shown);
void setSpiritFxOff(Game& g, bool off);

}  // namespace vq
