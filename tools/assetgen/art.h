#pragma once
// One painter per family of picture; each takes the asset's entry of the asset list (name,
// kind, size) and returns the finished picture. All randomness comes from the name.
#include <string_view>

#include "platform/bitmap.h"
#include "shell/asset_list.h"

namespace vq::assetgen {

Bitmap renderTitle(const AssetSpec& asset);
Bitmap renderBackground(const AssetSpec& asset);
Bitmap renderCardFace(const AssetSpec& asset);
Bitmap renderSprite(const AssetSpec& asset);
Bitmap renderPortrait(const AssetSpec& asset);
Bitmap renderIcon(const AssetSpec& asset);
Bitmap renderCardFrame(const AssetSpec& asset);
Bitmap renderEventPicture(const AssetSpec& asset);

// The picture cache keys transparency on the bottom-left pixel: pictures on black keep it
// black whatever the artwork does near that corner.
inline void keyCorner(Bitmap& b) {
  if (!b.empty()) b.set(0, b.h - 1, 0);
}

bool knownSprite(std::string_view name);

}  // namespace vq::assetgen
