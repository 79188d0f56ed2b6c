#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include "engine/store/KeyValueStore.h"

namespace {

// A store on a fresh file under the temporary folder, removed afterwards.
class BenchStore {
 public:
  BenchStore() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "skyhop-store-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) {
      folder_ = pattern;
    }
    store_.emplace(folder_);
  }
  ~BenchStore() {
    store_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  BenchStore(const BenchStore&) = delete;
  BenchStore& operator=(const BenchStore&) = delete;

  skyhop::KeyValueStore& Store() { return *store_; }
  [[nodiscard]] bool Ok() const { return !folder_.empty(); }

 private:
  std::filesystem::path folder_;
  std::optional<skyhop::KeyValueStore> store_;
};

// What a busy frame writes: the coin count, the sound switch and a character's flag.
void WriteFrame(skyhop::KeyValueStore& store, int frame) {
  store.SetInt("TOTAL_COINS", frame);
  store.SetInt("SOUND", frame & 1);
  store.SetString("LAST_CHARACTER", frame & 1 ? "Ada" : "Bo");
}

void BM_StoreFrameWritingThreeKeys(benchmark::State& state) {
  BenchStore bench;
  if (!bench.Ok()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  int frame = 0;
  for (auto _ : state) {
    WriteFrame(bench.Store(), ++frame);
    bench.Store().CommitFrame();
    // About a level's worth of frames between scene loads, where the game folds the log.
    if (frame % 4000 == 0) {
      state.PauseTiming();
      bench.Store().Checkpoint();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_StoreFrameWritingThreeKeys)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_StoreFrameWritingNothing(benchmark::State& state) {
  BenchStore bench;
  if (!bench.Ok()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  for (auto _ : state) {
    bench.Store().CommitFrame();
  }
}
BENCHMARK(BM_StoreFrameWritingNothing)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_StoreReadInt(benchmark::State& state) {
  BenchStore bench;
  if (!bench.Ok()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  for (int key = 0; key < 50; ++key) {
    bench.Store().SetInt("KEY_" + std::to_string(key), key);
  }
  bench.Store().CommitFrame();
  for (auto _ : state) {
    benchmark::DoNotOptimize(bench.Store().GetInt("KEY_25", -1));
  }
}
BENCHMARK(BM_StoreReadInt)->Repetitions(5)->ReportAggregatesOnly(true);

// Folding the log of state.range(0) written frames, as at a scene load.
void BM_StoreCheckpoint(benchmark::State& state) {
  BenchStore bench;
  if (!bench.Ok()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  int frame = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < state.range(0); ++i) {
      WriteFrame(bench.Store(), ++frame);
      bench.Store().CommitFrame();
    }
    state.ResumeTiming();
    bench.Store().Checkpoint();
  }
}
BENCHMARK(BM_StoreCheckpoint)
    ->Arg(60)
    ->Arg(3600)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
