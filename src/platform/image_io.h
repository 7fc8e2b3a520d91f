#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/bitmap.h"

namespace vq {

// Decoders never throw and never read past the buffer: malformed input gives nullopt and
// a reason in *error.
std::optional<Bitmap> decodeBmp(std::span<const uint8_t> bytes, std::string* error = nullptr);
std::optional<Bitmap> decodeJpeg(std::span<const uint8_t> bytes, std::string* error = nullptr);
// PNG (screenshots and golden test pictures). Pixels with alpha are composited onto black.
std::optional<Bitmap> decodePng(std::span<const uint8_t> bytes, std::string* error = nullptr);
// Picks the decoder from the bytes' signature.
std::optional<Bitmap> decodeImage(std::span<const uint8_t> bytes, std::string* error = nullptr);
std::optional<Bitmap> loadImageFile(const std::string& path, std::string* error = nullptr);

// Pictures larger than this on either side, or with more pixels in all, are refused before
// anything is allocated for them, so a forged header cannot exhaust memory.
constexpr int kMaxImageSide = 16384;
constexpr int64_t kMaxImagePixels = 64ll * 1024 * 1024;

// Encoders give an empty vector for an empty bitmap (no format holds a picture of no pixels).
std::vector<uint8_t> encodeBmp(const Bitmap& b);  // 24-bit, bottom-up
std::vector<uint8_t> encodeJpeg(const Bitmap& b, int quality = 90);
std::vector<uint8_t> encodePng(const Bitmap& b);

}  // namespace vq
