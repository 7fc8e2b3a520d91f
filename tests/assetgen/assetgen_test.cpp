/*
 * Tests the asset generator from three sides: the static list of asset specs, the folders a build
 * wrote, and the bytes that renderAsset, renderPicture, renderMusicPcm and encodeMp3 produce. The
 * list checks pin names, kinds, folders, extensions, exact cue and piece counts, and which picture
 * names keep their natural size. Small helpers look a spec up by name, read little-endian header
 * fields out of rendered files, and make a throwaway folder that is deleted when the test ends.
 * The last group runs generateAssets and the velquor-assets tool against such folders to check
 * that unchanged files are left untouched and that failures are reported without leaving temporary
 * files behind.
 */
#include <gtest/gtest.h>

#include "support/support.h"
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "art.h"
#include "assetgen.h"
#include "audio.h"
#include "catalog/catalog.h"
#include "platform/fs.h"
#include "platform/image_io.h"
#include "shell/asset_list.h"

namespace vq::assetgen {
namespace {

namespace fs = std::filesystem;

// Looks a spec up by exact name in allAssets(). An unknown name records a non-fatal failure and
// returns a shared default spec, which is static so the reference outlives the call and the test
// keeps running instead of reading a dangling object.
const AssetSpec& asset(std::string_view name) {
  static AssetSpec missing;
  for (const AssetSpec& a : allAssets()) {
    if (a.name == name) return a;
  }
  ADD_FAILURE() << name << " is not in the asset list";
  return missing;
}

// Reads an unsigned 32-bit little-endian field starting at byte `at`, the way BMP and WAV headers
// store it; e.g. bytes 36 00 00 00 (hex) give 54. There is no bounds check, so callers assert the
// buffer is long enough first.
uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
  return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
         uint32_t(b[at + 3]) << 24;
}
// The 16-bit counterpart; e.g. bytes 18 00 (hex) give 24, the BMP bit depth checked below.
uint16_t le16(const std::vector<uint8_t>& b, size_t at) {
  return uint16_t(b[at] | b[at + 1] << 8);
}

// Makes a fresh uniquely named folder from the XXXXXX template and removes it, with everything in
// it, on scope exit. Errors from the removal go into the error_code, so the destructor does not
// throw.
struct TempDir {
  fs::path path;
  TempDir() {
    char tmpl[] = "/tmp/vq-assetgen-XXXXXX";
    path = ::mkdtemp(tmpl);
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

// --- The list ---------------------------------------------------------------------------

TEST(AssetList, NamesAreUniqueAndTheirKindMatchesFolderAndFormat) {
  std::set<std::string> seen;
  for (const AssetSpec& a : allAssets()) {
    SCOPED_TRACE(a.name);
    EXPECT_TRUE(seen.insert(a.name).second) << "listed twice";
    // Only sounds and music belong in dat; every other kind goes to cg and must also carry a
    // positive size.
    bool audio = a.kind == AssetKind::Sound || a.kind == AssetKind::Music;
    EXPECT_EQ(assetFolder(a.kind), audio ? "dat" : "cg");
    if (a.kind == AssetKind::Sound) {
      EXPECT_TRUE(a.name.ends_with(".wav"));
    }
    if (a.kind == AssetKind::Music) {
      EXPECT_TRUE(a.name.ends_with(".mp3"));
    }
    if (!audio) {
      EXPECT_TRUE(a.name.ends_with(".bmp") || a.name.ends_with(".jpg"));
      EXPECT_GT(a.w, 0);
      EXPECT_GT(a.h, 0);
    }
    // Every file is found by its bare name: no folders, no spaces that a script would split.
    EXPECT_EQ(a.name.find('/'), std::string::npos);
    EXPECT_EQ(a.name.find(' '), std::string::npos);
  }
}

// Some names differ only in case (item_Get.wav and item_get.wav), and one music name is not ASCII,
// so the lookup must match names exactly.
TEST(AssetList, HoldsTheNamesTheGameAndItsTablesAskFor) {
  for (const char* name : {"title.bmp", "0.jpg", "art01f.jpg", "old04.jpg", "colo.jpg",
                           "card.jpg", "card_kami.jpg", "card_danjon2c.jpg", "card_com.bmp",
                           "icon_sui.bmp", "mon14.bmp", "another6.bmp", "heart.bmp",
                           "trager10.bmp", "niku2.bmp", "pic19.bmp", "pet9.bmp", "death.bmp",
                           "unit0.bmp", "e_41.bmp", "figaro.bmp", "utyu.jpg", "item_Get.wav",
                           "item_get.wav", "zoku.wav", "1.wav", "ふさがる星芒の濁流-6.mp3"}) {
    EXPECT_TRUE(findAsset(name).has_value()) << name;
  }
  // Every picture the card table names must be generated, or the game would ask for a file that
  // does not exist.
  for (const std::string& pic : cardTablePictures()) EXPECT_TRUE(findAsset(pic)) << pic;
  size_t sounds = 0, music = 0;
  for (const AssetSpec& a : allAssets()) {
    sounds += a.kind == AssetKind::Sound;
    music += a.kind == AssetKind::Music;
  }
  // Exact counts pin the list: adding or dropping a cue or a piece without updating these numbers
  // fails here.
  EXPECT_EQ(sounds, 150u);
  EXPECT_EQ(music, 14u);
}

TEST(AssetList, NaturalSizeFamilies) {
  struct Case {
    const char* name;
    bool natural;
  };
  // The decision is made by name, and one family can split: unit0 and unit18 are scaled while
  // unit101 and unit_snow are not; mon0 and mon14 are natural while mon15 is not.
  const Case cases[] = {
      {"unit0.bmp", false},  {"unit18.bmp", false}, {"e_5.bmp", true},    {"leaf.bmp", true},
      {"unit101.bmp", true}, {"unit102.bmp", true}, {"unit_snow.bmp", true}, {"mon0.bmp", true},
      {"mon14.bmp", true},   {"mon15.bmp", false},  {"heart.bmp", false},  {"choco.bmp", false},
      {"pet3.bmp", true},    {"pic07.bmp", true},   {"card_b.bmp", true},  {"death.bmp", true},
      {"another4.bmp", true}, {"sensi0.bmp", true},
  };
  for (const Case& c : cases) EXPECT_EQ(isNaturalSizePicture(c.name), c.natural) << c.name;
}

// --- The generated set, as the build wrote it -------------------------------------------

TEST(GeneratedSet, EveryListedFileIsThereAndNoOtherFileIs) {
  const std::string build = vq::test::buildDir();
  // Without a cg folder in the build directory there is nothing to compare, so the test is skipped
  // rather than failed.
  if (!fs::is_directory(fs::path(build) / "cg")) {
    GTEST_SKIP() << "the build did not generate assets (VQ_ASSETS off)";
  }
  std::set<std::string> listed;
  for (const AssetSpec& a : allAssets()) {
    listed.insert(std::string(assetFolder(a.kind)) + "/" + a.name);
    EXPECT_TRUE(fileExists(joinPath(joinPath(build, assetFolder(a.kind)), a.name))) << a.name;
  }
  // The reverse check: a file left in cg or dat that no spec produces, for example after a rename,
  // fails here.
  for (const char* folder : {"cg", "dat"}) {
    for (const auto& e : fs::directory_iterator(fs::path(build) / folder)) {
      std::string rel = std::string(folder) + "/" + e.path().filename().string();
      EXPECT_TRUE(listed.count(rel)) << rel << " is generated but nothing asks for it";
    }
  }
}

// --- Files ------------------------------------------------------------------------------

TEST(Generate, SameNameGivesTheSameBytesAndNamesDiffer) {
  for (const char* name : {"title.bmp", "kabe.jpg", "card_sword.jpg", "unit5.bmp", "pet2.bmp",
                           "pic03.bmp", "icon_fire.bmp", "card_b_ex.bmp", "trager4.bmp",
                           "coin.wav"}) {
    SCOPED_TRACE(name);
    // Rendering twice must give identical bytes, so the output depends only on the spec and not on
    // time or global state.
    EXPECT_EQ(renderAsset(asset(name)), renderAsset(asset(name)));
  }
  // Close names must still render differently, e.g. unit5.bmp and its variant unit5e.bmp.
  EXPECT_NE(renderAsset(asset("unit5.bmp")), renderAsset(asset("unit5e.bmp")));
  EXPECT_NE(renderAsset(asset("hill.jpg")), renderAsset(asset("jungle.jpg")));
  EXPECT_NE(renderAsset(asset("ken.wav")), renderAsset(asset("katan.wav")));
}

TEST(Generate, PicturesHaveTheListedSizeAndBlackKeyCorner) {
  for (const char* name : {"title.bmp", "0.jpg", "art01c.jpg", "card_heal.jpg", "unit0.bmp",
                           "e_22.bmp", "pet0.bmp", "pic01.bmp", "heart.bmp", "icon_key0.bmp",
                           "mon7.bmp", "card_yubi.bmp", "mizu.bmp", "death.bmp"}) {
    const AssetSpec& a = asset(name);
    SCOPED_TRACE(name);
    std::string why;
    auto b = decodeImage(renderAsset(a), &why);
    ASSERT_TRUE(b) << why;
    EXPECT_EQ(b->w, a.w);
    EXPECT_EQ(b->h, a.h);
    // Everything drawn over the scene is keyed (or OR-combined) on black.
    bool onBlack = a.kind != AssetKind::Background && a.kind != AssetKind::CardFace;
    if (onBlack) {
      EXPECT_EQ(b->at(0, b->h - 1), 0u);
    }
  }
}

// 54 bytes is the BMP file header plus the info header. The size field at offset 2 must equal the
// buffer length, the bit depth at offset 28 must be 24, and the height at offset 22 must be
// positive, which in BMP means the rows are stored bottom-up.
TEST(Generate, BmpFilesAre24BitBottomUp) {
  std::vector<uint8_t> bmp = renderAsset(asset("e_5.bmp"));
  ASSERT_GE(bmp.size(), 54u);
  EXPECT_EQ(bmp[0], 'B');
  EXPECT_EQ(bmp[1], 'M');
  EXPECT_EQ(le32(bmp, 2), bmp.size());
  EXPECT_EQ(le16(bmp, 28), 24);
  EXPECT_GT(int32_t(le32(bmp, 22)), 0) << "bottom-up rows";
}

TEST(Generate, EnemySpritesAreMirrorSymmetricAndNeverHoled) {
  for (const AssetSpec& a : allAssets()) {
    if (a.kind != AssetKind::Sprite) continue;
    SCOPED_TRACE(a.name);
    Bitmap b = renderPicture(a);
    size_t lit = 0, asymmetric = 0;
    for (int y = 0; y < b.h; ++y) {
      for (int x = 0; x < b.w; ++x) {
        // Both bottom corners are skipped: the bottom-left one is the key pixel, and the
        // bottom-right one is its mirror partner, so it would fail the symmetry check.
        if (x == 0 && y == b.h - 1) continue;  // the key pixel
        if (x == b.w - 1 && y == b.h - 1) continue;
        lit += b.at(x, y) != 0;
        asymmetric += b.at(x, y) != b.at(b.w - 1 - x, y);
      }
    }
    EXPECT_EQ(asymmetric, 0u);
    // For example, a 32×32 sprite needs more than 1024 / 12 = 85 non-black pixels.
    EXPECT_GT(lit, size_t(b.w * b.h / 12)) << "a sprite should fill a fair part of its square";
  }
}

TEST(Generate, BossSpritesAreBiggerOnScreen) {
  auto shown = [](const char* name) {
    const AssetSpec& a = asset(name);
    // Pictures that are not natural size are shown at double width, so a scaled 40-pixel sprite
    // counts as 80 here.
    return a.w * (isNaturalSizePicture(name) ? 1 : 2);
  };
  EXPECT_GT(shown("choco.bmp"), shown("unit0.bmp"));
  EXPECT_GT(shown("e_30.bmp"), shown("e_5.bmp"));
}

TEST(Generate, EveryListedSoundAndPieceHasItsOwnRecipe) {
  for (const AssetSpec& a : allAssets()) {
    if (a.kind == AssetKind::Sound) {
      EXPECT_TRUE(knownCue(a.name)) << a.name;
    }
    if (a.kind == AssetKind::Music) {
      EXPECT_TRUE(knownPiece(a.name)) << a.name;
    }
  }
  for (const char* sprite : {"unit0.bmp", "e_30.bmp", "crown.bmp", "death.bmp"}) {
    EXPECT_TRUE(knownSprite(sprite)) << sprite;
  }
}

// The file must use the canonical 44-byte header: the RIFF size at offset 4 is the file size minus
// 8, the format fields lie at 20 to 34, the data length is at 40 and the samples start at 44. At
// least 46 bytes guarantees one sample. With 16-bit mono, data / 2 is the sample count, which must
// stay under two seconds.
TEST(Generate, WavFilesArePcmMonoAndStartAndEndOnSilence) {
  for (const char* name : {"1.wav", "ken.wav", "gameover.wav", "kaminari.wav", "coin_many_in.wav"}) {
    SCOPED_TRACE(name);
    std::vector<uint8_t> w = renderAsset(asset(name));
    ASSERT_GE(w.size(), 46u);
    EXPECT_EQ(std::string(w.begin(), w.begin() + 4), "RIFF");
    EXPECT_EQ(le32(w, 4), w.size() - 8);
    EXPECT_EQ(std::string(w.begin() + 8, w.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(le16(w, 20), 1);   // PCM
    EXPECT_EQ(le16(w, 22), 1);   // mono
    EXPECT_EQ(le32(w, 24), uint32_t(kSoundRate));
    EXPECT_EQ(le16(w, 34), 16);  // bits
    EXPECT_EQ(std::string(w.begin() + 36, w.begin() + 40), "data");
    uint32_t data = le32(w, 40);
    EXPECT_EQ(data + 44, w.size());
    EXPECT_LT(data / 2, uint32_t(kSoundRate * 2)) << "a cue is short";
    auto sample = [&](size_t i) { return int16_t(le16(w, 44 + i * 2)); };
    // Starting and ending within 64 of zero avoids a click, and the peak must be loud (above
    // 16000) without reaching full scale.
    EXPECT_LT(std::abs(sample(0)), 64);
    EXPECT_LT(std::abs(sample(data / 2 - 1)), 64);
    int peak = 0;
    for (size_t i = 0; i < data / 2; ++i) peak = std::max(peak, std::abs(int(sample(i))));
    EXPECT_GT(peak, 16000) << "audible";
    EXPECT_LT(peak, 32767) << "not clipped";
  }
}

TEST(Generate, MusicLoopsWithoutAJumpAndCarriesTheGaplessTag) {
  std::vector<float> pcm = renderMusicPcm("乱戦-6.mp3");
  // The samples are read in steps of two, so each step stays on one channel of interleaved stereo.
  // At least ten seconds of audio is required.
  ASSERT_GT(pcm.size(), size_t(kMusicRate) * 2 * 10);
  // The step from the last frame back to the first is no bigger than steps inside the loop.
  double largest = 0;
  for (size_t i = 2; i < pcm.size(); i += 2) largest = std::max(largest, double(std::fabs(pcm[i] - pcm[i - 2])));
  // pcm[size - 2] is the last sample of the same channel as pcm[0]. The jump across the loop point
  // must be at most half the largest step found inside the piece.
  double seam = std::fabs(pcm[0] - pcm[pcm.size() - 2]);
  EXPECT_LE(seam, largest * 0.5);
  std::vector<uint8_t> mp3 = encodeMp3(pcm, kMusicRate, 128);
  ASSERT_GT(mp3.size(), 1000u);
  // An MP3 frame starts with eleven set bits: 0xFF, then the top three bits of the next byte.
  EXPECT_EQ(mp3[0], 0xFF);
  EXPECT_EQ(mp3[1] & 0xE0, 0xE0);  // frame sync
  std::string head(mp3.begin(), mp3.begin() + 200);
  EXPECT_NE(head.find("Info"), std::string::npos) << "the encoder-delay tag";
}

// --- Failures -----------------------------------------------------------------------------

TEST(Generate, WritesTheGivenFilesAndLeavesUnchangedOnesAlone) {
  TempDir dir;
  std::vector<AssetSpec> few = {asset("icon_fire.bmp"), asset("b.wav")};
  std::string error;
  // The first run writes both files. The second run, with 1 instead of 2 as the third argument,
  // must not rewrite icon_fire.bmp, so its modification time stays the same.
  ASSERT_TRUE(generateAssets(dir.path, few, 2, &error)) << error;
  auto when = fs::last_write_time(dir.path / "cg" / "icon_fire.bmp");
  ASSERT_TRUE(generateAssets(dir.path, few, 1, &error)) << error;
  EXPECT_EQ(fs::last_write_time(dir.path / "cg" / "icon_fire.bmp"), when);
  EXPECT_TRUE(fs::exists(dir.path / "dat" / "b.wav"));
}

TEST(Generate, AFileThatCannotBeWrittenFailsAndLeavesNoPartialFile) {
  TempDir dir;
  // A folder squats on the final name, so the rename over it fails (root ignores permission
  // bits, so a read-only folder would not do).
  fs::create_directories(dir.path / "cg" / "icon_ice.bmp");
  std::vector<AssetSpec> few = {asset("icon_fire.bmp"), asset("icon_ice.bmp")};
  std::string error;
  // The whole call fails, and its error names the file that could not be placed. No leftover
  // ".tmp" file may remain in cg, and the squatting folder must survive.
  EXPECT_FALSE(generateAssets(dir.path, few, 1, &error));
  EXPECT_NE(error.find("icon_ice.bmp"), std::string::npos) << error;
  for (const auto& e : fs::directory_iterator(dir.path / "cg")) {
    EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
  }
  EXPECT_TRUE(fs::is_directory(dir.path / "cg" / "icon_ice.bmp"));
}

TEST(Generate, AnOutputFolderThatCannotBeMadeFails) {
  TempDir dir;
  // The output root is a regular file, so the cg and dat folders cannot be created under it.
  fs::path file = dir.path / "not-a-folder";
  ASSERT_TRUE(writeFileAtomic(file.string(), std::string_view("x")));
  std::string error;
  EXPECT_FALSE(generateAssets(file.string(), {asset("b.wav")}, 1, &error));
  EXPECT_FALSE(error.empty());

  fs::path tool = fs::path(vq::test::buildDir()) / "velquor-assets";
  if (!fs::exists(tool)) GTEST_SKIP() << "velquor-assets not built";
  // The command-line tool must fail the same way: it must exit normally (not be killed by a
  // signal) with a non-zero status. Its stderr is discarded to keep the test output quiet.
  std::string cmd = tool.string() + " " + file.string() + " 2>/dev/null";
  int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_NE(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace vq::assetgen
