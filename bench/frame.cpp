// The costs of one frame: composing the layers with block operations, and drawing the
// text of a busy screen. A tick lasts about 80 ms; both should be a small part of it.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "render/composition.h"

namespace {

constexpr int kFrameW = 800, kFrameH = 600;
constexpr int kLayers = 8;

std::vector<vq::Bitmap> makeLayers() {
  std::vector<vq::Bitmap> layers(kLayers);
  uint32_t seed = 12345;
  for (auto& l : layers) {
    l.resize(kFrameW, kFrameH);
    for (auto& p : l.px) p = (seed = seed * 1664525u + 1013904223u) >> 8;
  }
  return layers;
}

// The frame: the composed background copied in, then the other layers OR-ed over it, in one
// pass that reads each layer once and writes the picture once.
void BM_ComposeEightLayers(benchmark::State& state) {
  const auto layers = makeLayers();
  std::vector<const vq::Bitmap*> overlays;
  for (int i = 1; i < kLayers; ++i) overlays.push_back(&layers[size_t(i)]);
  vq::Bitmap cg;
  cg.resize(kFrameW, kFrameH);
  for (auto _ : state) {
    vq::composeLayers(cg, layers[0], overlays);
    benchmark::DoNotOptimize(cg.px.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kLayers * kFrameW * kFrameH * 4);
}
BENCHMARK(BM_ComposeEightLayers);

// The same picture a layer at a time, each OR-combine reading and writing the whole picture
// again: what the one pass saves.
void BM_ComposeLayerByLayer(benchmark::State& state) {
  const auto layers = makeLayers();
  vq::Bitmap cg;
  cg.resize(kFrameW, kFrameH);
  for (auto _ : state) {
    vq::copyAll(cg, layers[0]);
    for (int i = 1; i < kLayers; ++i) vq::orCombine(cg, layers[size_t(i)]);
    benchmark::DoNotOptimize(cg.px.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kLayers * kFrameW * kFrameH * 4);
}
BENCHMARK(BM_ComposeLayerByLayer);

// The floor for the same bytes: eight plain copies of a frame.
void BM_MemcpyEightFrames(benchmark::State& state) {
  const auto layers = makeLayers();
  vq::Bitmap cg;
  cg.resize(kFrameW, kFrameH);
  const size_t bytes = size_t(kFrameW) * kFrameH * 4;
  for (auto _ : state) {
    for (int i = 0; i < kLayers; ++i) std::memcpy(cg.px.data(), layers[size_t(i)].px.data(), bytes);
    benchmark::DoNotOptimize(cg.px.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kLayers * kFrameW * kFrameH * 4);
}
BENCHMARK(BM_MemcpyEightFrames);

// 100 short Japanese strings in mixed sizes and faces, as a card list with the status panel
// and the log would draw them, with every glyph already in the cache.
void BM_HundredJapaneseStrings(benchmark::State& state) {
  static const char* const kTexts[] = {"ファイアボール", "攻撃力 +12", "ＨＰ 1234/5678",
                                       "聖なる盾",       "毒を受けた！", "レベルアップ",
                                       "金塊 250g",      "バトルブック", "回復の泉",
                                       "ダンジョン 3F"};
  static const int kSizes[] = {8, 9, 10, 12, 15};
  vq::Bitmap cg;
  cg.resize(kFrameW, kFrameH);
  vq::Canvas c(cg);
  c.brush.clear = true;
  auto drawAll = [&] {
    for (int i = 0; i < 100; ++i) {
      c.font.size = kSizes[i % 5];
      c.font.face = i % 7 == 0 ? vq::FontFace::PMincho : vq::FontFace::PGothic;
      c.font.colour = vq::rgb(255, 200 + i % 50, 100);
      vq::textOut(c, (i % 4) * 200, (i / 4) * 24, kTexts[i % 10]);
    }
  };
  drawAll();  // warm the glyph cache
  for (auto _ : state) {
    drawAll();
    benchmark::DoNotOptimize(cg.px.data());
  }
}
BENCHMARK(BM_HundredJapaneseStrings)->Unit(benchmark::kMicrosecond);

}  // namespace
