// The menus' frames and the scene change behind them.
// BM_HomeSceneFrame: a whole frame of the home screen over the turning preview, windowed at
// 540 x 960; the figure that matters is Mesa's software rasteriser on two threads, from the
// build folder:
//   xvfb-run -a -s '-screen 0 1280x2048x24 -noreset' ./skyhop_bench --benchmark_filter=Menus
// BM_MenusSceneBuildFrame: headless, the one frame in which the loading scene hands over and the
// target scene is built (argument: 0 home, 1 level, 2 character); it must stay within a frame
// of 60 Hz so the bar never freezes.
#include <algorithm>
#include <array>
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
#include "engine/runtime/Engine.h"
#include "views/LoadingManager.h"

namespace skyhop {
namespace {

void BM_MenusHomeSceneFrame(benchmark::State& state) {
  EngineConfig config;
  std::unique_ptr<WindowBackend> window = OpenBenchWindow(state, config);
  if (window == nullptr) {
    return;
  }
  Engine engine(config, std::move(window));
  RegisterScenes(engine.Scenes(), BenchGameData(), GameOptions{});
  (void)engine.Scenes().LoadNow(engine, "Home");
  // Let the panels slide in and the title pop up first.
  for (int i = 0; i < 70; ++i) {
    engine.RunFrame();
  }
  constexpr int kUnreachableRate = 100000;
  engine.Clock().SetTargetFrameRate(kUnreachableRate);
  std::vector<double> frames;
  for (auto _ : state) {
    frames.push_back(TimedFrame(engine));
  }
  state.counters["median_ms"] = MedianMs(frames);
}
BENCHMARK(BM_MenusHomeSceneFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_MenusSceneBuildFrame(benchmark::State& state) {
  constexpr std::array<const char*, 3> kTargets{"Home", "Ingame", "Character"};
  const char* target = kTargets.at(static_cast<std::size_t>(state.range(0)));
  EngineConfig config;
  config.headless = true;
  config.mute = true;
  const auto folder = std::filesystem::temp_directory_path() / "skyhop-bench-menus";
  config.dataDir = folder;
  Engine engine(config);
  RegisterScenes(engine.Scenes(), BenchGameData(), GameOptions{});
  (void)engine.Scenes().LoadNow(engine, "Home");
  engine.RunFrame();
  std::vector<double> builds;
  for (auto _ : state) {
    LoadingManager::SetTargetScene(engine, target);
    (void)engine.Scenes().LoadScene(LoadingManager::kSceneName);
    engine.RunFrame();  // the loading scene is built
    double slowest = 0.0;
    for (int i = 0; i < 80 && engine.Scenes().ActiveSceneName() != target; ++i) {
      slowest = std::max(slowest, TimedFrame(engine));
    }
    builds.push_back(slowest);
    engine.RunFrame();
  }
  state.counters["median_ms"] = MedianMs(builds);
  state.counters["max_ms"] = *std::max_element(builds.begin(), builds.end()) * 1000.0;
  engine.Shutdown();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_MenusSceneBuildFrame)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace
}  // namespace skyhop
