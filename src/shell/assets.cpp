/*
 * Finds, loads and caches the game's pictures and plays its sounds from the program folder's cg
 * and dat folders. Every name passes through assetPath, which refuses anything but a bare file
 * name, then through loadPicture, which writes each refusal or failed load to the diagnostic log.
 * Sprites and thumbnails live in two ring-allocated PictureCache instances that are found by name.
 * The event picture moves by swaps between eventPictures and its layer. stepEventPicture advances
 * its zoom each frame, and drawEventPicture draws the phase and size that the step left.
 */
#include "shell/assets.h"

#include <algorithm>
#include <utility>

#include "character/stats.h"
#include "game.h"
#include "platform/canvas.h"
#include "platform/fs.h"
#include "platform/image_io.h"
#include "render/frame.h"
#include "shell/asset_list.h"
#include "shell/diag.h"
#include "menu/menu.h"
#include "shell/layers.h"

namespace vq {

namespace {

// Asset names come from code and content tables, never from the player; still, a name that
// could leave its folder is refused rather than opened.
bool isBareName(std::string_view name) {
  // A name like "a.b" or "..x" passes; only a slash, or a name that is exactly "." or "..", is
  // refused.
  return !name.empty() && name.find('/') == std::string_view::npos && name != "." && name != "..";
}

// Returns programDir joined with "folder/name", e.g. "cg" and "bg.jpg" give joinPath(programDir,
// "cg/bg.jpg"); a refused name gives an empty string, which callers test in place of an error.
std::string assetPath(const Game& g, std::string_view folder, std::string_view name) {
  if (!isBareName(name)) return {};
  std::string rel(folder);
  rel += '/';
  rel += name;
  return joinPath(g.programDir, rel);
}

// Returns nothing when the name is refused or the file cannot be loaded, and each case writes one
// diagnostic line, so callers only decide what stays on screen.
std::optional<Bitmap> loadPicture(const Game& g, std::string_view name) {
  std::string path = picturePath(g, name);
  if (path.empty()) {
    diagLog(g, "picture name refused: \"" + std::string(name) + "\"");
    return std::nullopt;
  }
  std::string err;
  std::optional<Bitmap> b = loadImageFile(path, &err);
  if (!b) diagLog(g, "picture not loaded: " + path + ": " + err);
  return b;
}

// The town picture changes with the player's injury.
std::string_view townVariant(int32_t p) {
  if (p >= 20 && p < 40) return "art01a.jpg";
  if (p >= 40 && p < 60) return "art01b.jpg";
  if (p >= 60 && p < 80) return "art01c.jpg";
  if (p >= 80 && p < 90) return "art01d.jpg";
  if (p >= 90 && p < 100) return "art01e.jpg";
  if (p >= 100 && p < 1000) return "art01f.jpg";
  return "art01.jpg";
}

// The slot for a name: the one holding it, or the next one of the ring, renamed.
struct Lookup {
  int32_t slot;
  bool hit;
};
// On a miss the cursor moves first, so an empty cache hands out slot 1 and reaches slot 0 only
// after the wrap from 3000. The evicted name leaves the index before its string is overwritten,
// because that string is the key to erase. The picture is reset, so a failed load leaves an empty
// bitmap under the new name, which later lookups hit.
Lookup lookUp(PictureCache& c, std::string_view name) {
  if (auto it = c.index.find(name); it != c.index.end()) return {it->second, true};
  c.cursor = c.cursor >= kPictureCacheSlots - 1 ? 0 : c.cursor + 1;
  const size_t s = size_t(c.cursor);
  if (!c.names[s].empty()) c.index.erase(c.names[s]);
  c.names[s].assign(name);
  c.index.emplace(c.names[s], c.cursor);
  c.pictures[s] = Bitmap{};
  return {c.cursor, false};
}

// Resetting the cursor to 0 makes the emptied cache hand out slots in the same order as a new one.
void clearCache(PictureCache& c) {
  for (Bitmap& b : c.pictures) b = Bitmap{};
  for (std::string& n : c.names) n.clear();
  c.index.clear();
  c.cursor = 0;
}

}  // namespace

std::string picturePath(const Game& g, std::string_view name) {
  return assetPath(g, "cg", name);
}
std::string soundPath(const Game& g, std::string_view name) {
  return assetPath(g, "dat", name);
}

bool loadBackground(Game& g, std::string_view name) {
  // Only the exact plain town name is swapped; a caller that passes a variant name gets that
  // variant unchanged.
  if (name == "art01.jpg") name = townVariant(injury_percent(g));
  // A run that draws nothing (a bot's) would never see the picture.
  if (!g.render.drawEnabled) return true;
  // Nothing is replaced until the picture has loaded, so a failure leaves haikei and layer 0 as
  // they were.
  std::optional<Bitmap> b = loadPicture(g, name);
  if (!b) return false;
  g.shell.haikei = std::move(*b);
  g.shell.haikei.transparent = false;
  Bitmap& layer0 = g.shell.layers[kLayerBackground];
  // Layer 0 is resized only when it is not screen-sized, and the picture is drawn at its top-left
  // without clearing what the layer held.
  if (layer0.w != kScreenW || layer0.h != kScreenH) layer0.resize(kScreenW, kScreenH);
  draw(layer0, 0, 0, g.shell.haikei);
  // The screen's background is recomposed only after the new picture is in layer 0.
  rebuildBackground(g);
  return true;
}

const Bitmap& cachedPicture(const Game& g, PictureCache& c, std::string_view name) {
  // An empty name takes no cache slot and returns the shared empty bitmap.
  if (name.empty()) return g.assets.none;
  Lookup l = lookUp(c, name);
  Bitmap& slot = c.pictures[size_t(l.slot)];
  // A hit returns the slot as stored, even when its load failed before, so a missing picture is
  // tried again only after its slot is evicted.
  if (l.hit) return slot;

  if (std::optional<Bitmap> b = loadPicture(g, name)) {
    if (isNaturalSizePicture(name)) {
      slot = std::move(*b);
    } else {
      // Most enemy sprites are drawn small and shown at double size.
      Bitmap small = std::move(*b);
      small.transparent = false;
      // Example: a 60 × 40 sprite fills a 120 × 80 slot. The source is marked opaque for the
      // stretch, and the transparency flags are set on the enlarged slot below.
      slot.resize(small.w * 2, small.h * 2);
      stretchDraw(slot, Rect{0, 0, slot.w, slot.h}, small);
    }
  }
  // These flags are set on every miss, loaded or not, so a failed name's empty slot carries them
  // too.
  slot.transparent = true;
  slot.autoTransparent = true;
  return slot;
}

const Bitmap& cachedThumbnail(const Game& g, PictureCache& c, std::string_view name) {
  if (name.empty()) return g.assets.none;
  Lookup l = lookUp(c, name);
  Bitmap& slot = c.pictures[size_t(l.slot)];
  if (l.hit) return slot;

  if (std::optional<Bitmap> b = loadPicture(g, name)) {
    Bitmap full = std::move(*b);
    full.transparent = false;
    // On a miss the slot is 198 × 98 and is framed first. A smaller picture leaves part of that
    // frame showing, and a larger one is cut at the right and bottom because draw does not scale.
    slot.resize(kThumbnailWidthPx, kThumbnailHeightPx);
    Canvas cv(slot);  // a fresh canvas: white brush, black pen
    rectangle(cv, Rect{0, 0, slot.w, slot.h});
    draw(slot, 0, 0, full);
  }
  return slot;
}

const Bitmap& cachedPicture(Game& g, std::string_view name) {
  return cachedPicture(g, g.assets.pictures, name);
}

const Bitmap& cachedThumbnail(Game& g, std::string_view name) {
  return cachedThumbnail(g, g.assets.thumbnails, name);
}

void showEventPicture(Game& g, std::string_view name, int32_t kind) {
  AssetState& a = g.assets;
  // Closing starts only from the opening or shown phases; a picture that is already closing or
  // falling, or none, is left as it is.
  if (name.empty() || name == "not") {
    clearCardUseEntry(g);
    if (a.eventPhase >= 1 && a.eventPhase <= 99) a.eventPhase = kEventClosing;
    return;
  }
  // The phase and kind are set before the load, so repeating the shown name restarts its zoom from
  // 80.
  a.eventPhase = kEventOpening;
  a.eventKind = kind;
  if (a.eventShown == name) return;  // already in its layer
  auto it = a.eventPictures.find(name);
  if (it == a.eventPictures.end()) {
    std::optional<Bitmap> b = loadPicture(g, name);
    if (!b) return;  // the old picture stays
    b->transparent = false;
    it = a.eventPictures.emplace(std::string(name), std::move(*b)).first;
  }
  // Pictures move between the cache and the layer instead of being copied.
  Bitmap& layer = g.shell.layers[kLayerEventPicture];
  // While a name is shown, its map entry holds what the layer held before it. Example: with A
  // shown and B requested, the first swap puts A back in its entry and the old filler in the
  // layer; the second puts B in the layer and the filler in B's entry. The first picture shown
  // finds no entry for the empty eventShown.
  if (auto shown = a.eventPictures.find(a.eventShown); shown != a.eventPictures.end())
    std::swap(shown->second, layer);
  std::swap(layer, it->second);
  a.eventShown = std::string(name);
}

void stepEventPicture(Game& g) {
  AssetState& a = g.assets;
  switch (a.eventPhase) {
    // Closing restarts at 80 whatever size the zoom had reached. Falling then adds half the
    // distance to 800 each frame, at least 1: 80, 440, 620, 710 … 798, 799, 800. The next frame
    // finds 800 and ends the picture.
    case kEventClosing:
      a.eventSize = 80;
      a.eventPhase = kEventFalling;
      [[fallthrough]];
    case kEventFalling: {
      const int32_t r = 800 - a.eventSize;
      if (r < 1) {
        a.eventSize = 800;
        a.eventPhase = kEventNone;
        return;
      }
      a.eventSize += std::max(r / 2, 1);
      return;
    }
    // Opening zooms the same way towards 200: 80, 140, 170, 185, 192, 196, 198, 199, 200. The
    // picture stays shown at 200 until a close.
    case kEventOpening:
      a.eventSize = 80;
      a.eventPhase = kEventShown;
      [[fallthrough]];
    case kEventShown: {
      const int32_t r = 200 - a.eventSize;
      a.eventSize = r >= 1 ? a.eventSize + std::max(r / 2, 1) : 200;
      return;
    }
    default:
      return;
  }
}

void drawEventPicture(const Game& g, Bitmap& bak) {
  const AssetState& a = g.assets;
  const Bitmap& pic = g.shell.layers[kLayerEventPicture];
  // Natural pictures are drawn 50 pixels lower in both phases.
  const int32_t d = a.eventKind == kEventNatural ? 50 : 0;
  if (a.eventPhase == kEventFalling) {
    // While falling, the picture keeps a 400 × 400 square (or its own size when natural) centred
    // on x = 500, and only its vertical centre moves with eventSize.
    int32_t hw = 200, hh = 200;
    if (a.eventKind == kEventNatural) {
      hw = pic.w / 2;
      hh = pic.h / 2;
    }
    stretchDraw(bak, Rect{500 - hw, a.eventSize - hh + d, 500 + hw, a.eventSize + hh + d}, pic);
  } else if (a.eventPhase == kEventShown) {
    // When shown, eventSize is the half side. At 200 a square picture fills x 300–700 and y 0–400,
    // and natural pictures use half that.
    int32_t h = a.eventSize;
    if (a.eventKind == kEventNatural) h /= 2;
    stretchDraw(bak, Rect{500 - h, 200 - h + d, 500 + h, 200 + h + d}, pic);
  }
}

void playSound(Game& g, std::string_view name) {
  AssetState& a = g.assets;
  // Only the last wave started is compared, so a different wave in between lets the first one
  // start again.
  if (name.empty() || name == a.lastSound) return;
  a.lastSound.assign(name);
  // The wave lives for one tick: the next soundTick clears lastSound, and after that the same wave
  // can start again.
  a.lastSoundTicks = 1;
  std::string path = soundPath(g, name);
  // insert succeeds only the first time a name is seen, so the file check and report run once per
  // name, and later cues skip fileExists through the short-circuit.
  if (a.knownSounds.insert(std::string(name)).second && (path.empty() || !fileExists(path)))
    diagLog(g, "sound not found: " + (path.empty() ? std::string(name) : path));
  if (path.empty()) return;
  g.platform->playWave(path, g.my.se_volume);
}

void playMusic(Game& g, std::string_view name) {
  AssetState& a = g.assets;
  // With the music switched off, even a "not" stop is ignored.
  if (g.my.bgm_off == 1) return;
  if (name == "not") {
    g.platform->musicStop();
    return;
  }
  if (name.empty() || name == a.currentMusic) return;
  // The name is recorded before the play attempt, so a failed name is not tried again until a
  // different music has played.
  a.currentMusic.assign(name);
  std::string path = soundPath(g, name);
  if (path.empty() || !g.platform->musicPlay(path))
    diagLog(g, "music not played: " + (path.empty() ? std::string(name) : path));
}

void onMusicEnded(Game& g) {
  g.platform->musicRewind();
}

void soundTick(Game& g) {
  AssetState& a = g.assets;
  // Only a positive counter counts down, and reaching 0 here is what clears the dedup name.
  if (a.lastSoundTicks > 0 && --a.lastSoundTicks == 0) a.lastSound.clear();
}

// The event-picture layer itself is not touched; only the map and the name of what the layer shows
// are dropped.
void freeAssets(Game& g) {
  clearCache(g.assets.pictures);
  clearCache(g.assets.thumbnails);
  g.assets.eventPictures.clear();
  g.assets.eventShown.clear();
}

}  // namespace vq
