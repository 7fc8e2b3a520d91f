#pragma once
// Glyph source for the canvas: the game's three faces, found through fontconfig, rasterised
// with SDL2_ttf and kept in a process-wide cache. Fonts are read-only resources shared by
// every Game in the process, so the cache lives here and not in game state.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"

namespace vq::font {

// One rasterised glyph: coverage (0–255) of a w × h box whose top-left corner sits at
// (pen x + left, line top + top), where the line top is the y given to textOut.
struct Glyph {
  int left = 0, top = 0, w = 0, h = 0;
  int advance = 0;
  std::vector<uint8_t> alpha;
};

// The glyphs of one face at one pixel size and weight. Owned by the cache and never freed,
// so the reference stays valid for the life of the process.
struct Instance;

// Throws std::runtime_error naming the Debian package to install when the face's font file
// cannot be found or opened.
Instance& instance(FontFace face, int px, bool bold);
const Glyph& glyph(Instance& inst, char32_t cp);
int lineHeight(const Instance& inst);

// How many glyphs were rasterised since the process started (the cache's misses).
uint64_t rasterisations();

// The file fontconfig lists for a family name (exact family, no fallback). Without one the
// error names the Debian package that provides it.
std::optional<std::string> findFontFile(const char* family, const char* package,
                                        std::string* error = nullptr);

// Decodes one code point of UTF-8 at s[i] and advances i. A malformed or truncated sequence,
// an overlong form, a surrogate or a value above U+10FFFF gives U+FFFD and skips one byte.
char32_t nextCodePoint(std::string_view s, size_t& i);

}  // namespace vq::font
