#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/bitmap.h"

namespace vq {

struct Game;

constexpr int kPictureCacheSlots = 3001;
constexpr int kThumbnailWidthPx = 198;
constexpr int kThumbnailHeightPx = 98;

// Event picture phases: 0 none, 1–2 opening and shown, 100–101 closing.
constexpr int32_t kEventNone = 0;
constexpr int32_t kEventOpening = 1;
constexpr int32_t kEventShown = 2;
constexpr int32_t kEventClosing = 100;
constexpr int32_t kEventFalling = 101;
// Event picture kinds: a square zoom, or natural proportions drawn 50 pixels lower.
constexpr int32_t kEventSquare = 0;
constexpr int32_t kEventNatural = 1;

// Pictures loaded once and kept by name. A ring cursor hands out the slots; a slot is reused
// only after every other one has been. `index` finds a name without walking the 3001 slots.
struct PictureCache {
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::array<Bitmap, kPictureCacheSlots> pictures;
  std::array<std::string, kPictureCacheSlots> names;
  std::unordered_map<std::string, int32_t, Hash, std::equal_to<>> index;
  int32_t cursor = 0;
};

// Picture caches, the event picture and the sound state.
struct AssetState {
  PictureCache pictures;    // cachedPicture
  PictureCache thumbnails;  // cachedThumbnail
  Bitmap none;              // what an empty name gives

  int32_t eventPhase = kEventNone;
  int32_t eventSize = 0;
  int32_t eventKind = kEventSquare;
  // Event pictures as loaded: a walk meets the same few dozen again and again. The one shown
  // lives in its layer (`eventShown` names it) and goes back here when another replaces it.
  std::unordered_map<std::string, Bitmap, PictureCache::Hash, std::equal_to<>> eventPictures;
  std::string eventShown;

  std::string lastSound;  // the wave started in this tick: not started twice
  int32_t lastSoundTicks = 0;
  std::string currentMusic;
  // Sound files already looked for, so a missing one is reported once, not at every cue.
  std::unordered_set<std::string> knownSounds;
};

// "<program folder>/cg/<name>" and "<program folder>/dat/<name>"; empty for a name that is
// not a bare file name (a path or "..").
std::string picturePath(const Game& g, std::string_view name);
std::string soundPath(const Game& g, std::string_view name);

// Makes the named picture the background (layer 0) and recomposes the screen's background.
// "art01.jpg" (the town) is swapped for the variant that shows the player's injury. On any
// failure the old background stays; false then.
bool loadBackground(Game& g, std::string_view name);
// The named picture, loaded once, transparent; at double size unless its name belongs to a
// natural-size family. A picture that cannot be loaded is an empty bitmap under its name.
const Bitmap& cachedPicture(Game& g, std::string_view name);
// The named picture at its natural size from its top-left corner, cut to 198 × 98.
const Bitmap& cachedThumbnail(Game& g, std::string_view name);
// The same, for drawing: the caches are named as what the drawing writes, the game is only read.
const Bitmap& cachedPicture(const Game& g, PictureCache& cache, std::string_view name);
const Bitmap& cachedThumbnail(const Game& g, PictureCache& cache, std::string_view name);

// Opens the event picture (layer 2) with its zoom; "not" or an empty name closes it.
void showEventPicture(Game& g, std::string_view name, int32_t kind);
// The event picture's zoom in or fall for this frame; once per frame.
void stepEventPicture(Game& g);
// Draws the event picture on the overlay as the step left it, after the background.
void drawEventPicture(const Game& g, Bitmap& bak);

// Starts a sound effect at the player's volume; the same sound twice in one tick starts once.
void playSound(Game& g, std::string_view name);
// Starts background music ("not" stops it). The same music again keeps playing; with the
// music switched off nothing happens at all.
void playMusic(Game& g, std::string_view name);
// Once per tick: the sound started in the last tick may start again.
void soundTick(Game& g);
// Frees the caches (the window is going away).
void freeAssets(Game& g);

}  // namespace vq
