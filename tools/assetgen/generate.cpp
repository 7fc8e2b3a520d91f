/*
 * Renders every listed asset to bytes and writes them into the cg and dat folders under an output
 * directory. Pictures are encoded as JPEG or BMP, and sounds and music come from the audio
 * renderers. generateAssets shares the work among threads that claim assets one at a time from a
 * cost-sorted list, and it skips files whose bytes are unchanged. The first failure stops further
 * claims and supplies the reported message. generateAll adds pruning of stale files, and
 * writeContactSheet draws every picture kind onto one PNG for inspection.
 */
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

#include "art.h"
#include "assetgen.h"
#include "audio.h"
#include "paint.h"
#include "platform/fs.h"
#include "platform/image_io.h"

namespace vq::assetgen {

namespace {

constexpr int kBackgroundQuality = 88;
constexpr int kFaceQuality = 92;  // faces are small; keep their edges clean

bool endsWith(const std::string& s, std::string_view tail) { return s.ends_with(tail); }

}  // namespace

// Sound and Music reach the empty Bitmap below, and so does any kind value the switch does not
// name; renderAsset handles the audio kinds before it calls this.
Bitmap renderPicture(const AssetSpec& asset) {
  switch (asset.kind) {
    case AssetKind::Title: return renderTitle(asset);
    case AssetKind::Background: return renderBackground(asset);
    case AssetKind::CardFace: return renderCardFace(asset);
    case AssetKind::Sprite:
    case AssetKind::Spirit: return renderSprite(asset);
    case AssetKind::Portrait: return renderPortrait(asset);
    case AssetKind::Icon: return renderIcon(asset);
    case AssetKind::CardFrame: return renderCardFrame(asset);
    case AssetKind::EventPicture: return renderEventPicture(asset);
    case AssetKind::Sound:
    case AssetKind::Music: break;
  }
  return {};
}

// Picture encoding is chosen by name alone: a ".jpg" suffix gives JPEG, and any other name gives
// BMP whatever its extension. An empty result is what generateAssets treats as an encoding
// failure.
std::vector<uint8_t> renderAsset(const AssetSpec& asset) {
  if (asset.kind == AssetKind::Sound) return renderSound(asset.name);
  if (asset.kind == AssetKind::Music) return renderMusic(asset.name);
  Bitmap b = renderPicture(asset);
  if (endsWith(asset.name, ".jpg")) {
    return encodeJpeg(b, asset.kind == AssetKind::CardFace ? kFaceQuality : kBackgroundQuality);
  }
  return encodeBmp(b);
}

bool generateAssets(const std::string& outDir, const std::vector<AssetSpec>& specs,
                    int threads, std::string* error) {
  // Both folders must exist before any worker runs; the first makeDirs failure returns its reason
  // and nothing is rendered.
  for (std::string_view folder : {"cg", "dat"}) {
    std::string why;
    if (!makeDirs(joinPath(outDir, folder), &why)) {
      if (error) *error = why;
      return false;
    }
  }
  // The slowest files first, so that two workers finish together.
  std::vector<const AssetSpec*> order;
  for (const AssetSpec& s : specs) order.push_back(&s);
  // Cost ranks Music 3, Background 2 and all else 1, and the stable sort keeps list order among
  // equals; for example Icon a, Music b, Background c, Icon d run as b, c, a, d.
  auto cost = [](const AssetSpec* s) {
    return s->kind == AssetKind::Music ? 3 : s->kind == AssetKind::Background ? 2 : 1;
  };
  std::stable_sort(order.begin(), order.end(),
                   [&](const AssetSpec* a, const AssetSpec* b) { return cost(a) > cost(b); });

  // Each fetch_add hands out a distinct index, so no asset is rendered twice. An index past the
  // end simply ends that worker.
  std::atomic<size_t> next{0};
  std::atomic<bool> failed{false};
  std::mutex errorLock;
  auto worker = [&] {
    for (;;) {
      size_t i = next.fetch_add(1);
      // Failure is checked only after claiming, so an asset that is already rendering in another
      // worker still finishes.
      if (i >= order.size() || failed) return;
      const AssetSpec& asset = *order[i];
      std::string path = joinPath(joinPath(outDir, assetFolder(asset.kind)), asset.name);
      std::vector<uint8_t> bytes = renderAsset(asset);
      std::string why;
      if (bytes.empty()) {
        why = "cannot encode " + asset.name;
      } else {
        auto old = readFileBytes(path);
        // An identical existing file is left untouched, and its timestamp stays as it was.
        if (old && *old == bytes) continue;
        if (writeFileAtomic(path, bytes, &why)) continue;
      }
      std::lock_guard<std::mutex> lock(errorLock);
      // exchange lets only the first worker to fail set the message; later failures return
      // silently.
      if (!failed.exchange(true) && error) *error = why;
      return;
    }
  };
  // A thread count of zero or less is treated as one. The calling thread works too, so only n − 1
  // extra threads start.
  int n = std::max(1, threads);
  std::vector<std::thread> pool;
  for (int t = 1; t < n; ++t) pool.emplace_back(worker);
  worker();
  for (std::thread& t : pool) t.join();
  return !failed;
}

namespace {

// cg/ and dat/ hold nothing but the generated set: a picture or sound an older generator
// wrote under a name nothing asks for any more, or the temporary file of an interrupted run,
// is removed.
void pruneStale(const std::string& outDir) {
  // Keys have the form "folder/name", matching the entries built in the loop below.
  std::set<std::string> listed;
  for (const AssetSpec& a : allAssets()) listed.insert(std::string(assetFolder(a.kind)) + "/" + a.name);
  for (const char* folder : {"cg", "dat"}) {
    std::error_code ec;
    // With the error_code overload, a missing folder ends the loop instead of throwing, and a
    // failed remove is ignored.
    for (const auto& e : std::filesystem::directory_iterator(joinPath(outDir, folder), ec)) {
      std::string name = e.path().filename().string();
      bool ours = name.ends_with(".bmp") || name.ends_with(".jpg") || name.ends_with(".wav") ||
                  name.ends_with(".mp3") || name.find(".tmp-") != std::string::npos;
      if (ours && e.is_regular_file() && !listed.count(std::string(folder) + "/" + name)) {
        std::filesystem::remove(e.path(), ec);
      }
    }
  }
}

}  // namespace

bool generateAll(const std::string& outDir, int threads) {
  std::string error;
  if (!generateAssets(outDir, allAssets(), threads, &error)) {
    std::fprintf(stderr, "velquor-assets: %s\n", error.c_str());
    return false;
  }
  // Stale files are pruned only after a fully successful run, and any pruning error still leaves
  // the result true.
  pruneStale(outDir);
  return true;
}

namespace {

// Lays pictures out in rows with their names underneath.
struct Sheet {
  Picture p;
  // The cursor (x, y) is the top-left of the next cell, and rowH holds the tallest cell of the
  // current row, label included.
  int x = 10, y = 10, rowH = 0;
  explicit Sheet(int w, int h) : p(w, h) {
    for (Rgb& px : p.px) px = {24, 24, 30};
  }
  void newRow(int gap = 14) {
    x = 10;
    y += rowH + gap;
    rowH = 0;
  }
  void heading(const std::string& text) {
    // A new row starts only when the current one already holds a cell, so consecutive headings
    // don't leave empty rows.
    if (x > 10) newRow();
    Mask m = textMask(text, FontFace::PGothic, 18, true);
    paintMask(p, m, 10, y, {240, 220, 150});
    y += m.h + 4;
  }
  // Scaling is nearest-neighbour: target pixel i reads source pixel i·den/num. At 1/4 a 640-wide
  // picture becomes 160 wide and reads every fourth column; at 2/1 each source pixel is repeated.
  // Cells are at least 70 wide so the label fits, and pixels outside the canvas are dropped.
  void place(const Bitmap& b, const std::string& label, int scaleNum = 1, int scaleDen = 1) {
    int w = b.w * scaleNum / scaleDen, h = b.h * scaleNum / scaleDen;
    int cellW = std::max(w, 70);
    if (x + cellW > p.w - 10) newRow();
    for (int j = 0; j < h; ++j) {
      for (int i = 0; i < w; ++i) {
        int sx = i * scaleDen / scaleNum, sy = j * scaleDen / scaleNum;
        if (p.inside(x + i, y + j)) p.at(x + i, y + j) = toRgb(b.at(sx, sy));
      }
    }
    Mask m = textMask(label, FontFace::PGothic, 11, false);
    paintMask(p, m, x, y + h + 1, {170, 170, 180});
    x += cellW + 8;
    rowH = std::max(rowH, h + m.h + 2);
  }
};

}  // namespace

bool writeContactSheet(const std::string& path, std::string* error) {
  const auto& all = allAssets();
  auto pick = [&](AssetKind k) {
    std::vector<const AssetSpec*> out;
    for (const AssetSpec& s : all) {
      if (s.kind == k) out.push_back(&s);
    }
    return out;
  };
  Sheet sh(1460, 5200);
  sh.heading("title.bmp (half size) and backgrounds (quarter size)");
  for (const AssetSpec* s : pick(AssetKind::Title)) sh.place(renderPicture(*s), s->name, 1, 2);
  for (const AssetSpec* s : pick(AssetKind::Background)) sh.place(renderPicture(*s), s->name, 1, 4);
  sh.heading("enemy sprites at their size on screen");
  for (const AssetSpec* s : pick(AssetKind::Sprite)) {
    // Natural-size sprites are drawn 1:1; all other sprites are doubled.
    int k = isNaturalSizePicture(s->name) ? 1 : 2;
    sh.place(renderPicture(*s), s->name, k, 1);
  }
  sh.heading("spirit beasts (double) and warrior pictures");
  for (const AssetSpec* s : pick(AssetKind::Spirit)) sh.place(renderPicture(*s), s->name, 2, 1);
  for (const AssetSpec* s : pick(AssetKind::Portrait)) sh.place(renderPicture(*s), s->name);
  sh.heading("event pictures (half size)");
  for (const AssetSpec* s : pick(AssetKind::EventPicture)) sh.place(renderPicture(*s), s->name, 1, 2);
  sh.heading("card faces (thumbnail size)");
  for (const AssetSpec* s : pick(AssetKind::CardFace)) sh.place(renderPicture(*s), s->name);
  sh.heading("icons and card frames (triple size)");
  for (const AssetSpec* s : pick(AssetKind::Icon)) sh.place(renderPicture(*s), s->name, 3, 1);
  for (const AssetSpec* s : pick(AssetKind::CardFrame)) sh.place(renderPicture(*s), s->name, 3, 1);
  // Closing the last row moves y below it, so y marks where content ends.
  sh.newRow();
  // The crop keeps 10 rows past the content, but never more than the canvas height. The first
  // cut.px.size() pixels are its top rows, provided pixels are stored row by row at the shared
  // width.
  Picture cut(sh.p.w, std::min(sh.p.h, sh.y + 10));
  std::copy(sh.p.px.begin(), sh.p.px.begin() + long(cut.px.size()), cut.px.begin());
  return writeFileAtomic(path, encodePng(toBitmap(cut)), error);
}

}  // namespace vq::assetgen
