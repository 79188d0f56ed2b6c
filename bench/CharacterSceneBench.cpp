// A whole frame of the character screen, windowed at 540 x 960: the carousel of every roster
// character on its stage, logic and drawing. The figure that matters is Mesa's software
// rasteriser on two threads, from the build folder:
// xvfb-run -a -s '-screen 0 1280x2048x24 -noreset' ./skyhop_bench --benchmark_filter=Character
// The argument is 1 while a finger drags the row (every clone moves and rescales each frame).
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "WindowedBench.h"
#include "content/data/GameDataLoader.h"
#include "content/scenes/GameOptions.h"
#include "content/scenes/Scenes.h"
#include "engine/platform/WindowBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SceneBatcher.h"
#include "engine/runtime/Engine.h"

namespace skyhop {
namespace {

void BM_CharacterSceneFrame(benchmark::State& state) {
  EngineConfig config;
  std::unique_ptr<WindowBackend> window = OpenBenchWindow(state, config);
  if (window == nullptr) {
    return;
  }
  Engine engine(config, std::move(window));
  RegisterScenes(engine.Scenes(), BenchGameData(), GameOptions{});
  (void)engine.Scenes().LoadNow(engine, "Character");
  engine.RunFrame();
  engine.RunFrame();
  // Measure the work, not the wait for the next display frame: a rate no frame can reach.
  constexpr int kUnreachableRate = 100000;
  engine.Clock().SetTargetFrameRate(kUnreachableRate);
  const bool dragging = state.range(0) != 0;
  Pointer& pointer = engine.Input();
  float x = 100.0F;
  if (dragging) {
    pointer.QueuePress({x, 480.0F});
    engine.RunFrame();
  }

  std::vector<double> frames;
  for (auto _ : state) {
    if (dragging) {
      x = x > 400.0F ? 100.0F : x + 12.0F;
      pointer.QueueMove({x, 480.0F});
    }
    const auto start = std::chrono::steady_clock::now();
    engine.RunFrame();
    frames.push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["median_ms"] = MedianMs(frames);
  state.counters["meshes"] =
      static_cast<double>(engine.Rendering().Batcher().Stats().renderersDrawn);
}
BENCHMARK(BM_CharacterSceneFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace skyhop
