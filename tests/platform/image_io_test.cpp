/*
 * Tests the BMP, PNG and JPEG codecs: hand-built BMPs of each depth and layout, round trips
 * through each encoder, decodeImage choosing a decoder by signature, and loadImageFile. Every
 * malformed or cut-short input must be refused with a reason. put writes little-endian fields into
 * a byte vector and grows it as needed. makeBmp uses put to lay out a 14-byte file header and a
 * 40-byte info header, followed by optional masks, a palette and the given pixel bytes.
 * testPicture and gradient supply a detailed picture and a smooth one, and greyJpeg writes a
 * one-component JPEG through libjpeg directly.
 */
#include <gtest/gtest.h>

#include <jpeglib.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/fs.h"
#include "platform/image_io.h"
#include "support/support.h"

namespace vq {
namespace {

using Bytes = std::vector<uint8_t>;

// A picture with detail in every channel and an odd width, so row padding matters.
Bitmap testPicture(int w = 13, int h = 7) {
  Bitmap b;
  b.resize(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.set(x, y, rgb(x * 19, y * 37, (x * y * 11) ^ 0x5A));
  return b;
}

// A smooth picture, which JPEG keeps close.
Bitmap gradient(int w, int h) {
  Bitmap b;
  b.resize(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.set(x, y, rgb(x * 255 / w, y * 255 / h, 128));
  return b;
}

// With at == v.size() the field is appended, which is how makeBmp adds masks and palette entries
// after the header.
void put(Bytes& v, size_t at, uint32_t x, int n) {
  if (v.size() < at + size_t(n)) v.resize(at + size_t(n));
  for (int i = 0; i < n; ++i) v[at + size_t(i)] = uint8_t(x >> (8 * i));
}

// A BMP with a 40-byte info header: palette (0xRRGGBB) and pixel bytes as given.
Bytes makeBmp(int32_t w, int32_t h, int bpp, uint32_t compression, const std::vector<Colour>& pal,
              const Bytes& pixels, const std::vector<uint32_t>& masks = {}) {
  Bytes v(54, 0);
  v[0] = 'B', v[1] = 'M';
  // Pixel data starts after the 54 header bytes, any masks and the palette, at 4 bytes per entry;
  // for example, a 5-colour palette without masks gives 54 + 20 = 74.
  const uint32_t offset = uint32_t(54 + masks.size() * 4 + pal.size() * 4);
  put(v, 10, offset, 4);
  put(v, 14, 40, 4);
  put(v, 18, uint32_t(w), 4);
  put(v, 22, uint32_t(h), 4);
  put(v, 26, 1, 2);
  put(v, 28, uint32_t(bpp), 2);
  put(v, 30, compression, 4);
  // This is the colours-used count; in BMP a 0 there means a full palette of 2^bpp colours, so the
  // real count is written.
  put(v, 46, uint32_t(pal.size()), 4);
  for (uint32_t m : masks) put(v, v.size(), m, 4);
  for (Colour c : pal) put(v, v.size(), c, 4);
  v.insert(v.end(), pixels.begin(), pixels.end());
  // The total file size is written last, once the pixels have been appended.
  put(v, 2, uint32_t(v.size()), 4);
  return v;
}

std::vector<uint32_t> pixelsOf(std::initializer_list<uint32_t> p) { return p; }

// Every layout a BMP may have, each holding the same 3 × 2 picture (top row first):
//   red   green blue
//   white black red
TEST(Bmp, DecodesEveryDepthAndLayout) {
  const std::vector<uint32_t> expected = {0xFF0000, 0x00FF00, 0x0000FF,
                                          0xFFFFFF, 0x000000, 0xFF0000};
  const std::vector<Colour> pal = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
  struct Case {
    const char* name;
    Bytes file;
  };
  // The core header stores width, height, planes and depth as 16-bit fields at 18, 20, 22 and 24,
  // and its pixel data starts right after it, at 26.
  Bytes core(26, 0);  // the old 12-byte header, 24-bit
  core[0] = 'B', core[1] = 'M';
  put(core, 10, 26, 4);
  put(core, 14, 12, 4);
  put(core, 18, 3, 2);
  put(core, 20, 2, 2);
  put(core, 22, 1, 2);
  put(core, 24, 24, 2);
  // The 24-bit bottom-up case below reads these same rows under a 40-byte header, so both header
  // forms must yield the same picture.
  const Bytes core24 = {255, 255, 255, 0, 0, 0, 0, 0, 255, 0, 0, 0,
                        0,   0,   255, 0, 255, 0, 255, 0, 0, 0, 0, 0};
  core.insert(core.end(), core24.begin(), core24.end());
  // Each row is padded to a multiple of 4 bytes: a 3-pixel row takes 12 bytes at 24 or 32 bits, 8
  // bytes at 16 bits, and 4 bytes at 8, 4 or 1 bit.
  const Case cases[] = {
      {"24-bit bottom-up", makeBmp(3, 2, 24, 0, {}, core24)},
      {"24-bit top-down",
       makeBmp(3, -2, 24, 0, {}, {0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0,
                                  255, 255, 255, 0, 0, 0, 0, 0, 255, 0, 0, 0})},
      {"32-bit", makeBmp(3, 2, 32, 0, {}, {255, 255, 255, 0, 0, 0, 0, 0, 0, 0, 255, 0,
                                            0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0})},
      {"16-bit 5-5-5", makeBmp(3, 2, 16, 0, {}, {0xFF, 0x7F, 0, 0, 0, 0x7C, 0, 0,
                                                  0, 0x7C, 0xE0, 0x03, 0x1F, 0, 0, 0})},
      {"16-bit 5-6-5 masks", makeBmp(3, 2, 16, 3, {}, {0xFF, 0xFF, 0, 0, 0, 0xF8, 0, 0,
                                                        0, 0xF8, 0xE0, 0x07, 0x1F, 0, 0, 0},
                                     {0xF800, 0x07E0, 0x001F})},
      {"8-bit palette", makeBmp(3, 2, 8, 0, pal, {4, 0, 1, 0, 1, 2, 3, 0})},
      {"4-bit palette", makeBmp(3, 2, 4, 0, pal, {0x40, 0x10, 0, 0, 0x12, 0x30, 0, 0})},
      {"1-bit palette", makeBmp(3, 2, 1, 0, {0xFF0000, 0xFFFFFF}, {0x20, 0, 0, 0, 0x40, 0, 0, 0})},
      {"run-length 8-bit", makeBmp(3, 2, 8, 1, pal, {1, 4, 1, 0, 1, 1, 0, 0,  // run, run, run, EOL
                                                      0, 3, 1, 2, 3, 0,  // absolute 3, padded
                                                      0, 1})},
      {"run-length 4-bit", makeBmp(3, 2, 4, 2, pal, {2, 0x40, 1, 0x10, 0, 0,  // runs, EOL
                                                      0, 3, 0x12, 0x30, 0, 1})},
      {"12-byte core header", core},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    std::string why;
    auto b = decodeBmp(tc.file, &why);
    ASSERT_TRUE(b) << why;
    EXPECT_EQ(b->w, 3);
    EXPECT_EQ(b->h, 2);
    // The two-entry palette has no green or blue, so this case gets its own expectation.
    if (std::string(tc.name) == "1-bit palette") {
      // Two colours only: red with one white pixel in each row.
      EXPECT_EQ(b->px, pixelsOf({0xFF0000, 0xFFFFFF, 0xFF0000, 0xFF0000, 0xFF0000, 0xFFFFFF}));
    } else {
      EXPECT_EQ(b->px, expected);
    }
  }
}

TEST(Bmp, RunLengthSkipsLeaveBlackAndRunsClipAtTheRowEnd) {
  const std::vector<Colour> pal = {0x000000, 0xFF0000};
  // A run of 9 on a row 3 wide, then a jump of (1, 1), one pixel, end of picture.
  auto b = decodeBmp(makeBmp(3, 3, 8, 1, pal, {9, 1, 0, 0, 0, 2, 1, 1, 1, 1, 0, 1}));
  ASSERT_TRUE(b);
  // Pixels the jump passes over stay 0, and the run of 9 fills only the 3 pixels of its own row.
  EXPECT_EQ(b->px, pixelsOf({0, 0xFF0000, 0, 0, 0, 0, 0xFF0000, 0xFF0000, 0xFF0000}));
}

TEST(Codecs, RoundTrips) {
  const Bitmap pic = testPicture();
  std::string why;
  // BMP and PNG are lossless, so their pixels must match exactly; JPEG is lossy and is held to an
  // error bound below instead.
  auto bmp = decodeBmp(encodeBmp(pic), &why);
  ASSERT_TRUE(bmp) << why;
  EXPECT_EQ(bmp->px, pic.px);
  auto png = decodePng(encodePng(pic), &why);
  ASSERT_TRUE(png) << why;
  EXPECT_EQ(png->px, pic.px);
  EXPECT_EQ(encodePng(pic), encodePng(pic)) << "encoding is deterministic";

  const Bitmap smooth = gradient(64, 48);
  for (int quality : {50, 90}) {
    auto jpg = decodeJpeg(encodeJpeg(smooth, quality), &why);
    ASSERT_TRUE(jpg) << why;
    ASSERT_EQ(jpg->w, 64);
    ASSERT_EQ(jpg->h, 48);
    // err adds up the absolute difference of the three 8-bit channels over every pixel; dividing
    // by px.size() * 3 gives the mean error per channel, which must stay under 2 at quality 90 and
    // under 5 at quality 50.
    long err = 0;
    for (size_t i = 0; i < jpg->px.size(); ++i)
      for (int s : {0, 8, 16})
        err += std::abs(int((jpg->px[i] >> s) & 255) - int((smooth.px[i] >> s) & 255));
    EXPECT_LT(double(err) / double(jpg->px.size() * 3), quality >= 90 ? 2.0 : 5.0) << quality;
    // The top byte of each decoded Colour must be 0, so nothing lands above the three channel
    // bytes.
    for (auto p : jpg->px) ASSERT_EQ(p >> 24, 0u);
  }
  // An empty Bitmap encodes to no bytes in any of the three formats.
  EXPECT_TRUE(encodeBmp(Bitmap{}).empty());
  EXPECT_TRUE(encodeJpeg(Bitmap{}).empty());
  EXPECT_TRUE(encodePng(Bitmap{}).empty());
}

// A grey JPEG as a camera or paint program writes it.
Bytes greyJpeg(int w, int h) {
  jpeg_compress_struct c;
  jpeg_error_mgr err;
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  unsigned char* buf = nullptr;
  // jpeg_mem_dest allocates buf and sets size as compression finishes; the bytes are copied into
  // out and buf is then released with free.
  unsigned long size = 0;
  jpeg_mem_dest(&c, &buf, &size);
  c.image_width = JDIMENSION(w);
  c.image_height = JDIMENSION(h);
  c.input_components = 1;
  c.in_color_space = JCS_GRAYSCALE;
  jpeg_set_defaults(&c);
  jpeg_start_compress(&c, TRUE);
  std::vector<uint8_t> line(size_t(w), 0);
  while (c.next_scanline < c.image_height) {
    // This is a left-to-right ramp from 0 to 255, the same on every row; w must be at least 2,
    // since the value is divided by w - 1.
    for (int x = 0; x < w; ++x) line[size_t(x)] = uint8_t(x * 255 / (w - 1));
    JSAMPROW r = line.data();
    jpeg_write_scanlines(&c, &r, 1);
  }
  jpeg_finish_compress(&c);
  jpeg_destroy_compress(&c);
  Bytes out(buf, buf + size);
  std::free(buf);
  return out;
}

TEST(Codecs, GreyJpegBecomesGreyPixels) {
  auto b = decodeJpeg(greyJpeg(32, 8));
  ASSERT_TRUE(b);
  for (auto p : b->px) ASSERT_TRUE(redOf(p) == greenOf(p) && greenOf(p) == blueOf(p)) << p;
  // Allowing for JPEG loss, column 0 must come out near black and column 31 near white.
  EXPECT_LT(redOf(b->at(0, 4)), 20);
  EXPECT_GT(redOf(b->at(31, 4)), 235);
}

TEST(Codecs, DecodeImageGoesBySignatureAndFilesLoad) {
  const Bitmap pic = testPicture();
  EXPECT_TRUE(decodeImage(encodeBmp(pic)));
  EXPECT_TRUE(decodeImage(encodeJpeg(pic)));
  EXPECT_TRUE(decodeImage(encodePng(pic)));
  std::string why;
  // A GIF signature matches none of the three decoders, so decodeImage refuses it and gives a
  // reason.
  EXPECT_FALSE(decodeImage(Bytes{'G', 'I', 'F', '8', '9', 'a'}, &why));
  EXPECT_FALSE(why.empty());

  const std::string dir = test::makeTempDir("image");
  ASSERT_TRUE(writeFileAtomic(dir + "/unit0.bmp", encodeBmp(pic)));
  ASSERT_TRUE(writeFileAtomic(dir + "/art01.jpg", encodeJpeg(pic)));
  auto fromBmp = loadImageFile(dir + "/unit0.bmp", &why);
  ASSERT_TRUE(fromBmp) << why;
  EXPECT_EQ(fromBmp->px, pic.px);
  EXPECT_TRUE(loadImageFile(dir + "/art01.jpg", &why)) << why;
  EXPECT_FALSE(loadImageFile(dir + "/missing.bmp", &why));
  // The reason for a missing file must name that file.
  EXPECT_NE(why.find("missing.bmp"), std::string::npos) << why;
  std::filesystem::remove_all(dir);
}

struct Malformed {
  const char* name;
  Bytes bytes;
};

// Most cases copy a good encoded BMP and overwrite n little-endian bytes at one header offset: 10
// is the data offset, 14 the header size, 18 the width, 22 the height, 28 the depth and 30 the
// compression.
std::vector<Malformed> malformedBmps() {
  const Bytes good = encodeBmp(testPicture());
  auto patched = [&](size_t at, uint32_t value, int n = 4) {
    Bytes v = good;
    put(v, at, value, n);
    return v;
  };
  const std::vector<Colour> pal = {0, 0xFFFFFF};
  return {
      {"empty", {}},
      {"signature only", {'B', 'M'}},
      {"header cut short", Bytes(good.begin(), good.begin() + 30)},
      {"pixels cut short by a row", Bytes(good.begin(), good.end() - 40)},
      {"not BM", patched(0, 'X', 1)},
      {"zero width", patched(18, 0)},
      {"negative width", patched(18, uint32_t(-13))},
      {"zero height", patched(22, 0)},
      {"height of INT_MIN", patched(22, 0x80000000u)},
      {"forged width", patched(18, 100000)},
      {"forged height", patched(22, 16385)},
      {"forged area", [&] {
         // 16000 × 16000 is 256,000,000 pixels, while the file holds only the pixels of a 13 × 7
         // picture.
         Bytes v = patched(18, 16000);
         put(v, 22, 16000, 4);
         return v;
       }()},
      {"data offset past the end", patched(10, uint32_t(good.size()))},
      {"data offset of 4 GB", patched(10, 0xFFFFFFFFu)},
      {"header size of 4 GB", patched(14, 0xFFFFFFFFu)},
      {"header size 0", patched(14, 0)},
      {"7 bits per pixel", patched(28, 7, 2)},
      {"embedded JPEG", patched(30, 4)},
      {"run-length on 24 bits", patched(30, 1)},
      {"masks on 24 bits", patched(30, 3)},
      {"scattered colour masks", makeBmp(1, 1, 16, 3, {}, {0, 0, 0, 0}, {0x0F0F, 0x00F0, 0xF000})},
      {"run-length without end", makeBmp(2, 2, 8, 1, pal, {2, 1, 0, 0})},
      {"run-length absolute past the end", makeBmp(2, 2, 8, 1, pal, {0, 200, 1, 1})},
      {"run-length jump cut short", makeBmp(2, 2, 8, 1, pal, {0, 2, 1})},
      {"palette missing", [] {
         // With no palette and no pixels the file is 54 bytes long; the data offset becomes 53,
         // inside the header, which leaves no room for the 256 colours an 8-bit picture with a
         // colours-used count of 0 needs.
         Bytes v = makeBmp(2, 1, 8, 0, {}, {});
         put(v, 10, uint32_t(v.size()) - 1, 4);
         return v;
       }()},
  };
}

TEST(Malformed, BmpInputsAreRefusedWithAReason) {
  for (const auto& tc : malformedBmps()) {
    SCOPED_TRACE(tc.name);
    const Bytes exact = tc.bytes;  // its own allocation, so ASan sees any read past it
    std::string why;
    EXPECT_FALSE(decodeBmp(exact, &why));
    EXPECT_FALSE(why.empty());
    // decodeImage must choose the BMP decoder by signature and refuse the file as well.
    EXPECT_FALSE(decodeImage(exact));
  }
}

// Patches the size in a JPEG's frame header.
Bytes withJpegSize(Bytes v, uint16_t w, uint16_t h) {
  // This scans for a baseline (C0) or progressive (C2) start-of-frame marker. A 2-byte length and
  // a 1-byte precision follow the marker, so the height sits at i+5..6 and the width at i+7..8,
  // both big-endian; the bound i + 9 < size keeps all of them in range.
  for (size_t i = 2; i + 9 < v.size(); ++i)
    if (v[i] == 0xFF && (v[i + 1] == 0xC0 || v[i + 1] == 0xC2)) {
      v[i + 5] = uint8_t(h >> 8), v[i + 6] = uint8_t(h);
      v[i + 7] = uint8_t(w >> 8), v[i + 8] = uint8_t(w);
      return v;
    }
  ADD_FAILURE() << "no frame header";
  return v;
}

TEST(Malformed, JpegAndPngInputsAreRefusedWithAReason) {
  const Bytes jpg = encodeJpeg(gradient(64, 48));
  const Bytes png = encodePng(testPicture());
  Bytes garbage(jpg.begin(), jpg.begin() + 2);
  // i * 73 + 5, cut to a byte, gives a fixed filler after the 2-byte start marker, so the case is
  // the same on every run.
  for (int i = 0; i < 300; ++i) garbage.push_back(uint8_t(i * 73 + 5));
  // Byte 20 lies in the IHDR data, which spans bytes 16 to 28 after the 8-byte signature, the
  // 4-byte length and the 4-byte type; flipping a bit there leaves the chunk's stored CRC wrong.
  Bytes badCrc = png;
  badCrc[20] ^= 0x40;  // inside the header chunk
  const Malformed cases[] = {
      {"JPEG start marker only", {0xFF, 0xD8}},
      {"JPEG cut in half", Bytes(jpg.begin(), jpg.begin() + long(jpg.size() / 2))},
      {"JPEG without its end", Bytes(jpg.begin(), jpg.end() - 40)},
      {"JPEG garbage after the start", garbage},
      {"JPEG forged to 65000 x 65000", withJpegSize(jpg, 65000, 65000)},
      {"JPEG forged to 0 wide", withJpegSize(jpg, 0, 48)},
      {"PNG cut short", Bytes(png.begin(), png.begin() + 40)},
      {"PNG header damaged", badCrc},
      {"PNG signature only", Bytes(png.begin(), png.begin() + 8)},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    const Bytes exact = tc.bytes;
    std::string why;
    EXPECT_FALSE(decodeImage(exact, &why));
    EXPECT_FALSE(why.empty());
  }
  std::string why;
  // Each decoder called directly on the other format must refuse it too.
  EXPECT_FALSE(decodeJpeg(png, &why)) << "wrong decoder";
  EXPECT_FALSE(decodePng(jpg, &why)) << "wrong decoder";
}

// No prefix of a good file may make a decoder read past the bytes it was given.
TEST(Malformed, EveryPrefixIsSafe) {
  const std::vector<Colour> pal = {0x000000, 0xFF0000, 0x00FF00};
  const Bytes files[] = {
      encodeBmp(testPicture(5, 3)),
      makeBmp(3, 2, 8, 1, pal, {1, 2, 1, 0, 1, 1, 0, 0, 0, 3, 1, 2, 2, 0, 0, 1}),
      makeBmp(3, 2, 4, 2, pal, {2, 0x20, 1, 0x10, 0, 0, 0, 3, 0x12, 0x20, 0, 1}),
      encodeJpeg(testPicture(20, 10)),
      encodePng(testPicture(5, 3)),
  };
  for (const Bytes& file : files) {
    ASSERT_TRUE(decodeImage(file));
    // n runs from 0 up to one less than the full size, so every truncation down to the empty file
    // is tried.
    for (size_t n = 0; n < file.size(); ++n) {
      const Bytes prefix(file.begin(), file.begin() + long(n));
      std::string why;
      auto b = decodeImage(prefix, &why);
      // A prefix is allowed to decode; only a failure must give a reason, and a read past the end
      // shows up under a memory checker or as a crash.
      if (!b) {
        EXPECT_FALSE(why.empty()) << n;
      }
    }
  }
}

}  // namespace
}  // namespace vq
