/*
 * Decodes BMP, JPEG and PNG pictures into Bitmaps whose words hold red, green and blue in bits
 * 16–23, 8–15 and 0–7, and encodes Bitmaps back to those formats. loadImageFile caps the file size
 * and reads the file, and decodeImage picks a decoder from the first bytes. Each decoder passes
 * the declared width and height through sizeAllowed before it allocates the pixels. BMP is parsed
 * by hand; JPEG goes through libjpeg and PNG through libpng's simplified API. Failures return
 * nullopt, false or an empty vector, with the reason in *error when a pointer is given.
 */
#include "platform/image_io.h"

#include <jpeglib.h>
// jerror.h needs jpeglib.h first.
#include <jerror.h>
#include <png.h>
#include <sys/stat.h>

#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "platform/fs.h"

namespace vq {
namespace {

// A picture file larger than this is not one of ours; it is refused before it is read.
constexpr int64_t kMaxImageFileBytes = 256ll * 1024 * 1024;
// Progressive JPEG lets a small file ask for thousands of passes over a large picture.
constexpr int kMaxJpegScans = 1000;
// Caps what libjpeg may allocate for one picture; it is handed to max_memory_to_use in
// decodeJpegInto.
constexpr long kJpegMemoryLimit = 512l * 1024 * 1024;

// Stores the reason only when the caller asked for one and returns false, so a check can end with
// return fail(...).
bool fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

// The same for functions that return an optional: std::nullopt converts to any empty optional.
std::nullopt_t none(std::string* error, const std::string& why) {
  fail(error, why);
  return std::nullopt;
}

// Refuses empty or oversized pictures before any pixel buffer exists. The product is taken in 64
// bits, so two sides that each pass the side limit cannot overflow it.
bool sizeAllowed(int64_t w, int64_t h, std::string* error) {
  if (w <= 0 || h <= 0) return fail(error, "picture has no pixels");
  if (w > kMaxImageSide || h > kMaxImageSide || w * h > kMaxImagePixels)
    return fail(error, "picture too large (" + std::to_string(w) + " x " + std::to_string(h) + ")");
  return true;
}

// ---- BMP -------------------------------------------------------------------------------

constexpr uint32_t kBiRgb = 0, kBiRle8 = 1, kBiRle4 = 2, kBiBitfields = 3, kBiAlphaBitfields = 6;

// Little-endian reads over the file bytes. has() tests a range without computing off + n, so a
// huge offset taken from the file cannot wrap around. u16 and u32 do no bounds check; the decoder
// calls has() before it reads a field.
struct ByteReader {
  std::span<const uint8_t> b;
  bool has(size_t off, size_t n) const { return off <= b.size() && n <= b.size() - off; }
  uint32_t u16(size_t o) const { return uint32_t(b[o]) | uint32_t(b[o + 1]) << 8; }
  uint32_t u32(size_t o) const { return u16(o) | u16(o + 2) << 16; }
  int32_t i32(size_t o) const { return int32_t(u32(o)); }
};

// One colour channel given by a bit mask, scaled to 0–255.
struct Channel {
  uint32_t mask = 0;
  int shift = 0, bits = 0;
  // Example: mask 0x03E0 gives shift 5 and 5 bits; mask 0x0F0F has 8 bits set but only 4 in a row
  // from its lowest, so it is refused. A zero mask is accepted and makes the channel read 0.
  bool set(uint32_t m) {
    mask = m;
    if (!m) return true;
    shift = std::countr_zero(m);
    bits = std::popcount(m);
    return std::countr_one(m >> shift) == bits;  // contiguous
  }
  // Stretches fewer than 8 bits to the full range: with 5 bits, 31 gives 255 and 16 gives
  // 16·255/31 = 131. A mask of 8 bits or more keeps its top 8 bits.
  uint32_t get(uint32_t p) const {
    if (!mask) return 0;
    const uint32_t v = (p & mask) >> shift;
    if (bits >= 8) return v >> (bits - 8);
    return v * 255 / ((1u << bits) - 1);
  }
};

// Reads the file header and one header variant, checks depth against compression, loads the
// palette for depths up to 8, then decodes either run-length data or plain rows.
std::optional<Bitmap> decodeBmpImpl(std::span<const uint8_t> bytes, std::string* error) {
  const ByteReader r{bytes};
  if (!r.has(0, 14 + 12)) return none(error, "too short for a BMP header");
  if (bytes[0] != 'B' || bytes[1] != 'M') return none(error, "not a BMP file");
  const uint32_t dataOffset = r.u32(10);
  const uint32_t hdr = r.u32(14);
  // 12 is the old core header with 16-bit fields; 40 to 124 are the info header and its longer
  // variants, which all share the fields read below.
  if (hdr != 12 && (hdr < 40 || hdr > 124))
    return none(error, "unknown BMP header size " + std::to_string(hdr));
  if (!r.has(14, hdr)) return none(error, "BMP header cut short");

  int64_t w, h;
  uint32_t bpp, compression = kBiRgb, colours = 0;
  size_t paletteEntry = 4;
  if (hdr == 12) {
    w = r.u16(18);
    h = r.u16(20);
    bpp = r.u16(24);
    paletteEntry = 3;
  } else {
    w = r.i32(18);
    h = r.i32(22);
    bpp = r.u16(28);
    compression = r.u32(30);
    colours = r.u32(46);
  }
  // A negative height marks rows stored top to bottom; otherwise the first row in the file is the
  // picture's bottom row.
  const bool topDown = h < 0;
  if (topDown) h = -h;
  if (!sizeAllowed(w, h, error)) return std::nullopt;

  size_t paletteAt = 14 + hdr;
  Channel red, green, blue;
  bool masksOk = true;
  // Default masks for uncompressed 16-bit (5-5-5) and 32-bit pixels; a bitfields header replaces
  // them below.
  if (bpp == 16) {
    masksOk = red.set(0x7C00) && green.set(0x03E0) && blue.set(0x001F);
  } else if (bpp == 32) {
    masksOk = red.set(0xFF0000) && green.set(0xFF00) && blue.set(0xFF);
  }
  switch (compression) {
    case kBiRgb:
      if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
        return none(error, "unsupported BMP depth " + std::to_string(bpp));
      break;
    case kBiRle8:
    case kBiRle4:
      if (bpp != (compression == kBiRle8 ? 8u : 4u))
        return none(error, "BMP run-length coding does not match its depth");
      break;
    case kBiBitfields:
    case kBiAlphaBitfields: {
      if (bpp != 16 && bpp != 32)
        return none(error, "BMP colour masks need 16 or 32 bits");
      // A plain info header keeps its masks just after it; later versions inside it.
      size_t at = 14 + 40;
      // With a 40-byte header the masks follow it at offset 54 and push the palette back: 16 bytes
      // with the alpha-bitfields code, 12 otherwise. Longer headers hold the masks inside, at the
      // same offset. The alpha mask is not read.
      if (hdr == 40) paletteAt += compression == kBiAlphaBitfields ? 16 : 12;
      if (!r.has(at, 12)) return none(error, "BMP colour masks cut short");
      masksOk = red.set(r.u32(at)) && green.set(r.u32(at + 4)) && blue.set(r.u32(at + 8));
      break;
    }
    default:
      return none(error, "unsupported BMP compression " + std::to_string(compression));
  }
  if (!masksOk) return none(error, "BMP colour masks are not contiguous");

  std::vector<Colour> palette;
  if (bpp <= 8) {
    const size_t maxColours = size_t(1) << bpp;
    // A count of 0 or above 2^bpp means a full palette. Example: an 8-bit file that lists 256
    // colours but leaves 40 bytes after paletteAt stores 10 four-byte entries.
    const size_t n = (colours == 0 || colours > maxColours) ? maxColours : colours;
    // Some writers count more colours than they store; take what is there, at least one.
    const size_t stored = std::min(n, (bytes.size() - std::min(bytes.size(), paletteAt)) /
                                          paletteEntry);
    if (stored == 0) return none(error, "BMP palette missing");
    // The palette always has 2^bpp entries, so every index a pixel can carry is in range; entries
    // the file did not store stay 0.
    palette.assign(maxColours, 0);
    for (size_t i = 0; i < stored; ++i) {
      const size_t o = paletteAt + i * paletteEntry;
      palette[i] = rgb(bytes[o + 2], bytes[o + 1], bytes[o]);
    }
  }
  if (dataOffset >= bytes.size()) return none(error, "BMP pixel data missing");
  const std::span<const uint8_t> data = bytes.subspan(dataOffset);

  Bitmap bmp;
  // Maps a file row to a bitmap row: in a bottom-up file with h = 4, file row 0 becomes bitmap row
  // 3.
  const auto rowOf = [&](int64_t fileRow) { return topDown ? fileRow : h - 1 - fileRow; };

  if (compression == kBiRle8 || compression == kBiRle4) {
    bmp.resize(int(w), int(h));
    const bool four = compression == kBiRle4;
    int64_t x = 0, fr = 0;
    size_t i = 0;
    // Pixels beyond the right edge or below the last row are dropped but still advance x, so a run
    // that overshoots cannot write outside the bitmap.
    auto put = [&](uint32_t index) {
      if (x < w && fr < h) bmp.set(int(x), int(rowOf(fr)), palette[index]);
      ++x;
    };
    // Each pair is a count and a value: a nonzero count repeats value that many times (in RLE4 its
    // high and low nibbles alternate). A zero count escapes: 0 ends the line, 1 ends the picture,
    // 2 moves by a delta pair, and 3 or more starts a literal run.
    for (;;) {
      if (fr >= h) break;
      if (i + 2 > data.size()) return none(error, "BMP run-length data cut short");
      const uint32_t count = data[i], value = data[i + 1];
      i += 2;
      if (count > 0) {
        for (uint32_t k = 0; k < count; ++k)
          put(four ? ((k & 1) ? value & 15 : value >> 4) : value);
      } else if (value == 0) {
        x = 0, ++fr;
      } else if (value == 1) {
        break;
      } else if (value == 2) {
        if (i + 2 > data.size()) return none(error, "BMP run-length data cut short");
        x += data[i], fr += data[i + 1];
        i += 2;
      } else {
        // A literal run of value pixels takes n bytes (two pixels per byte in RLE4), padded to an
        // even count: 5 four-bit pixels use 3 bytes plus 1 pad. The skip is capped at the data
        // left, so a pad byte missing at the very end is tolerated.
        const size_t n = four ? (value + 1) / 2 : value;
        const size_t padded = (n + 1) & ~size_t(1);
        if (i + n > data.size()) return none(error, "BMP run-length data cut short");
        for (uint32_t k = 0; k < value; ++k)
          put(four ? ((k & 1) ? data[i + k / 2] & 15 : data[i + k / 2] >> 4) : data[i + k]);
        i += std::min(padded, data.size() - i);
      }
    }
    // Pixels that no run reached keep the values resize gave them.
    return bmp;
  }

  // Rows are padded to a multiple of 4 bytes: w = 5 at 24 bits needs 15 bytes, so the stride is
  // 16. Only the last row may lack its padding, so a 5 × 2 picture needs 16 + 15 = 31 bytes.
  const uint64_t stride = ((uint64_t(w) * bpp + 31) / 32) * 4;
  const uint64_t lastRow = (uint64_t(w) * bpp + 7) / 8;  // the last row may lack its padding
  if (data.size() < stride * uint64_t(h - 1) + lastRow)
    return none(error, "BMP pixel data cut short");
  bmp.resize(int(w), int(h));
  for (int64_t fr = 0; fr < h; ++fr) {
    const uint8_t* src = data.data() + stride * uint64_t(fr);
    uint32_t* out = bmp.px.data() + size_t(rowOf(fr)) * size_t(w);
    switch (bpp) {
      case 1:
      case 4:
      case 8: {
        // Pixels are packed from the most significant bits down: at 1 bit per pixel, x = 3 reads
        // shift 8 − 1·4 = 4 of the first byte.
        const uint32_t perByte = 8 / bpp, mask = (1u << bpp) - 1;
        for (int64_t x = 0; x < w; ++x) {
          const uint32_t byte = src[x / perByte];
          const uint32_t shift = 8 - bpp * (uint32_t(x % perByte) + 1);
          out[x] = palette[(byte >> shift) & mask];
        }
        break;
      }
      case 16:
        for (int64_t x = 0; x < w; ++x) {
          const uint32_t p = uint32_t(src[2 * x]) | uint32_t(src[2 * x + 1]) << 8;
          out[x] = rgb(int(red.get(p)), int(green.get(p)), int(blue.get(p)));
        }
        break;
      case 24:
        for (int64_t x = 0; x < w; ++x) out[x] = rgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
        break;
      case 32:
        for (int64_t x = 0; x < w; ++x) {
          const uint8_t* q = src + 4 * x;
          const uint32_t p = uint32_t(q[0]) | uint32_t(q[1]) << 8 | uint32_t(q[2]) << 16 |
                             uint32_t(q[3]) << 24;
          out[x] = rgb(int(red.get(p)), int(green.get(p)), int(blue.get(p)));
        }
        break;
    }
  }
  return bmp;
}

// ---- JPEG ------------------------------------------------------------------------------

// libjpeg reports fatal errors through a callback that must not return; we jump back to
// the decoder's entry instead of letting the library end the process.
struct JpegError {
  jpeg_error_mgr mgr;
  jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void jpegErrorExit(j_common_ptr cinfo) {
  auto* e = reinterpret_cast<JpegError*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, e->message);
  std::longjmp(e->jump, 1);
}

[[noreturn]] void jpegAbort(j_common_ptr cinfo, const char* why) {
  auto* e = reinterpret_cast<JpegError*>(cinfo->err);
  std::snprintf(e->message, sizeof e->message, "%s", why);
  std::longjmp(e->jump, 1);
}

void jpegMessage(j_common_ptr cinfo, int level) {
  // Warnings about corrupt data are tolerated (a picture with a stray byte still shows),
  // but running out of data means the file was cut short.
  if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF) jpegAbort(cinfo, "JPEG data cut short");
}

void jpegSilent(j_common_ptr) {}

void jpegProgress(j_common_ptr cinfo) {
  if (cinfo->is_decompressor &&
      reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > kMaxJpegScans)
    jpegAbort(cinfo, "JPEG has too many scans");
}

void jpegErrorSetup(JpegError& e) {
  jpeg_std_error(&e.mgr);
  e.mgr.error_exit = jpegErrorExit;
  e.mgr.emit_message = jpegMessage;
  e.mgr.output_message = jpegSilent;
  e.message[0] = 0;
}

// libjpeg-turbo's four-byte layouts, chosen so that each pixel's bytes land in one uint32 with red
// in bits 16–23 on either byte order; the fourth byte is cleared after decoding.
constexpr J_COLOR_SPACE kJpegWordOrder =
    std::endian::native == std::endian::little ? JCS_EXT_BGRX : JCS_EXT_XRGB;

// Only plain C objects live in this frame, so the jump back skips no destructor; the
// picture goes into *out, which belongs to the caller.
bool decodeJpegInto(const uint8_t* data, size_t size, Bitmap* out, std::string* error) {
  jpeg_decompress_struct cinfo;
  JpegError err;
  jpeg_progress_mgr progress;
  jpegErrorSetup(err);
  cinfo.err = &err.mgr;
  // setjmp returns 0 on the first pass; it returns nonzero when jpegErrorExit or jpegAbort jumps
  // back, and the decoder is then destroyed and the message reported.
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    return fail(error, std::string("bad JPEG: ") + err.message);
  }
  jpeg_create_decompress(&cinfo);
  // The memory cap and the progress monitor must be in place before the header is read, because
  // progressive scans are counted as the data is consumed.
  cinfo.mem->max_memory_to_use = kJpegMemoryLimit;
  progress.progress_monitor = jpegProgress;
  cinfo.progress = &progress;
  jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
  jpeg_read_header(&cinfo, TRUE);
  // The size is checked from the header alone, before start_decompress and before the bitmap is
  // allocated.
  if (!sizeAllowed(cinfo.image_width, cinfo.image_height, error)) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  // libjpeg does not convert CMYK or YCCK to RGB, so these are read as four raw bytes per pixel
  // and converted below.
  const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
  cinfo.out_color_space = cmyk ? JCS_CMYK : kJpegWordOrder;
  jpeg_start_decompress(&cinfo);
  out->resize(int(cinfo.output_width), int(cinfo.output_height));
  while (cinfo.output_scanline < cinfo.output_height) {
    // Each scanline is decoded straight into its bitmap row: every output colour space chosen here
    // has 4 bytes per pixel, one uint32.
    uint32_t* line = out->px.data() + size_t(cinfo.output_scanline) * size_t(out->w);
    JSAMPROW rowPtr = reinterpret_cast<JSAMPROW>(line);
    jpeg_read_scanlines(&cinfo, &rowPtr, 1);
  }
  // Read before the decompressor is destroyed.
  const bool inverted = cinfo.saw_Adobe_marker;
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  if (cmyk) {
    // Four bytes C, M, Y, K per pixel, stored inverted by Adobe's writers.
    for (uint32_t& p : out->px) {
      uint8_t q[4];
      std::memcpy(q, &p, 4);
      int c = q[0], m = q[1], y = q[2], k = q[3];
      if (!inverted) c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
      // Each channel is scaled by k/255: c = 200 with k = 128 gives red 100.
      p = rgb(c * k / 255, m * k / 255, y * k / 255);
    }
  } else {
    for (uint32_t& p : out->px) p &= 0xFFFFFF;
  }
  return true;
}

// Uses the same jump-back error handling as decoding; the buffer that jpeg_mem_dest allocates is
// released with std::free on both paths.
bool encodeJpegInto(const Bitmap& b, int quality, std::vector<uint8_t>* result) {
  jpeg_compress_struct cinfo;
  JpegError err;
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpegErrorSetup(err);
  cinfo.err = &err.mgr;
  if (setjmp(err.jump)) {
    jpeg_destroy_compress(&cinfo);
    std::free(buffer);
    return false;
  }
  jpeg_create_compress(&cinfo);
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = JDIMENSION(b.w);
  cinfo.image_height = JDIMENSION(b.h);
  cinfo.input_components = 4;
  cinfo.in_color_space = kJpegWordOrder;
  jpeg_set_defaults(&cinfo);
  // Quality is clamped to 1–100: 0 becomes 1 and 150 becomes 100. TRUE keeps the quantisation
  // tables within baseline limits.
  jpeg_set_quality(&cinfo, quality < 1 ? 1 : quality > 100 ? 100 : quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    // libjpeg only reads the rows it is given.
    JSAMPROW rowPtr = reinterpret_cast<JSAMPROW>(
        const_cast<uint32_t*>(b.px.data() + size_t(cinfo.next_scanline) * size_t(b.w)));
    jpeg_write_scanlines(&cinfo, &rowPtr, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  result->assign(buffer, buffer + size);
  std::free(buffer);
  return true;
}

// Every encoder refuses an empty bitmap or one whose px holds fewer than w·h words.
bool encodable(const Bitmap& b) {
  return b.w > 0 && b.h > 0 && b.px.size() >= size_t(b.w) * size_t(b.h);
}

// Writes the n low bytes of x, least significant first, at v[at]; the caller has already sized v.
void putLe(std::vector<uint8_t>& v, size_t at, uint32_t x, int n) {
  for (int i = 0; i < n; ++i) v[at + size_t(i)] = uint8_t(x >> (8 * i));
}

}  // namespace

std::optional<Bitmap> decodeBmp(std::span<const uint8_t> bytes, std::string* error) {
  return decodeBmpImpl(bytes, error);
}

// Requires the FF D8 start-of-image marker and at least 4 bytes before libjpeg sees the data.
std::optional<Bitmap> decodeJpeg(std::span<const uint8_t> bytes, std::string* error) {
  if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) {
    fail(error, "not a JPEG file");
    return std::nullopt;
  }
  Bitmap b;
  if (!decodeJpegInto(bytes.data(), bytes.size(), &b, error)) return std::nullopt;
  return b;
}

std::optional<Bitmap> decodePng(std::span<const uint8_t> bytes, std::string* error) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  // begin reads only the header, so the size check below runs before any pixel buffer exists.
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    fail(error, std::string("bad PNG: ") + image.message);
    png_image_free(&image);
    return std::nullopt;
  }
  if (!sizeAllowed(image.width, image.height, error)) {
    png_image_free(&image);
    return std::nullopt;
  }
  // With BGRA on little-endian and ARGB on big-endian, each word gets alpha in bits 24–31 and red
  // in bits 16–23.
  image.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
  Bitmap b;
  b.resize(int(image.width), int(image.height));
  // A row stride of 0 lets libpng use the packed stride, which matches w uint32 words per row.
  if (!png_image_finish_read(&image, nullptr, b.px.data(), 0, nullptr)) {
    fail(error, std::string("bad PNG: ") + image.message);
    png_image_free(&image);
    return std::nullopt;
  }
  // Partly transparent pixels are blended over black: alpha 128 with red 200 gives 200·128/255 =
  // 100. The alpha byte is then dropped.
  for (uint32_t& p : b.px) {
    const uint32_t a = p >> 24;
    if (a == 255) {
      p &= 0xFFFFFF;
    } else {
      p = rgb(int(((p >> 16) & 255) * a / 255), int(((p >> 8) & 255) * a / 255),
              int((p & 255) * a / 255));
    }
  }
  return b;
}

std::optional<Bitmap> decodeImage(std::span<const uint8_t> bytes, std::string* error) {
  static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  // Signatures: "BM" for BMP, FF D8 FF for JPEG and the eight-byte PNG signature.
  if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return decodeBmp(bytes, error);
  if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF)
    return decodeJpeg(bytes, error);
  if (bytes.size() >= 8 && std::memcmp(bytes.data(), kPng, 8) == 0) return decodePng(bytes, error);
  fail(error, bytes.empty() ? "empty file" : "not a BMP, JPEG or PNG picture");
  return std::nullopt;
}

std::optional<Bitmap> loadImageFile(const std::string& path, std::string* error) {
  struct stat st;
  // The size cap runs before the file is read; when stat fails, readFileBytes reports the error
  // instead.
  if (::stat(path.c_str(), &st) == 0 && st.st_size > kMaxImageFileBytes) {
    fail(error, path + ": file too large for a picture");
    return std::nullopt;
  }
  std::string why;
  // readFileBytes already names the path in its message, so only decoding errors get the path
  // added.
  auto bytes = readFileBytes(path, &why);
  if (!bytes) {
    fail(error, why);
    return std::nullopt;
  }
  auto b = decodeImage(*bytes, &why);
  if (!b) fail(error, path + ": " + why);
  return b;
}

std::vector<uint8_t> encodeBmp(const Bitmap& b) {
  if (!encodable(b)) return {};
  // 24-bit rows padded to 4 bytes: w = 5 needs 15 bytes, so the stride is 16.
  const size_t stride = (size_t(b.w) * 3 + 3) & ~size_t(3);
  const size_t dataSize = stride * size_t(b.h);
  constexpr size_t kHeaders = 14 + 40;
  constexpr uint32_t kPixelsPerMetre = 3780;  // 96 dpi
  std::vector<uint8_t> v(kHeaders + dataSize, 0);
  v[0] = 'B';
  v[1] = 'M';
  putLe(v, 2, uint32_t(v.size()), 4);
  putLe(v, 10, kHeaders, 4);
  putLe(v, 14, 40, 4);
  putLe(v, 18, uint32_t(b.w), 4);
  // A positive height makes the file bottom-up, so bitmap row y is written to file row h − 1 − y
  // below. The compression field at 30 stays 0, meaning uncompressed, from the zero fill.
  putLe(v, 22, uint32_t(b.h), 4);
  putLe(v, 26, 1, 2);
  putLe(v, 28, 24, 2);
  putLe(v, 34, uint32_t(dataSize), 4);
  putLe(v, 38, kPixelsPerMetre, 4);
  putLe(v, 42, kPixelsPerMetre, 4);
  for (int y = 0; y < b.h; ++y) {
    uint8_t* out = v.data() + kHeaders + size_t(b.h - 1 - y) * stride;
    const uint32_t* in = b.px.data() + size_t(y) * size_t(b.w);
    for (int x = 0; x < b.w; ++x) {
      // Bytes go out as blue, green, red, taken from bits 0–7, 8–15 and 16–23 of the word.
      out[3 * x] = uint8_t(in[x]);
      out[3 * x + 1] = uint8_t(in[x] >> 8);
      out[3 * x + 2] = uint8_t(in[x] >> 16);
    }
  }
  return v;
}

std::vector<uint8_t> encodeJpeg(const Bitmap& b, int quality) {
  std::vector<uint8_t> out;
  if (!encodable(b) || !encodeJpegInto(b, quality, &out)) return {};
  return out;
}

std::vector<uint8_t> encodePng(const Bitmap& b) {
  if (!encodable(b)) return {};
  // Packs the pixels into tight RGB bytes for libpng, dropping each word's top byte.
  std::vector<uint8_t> rgbBytes(size_t(b.w) * size_t(b.h) * 3);
  for (size_t i = 0; i < size_t(b.w) * size_t(b.h); ++i) {
    rgbBytes[3 * i] = uint8_t(b.px[i] >> 16);
    rgbBytes[3 * i + 1] = uint8_t(b.px[i] >> 8);
    rgbBytes[3 * i + 2] = uint8_t(b.px[i]);
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(b.w);
  image.height = png_uint_32(b.h);
  image.format = PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  // The first call, without a buffer, only asks libpng for the size needed; the second writes the
  // file and sets size to the bytes it used.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgbBytes.data(), 0, nullptr))
    return {};
  std::vector<uint8_t> out(size);
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgbBytes.data(), 0, nullptr))
    return {};
  out.resize(size);
  return out;
}

}  // namespace vq
