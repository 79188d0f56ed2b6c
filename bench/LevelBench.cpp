// The level run's costs: building the Ingame scene and starting a level, and a steady frame
// of the live chain while the player runs.
#include <filesystem>

#include <benchmark/benchmark.h>

#include "autopilot/AttachTools.h"
#include "content/data/GameDataLoader.h"
#include "content/scenes/GameOptions.h"
#include "content/scenes/Scenes.h"
#include "engine/runtime/Engine.h"
#include "player/PlayerController.h"
#include "run/IngameManager.h"

namespace skyhop {
namespace {

std::shared_ptr<const GameData> Data() {
  static const std::shared_ptr<const GameData> data = [] {
    auto loaded = LoadGameData(std::filesystem::path(SKYHOP_SOURCE_DIR) / "data");
    return std::make_shared<const GameData>(std::move(*loaded.value));
  }();
  return data;
}

// Scene build plus the level start's first step (band, draws, plan, start and first platform).
void BM_LevelStart(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = std::make_unique<Engine>(EngineConfig{});
    RegisterScenes(engine->Scenes(), Data(), GameOptions{});
    state.ResumeTiming();
    (void)engine->Scenes().LoadNow(*engine, "Ingame");
    engine->RunFrame();
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LevelStart)->Unit(benchmark::kMicrosecond);

// A frame of the running level: the chain, its pools, obstacles and items, the player carried
// along by the fly-through pilot so platforms retire and new ones are placed.
void BM_SteadyFrame(benchmark::State& state) {
  Engine engine{EngineConfig{}};
  RegisterScenes(engine.Scenes(), Data(), GameOptions{.level = 20});
  AttachTools(engine, {.flyThrough = true});
  (void)engine.Scenes().LoadNow(engine, "Ingame");
  for (int i = 0; i < 60 * 4; ++i) {
    engine.RunFrame();
  }
  for (auto _ : state) {
    if (engine.QuitRequested()) {
      state.SkipWithError("the level ended during the measurement");
      break;
    }
    engine.RunFrame();
  }
}
BENCHMARK(BM_SteadyFrame)->Unit(benchmark::kMicrosecond)->Iterations(1500);

}  // namespace
}  // namespace skyhop
