#include <filesystem>

#include <benchmark/benchmark.h>

#include "engine/video/VideoClip.h"

namespace {

const std::filesystem::path kIntroClip =
    std::filesystem::path(SKYHOP_SOURCE_DIR) / "assets/intro.ogv";

// Reading and indexing the intro clip: what the first Play costs.
void BM_VideoOpenIntroClip(benchmark::State& state) {
  for (auto _ : state) {
    skyhop::VideoClip clip(kIntroClip);
    benchmark::DoNotOptimize(clip.FrameCount());
  }
}
BENCHMARK(BM_VideoOpenIntroClip)->Unit(benchmark::kMillisecond);

// Decoding the intro clip frame by frame into planes; items are frames.
void BM_VideoDecodeIntroFrames(benchmark::State& state) {
  skyhop::VideoClip clip(kIntroClip);
  for (auto _ : state) {
    for (std::int64_t frame = 0; frame < clip.FrameCount(); ++frame) {
      clip.AdvanceTo(frame);
      benchmark::DoNotOptimize(clip.CurrentFrame().luma.samples.data());
    }
    clip.AdvanceTo(0);  // back to the start (counted: a player does this on Play)
  }
  state.SetItemsProcessed(state.iterations() * clip.FrameCount());
}
BENCHMARK(BM_VideoDecodeIntroFrames)->Unit(benchmark::kMillisecond);

}  // namespace
