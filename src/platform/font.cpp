#include "platform/font.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <unordered_map>

namespace vq::font {
namespace {

struct FaceInfo {
  const char* family;
  const char* package;
};

// The game's faces and the free fonts that stand in for them.
FaceInfo faceInfo(FontFace face) {
  switch (face) {
    case FontFace::Gothic: return {"IPAGothic", "fonts-ipafont-gothic"};
    case FontFace::PMincho: return {"IPAPMincho", "fonts-ipafont-mincho"};
    case FontFace::PGothic: break;
  }
  return {"IPAPGothic", "fonts-ipafont-gothic"};
}

int faceIndex(FontFace face) {
  switch (face) {
    case FontFace::Gothic: return 1;
    case FontFace::PMincho: return 2;
    case FontFace::PGothic: break;
  }
  return 0;
}

constexpr int kFaceCount = 3;

// One open font file; its size is switched to whatever pixel size is being rasterised.
struct OpenFace {
  bool tried = false;
  std::string error;  // why the face is unusable, once tried
  TTF_Font* ttf = nullptr;
  int currentPx = 0;
};

std::mutex& cacheMutex() {
  static std::mutex m;
  return m;
}

std::atomic<uint64_t> gRasterisations{0};

}  // namespace

struct Instance {
  TTF_Font* ttf = nullptr;
  OpenFace* face = nullptr;
  int px = 0;
  bool bold = false;
  int ascent = 0;
  int height = 0;
  std::unordered_map<char32_t, Glyph> glyphs;
};

namespace {

// Everything here is created on first use and kept until the process ends: glyphs are
// cheap, and freeing them at exit would only race other static destructors.
struct FontCache {
  OpenFace faces[kFaceCount];
  std::unordered_map<uint32_t, std::unique_ptr<Instance>> instances;
};

FontCache& cache() {
  static FontCache* c = new FontCache;
  return *c;
}

std::string missingMessage(const FaceInfo& info, const std::string& detail) {
  return std::string("font ") + info.family + " not usable (" + detail +
         "); install the Debian package " + info.package;
}

// Our own reference on SDL_ttf, taken once: its start-up is counted, so another user's
// TTF_Quit never pulls the library from under the cached fonts.
bool ttfReady() {
  static const bool ready = TTF_Init() == 0;
  return ready;
}

void openFace(OpenFace& of, FontFace face) {
  if (of.tried) return;
  of.tried = true;
  FaceInfo info = faceInfo(face);
  std::string err;
  std::optional<std::string> file = findFontFile(info.family, info.package, &err);
  if (!file) {
    of.error = err;
  } else if (!ttfReady()) {
    of.error = missingMessage(info, std::string("SDL_ttf: ") + TTF_GetError());
  } else {
    // Opened at a nominal size; every rasterisation sets the size it needs.
    of.ttf = TTF_OpenFont(file->c_str(), 16);
    if (!of.ttf) of.error = missingMessage(info, *file + ": " + TTF_GetError());
    of.currentPx = 16;
  }
  if (!of.error.empty()) std::fprintf(stderr, "velquor: %s\n", of.error.c_str());
}

void useSize(OpenFace& of, int px) {
  if (of.currentPx == px) return;
  TTF_SetFontSize(of.ttf, px);
  of.currentPx = px;
}

// How much a synthesised bold widens strokes and advances: one pixel as the classic
// window-system emboldening does, a little more at display sizes so strokes stay visible.
int boldExtra(int px) { return 1 + px / 40; }

Glyph rasterise(Instance& inst, char32_t cp) {
  Glyph g;
  // Control characters take no room and draw nothing.
  if (cp < 0x20 || cp == 0x7F) return g;
  useSize(*inst.face, inst.px);
  int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
  if (TTF_GlyphMetrics32(inst.ttf, cp, &minx, &maxx, &miny, &maxy, &adv) != 0) return g;
  g.advance = std::max(adv, 0);
  gRasterisations.fetch_add(1, std::memory_order_relaxed);
  SDL_Surface* s = TTF_RenderGlyph32_Blended(inst.ttf, cp, SDL_Color{255, 255, 255, 255});
  if (s && s->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    s = conv;
  }
  if (s) {
    // SDL_ttf shifts the picture right or down when ink would start left of the pen or above
    // the line; undo that so the glyph box is relative to pen and line top.
    const int xstart = std::max(0, -minx);
    const int ystart = std::max(0, maxy - inst.ascent);
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    auto alphaAt = [s](int x, int y) {
      const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                          size_t(y) * size_t(s->pitch));
      return uint8_t(row[x] >> 24);
    };
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x)
        if (alphaAt(x, y)) {
          x0 = std::min(x0, x);
          x1 = std::max(x1, x);
          y0 = std::min(y0, y);
          y1 = std::max(y1, y);
        }
    if (x1 >= 0) {
      const int extra = inst.bold ? boldExtra(inst.px) : 0;
      g.left = x0 - xstart;
      g.top = y0 - ystart;
      g.w = x1 - x0 + 1 + extra;
      g.h = y1 - y0 + 1;
      g.alpha.assign(size_t(g.w) * size_t(g.h), 0);
      for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x) {
          // Overstrike: each pixel takes the strongest coverage of itself and the `extra`
          // pixels to its left.
          uint8_t a = 0;
          for (int k = 0; k <= extra; ++k) {
            int sx = x - k;
            if (sx >= 0 && sx <= x1 - x0) a = std::max(a, alphaAt(x0 + sx, y0 + y));
          }
          g.alpha[size_t(y) * size_t(g.w) + size_t(x)] = a;
        }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
  }
  if (inst.bold && g.advance > 0) g.advance += boldExtra(inst.px);
  return g;
}

}  // namespace

std::optional<std::string> findFontFile(const char* family, const char* package,
                                        std::string* error) {
  // A private configuration, destroyed once the answer is known: the library's implicit
  // global one is never freed and shows up as a leak in every sanitised test run.
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) {
    if (error) *error = missingMessage(FaceInfo{family, package}, "fontconfig failed to start");
    return std::nullopt;
  }
  FcPattern* pat = FcPatternCreate();
  FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcObjectSet* os = FcObjectSetBuild(FC_FILE, FC_STYLE, nullptr);
  FcFontSet* set = FcFontList(config, pat, os);
  std::optional<std::string> file;
  if (set) {
    for (int i = 0; i < set->nfont && !file; ++i) {
      FcChar8* path = nullptr;
      if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &path) == FcResultMatch && path)
        file = reinterpret_cast<const char*>(path);
    }
    FcFontSetDestroy(set);
  }
  FcObjectSetDestroy(os);
  FcPatternDestroy(pat);
  FcConfigDestroy(config);
  if (!file && error)
    *error = missingMessage(FaceInfo{family, package}, "fontconfig knows no such family");
  return file;
}

Instance& instance(FontFace face, int px, bool bold) {
  std::lock_guard<std::mutex> lock(cacheMutex());
  FontCache& c = cache();
  const int fi = faceIndex(face);
  const uint32_t key = uint32_t(fi) << 16 | uint32_t(px & 0x7FFF) << 1 | (bold ? 1u : 0u);
  auto it = c.instances.find(key);
  if (it != c.instances.end()) return *it->second;
  OpenFace& of = c.faces[fi];
  openFace(of, face);
  if (!of.ttf) throw std::runtime_error(of.error);
  auto inst = std::make_unique<Instance>();
  inst->ttf = of.ttf;
  inst->face = &of;
  inst->px = px;
  inst->bold = bold;
  useSize(of, px);
  inst->ascent = TTF_FontAscent(of.ttf);
  inst->height = std::max(TTF_FontHeight(of.ttf), 1);
  Instance& ref = *inst;
  c.instances.emplace(key, std::move(inst));
  return ref;
}

const Glyph& glyph(Instance& inst, char32_t cp) {
  std::lock_guard<std::mutex> lock(cacheMutex());
  auto it = inst.glyphs.find(cp);
  if (it != inst.glyphs.end()) return it->second;
  return inst.glyphs.emplace(cp, rasterise(inst, cp)).first->second;
}

int lineHeight(const Instance& inst) { return inst.height; }

uint64_t rasterisations() { return gRasterisations.load(std::memory_order_relaxed); }

char32_t nextCodePoint(std::string_view s, size_t& i) {
  const auto byte = [&](size_t k) { return uint8_t(s[k]); };
  const uint8_t b0 = byte(i);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int len = 0;
  char32_t cp = 0, min = 0;
  if ((b0 & 0xE0) == 0xC0) {
    len = 2, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    ++i;
    return 0xFFFD;
  }
  if (i + size_t(len) > s.size()) {
    ++i;
    return 0xFFFD;
  }
  for (int k = 1; k < len; ++k) {
    const uint8_t b = byte(i + size_t(k));
    if ((b & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = cp << 6 | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return 0xFFFD;
  }
  i += size_t(len);
  return cp;
}

}  // namespace vq::font
