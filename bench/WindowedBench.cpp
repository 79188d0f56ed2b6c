#include "WindowedBench.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "content/data/GameDataLoader.h"
#include "engine/platform/WindowBackend.h"
#include "engine/runtime/Engine.h"

namespace skyhop {

std::shared_ptr<const GameData> BenchGameData() {
  static const std::shared_ptr<const GameData> data = [] {
    auto loaded = LoadGameData(std::filesystem::path(SKYHOP_SOURCE_DIR) / "data");
    return std::make_shared<const GameData>(std::move(*loaded.value));
  }();
  return data;
}

std::unique_ptr<WindowBackend> OpenBenchWindow(benchmark::State& state, EngineConfig& config) {
  // Either can be overridden from outside, to measure another rasteriser.
  setenv("LP_NUM_THREADS", "2", 0);
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') {
    state.SkipWithError("needs an X display: run under xvfb-run (see the top of the bench file)");
    return nullptr;
  }
  config.headless = false;
  config.mute = true;
  std::unique_ptr<WindowBackend> window = WindowBackend::Create(config);
  if (window == nullptr) {
    state.SkipWithError("no window could be opened");
  }
  return window;
}

double TimedFrame(Engine& engine) {
  const auto start = std::chrono::steady_clock::now();
  engine.RunFrame();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double MedianMs(std::vector<double> seconds) {
  if (seconds.empty()) {
    return 0.0;
  }
  std::sort(seconds.begin(), seconds.end());
  return seconds[seconds.size() / 2] * 1000.0;
}

}  // namespace skyhop
