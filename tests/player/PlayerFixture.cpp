/*
 * Brings the level scene into steady play with a chosen speed and jump length, then lets tests
 * arrange the player, platforms and obstacles by hand. The constructor's order matters: load, one
 * frame, new parameters, then the wait until the player is living at full speed. The placing
 * helpers take effect at once, while time passes only through the harness.
 */
#include "player/PlayerFixture.h"

#include <cmath>

#include <gtest/gtest.h>

#include "level_objects/ObstacleController.h"
#include "level_objects/PlatformController.h"
#include "level_objects/PoolManager.h"
#include "player/PlayerController.h"
#include "run/IngameManager.h"
#include "run/PlayerParamsConfiguration.h"

namespace skyhop::testing_support {

GameOptions PlayerFixture::LevelOne() {
  GameOptions options;
  options.level = 1;
  return options;
}

PlayerFixture::PlayerFixture(float jumpingPoints, float speed) {
  harness.Load("Ingame");
  harness.RunFrames(1);  // the level start has handed the run's parameters over
  // Set any earlier, these values would be overwritten by the level start.
  auto params = std::make_shared<PlayerParamsConfiguration>();
  params->SetPlayerMovementSpeed(speed);
  params->SetPlayerJumpingPoints(jumpingPoints);
  Player().SetPlayerParams(params);
  harness.RunSeconds(2.65 + 1.05);  // play has begun and the speed ramp is over
  EXPECT_EQ(Player().GetPlayerState(), PlayerState::Player_Living);
  EXPECT_FLOAT_EQ(Player().MovementSpeed(), speed);
}

PlayerController& PlayerFixture::Player() {
  return *PlayerController::Instance(harness.GetEngine());
}

// Changes only the position: state and speed stay, so the player runs on from here in the next
// frame.
void PlayerFixture::PlaceAt(const glm::vec3& position) {
  Player().GetTransform().SetPosition(position);
}

PlatformController& PlayerFixture::FirstPlanPlatform(float lane) {
  for (const auto& ref : PoolManager::Instance(harness.GetEngine())->ListPlatformController()) {
    PlatformController* platform = ref.Get();
    if (platform != nullptr && platform->Owner().ActiveSelf()) {
      const glm::vec3 at = platform->GetTransform().Position();
      // The position is the centre, so the near end is z minus the half size. With a half size of
      // 4, a match has its centre near 19.
      if (std::abs(at.z - platform->HalfSize() - 15.0F) < 0.5F) {
        platform->GetTransform().SetPosition({lane, at.y, at.z});
        return *platform;
      }
    }
  }
  ADD_FAILURE() << "level 1 has no plan platform starting at z = 15";
  // ADD_FAILURE does not leave the function, so some platform still has to be returned.
  return *PoolManager::Instance(harness.GetEngine())->ListPlatformController().front().Get();
}

PlatformController& PlayerFixture::ExtraPlatform(float lane, float nearEndZ, float y) {
  PlatformController& platform =
      *PoolManager::Instance(harness.GetEngine())
           ->GetPlatformController(PlatformType::GREEN, PlatformSize::SMALL);
  // The caller names the near end, so half the length is added to get the centre.
  platform.GetTransform().SetPosition({lane, y, nearEndZ + platform.HalfSize()});
  platform.Owner().SetActive(true);
  return platform;
}

ObstacleController& PlayerFixture::ObstacleAt(ObstacleType type, const glm::vec3& position) {
  ObstacleController& obstacle =
      *PoolManager::Instance(harness.GetEngine())->GetObstacleController(type);
  obstacle.GetTransform().SetPosition(position);
  obstacle.Owner().SetActive(true);
  return obstacle;
}

// Returns 0 if the state already holds. A result equal to the limit may mean that it was not
// reached, so callers that depend on the state should check it.
int PlayerFixture::RunUntilState(PlayerState state, int limit) {
  int frames = 0;
  while (Player().GetPlayerState() != state && frames < limit) {
    harness.RunFrames(1);
    ++frames;
  }
  return frames;
}

}  // namespace skyhop::testing_support
