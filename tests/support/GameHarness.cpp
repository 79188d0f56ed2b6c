#include "support/GameHarness.h"

#include <atomic>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "content/data/GameData.h"
#include "content/data/GameDataLoader.h"
#include "content/scenes/Scenes.h"

namespace skyhop::testing_support {

namespace {
std::filesystem::path FreshDataDir() {
  static std::atomic<int> counter{0};
  const auto* test = testing::UnitTest::GetInstance()->current_test_info();
  const std::string name = test != nullptr ? test->name() : "harness";
  return std::filesystem::temp_directory_path() / ("skyhop-test-" + std::to_string(::getpid()) +
                                                   "-" + std::to_string(counter++) + "-" + name);
}
// The repository's own data files, read once per test process.
std::shared_ptr<const GameData> RepositoryData() {
  static const std::shared_ptr<const GameData> data = [] {
    LoadResult<GameData> loaded = LoadGameData(std::filesystem::path(SKYHOP_SOURCE_DIR) / "data");
    EXPECT_TRUE(loaded.Ok()) << (loaded.problems.empty() ? "" : loaded.problems.front());
    return std::make_shared<const GameData>(loaded.value ? std::move(*loaded.value) : GameData{});
  }();
  return data;
}
}  // namespace

const GameData& GameHarness::Data() {
  return *RepositoryData();
}

GameHarness::GameHarness(std::uint64_t seed, GameOptions options, std::unique_ptr<Backend> backend,
                         bool workerThreads)
    : dataDir_(FreshDataDir()) {
  EngineConfig config;
  config.seed = seed;
  config.workerThreads = workerThreads;
  config.dataDir = dataDir_;
  engine_ = std::make_unique<Engine>(config, std::move(backend));
  RegisterScenes(engine_->Scenes(), RepositoryData(), std::move(options));
}

GameHarness::~GameHarness() {
  engine_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(dataDir_, ignored);
}

void GameHarness::Load(std::string_view scene) {
  ASSERT_EQ(engine_->Scenes().LoadNow(*engine_, scene), SceneLoadStatus::Scheduled) << scene;
}

void GameHarness::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) {
    engine_->RunFrame();
  }
}

void GameHarness::RunSeconds(double seconds) {
  const double until = engine_->Clock().Time() + seconds - 1e-9;
  while (engine_->Clock().Time() < until) {
    engine_->RunFrame();
  }
}

void GameHarness::Swipe(float fromX, float toX, float y) {
  Pointer& pointer = engine_->Input();
  pointer.QueuePress({fromX, y});
  engine_->RunFrame();
  pointer.QueueMove({(fromX + toX) * 0.5F, y});
  engine_->RunFrame();
  pointer.QueueRelease({toX, y});
  engine_->RunFrame();
}

}  // namespace skyhop::testing_support
