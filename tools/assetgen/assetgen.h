#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "shell/asset_list.h"

namespace vq::assetgen {

// The picture of a picture asset (title, backgrounds, faces, sprites, icons, events).
Bitmap renderPicture(const AssetSpec& asset);

// The bytes of one asset file, in the format its name's extension says (.bmp 24-bit, .jpg,
// .wav 16-bit PCM, .mp3). The same asset always gives the same bytes.
std::vector<uint8_t> renderAsset(const AssetSpec& asset);

// Writes the given assets under outDir/cg and outDir/dat with `threads` workers. Every file
// is written to a temporary name and renamed, so a failure never leaves a half-written file
// under a final name; a file whose bytes are already on disk is left alone. Returns false
// with the first failure in *error.
bool generateAssets(const std::string& outDir, const std::vector<AssetSpec>& specs,
                    int threads, std::string* error);

// Every asset of the asset list. Returns false with a message on stderr when a file cannot be
// written.
bool generateAll(const std::string& outDir, int threads = 2);

// A PNG with a sample of every family of picture, for looking the art over.
bool writeContactSheet(const std::string& path, std::string* error);

}  // namespace vq::assetgen
