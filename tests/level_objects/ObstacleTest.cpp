#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "level_objects/ObstacleController.h"
#include "level_objects/SpinnerRotator.h"
#include "player/PlayerController.h"
#include "support/PlayerTestSeam.h"

namespace skyhop {
namespace {

class ObstacleTest : public testing::Test {
 protected:
  ObstacleTest() {
    player = &engine.CreateObject("player").AddComponent<PlayerController>();
    engine.RunFrame();  // the player's start step puts it in its preparing state first
    PlayerTestSeam::LiveHeldStill(*player);
  }

  ObstacleController& MakeObstacle(ObstacleType type, GameObject* parent = nullptr) {
    auto batch = engine.Objects().DeferActivation();
    GameObject& object = engine.CreateObject("obstacle", parent);
    object.SetActive(false);
    auto& obstacle = object.AddComponent<ObstacleController>();
    obstacle.obstacleType = type;
    return obstacle;
  }

  Engine engine{EngineConfig{}};
  PlayerController* player = nullptr;
};

struct LiftCase {
  ObstacleType type;
  float lift;
};

class ObstacleLiftTest : public ObstacleTest, public testing::WithParamInterface<LiftCase> {};

TEST_P(ObstacleLiftTest, FireAndIceAreLiftedOnEveryActivationWithoutAccumulating) {
  GameObject& platform = engine.CreateObject("platform");
  platform.GetTransform().SetPosition({0, -3, 40});
  ObstacleController& obstacle = MakeObstacle(GetParam().type, &platform);
  for (int use = 0; use < 2; ++use) {
    obstacle.GetTransform().SetLocalPosition({0, 0, 2});  // the set-up places it anew each time
    obstacle.Owner().SetActive(true);
    EXPECT_FLOAT_EQ(obstacle.GetTransform().LocalPosition().y, GetParam().lift);
    obstacle.Owner().SetActive(false);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ObstacleLiftTest,
                         testing::Values(LiftCase{ObstacleType::FIRE_OBSTACLE, 0.01F},
                                         LiftCase{ObstacleType::ICE_OBSTACLE, 0.01F},
                                         LiftCase{ObstacleType::SPIKE_OBSTACLE, 0.0F},
                                         LiftCase{ObstacleType::SPINNER_OBSTACLE, 0.0F}));

struct ObstaclePassCase {
  float playerZ;
  PlayerState state;
  bool switchedOff;
};

class ObstaclePassByTest : public ObstacleTest,
                           public testing::WithParamInterface<ObstaclePassCase> {};

TEST_P(ObstaclePassByTest, SwitchesOffOnceTheLivingPlayerIsMoreThanTenPast) {
  ObstacleController& obstacle = MakeObstacle(ObstacleType::SPIKE_OBSTACLE);
  obstacle.GetTransform().SetPosition({0, 0, 20});
  obstacle.Owner().SetActive(true);
  player->GetTransform().SetPosition({0, 0, GetParam().playerZ});
  PlayerTestSeam::SetState(*player, GetParam().state);
  engine.RunFrame();
  EXPECT_EQ(!obstacle.Owner().ActiveSelf(), GetParam().switchedOff);
}

INSTANTIATE_TEST_SUITE_P(Cases, ObstaclePassByTest,
                         testing::Values(ObstaclePassCase{30.5F, PlayerState::Player_Living, true},
                                         ObstaclePassCase{30.0F, PlayerState::Player_Living, false},
                                         ObstaclePassCase{40.0F, PlayerState::Player_Died, false},
                                         ObstaclePassCase{40.0F, PlayerState::Player_Prepare,
                                                          false}));

TEST_F(ObstacleTest, SpinnerTurnsAtItsDrawnSpeedAndRedrawsOnEveryActivation) {
  GameObject* spinner = nullptr;
  GameObject* blade = nullptr;
  SpinnerRotator* rotator = nullptr;
  {
    auto batch = engine.Objects().DeferActivation();
    spinner = &engine.CreateObject("spinner");
    spinner->SetActive(false);
    blade = &engine.CreateObject("blade", spinner);
    rotator = &spinner->AddComponent<SpinnerRotator>();
    rotator->spinnerTrans = blade;
    rotator->minRotatingSpeed = 90.0F;
    rotator->maxRotatingSpeed = 90.0F;
  }
  auto yawAfterOneSecond = [&] {
    const glm::quat before = blade->GetTransform().LocalRotation();
    spinner->SetActive(true);
    for (int i = 0; i < 60; ++i) {  // the spin begins in the first frame after activation
      engine.RunFrame();
    }
    spinner->SetActive(false);
    const glm::quat turn = blade->GetTransform().LocalRotation() * glm::inverse(before);
    const glm::vec3 forward = turn * glm::vec3(0, 0, 1);
    return glm::degrees(std::atan2(forward.x, forward.z));
  };
  std::set<int> directions;
  for (int activation = 0; activation < 12; ++activation) {
    const float yaw = yawAfterOneSecond();
    EXPECT_NEAR(std::abs(yaw), 90.0F, 0.5F);
    directions.insert(yaw > 0 ? 1 : -1);
  }
  EXPECT_EQ(directions.size(), 2U) << "each activation draws its direction again";
}

}  // namespace
}  // namespace skyhop
