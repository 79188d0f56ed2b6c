// The player's per-frame control in the real level scene: swipes, keys, the lane rule and the
// jump arc, frame by frame.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "player/PlayerController.h"
#include "player/PlayerFixture.h"
#include "run/PlayerParamsConfiguration.h"
#include "services/QuickSwipeSetting.h"

namespace skyhop {
namespace {

using testing_support::PlayerFixture;

class PlayerControlTest : public testing::Test {
 protected:
  PlayerFixture game;
  // Bound to the fixture's engine, so game has to stay declared above it: members are initialised
  // in the order of declaration.
  Pointer& pointer = game.GetEngine().Input();
  static constexpr float kY = PlayerFixture::kSwipeY;
};

TEST_F(PlayerControlTest, APressAndAReleaseInOneFrameCountOnlyAsThePress) {
  game.PlaceAt({0.0F, 0.0F, 5.0F});
  // Right to left would be a left swipe if the release counted. The five further frames show that
  // it is not kept for later either.
  pointer.QueuePress({PlayerFixture::kScreenRight, kY});
  pointer.QueueRelease({PlayerFixture::kScreenLeft, kY});
  game.harness.RunFrames(1);
  EXPECT_FALSE(game.Player().IsFlipping());
  game.harness.RunFrames(5);
  EXPECT_EQ(game.Player().GetTransform().Position().x, 0.0F);
}

TEST_F(PlayerControlTest, DraggingWithoutLettingGoDoesNothing) {
  game.PlaceAt({0.0F, 0.0F, 5.0F});
  pointer.QueuePress({PlayerFixture::kScreenRight, kY});
  // The pointer ends up 300 pixels to the left, far enough for a swipe, yet with quick swipes not
  // chosen only a release can start a hop.
  for (int i = 0; i < 5; ++i) {
    pointer.QueueMove({PlayerFixture::kScreenRight - 60.0F * static_cast<float>(i + 1), kY});
    game.harness.RunFrames(1);
    EXPECT_FALSE(game.Player().IsFlipping()) << "frame " << i;
  }
}

struct ThresholdCase {
  bool justAbove;  // the threshold a hair above the travel
  bool jumps;
};

class SwipeThresholdTest : public testing::TestWithParam<ThresholdCase> {
 protected:
  PlayerFixture game;
};

TEST_P(SwipeThresholdTest, TravelEqualToTheThresholdIsASwipe) {
  Engine& engine = game.GetEngine();
  // Still on the start platform, which ends at z = 15.
  game.PlaceAt({0.0F, 0.0F, 12.0F});
  engine.Input().QueuePress({PlayerFixture::kScreenRight, PlayerFixture::kSwipeY});
  // The press has to be processed first, because this frame records the FirstInputX used below.
  game.harness.RunFrames(1);
  // The player turns the release into a world point through the camera as it stands now.
  const glm::vec2 release{PlayerFixture::kScreenLeft, PlayerFixture::kSwipeY};
  const float releaseX =
      engine.Rendering().MainCamera()->ScreenToWorld(release, PlayerController::kPointerDepth).x;
  const float travel = std::abs(releaseX - game.Player().FirstInputX());
  // nextafter gives the smallest float above the travel, so the two cases differ by a single step.
  // They tell a test for at least the threshold from a test for more than it.
  game.Player().swipeThresholdAmount = GetParam().justAbove ? std::nextafter(travel, 1e9F) : travel;
  engine.Input().QueueRelease(release);
  game.harness.RunFrames(1);
  EXPECT_EQ(game.Player().IsFlipping(), GetParam().jumps);
}

INSTANTIATE_TEST_SUITE_P(Cases, SwipeThresholdTest,
                         testing::Values(ThresholdCase{false, true}, ThresholdCase{true, false}));

// One touch in the left lane at the start of level 1: it drags right in steps, holds on past a
// hop's landing, drags on and lets go. The frames in which hops begin, by whether quick swipes
// are chosen and whether this player reads the choice (the autopilot's does not).
struct QuickSwipeCase {
  const char* name;
  bool chosen;
  bool playerReads;
  bool hopsAtTheThreshold;  // else on the release
};

class QuickSwipeTest : public testing::TestWithParam<QuickSwipeCase> {
 protected:
  PlayerFixture game;
};

TEST_P(QuickSwipeTest, HopsOncePerTouchAtTheThresholdWhenChosenElseOnTheRelease) {
  const QuickSwipeCase& c = GetParam();
  Engine& engine = game.GetEngine();
  Pointer& pointer = engine.Input();
  PlayerController& player = game.Player();
  // Stored before the touch begins, so the whole touch is handled under one setting.
  QuickSwipeSetting::Set(engine.Store(), c.chosen);
  player.readsQuickSwipeSetting = c.playerReads;
  // The left lane needs ground under the player from z = -15 on, or the run would end in a fall
  // during the touch.
  game.ExtraPlatform(-5.0F, -15.0F);
  game.ExtraPlatform(-5.0F, 0.0F);
  game.PlaceAt({-5.0F, 0.0F, -14.5F});
  game.harness.RunFrames(40);  // the camera settles over the left lane
  constexpr float kY = PlayerFixture::kSwipeY;
  constexpr float kStep = 30.0F;
  const Camera& camera = *engine.Rendering().MainCamera();
  const auto worldX = [&camera](float screenX) {
    return camera.ScreenToWorld({screenX, kY}, PlayerController::kPointerDepth).x;
  };
  float x = PlayerFixture::kScreenLeft;
  // Crossed between the second and the third step.
  player.swipeThresholdAmount = worldX(x + 2.5F * kStep) - worldX(x);

  std::vector<int> hopFrames;
  int frame = 0;
  bool flipping = false;
  const auto run = [&] {
    game.harness.RunFrames(1);
    ++frame;
    // Counts only the change from not flipping to flipping, so a hop that lasts many frames is
    // recorded once, with the frame it began in.
    if (player.IsFlipping() && !flipping) {
      hopFrames.push_back(frame);
    }
    flipping = player.IsFlipping();
  };
  pointer.QueuePress({x, kY});
  run();
  for (int i = 0; i < 6; ++i) {
    x += kStep;
    pointer.QueueMove({x, kY});
    run();
  }
  // Frame 1 is the press and frames 2 to 4 are the first three steps.
  const int thirdStepFrame = 4;
  for (int i = 0; i < 26; ++i) {
    run();  // held: a hop made at the threshold has landed by now
  }
  // Control is back, so if the next step starts no hop, the reason is that this touch has already
  // made one and not that a jump is still running.
  ASSERT_FALSE(player.IsStopControl());
  x += kStep;
  pointer.QueueMove({x, kY});
  run();
  pointer.QueueRelease({x, kY});
  run();
  // 1 press, 6 steps, 26 held frames, 1 more step and the release make this frame 35.
  const int releaseFrame = frame;
  for (int i = 0; i < 5; ++i) {
    run();
  }
  // Comparing the whole list also fails on a second hop or on none at all.
  EXPECT_EQ(hopFrames, std::vector<int>{c.hopsAtTheThreshold ? thirdStepFrame : releaseFrame});
}

INSTANTIATE_TEST_SUITE_P(Cases, QuickSwipeTest,
                         testing::Values(QuickSwipeCase{"NotChosen", false, true, false},
                                         QuickSwipeCase{"Chosen", true, true, true},
                                         QuickSwipeCase{"ChosenButNotRead", true, false, false}),
                         [](const testing::TestParamInfo<QuickSwipeCase>& param) {
                           return std::string(param.param.name);
                         });

TEST_F(PlayerControlTest, AQuickSwipeTouchThatHoppedLetsTheNextTouchHopAgain) {
  QuickSwipeSetting::Set(game.GetEngine().Store(), true);
  game.ExtraPlatform(-5.0F, -15.0F);
  game.PlaceAt({0.0F, 0.0F, -14.0F});
  game.SwipeLeft();  // hops in its middle frame
  ASSERT_TRUE(game.Player().IsFlipping());
  // A jump of N points has landed N + 2 frames after it began; the third frame is to spare.
  game.harness.RunFrames(static_cast<int>(PlayerFixture::kJumpingPoints) + 3);
  ASSERT_FALSE(game.Player().IsFlipping());
  game.SwipeRight();
  EXPECT_TRUE(game.Player().IsFlipping());
}

TEST_F(PlayerControlTest, AReleaseDuringAJumpStartsNothingButAPressThenCountsForTheNext) {
  game.PlaceAt({0.0F, 0.0F, 12.0F});
  game.SwipeLeft();
  ASSERT_TRUE(game.Player().IsFlipping());
  // Mid-jump: a whole right swipe is ignored...
  game.SwipeRight();
  // ...and a press late in the jump is recorded.
  while (game.Player().GetTransform().Position().x > -4.5F) {
    // Each frame moves the player a little further left, so the press that follows falls into the
    // last tenth of the five-unit hop.
    game.harness.RunFrames(1);
  }
  // From the screen's edges: the pointer is read through the camera, which still lags the hop.
  pointer.QueuePress({0.0F, kY});
  // The limit of 40 frames turns a jump that never ends into a failed assertion instead of an
  // endless loop.
  for (int frame = 0; frame < 40 && game.Player().IsFlipping(); ++frame) {
    game.harness.RunFrames(1);
  }
  ASSERT_FALSE(game.Player().IsFlipping());
  EXPECT_EQ(game.Player().GetTransform().Position().x, -5.0F) << "one jump, to the left lane";
  // The button stays down through these frames. The press made in mid-air must outlast the
  // landing, and the camera gets time to catch up before the release is read through it.
  game.harness.RunFrames(30);
  // Letting go to the right of that press is a right swipe, back to the centre.
  pointer.QueueRelease({540.0F, kY});
  game.harness.RunFrames(1);
  EXPECT_TRUE(game.Player().IsFlipping());
  game.harness.RunFrames(25);
  EXPECT_FLOAT_EQ(game.Player().GetTransform().Position().x, 0.0F);
}

// The lanes lie at x = -5, 0 and 5. The last field says whether the input should start a jump from
// the given lane.
struct LaneCase {
  float lane;
  bool toLeft;
  bool withKeys;
  bool jumps;
};

class LaneRuleTest : public testing::TestWithParam<LaneCase> {
 protected:
  PlayerFixture game;
};

TEST_P(LaneRuleTest, OnlyLanesThatExistCanBeJumpedTo) {
  const LaneCase& c = GetParam();
  // A side lane has no ground of its own here, so the first platform of the plan is moved under
  // it.
  if (c.lane != 0.0F) {
    game.FirstPlanPlatform(c.lane);
  }
  // The start platform covers the centre only up to z = 15, where the plan platform begins, so
  // side lanes are tested further along at 25.
  const float z = c.lane == 0.0F ? 5.0F : 25.0F;
  game.PlaceAt({c.lane, 0.0F, z});
  if (c.withKeys) {
    // A key acts in the frame of its press, while a swipe needs several frames up to its release.
    game.GetEngine().Keys().QueuePress(c.toLeft ? Keyboard::Key::Left : Keyboard::Key::Right);
    game.harness.RunFrames(1);
  } else if (c.toLeft) {
    game.SwipeLeft();
  } else {
    game.SwipeRight();
  }
  EXPECT_EQ(game.Player().IsFlipping(), c.jumps);
  // The frame that starts the jump shows point 0, so this many more frames reach the last point,
  // which lies exactly on the target lane.
  game.harness.RunFrames(static_cast<int>(PlayerFixture::kJumpingPoints));
  // A refused jump leaves the player in the lane. From 5 to the left the result is 0; from -5 to
  // the left it stays -5.
  const float expected = !c.jumps ? c.lane : c.lane + (c.toLeft ? -5.0F : 5.0F);
  EXPECT_FLOAT_EQ(game.Player().GetTransform().Position().x, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LaneRuleTest,
    testing::Values(LaneCase{-5.0F, true, false, false}, LaneCase{-5.0F, false, false, true},
                    LaneCase{5.0F, false, false, false}, LaneCase{5.0F, true, false, true},
                    LaneCase{0.0F, true, false, true}, LaneCase{0.0F, false, false, true},
                    LaneCase{-5.0F, true, true, false}, LaneCase{5.0F, true, true, true},
                    LaneCase{5.0F, false, true, false}, LaneCase{0.0F, false, true, true}));

TEST(JumpArcTest, HoldsOnePointPerJumpingPointEndingOnTheTargetWithTheTopHalfTheHeightUp) {
  PlayerFixture game(20.0F);
  game.PlaceAt({0.0F, 0.0F, 5.0F});
  const glm::vec3 end{-5.0F, 0.0F, 5.0F};
  const std::vector<glm::vec3> arc = game.Player().GetCalculatedList(end);
  // Both ends are stored, so 20 steps take 21 points. Index 10 is halfway: x = -2.5, at the top of
  // the arc.
  ASSERT_EQ(arc.size(), 21U);
  EXPECT_EQ(arc.front(), glm::vec3(0.0F, 0.0F, 5.0F));
  EXPECT_EQ(arc.back(), end);
  EXPECT_FLOAT_EQ(arc[10].y, 5.0F);
  EXPECT_FLOAT_EQ(arc[10].x, -2.5F);
}

class JumpTimingTest : public testing::TestWithParam<int> {};

TEST_P(JumpTimingTest, OnePointPerFrameThenTheLandingTestThenControlReturns) {
  const int points = GetParam();
  PlayerFixture game(static_cast<float>(points));
  PlayerController& player = game.Player();
  game.PlaceAt({0.0F, 0.0F, 12.0F});
  game.harness.Swipe(PlayerFixture::kScreenRight, PlayerFixture::kScreenLeft,
                     PlayerFixture::kSwipeY);
  // The swipe frame shows point 0; frames 1..N show points 1..N.
  const std::vector<glm::vec3> arc = player.GetCalculatedList(player.GetTransform().Position());
  EXPECT_EQ(player.GetTransform().Position().x, 0.0F);
  // Guards the division when there are no points. With 20, each frame moves 0.25, so frame 8
  // stands at x = -2.
  const float step = points == 0 ? 0.0F : 5.0F / static_cast<float>(points);
  for (int frame = 1; frame <= points; ++frame) {
    game.harness.RunFrames(1);
    EXPECT_NEAR(player.GetTransform().Position().x, -step * static_cast<float>(frame), 1e-4F)
        << "frame " << frame;
  }
  // With zero points no frame shows a step toward the other lane, so the player lands where it
  // took off. The two landing frames below still have to pass.
  const float landedX = points == 0 ? 0.0F : -5.0F;
  EXPECT_FLOAT_EQ(player.GetTransform().Position().x, landedX);
  game.harness.RunFrames(1);  // N + 1: the landing test
  EXPECT_TRUE(player.IsFlipping());
  game.harness.RunFrames(1);  // N + 2: landed
  EXPECT_FALSE(player.IsFlipping());
  EXPECT_FALSE(player.IsStopControl());
  EXPECT_EQ(player.GetTransform().Position().y, 0.0F);
  (void)arc;
}

// 0 is the edge case of a jump without an arc, 20 an ordinary one.
INSTANTIATE_TEST_SUITE_P(Points, JumpTimingTest, testing::Values(0, 20));

TEST(JumpArcTest, TheBodyRollsOnceTowardTheSideOfTheJumpAndEndsUpright) {
  PlayerFixture game(20.0F);
  PlayerController& player = game.Player();
  // The roll turns the transform of the mesh, not the one that carries the player along the lane,
  // so the rotation is read here.
  Transform& body = player.meshRenderer->GetTransform();
  const glm::quat rest = body.LocalRotation();
  game.PlaceAt({0.0F, 0.0F, 12.0F});
  game.SwipeLeft();
  game.harness.RunFrames(2);
  EXPECT_LT(body.Up().x, 0.0F) << "a left jump rolls left";
  // 2 + 20 frames are the N + 2 after which a 20-point jump has landed. The rotation must then
  // equal the starting one exactly, or the body would tilt a little more with each jump.
  game.harness.RunFrames(20);
  EXPECT_EQ(body.LocalRotation(), rest);
}

TEST_F(PlayerControlTest, TheRunGoesOnDuringTheArc) {
  game.PlaceAt({0.0F, 0.0F, 12.0F});
  game.SwipeLeft();
  const float z = game.Player().GetTransform().Position().z;
  game.harness.RunFrames(10);
  // The frame rate is 60, so ten frames cover ten sixtieths of the speed. The tolerance allows for
  // rounding in the repeated additions.
  EXPECT_NEAR(game.Player().GetTransform().Position().z, z + 10.0F * PlayerFixture::kSpeed / 60.0F,
              1e-3F);
}

}  // namespace
}  // namespace skyhop
