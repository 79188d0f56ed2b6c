#include "support/GameHarness.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <string>

#include "content/Scenes.h"

namespace skyhop::testing_support {

namespace {
std::filesystem::path FreshDataDir() {
  static std::atomic<int> counter{0};
  const auto* test = testing::UnitTest::GetInstance()->current_test_info();
  const std::string name = test != nullptr ? test->name() : "harness";
  return std::filesystem::temp_directory_path() /
         ("skyhop-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
          name);
}
}  // namespace

GameHarness::GameHarness(std::uint64_t seed) : dataDir_(FreshDataDir()) {
  EngineConfig config;
  config.seed = seed;
  config.dataDir = dataDir_;
  engine_ = std::make_unique<Engine>(config);
  RegisterScenes(engine_->Scenes());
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
