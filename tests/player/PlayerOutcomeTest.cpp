// How a hop, a hit, a fall, the finish and a revival end, in the real level scene.
#include <gtest/gtest.h>

#include "common/GameLayers.h"
#include "effects/EffectManager.h"
#include "effects/SquareController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "level_objects/FinishPlatformController.h"
#include "level_objects/ObstacleController.h"
#include "level_objects/PlatformController.h"
#include "player/PlayerController.h"
#include "player/PlayerFixture.h"
#include "run/IngameManager.h"

namespace skyhop {
namespace {

using testing_support::PlayerFixture;

// Where a left hop from z = 12 lands: three swipe frames, then 21 frames of the jump.
constexpr float kTakeoffZ = 12.0F;
constexpr float kLandingZ = kTakeoffZ + 24.0F * PlayerFixture::kSpeed / 60.0F;
constexpr int kFramesToLandingTest = 21;

enum class Ground { Platform, ObstacleThere, GapWithEdgeAhead, GapOpen };

struct PlayerLandingCase {
  const char* name;
  Ground ground;
  bool landed;
  bool bounceBack;  // for falls: thrown back from an edge ahead
};

class HopEndingTest : public testing::TestWithParam<PlayerLandingCase> {
 protected:
  PlayerFixture game;
};

TEST_P(HopEndingTest, TheEndOfTheArcDecidesBetweenLandingHitAndFall) {
  const PlayerLandingCase& c = GetParam();
  PlatformController& next = game.FirstPlanPlatform(-5.0F);
  switch (c.ground) {
    case Ground::Platform:
      break;
    case Ground::ObstacleThere:
      game.ObstacleAt(ObstacleType::SPIKE_OBSTACLE, {-5.0F, 0.0F, kLandingZ});
      break;
    case Ground::GapWithEdgeAhead:
      next.GetTransform().SetPosition({5.0F, 0.0F, 0.0F});  // out of the way
      game.ExtraPlatform(-5.0F, kLandingZ + 1.0F);
      break;
    case Ground::GapOpen:
      next.GetTransform().SetPosition({5.0F, 0.0F, 0.0F});
      break;
  }
  PlayerController& player = game.Player();
  game.PlaceAt({0.0F, 0.0F, kTakeoffZ});
  game.SwipeLeft();
  game.harness.RunFrames(kFramesToLandingTest);
  EXPECT_NEAR(player.GetTransform().Position().z, kLandingZ, 1e-3F);
  game.harness.RunFrames(1);
  EXPECT_EQ(player.IsFlipping(), !c.landed);
  EXPECT_EQ(player.IsStopControl(), !c.landed);
  const auto& marks = EffectManager::Instance(game.GetEngine())->ListSquareController();
  if (c.landed) {
    EXPECT_EQ(player.GetPlayerState(), PlayerState::Player_Living);
    ASSERT_EQ(marks.size(), 1U) << "a landing mark where it landed";
    EXPECT_TRUE(marks.front()->Owner().ActiveSelf());
    EXPECT_EQ(marks.front()->GetTransform().Position(), player.GetTransform().Position());
    return;
  }
  EXPECT_TRUE(marks.empty());
  game.harness.RunFrames(2);  // past the next fixed step: the body is thrown
  if (c.ground != Ground::ObstacleThere) {
    const glm::vec3 velocity = player.playerRigid->Velocity();
    EXPECT_FALSE(player.playerRigid->IsKinematic());
    EXPECT_LT(velocity.y, 0.0F);
    EXPECT_EQ(velocity.z < 0.0F, c.bounceBack) << velocity.z;
    EXPECT_EQ(player.playerRigid->AngularVelocity().x < 0.0F, c.bounceBack);
  } else {
    EXPECT_FALSE(player.meshRenderer->Enabled()) << "the spike blew the body up";
  }
  game.RunUntilState(PlayerState::Player_Died, 60);
  EXPECT_EQ(player.GetPlayerState(), PlayerState::Player_Died);
  EXPECT_EQ(IngameManager::Instance(game.GetEngine())->GetIngameState(), IngameState::Ingame_Revive)
      << "the first death of a run leads to the revive offer";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HopEndingTest,
    testing::Values(PlayerLandingCase{"OnAPlatform", Ground::Platform, true, false},
                    PlayerLandingCase{"OnAnObstacle", Ground::ObstacleThere, false, false},
                    PlayerLandingCase{"IntoAGapBeforeAnEdge", Ground::GapWithEdgeAhead, false,
                                      true},
                    PlayerLandingCase{"IntoAnOpenGap", Ground::GapOpen, false, false}),
    [](const testing::TestParamInfo<PlayerLandingCase>& param) { return param.param.name; });

TEST(PlayerFallTest, RunningOffAnEdgeTumblesForwardAndDownAndIsReportedHalfASecondLater) {
  PlayerFixture game;
  PlayerController& player = game.Player();
  game.FirstPlanPlatform(-5.0F);
  game.PlaceAt({0.0F, 0.0F, 14.0F});  // the start platform ends at 15; nothing follows in lane
  int frames = 0;
  while (!player.IsStopControl() && frames < 30) {
    game.harness.RunFrames(1);
    ++frames;
  }
  ASSERT_TRUE(player.IsStopControl());
  game.harness.RunFrames(2);  // past the next fixed step
  const glm::vec3 velocity = player.playerRigid->Velocity();
  EXPECT_GT(velocity.z, 0.0F);
  EXPECT_LT(velocity.y, 0.0F);
  EXPECT_GT(player.playerRigid->AngularVelocity().x, 0.0F) << "a forward tumble";
  EXPECT_NEAR(game.RunUntilState(PlayerState::Player_Died, 60), 28, 2);
}

TEST(PlayerFallTest, AFallingBodyMeetsAPlatformInItsWay) {
  PlayerFixture game;
  PlatformController& next = game.FirstPlanPlatform(-5.0F);
  next.GetTransform().SetPosition({5.0F, 0.0F, 0.0F});
  // A platform far below (out of the ground ray's reach), right under where the tumble goes.
  constexpr float kBelow = -9.5F;
  game.ExtraPlatform(-5.0F, kLandingZ - 2.0F, kBelow);
  game.PlaceAt({0.0F, 0.0F, kTakeoffZ});
  game.SwipeLeft();
  game.harness.RunSeconds(1.5);
  const glm::vec3 body = game.Player().meshRenderer->GetTransform().Position();
  EXPECT_GT(body.y, kBelow) << "the body came to rest on the platform, not through it";
  EXPECT_LT(body.y, kBelow + 1.5F) << "it did fall onto it";
}

struct HitCase {
  ObstacleType type;
  bool bodyShown;
  Color color;
  int framesToDeath;
};

class ObstacleHitTest : public testing::TestWithParam<HitCase> {
 protected:
  PlayerFixture game;
};

TEST_P(ObstacleHitTest, EachKindHasItsOwnOutcomeAndWait) {
  const HitCase& c = GetParam();
  PlayerController& player = game.Player();
  game.PlaceAt({0.0F, 0.0F, 0.0F});
  game.ObstacleAt(c.type, {0.0F, 0.0F, 4.0F});
  int frames = 0;
  while (!player.IsStopControl() && frames < 60) {
    game.harness.RunFrames(1);
    ++frames;
  }
  ASSERT_TRUE(player.IsStopControl());
  const float z = player.GetTransform().Position().z;
  EXPECT_EQ(player.meshRenderer->Enabled(), c.bodyShown);
  EXPECT_EQ(player.meshRenderer->SharedMaterial()->GetColor(), c.color);
  EXPECT_EQ(player.burnedEffect->Owner().ActiveSelf(), c.type == ObstacleType::FIRE_OBSTACLE);
  EXPECT_EQ(player.freezedEffect->Owner().ActiveSelf(), c.type == ObstacleType::ICE_OBSTACLE);
  const auto& explosions = EffectManager::Instance(game.GetEngine())->ListPlayerExplodeEffect();
  EXPECT_EQ(explosions.size(), c.bodyShown ? 0U : 1U);
  if (!explosions.empty()) {
    EXPECT_GT(explosions.front()->ParticleCount(), 0U) << "the body bursts into pieces";
  }
  const int waited = game.RunUntilState(PlayerState::Player_Died, 120);
  EXPECT_NEAR(waited, c.framesToDeath, 1);
  EXPECT_EQ(player.GetTransform().Position().z, z) << "held still while it happens";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ObstacleHitTest,
    testing::Values(HitCase{ObstacleType::SPIKE_OBSTACLE, false, Color{}, 30},
                    HitCase{ObstacleType::SPINNER_OBSTACLE, false, Color{}, 30},
                    HitCase{ObstacleType::FIRE_OBSTACLE, true, Color{0.5F, 0.5F, 0.5F, 1.0F}, 60},
                    HitCase{ObstacleType::ICE_OBSTACLE, true, Color{0.0F, 0.0F, 1.0F, 1.0F}, 60}));

TEST(PlayerShieldTest, ObstaclesPassThroughButGapsStillFell) {
  PlayerFixture game;
  PlayerController& player = game.Player();
  player.ActiveShieldMode();
  EXPECT_TRUE(player.shieldTrans->ActiveSelf());
  game.PlaceAt({0.0F, 0.0F, 0.0F});
  game.ObstacleAt(ObstacleType::SPIKE_OBSTACLE, {0.0F, 0.0F, 4.0F});
  game.harness.RunSeconds(1.0);
  EXPECT_FALSE(player.IsStopControl());
  EXPECT_GT(player.GetTransform().Position().z, 8.0F);
  // The start platform ends at z = 15.
  game.harness.RunSeconds(1.0);
  EXPECT_TRUE(player.IsStopControl());
  game.RunUntilState(PlayerState::Player_Died, 60);
  EXPECT_EQ(player.GetPlayerState(), PlayerState::Player_Died);
  EXPECT_FALSE(player.shieldTrans->ActiveSelf()) << "the bubble goes with the death";
}

TEST(PlayerShieldTest, AnObstacleAtTheLandingSpotIsIgnored) {
  PlayerFixture game;
  game.FirstPlanPlatform(-5.0F);
  game.ObstacleAt(ObstacleType::SPIKE_OBSTACLE, {-5.0F, 0.0F, kLandingZ});
  game.Player().ActiveShieldMode();
  game.PlaceAt({0.0F, 0.0F, kTakeoffZ});
  game.SwipeLeft();
  game.harness.RunFrames(kFramesToLandingTest + 2);
  EXPECT_FALSE(game.Player().IsFlipping());
  EXPECT_FALSE(game.Player().IsStopControl());
}

TEST(ObstacleLayerTest, AColliderThatBelongsToNoObstacleIsIgnored) {
  PlayerFixture game;
  game.PlaceAt({0.0F, 0.0F, 0.0F});
  GameObject& stray = game.GetEngine().CreateObject("Stray");
  stray.SetLayer(GameLayers::kObstacle);
  stray.GetTransform().SetPosition({0.0F, 0.5F, 4.0F});
  stray.AddComponent<BoxCollider>(glm::vec3(0.0F), glm::vec3(3.0F, 1.0F, 1.0F));
  game.harness.RunSeconds(0.6);
  EXPECT_FALSE(game.Player().IsStopControl());
  EXPECT_GT(game.Player().GetTransform().Position().z, 6.0F);
}

TEST(PlayerRevivalTest, ComesBackUprightInItsOwnColourOnTheLastPlatformAndRampsUp) {
  PlayerFixture game;
  PlayerController& player = game.Player();
  PlatformController& next = game.FirstPlanPlatform(-5.0F);
  game.PlaceAt({-5.0F, 0.0F, 20.0F});
  game.harness.RunFrames(2);
  ASSERT_EQ(player.SavedPlatformTrans(), &next.Owner());
  player.ActiveMagnetMode();
  player.ActiveShieldMode();
  game.ObstacleAt(ObstacleType::FIRE_OBSTACLE, {-5.0F, 0.0F, 23.0F});
  game.RunUntilState(PlayerState::Player_Died);
  ASSERT_EQ(player.GetPlayerState(), PlayerState::Player_Died);

  IngameManager::Instance(game.GetEngine())->SetContinueGame();
  game.harness.RunSeconds(0.06);
  EXPECT_EQ(player.GetPlayerState(), PlayerState::Player_Living);
  EXPECT_TRUE(player.meshRenderer->Enabled());
  EXPECT_EQ(player.meshRenderer->SharedMaterial()->GetColor(), player.OriginalColor());
  EXPECT_FALSE(player.burnedEffect->Owner().ActiveSelf());
  EXPECT_FALSE(player.freezedEffect->Owner().ActiveSelf());
  EXPECT_FALSE(player.IsActiveMagnetMode());
  EXPECT_FALSE(player.IsActiveShieldMode());
  EXPECT_TRUE(player.playerRigid->IsKinematic());
  EXPECT_EQ(player.GetTransform().Position(), next.GetTransform().Position());
  EXPECT_EQ(player.GetTransform().Forward(), glm::vec3(0.0F, 0.0F, 1.0F));

  game.harness.RunSeconds(0.4);
  EXPECT_EQ(player.GetTransform().Position(), next.GetTransform().Position()) << "still 0.5 s";
  EXPECT_TRUE(player.IsStopControl());
  game.harness.RunSeconds(0.15);
  EXPECT_FALSE(player.IsStopControl());
  EXPECT_GT(player.MovementSpeed(), 0.0F);
  EXPECT_LT(player.MovementSpeed(), PlayerFixture::kSpeed);
  game.harness.RunSeconds(1.0);
  EXPECT_FLOAT_EQ(player.MovementSpeed(), PlayerFixture::kSpeed);
}

TEST(PlayerRevivalTest, ADeathBeforeAnyPlatformWasSeenRevivesOnTheStartPlatform) {
  testing_support::GameHarness harness(7, [] {
    GameOptions options;
    options.level = 1;
    return options;
  }());
  harness.Load("Ingame");
  harness.RunFrames(1);
  PlayerController& player = *PlayerController::Instance(harness.GetEngine());
  const glm::vec3 start = player.GetTransform().Position();
  player.GetTransform().SetPosition({0.0F, 0.0F, -100.0F});  // nothing under it when play begins
  harness.RunSeconds(2.65 + 1.0);
  ASSERT_EQ(player.GetPlayerState(), PlayerState::Player_Died);
  ASSERT_EQ(player.SavedPlatformTrans(), nullptr);
  IngameManager::Instance(harness.GetEngine())->SetContinueGame();
  harness.RunSeconds(0.1);
  EXPECT_EQ(player.GetTransform().Position(), start);
}

// The revive point is the platform last stood on; a long hop can leave it more than 20 units
// behind before the player comes down in a gap.
TEST(PlayerRevivalTest, AfterALongHopIntoAGapTheRevivedPlayerStandsOnThePlatformItLeft) {
  // A hop of 60 points covers 12 units: from z = 12 it comes down 24 units past the start
  // platform's centre.
  PlayerFixture game(60.0F);
  PlayerController& player = game.Player();
  game.FirstPlanPlatform(-5.0F).GetTransform().SetPosition({5.0F, 0.0F, 0.0F});  // a gap ahead
  GameObject* startPlatform = player.SavedPlatformTrans();
  ASSERT_NE(startPlatform, nullptr);
  const glm::vec3 revivePoint = startPlatform->GetTransform().Position();
  game.PlaceAt({0.0F, 0.0F, kTakeoffZ});
  game.SwipeLeft();
  game.RunUntilState(PlayerState::Player_Died, 180);
  ASSERT_EQ(player.GetPlayerState(), PlayerState::Player_Died);
  ASSERT_GT(player.GetTransform().Position().z - revivePoint.z, 20.0F)
      << "the death came more than 20 units past the revive point";
  EXPECT_EQ(player.SavedPlatformTrans(), startPlatform);
  EXPECT_TRUE(startPlatform->ActiveSelf()) << "the revive point is kept";
  EXPECT_EQ(startPlatform->GetTransform().Position(), revivePoint);

  IngameManager& run = *IngameManager::Instance(game.GetEngine());
  run.SetContinueGame();
  game.harness.RunSeconds(0.06 + 0.5 + 0.5);  // back, still for 0.5 s, then running again
  EXPECT_EQ(player.GetPlayerState(), PlayerState::Player_Living);
  EXPECT_EQ(run.GetIngameState(), IngameState::Ingame_Playing);
  EXPECT_FALSE(player.IsStopControl()) << "running on the platform, not falling off it";

  // Once the revive is spent, the platform goes like any other when left behind.
  game.PlaceAt({0.0F, 0.0F, 21.0F});
  game.harness.RunFrames(1);
  EXPECT_FALSE(startPlatform->ActiveSelf());
}

TEST(PlayerFinishTest, CrossingTheLineCompletesTheLevelAndRunsOnForSixSeconds) {
  PlayerFixture game;
  PlayerController& player = game.Player();
  FinishPlatformController& finish =
      *IngameManager::Instance(game.GetEngine())->finishPlatformController;
  finish.GetTransform().SetPosition({0.0F, 0.0F, 8.0F});
  finish.Owner().SetActive(true);
  game.PlaceAt({0.0F, 0.0F, 5.0F});
  game.RunUntilState(PlayerState::Player_CompletedLevel, 60);
  ASSERT_EQ(IngameManager::Instance(game.GetEngine())->GetIngameState(),
            IngameState::Ingame_CompleteLevel);
  const float z = player.GetTransform().Position().z;
  game.harness.RunSeconds(6.0);
  EXPECT_NEAR(player.GetTransform().Position().z, z + 6.0F * PlayerFixture::kSpeed, 0.3F);
  const float stopped = player.GetTransform().Position().z;
  game.harness.RunSeconds(0.5);
  EXPECT_EQ(player.GetTransform().Position().z, stopped);
}

// Once the body has crossed the line nothing that follows can end the run another way.
enum class AfterTheLine { HopEndsOverNothing, ObstacleInTheSameFrame };

struct FinalFinishCase {
  const char* name;
  AfterTheLine after;
};

class FinalFinishTest : public testing::TestWithParam<FinalFinishCase> {
 protected:
  PlayerFixture game;
};

TEST_P(FinalFinishTest, NothingKillsThePlayerOnceTheLevelIsComplete) {
  PlayerController& player = game.Player();
  IngameManager& run = *IngameManager::Instance(game.GetEngine());
  FinishPlatformController& finish = *run.finishPlatformController;
  finish.Owner().SetActive(true);
  game.FirstPlanPlatform(-5.0F).GetTransform().SetPosition({5.0F, 0.0F, 0.0F});  // out of the way
  switch (GetParam().after) {
    case AfterTheLine::HopEndsOverNothing:
      // A hop into the empty left lane, started just short of the line.
      finish.GetTransform().SetPosition({0.0F, 0.0F, 13.0F});
      game.PlaceAt({0.0F, 0.0F, kTakeoffZ});
      game.SwipeLeft();
      game.RunUntilState(PlayerState::Player_CompletedLevel, 10);
      ASSERT_EQ(player.GetPlayerState(), PlayerState::Player_CompletedLevel);
      ASSERT_TRUE(player.IsFlipping()) << "the line was crossed during the hop";
      break;
    case AfterTheLine::ObstacleInTheSameFrame:
      finish.GetTransform().SetPosition({0.0F, 0.0F, 5.0F});
      game.ObstacleAt(ObstacleType::SPIKE_OBSTACLE, {0.0F, 0.0F, 5.5F});
      game.PlaceAt({0.0F, 0.0F, 5.0F});
      game.harness.RunFrames(1);
      ASSERT_EQ(player.GetPlayerState(), PlayerState::Player_CompletedLevel);
      break;
  }
  game.harness.RunSeconds(3.0);
  EXPECT_EQ(player.GetPlayerState(), PlayerState::Player_CompletedLevel);
  EXPECT_EQ(run.GetIngameState(), IngameState::Ingame_CompleteLevel);
  EXPECT_TRUE(player.meshRenderer->Enabled()) << "the body is whole";
  EXPECT_TRUE(player.playerRigid->IsKinematic()) << "the body was not thrown";
  EXPECT_FALSE(player.IsFlipping()) << "the hop has ended";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FinalFinishTest,
    testing::Values(FinalFinishCase{"AHopEndingOverNothing", AfterTheLine::HopEndsOverNothing},
                    FinalFinishCase{"AnObstacleMetInTheSameFrame",
                                    AfterTheLine::ObstacleInTheSameFrame}),
    [](const testing::TestParamInfo<FinalFinishCase>& param) { return param.param.name; });

}  // namespace
}  // namespace skyhop
