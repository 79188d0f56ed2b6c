// The player's costs: a headless level frame with the autopilot running and hopping, and a
// whole autopilot run of the real program, process start included.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "autopilot/AttachTools.h"
#include "autopilot/Autopilot.h"
#include "content/data/GameDataLoader.h"
#include "content/scenes/GameOptions.h"
#include "content/scenes/Scenes.h"
#include "engine/runtime/Engine.h"

namespace skyhop {
namespace {

std::shared_ptr<const GameData> PlayerBenchData() {
  static const std::shared_ptr<const GameData> data = [] {
    auto loaded = LoadGameData(std::filesystem::path(SKYHOP_SOURCE_DIR) / "data");
    return std::make_shared<const GameData>(std::move(*loaded.value));
  }();
  return data;
}

// One frame of a level while the player runs, swipes and hops under the autopilot's hand: the
// player's three queries, the jump arc, the camera follow, the chain and its pools. The run is
// restarted (untimed) whenever it ends.
void BM_PlayerFrame(benchmark::State& state) {
  std::unique_ptr<Engine> engine;
  auto restart = [&] {
    engine = std::make_unique<Engine>(EngineConfig{});
    RegisterScenes(engine->Scenes(), PlayerBenchData(), GameOptions{.level = 20});
    AttachTools(*engine, {.autoplay = AutopilotSkill::Perfect});
    (void)engine->Scenes().LoadNow(*engine, "Ingame");
    for (int i = 0; i < 60 * 4; ++i) {  // the level start, then play at full speed
      engine->RunFrame();
    }
  };
  restart();
  for (auto _ : state) {
    if (engine->QuitRequested()) {
      state.PauseTiming();
      restart();
      state.ResumeTiming();
    }
    engine->RunFrame();
  }
}
BENCHMARK(BM_PlayerFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

// Runs the real program headless, start-up to exit, once an iteration, and reports game
// seconds played per wall second (the real-time factor): the frames of its last report line
// that has them (a flow's lines count frames from the start).
void RunProgramForRealTimeFactor(benchmark::State& state, const std::string& arguments) {
  const std::string command = std::string(SKYHOP_BINARY) + " --headless --autoplay " + arguments +
                              " --report - --data-dir /tmp/skyhop-bench-autoplay";
  double gameSeconds = 0.0;
  double wallSeconds = 0.0;
  for (auto _ : state) {
    std::filesystem::remove_all("/tmp/skyhop-bench-autoplay");
    const auto start = std::chrono::steady_clock::now();
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
      state.SkipWithError("cannot start skyhop");
      break;
    }
    long frames = 0;
    char line[512] = {};
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
      if (const char* at = std::strstr(line, "\"frames\":")) {
        frames = std::max(frames, std::strtol(at + 9, nullptr, 10));
      }
    }
    pclose(pipe);
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    gameSeconds += static_cast<double>(frames) / 60.0;
  }
  state.counters["realtime_factor"] = wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0;
}

// A whole autopilot run of one level, process start included.
void BM_AutoplayWholeLevel(benchmark::State& state) {
  RunProgramForRealTimeFactor(state, "--level " + std::to_string(state.range(0)) + " --seed " +
                                         std::to_string(state.range(1)));
}
BENCHMARK(BM_AutoplayWholeLevel)
    ->ArgNames({"level", "seed"})
    ->Args({1, 1})
    ->Args({10, 3})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// The flow autopilot's soak: levels played through the menus from the logo on.
void BM_AutoplayFlowSoak(benchmark::State& state) {
  RunProgramForRealTimeFactor(state, "--levels " + std::to_string(state.range(0)) + " --seed 1");
}
BENCHMARK(BM_AutoplayFlowSoak)
    ->ArgName("levels")
    ->Arg(10)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
}  // namespace skyhop
