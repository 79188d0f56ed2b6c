// Lanes of the chain: the lane patterns, and the wave's look-back against real colliders.
#include <cmath>
#include <limits>
#include <set>

#include <gtest/gtest.h>

#include "common/GameLayers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Engine.h"
#include "run/IngameManager.h"
#include "support/GameHarness.h"

namespace skyhop {
namespace {

using testing_support::GameHarness;

class PlatformChainTest : public testing::Test {
 protected:
  PlatformChainTest() {
    harness.Load("Ingame");
    run = IngameManager::Instance(harness.GetEngine());
  }

  // A platform collider in a side lane, its centre at z.
  void SidePlatform(float x, float z) {
    GameObject& object = harness.GetEngine().CreateObject("side");
    object.SetLayer(GameLayers::kPlatform);
    object.GetTransform().SetPosition({x, 0.0F, z});
    object.AddComponent<BoxCollider>(glm::vec3(0.0F, -0.5F, 0.0F), glm::vec3(3.6F, 1.0F, 18.0F));
  }

  GameHarness harness{3};
  IngameManager* run = nullptr;
};

struct ChainLaneCase {
  PlatformCreationType type;
  float previousX;
  float expected;  // NaN: either side
};

class LanePatternTest : public PlatformChainTest,
                        public testing::WithParamInterface<ChainLaneCase> {};

TEST_P(LanePatternTest, ChoosesTheLaneFromThePatternAndThePreviousLane) {
  const float x = run->CalculateXAxis(GetParam().type, {GetParam().previousX, 0.0F, 50.0F});
  if (std::isnan(GetParam().expected)) {
    EXPECT_TRUE(x == -5.0F || x == 5.0F) << x;
  } else {
    EXPECT_EQ(x, GetParam().expected);
  }
}

constexpr float kEitherSide = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Cases, LanePatternTest,
    testing::Values(ChainLaneCase{PlatformCreationType::SYMMETRY_LEFT, 0.0F, -5.0F},
                    ChainLaneCase{PlatformCreationType::SYMMETRY_LEFT, -5.0F, 0.0F},
                    ChainLaneCase{PlatformCreationType::SYMMETRY_RIGHT, 0.0F, 5.0F},
                    ChainLaneCase{PlatformCreationType::SYMMETRY_RIGHT, 5.0F, 0.0F},
                    ChainLaneCase{PlatformCreationType::RANDOM, 0.0F, kEitherSide},
                    ChainLaneCase{PlatformCreationType::RANDOM, 5.0F, 0.0F},
                    ChainLaneCase{PlatformCreationType::WAVE, -5.0F, 0.0F},
                    ChainLaneCase{PlatformCreationType::SYMMETRY_LEFT, 0.5F,
                                  -5.0F},  // 0.5 is centre
                    ChainLaneCase{PlatformCreationType::SYMMETRY_LEFT, 1.5F, 0.0F},
                    ChainLaneCase{static_cast<PlatformCreationType>(9), 0.0F, 0.0F}));

TEST_F(PlatformChainTest, ASidePlatformOffTheCentreDrawsNoRandomValue) {
  Random before = harness.GetEngine().Rng();
  (void)run->CalculateXAxis(PlatformCreationType::RANDOM, {5.0F, 0.0F, 0.0F});
  EXPECT_EQ(harness.GetEngine().Rng().NextU32(), before.NextU32());
}

struct WaveCase {
  bool leftBehind;
  bool rightBehind;
  float expected;
};

class WaveTest : public PlatformChainTest, public testing::WithParamInterface<WaveCase> {};

TEST_P(WaveTest, SwingsToTheSideOppositeThePlatformFoundBehind) {
  // The previous platform is the start platform (HUGE, centre); lay it by running one frame.
  harness.RunFrames(1);
  const float previousZ = 0.0F;
  if (GetParam().leftBehind) {
    SidePlatform(-5.0F, previousZ - 20.0F);
  }
  if (GetParam().rightBehind) {
    SidePlatform(5.0F, previousZ - 20.0F);
  }
  std::set<float> seen;
  for (int i = 0; i < 16; ++i) {
    seen.insert(run->CalculateXAxis(PlatformCreationType::WAVE, {0.0F, 0.0F, previousZ}));
  }
  if (std::isnan(GetParam().expected)) {
    EXPECT_EQ(seen, (std::set<float>{-5.0F, 5.0F}));
  } else {
    EXPECT_EQ(seen, std::set<float>{GetParam().expected});
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, WaveTest,
                         testing::Values(WaveCase{true, false, 5.0F}, WaveCase{false, true, -5.0F},
                                         WaveCase{true, true, 5.0F},
                                         WaveCase{false, false, kEitherSide}));

TEST_F(PlatformChainTest, TheWaveIgnoresPlatformsOutOfReachBehindOrOnOtherLayers) {
  harness.RunFrames(1);
  SidePlatform(-5.0F, -60.0F);  // far beyond the start platform's own length
  GameObject& decoy = harness.GetEngine().CreateObject("decoy");
  decoy.GetTransform().SetPosition({5.0F, 0.0F, -10.0F});
  decoy.AddComponent<BoxCollider>(glm::vec3(0.0F), glm::vec3(3.0F));
  std::set<float> seen;
  for (int i = 0; i < 16; ++i) {
    seen.insert(run->CalculateXAxis(PlatformCreationType::WAVE, {0.0F, 0.0F, 0.0F}));
  }
  EXPECT_EQ(seen, (std::set<float>{-5.0F, 5.0F}));
}

}  // namespace
}  // namespace skyhop
