// The speed ramp at the start of play, with frames of any length.
#include <memory>

#include <gtest/gtest.h>

#include "engine/platform/Backend.h"
#include "engine/runtime/Engine.h"
#include "player/PlayerController.h"
#include "run/IngameManager.h"
#include "run/PlayerParamsConfiguration.h"

namespace skyhop {
namespace {

// Headless frames of a chosen length.
class FixedFrameBackend final : public Backend {
 public:
  explicit FixedFrameBackend(double seconds) : seconds_(seconds) {}
  [[nodiscard]] bool IsHeadless() const override { return true; }
  bool PumpEvents(Pointer& /*input*/, Keyboard& /*keys*/) override { return true; }
  double NextFrameDelta(int /*targetFrameRate*/) override { return seconds_; }

 private:
  double seconds_;
};

struct RampCase {
  double frameSeconds;
  int frames;
  float expectedFraction;
};

class SpeedRampTest : public testing::TestWithParam<RampCase> {};

TEST_P(SpeedRampTest, RisesLinearlyOverOneSecondAndAFrameLongerThanThatIsAtFullSpeed) {
  Engine engine(EngineConfig{}, std::make_unique<FixedFrameBackend>(GetParam().frameSeconds));
  auto& player = engine.CreateObject("Player").AddComponent<PlayerController>();
  auto params = std::make_shared<PlayerParamsConfiguration>();
  params->SetPlayerMovementSpeed(10.0F);
  player.SetPlayerParams(params);
  engine.RunFrame();
  IngameManager::IngameStateChanged(engine).Raise(IngameState::Ingame_Playing);  // play begins
  for (int i = 1; i < GetParam().frames; ++i) {
    engine.RunFrame();
  }
  EXPECT_NEAR(player.MovementSpeed(), 10.0F * GetParam().expectedFraction, 1e-4F);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpeedRampTest,
                         testing::Values(RampCase{1.5, 1, 1.0F}, RampCase{0.25, 1, 0.25F},
                                         RampCase{0.25, 2, 0.5F}, RampCase{0.25, 5, 1.0F}));

}  // namespace
}  // namespace skyhop
