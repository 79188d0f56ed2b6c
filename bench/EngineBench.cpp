// Frame-loop overhead: per-frame steps of many components, routine resumes, store commits.
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/runtime/Engine.h"
#include "engine/store/KeyValueStore.h"

namespace skyhop {
namespace {

class Spinner final : public Cloneable<Spinner> {
 public:
  float angle = 0.0F;

 protected:
  void Update() override { angle += GetEngine().Clock().DeltaTime(); }
};

class Waiter final : public Cloneable<Waiter> {
 public:
  int resumes = 0;
  Routine EveryFrame() {
    for (;;) {
      co_await NextFrame();
      ++resumes;
    }
  }
};

// Reports the cost per component step: a frame with n components, divided by n.
void BM_FrameWithActiveComponents(benchmark::State& state) {
  Engine engine{EngineConfig{}};
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    engine.CreateObject("spinner").AddComponent<Spinner>();
  }
  engine.RunFrame();
  for (auto _ : state) {
    engine.RunFrame();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithActiveComponents)->Arg(1000);

void BM_FrameWithWaitingRoutines(benchmark::State& state) {
  Engine engine{EngineConfig{}};
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    Waiter& waiter = engine.CreateObject("waiter").AddComponent<Waiter>();
    (void)waiter.StartRoutine(waiter.EveryFrame());
  }
  engine.RunFrame();
  for (auto _ : state) {
    engine.RunFrame();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithWaitingRoutines)->Arg(1000);

void BM_FrameThatCommitsStoreWrites(benchmark::State& state) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("skyhop-bench-" + std::to_string(::getpid()));
  {
    EngineConfig config;
    config.dataDir = dir;
    Engine engine{config};
    int value = 0;
    for (auto _ : state) {
      engine.Store().SetInt("TALVERO_TOTAL_COINS", ++value);
      engine.Store().SetInt("TALVERO_SAVED_LEVEL", value / 10);
      engine.RunFrame();
    }
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FrameThatCommitsStoreWrites);

}  // namespace
}  // namespace skyhop
