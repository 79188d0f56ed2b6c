// The frames of a level run's screens, windowed, with Mesa's software rasteriser on two threads
// (the slowest machine the game must run on): the level with the heads-up display showing both
// power-mode bars, the revive offer, and the end-of-level view (sunburst, panels, labels). Each
// measures whole frames (logic, UI and drawing). Needs an X display, from the build folder:
//   xvfb-run -a -s '-screen 0 1280x2048x24 -noreset' ./skyhop_bench --benchmark_filter=View
// SKYHOP_BENCH_WINDOW=WxH changes the window (540x960 by default), and
// SKYHOP_BENCH_SCREENSHOT_DIR=folder saves each measured frame there (hud, revive, endgame.png).
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "WindowedBench.h"
#include "autopilot/AttachTools.h"
#include "autopilot/Autopilot.h"
#include "content/data/GameDataLoader.h"
#include "content/scenes/GameOptions.h"
#include "content/scenes/Scenes.h"
#include "engine/platform/WindowBackend.h"
#include "engine/runtime/Engine.h"
#include "player/PlayerController.h"
#include "run/IngameManager.h"
#include "services/ServicesManager.h"

namespace skyhop {
namespace {

enum class Screen { Hud, Revive, EndGame };

void RunUntil(Engine& engine, double seconds) {
  while (engine.Clock().Time() < seconds && !engine.QuitRequested()) {
    engine.RunFrame();
  }
}

// Plays the level to the screen asked for, then measures frames as fast as they go.
void MeasureScreen(benchmark::State& state, Screen screen, const char* shotName) {
  EngineConfig config;
  if (const char* window = std::getenv("SKYHOP_BENCH_WINDOW"); window != nullptr) {
    const std::string size(window);
    const std::size_t x = size.find('x');
    if (x != std::string::npos) {
      config.windowWidth = std::stoi(size.substr(0, x));
      config.windowHeight = std::stoi(size.substr(x + 1));
    }
  }
  std::unique_ptr<WindowBackend> window = OpenBenchWindow(state, config);
  if (window == nullptr) {
    return;
  }
  WindowBackend& backend = *window;
  Engine engine(config, std::move(window));
  // The level is played by the autopilot; on the screens of a run's end the player stands
  // aside and the run is ended by hand.
  RegisterScenes(engine.Scenes(), BenchGameData(), GameOptions{});
  if (screen == Screen::Hud) {
    AttachTools(engine, {.autoplay = AutopilotSkill::Perfect});
  }
  (void)engine.Scenes().LoadNow(engine, "Ingame");
  RunUntil(engine, 3.0);
  IngameManager* run = IngameManager::Instance(engine);
  if (run == nullptr) {
    state.SkipWithError("the level did not start");
    return;
  }
  if (PlayerController* player = PlayerController::Instance(engine);
      player != nullptr && screen != Screen::Hud) {
    player->Owner().SetActive(false);
  }
  switch (screen) {
    case Screen::Hud:
      // Both modes outlast the measurement, so both bars drain all along.
      if (PlayerController* player = PlayerController::Instance(engine)) {
        player->ActiveMagnetMode();
        player->ActiveShieldMode();
      }
      break;
    case Screen::Revive:
      run->HandlePlayerDied();
      RunUntil(engine, 5.2);
      break;
    case Screen::EndGame:
      ServicesManager::Instance(engine)->GetCoinManager().SetCollectedCoins(12);
      run->CompletedLevel();
      RunUntil(engine, 6.0);
      break;
  }
  // A target far above what the rasteriser reaches: the pacer never waits.
  engine.Clock().SetTargetFrameRate(100000);

  engine.RunFrame();
  if (const char* folder = std::getenv("SKYHOP_BENCH_SCREENSHOT_DIR");
      folder != nullptr && *folder != '\0') {
    engine.SaveScreenshot(std::filesystem::path(folder) / shotName);
  }

  std::vector<double> frames;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    engine.RunFrame();
    frames.push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["median_ms"] = MedianMs(frames);
  state.counters["vsync"] = backend.HasVsync() ? 1.0 : 0.0;
}

void BM_ViewIngameHudFrame(benchmark::State& state) {
  MeasureScreen(state, Screen::Hud, "hud.png");
}
BENCHMARK(BM_ViewIngameHudFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ViewReviveFrame(benchmark::State& state) {
  MeasureScreen(state, Screen::Revive, "revive.png");
}
// Few enough frames that the offer has not run out by the end.
BENCHMARK(BM_ViewReviveFrame)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_ViewEndGameFrame(benchmark::State& state) {
  MeasureScreen(state, Screen::EndGame, "endgame.png");
}
BENCHMARK(BM_ViewEndGameFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace skyhop
