#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vq {

// Every picture, sound and piece of music the game can ask for, by bare file name. The asset
// generator writes exactly these files and the asset lookup reads the same table, so a name the
// code asks for and a file on disk can never drift apart.

enum class AssetKind : uint8_t {
  Title,         // title.bmp: the logo on black, OR-combined over the title background
  Background,    // 800 × 600 JPEG
  CardFace,      // JPEG shown through the 198 × 98 thumbnail cache
  Sprite,        // enemy sprite: BMP on black (black is the transparent key)
  Spirit,        // spirit beast orbiting its owner: BMP on black
  Portrait,      // picture of a registered colosseum warrior, 54 × 126 BMP on black
  Icon,          // small glyph: BMP on black
  CardFrame,     // frame picture of a list row or log line, 16 × 16 BMP on black
  EventPicture,  // dungeon event picture, BMP on black, zoomed by the event animation
  Sound,         // 16-bit PCM WAV
  Music,         // looping MP3
};

struct AssetSpec {
  std::string name;
  AssetKind kind = AssetKind::Icon;
  int w = 0;  // size of the picture in the file; 0 for sounds and music
  int h = 0;
  bool boss = false;  // sprites of bosses are bigger and more ornate
};

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
constexpr int kThumbnailWidth = 198;  // the thumbnail cache cuts every card face to this
constexpr int kThumbnailHeight = 98;
constexpr int kEventPictureSize = 200;  // opened, the event animation zooms it to 400 square
constexpr int kPortraitWidth = 54;
constexpr int kPortraitHeight = 126;
constexpr int kFrameIconSize = 16;
constexpr int kElementIconSize = 10;

// The folder (beside the program) that holds a file of this kind: "cg" or "dat".
std::string_view assetFolder(AssetKind kind);

// Names the game's own code asks for literally (shell, town, dungeon events, vocabulary,
// battle, story), plus the pictures the content tables are known to name.
const std::vector<AssetSpec>& allAssets();

// The pictures named by the content tables: every card's pic_file, every enemy sprite and
// every dungeon background. A card, enemy or dungeon added to a table gets its picture here
// without any change to the generator.
std::vector<AssetSpec> contentAssets();

// Looks a name up in allAssets().
std::optional<AssetSpec> findAsset(std::string_view name);

// The picture cache shows these at their natural size; every other picture (most enemy
// sprites) is stretched to double size.
bool isNaturalSizePicture(std::string_view name);

}  // namespace vq
