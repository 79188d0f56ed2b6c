#pragma once

#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "common/SharedEnums.h"
#include "support/GameHarness.h"

namespace skyhop {

class ObstacleController;
class PlatformController;
class PlayerController;

namespace testing_support {

// The real level-run scene of level 1, played until the player runs at full speed, with a
// speed and jump of the test's choosing. Level 1 starts with the start platform [-15, 15] in
// the centre and a long clear platform beginning at z = 15 in the left lane.
class PlayerFixture {
 public:
  static constexpr float kSpeed = 12.0F;
  static constexpr float kJumpingPoints = 20.0F;
  static constexpr float kSwipeY = 480.0F;
  // Screen x of a swipe's two ends (the headless screen is 540 wide).
  static constexpr float kScreenLeft = 120.0F;
  static constexpr float kScreenRight = 420.0F;

  explicit PlayerFixture(float jumpingPoints = kJumpingPoints, float speed = kSpeed);

  GameHarness harness{7, LevelOne()};

  [[nodiscard]] PlayerController& Player();
  [[nodiscard]] Engine& GetEngine() { return harness.GetEngine(); }
  // Puts the player at a point (its lane is x).
  void PlaceAt(const glm::vec3& position);
  // The first platform of the plan (left lane, from z = 15), moved into `lane`.
  PlatformController& FirstPlanPlatform(float lane = -5.0F);
  // A spare platform of the level's look placed so that its near end lies at z in `lane`.
  PlatformController& ExtraPlatform(float lane, float nearEndZ, float y = 0.0F);
  // An obstacle from the pools standing at a world point.
  ObstacleController& ObstacleAt(ObstacleType type, const glm::vec3& position);

  // Press, drag and release over three frames; the jump starts in the third.
  void SwipeLeft() { harness.Swipe(kScreenRight, kScreenLeft, kSwipeY); }
  void SwipeRight() { harness.Swipe(kScreenLeft, kScreenRight, kSwipeY); }
  // Runs frames until the player's state is `state` (at most `limit` frames); the frames run.
  int RunUntilState(PlayerState state, int limit = 600);

 private:
  static GameOptions LevelOne();
};

}  // namespace testing_support
}  // namespace skyhop
