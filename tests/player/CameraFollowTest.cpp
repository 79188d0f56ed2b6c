// The in-game camera following the player and shaking, in the real level scene.
#include <gtest/gtest.h>

#include "player/CameraController.h"
#include "player/PlayerController.h"
#include "player/PlayerFixture.h"

namespace skyhop {
namespace {

using testing_support::PlayerFixture;

TEST(CameraFollowTest, SlidesOverToTheNewLaneWithoutOvershootAndNeverChangesHeight) {
  PlayerFixture game;
  game.FirstPlanPlatform(-5.0F);
  game.PlaceAt({0.0F, 0.0F, 5.0F});
  game.harness.RunFrames(30);  // settle behind the placed player, who reaches z = 11
  Transform& camera = CameraController::Instance(game.GetEngine())->GetTransform();
  const glm::vec3 offset = CameraController::Instance(game.GetEngine())->Offset();
  const float height = camera.Position().y;
  float previousX = camera.Position().x;
  game.SwipeLeft();
  for (int frame = 0; frame < 90; ++frame) {
    game.harness.RunFrames(1);
    const glm::vec3 at = camera.Position();
    ASSERT_EQ(at.y, height) << "frame " << frame;
    ASSERT_LE(at.x, previousX + 1e-5F) << "frame " << frame;
    ASSERT_GE(at.x, -5.0F + offset.x - 1e-4F) << "frame " << frame;
    previousX = at.x;
  }
  EXPECT_NEAR(camera.Position().x, -5.0F + offset.x, 1e-2F);
  // Along the run it trails its mark by about speed x smooth time.
  const float lag = game.Player().GetTransform().Position().z + offset.z - camera.Position().z;
  EXPECT_NEAR(lag, PlayerFixture::kSpeed * CameraController::Instance(game.GetEngine())->smoothTime,
              0.1F);
}

TEST(CameraFollowTest, KeepsTheOffsetItFoundAtTheStart) {
  PlayerFixture game;
  const glm::vec3 offset = CameraController::Instance(game.GetEngine())->Offset();
  EXPECT_EQ(offset, glm::vec3(0.0F, 9.0F, -13.0F));
}

TEST(CameraFollowTest, StopsFollowingOnceThePlayerIsNoLongerLiving) {
  PlayerFixture game;
  game.PlaceAt({0.0F, 0.0F, 14.0F});  // the start platform ends at 15: a fall follows
  game.RunUntilState(PlayerState::Player_Died);
  Transform& camera = CameraController::Instance(game.GetEngine())->GetTransform();
  const glm::vec3 at = camera.Position();
  game.harness.RunSeconds(1.0);
  EXPECT_EQ(camera.Position(), at);
}

TEST(CameraShakeTest, AShakeFromRestPutsTheCameraBackExactly) {
  testing_support::GameHarness harness(7);
  harness.Load("Ingame");
  harness.RunFrames(5);  // the level is starting: the player is not living, the camera rests
  CameraController& controller = *CameraController::Instance(harness.GetEngine());
  Transform& camera = controller.GetTransform();
  const glm::vec3 rest = camera.Position();
  controller.Shake();
  harness.RunSeconds(0.15 + 0.1);
  EXPECT_NE(camera.Position(), rest) << "jittering";
  EXPECT_EQ(camera.Position().z, rest.z) << "depth is never jittered";
  harness.RunSeconds(0.5);
  EXPECT_EQ(camera.Position(), rest);
}

}  // namespace
}  // namespace skyhop
