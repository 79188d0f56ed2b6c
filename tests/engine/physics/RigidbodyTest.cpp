/*
 * Checks simulated bodies against textbook motion and against resting heights that can be worked
 * out by hand. Each test builds its objects in a fresh engine, runs frames until a given number of
 * fixed steps has passed, and then reads the transform or the velocity. A counting component added
 * before the other objects ties frames to steps, so expected values depend on simulated time and
 * not on the frame rate. Free-fall tests start at y 100 to keep clear of other objects, and
 * landing tests combine several floors with several bodies through factory functions.
 */
#include <functional>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsTestKit.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Backend.h"
#include "engine/runtime/Engine.h"

namespace skyhop {
namespace {

using physics_test::AddBox;
using physics_test::MakeCube;
using physics_test::PrintTo;

// Seconds per fixed step. It must equal the step the engine uses with a default EngineConfig,
// because the tests turn step counts into time with it.
constexpr float kStep = 0.02F;

// Counts the fixed steps that ran, so expectations follow the simulated time exactly.
class StepCounter final : public Cloneable<StepCounter> {
 public:
  int steps = 0;

 protected:
  void FixedUpdate() override { ++steps; }
};

class RigidbodyTest : public testing::Test {
 protected:
  RigidbodyTest() : counter_(engine_.CreateObject("Clock").AddComponent<StepCounter>()) {}

  // A ball of radius 0.5 with a body of `mass`, at `position`.
  GameObject& AddBall(const glm::vec3& position, float mass = 1.0F) {
    GameObject& ball = engine_.CreateObject("Ball");
    ball.GetTransform().SetPosition(position);
    ball.AddComponent<SphereCollider>(glm::vec3(0.0F), 0.5F);
    ball.AddComponent<Rigidbody>(false, mass);
    return ball;
  }

  // Runs frames until `steps` more fixed steps have run.
  void RunSteps(int steps) {
    // The target is relative to the steps already run, so calls add up: RunSteps(10) and then
    // RunSteps(40) end at 50. The loop checks after whole frames and does not assume that a frame
    // holds exactly one step.
    const int until = counter_.steps + steps;
    while (counter_.steps < until) {
      engine_.RunFrame();
    }
  }

  // Must be declared before counter_: members are initialised in this order, and the counter is
  // created inside the engine.
  Engine engine_{EngineConfig{}};
  StepCounter& counter_;
};

TEST_F(RigidbodyTest, FallsHalfGTimesTSquared) {
  GameObject& ball = AddBall({0, 100, 0});
  for (const int steps : {10, 40}) {
    RunSteps(steps);
    // Uses the total count, so the two rounds check t = 0.2 and t = 1. If velocity is updated
    // before position, the fall exceeds the exact curve by g * t * kStep / 2, which fits within
    // the 0.6 allowed below.
    const float t = static_cast<float>(counter_.steps) * kStep;
    const float fallen = 100.0F - ball.GetTransform().Position().y;
    // Stepped integration runs ahead of the exact curve by at most one step's worth.
    EXPECT_NEAR(fallen, 0.5F * PhysicsWorld::kGravity * t * t,
                PhysicsWorld::kGravity * t * kStep * 0.6F)
        << "after " << t << " s";
    // Speed grows by the same amount each step, so it has no stepping error and gets a tight
    // bound. Noticeable damping would fail here.
    EXPECT_NEAR(ball.GetComponent<Rigidbody>()->Velocity().y, -PhysicsWorld::kGravity * t, 1e-3F);
  }
  EXPECT_NEAR(ball.GetTransform().Position().x, 0.0F, 1e-6F);
}

struct ImpulseCase {
  const char* name;
  glm::vec3 impulse;
  float mass;
};

class ImpulseTest : public RigidbodyTest, public testing::WithParamInterface<ImpulseCase> {};

TEST_P(ImpulseTest, ChangesVelocityByImpulseOverMass) {
  const ImpulseCase& push = GetParam();
  GameObject& ball = AddBall({0, 100, 0}, push.mass);
  auto& body = *ball.GetComponent<Rigidbody>();
  // Lets the ball pick up speed first, so the test shows that an impulse adds to the velocity and
  // does not replace it.
  RunSteps(5);
  const glm::vec3 before = body.Velocity();
  const glm::vec3 start = ball.GetTransform().Position();
  body.AddImpulse(push.impulse);
  const glm::vec3 change = push.impulse / push.mass;
  // Checked before another step runs: the impulse must show in the velocity at once.
  EXPECT_NEAR(glm::distance(body.Velocity() - before, change), 0.0F, 1e-4F);

  RunSteps(10);
  // Sideways the ball coasts at the new speed; gravity only acts along y.
  const glm::vec3 moved = ball.GetTransform().Position() - start;
  // Ten steps are 0.2 s. An impulse of 2 on a mass of 4 gives a speed of 0.5 and so a distance of
  // 0.1. The y axis is left out because gravity acts there too.
  const float t = 10 * kStep;
  EXPECT_NEAR(moved.x, change.x * t, 1e-3F);
  EXPECT_NEAR(moved.z, change.z * t, 1e-3F);
}

INSTANTIATE_TEST_SUITE_P(Cases, ImpulseTest,
                         testing::Values(ImpulseCase{"Right", {2, 0, 0}, 1},
                                         ImpulseCase{"RightOnAHeavierBody", {2, 0, 0}, 4},
                                         ImpulseCase{"ForwardOnALighterBody", {0, 0, 3}, 0.5F},
                                         ImpulseCase{"UpAndBack", {0, 5, -1}, 2},
                                         ImpulseCase{"Diagonal", {1, 1, 1}, 1}),
                         physics_test::CaseName());

TEST_F(RigidbodyTest, AngularImpulseSpinsAboutItsAxis) {
  GameObject& cube = engine_.CreateObject("Cube");
  cube.GetTransform().SetPosition({0, 100, 0});
  cube.AddComponent<BoxCollider>(glm::vec3(0.0F), glm::vec3(1.0F));
  auto& body = cube.AddComponent<Rigidbody>(false, 2.0F);
  const glm::vec3 impulse(0.0F, 0.5F, 0.0F);
  body.AddAngularImpulse(impulse);
  // A unit cube's moment of inertia is mass / 6 about every axis.
  const glm::vec3 spin = impulse * 6.0F / 2.0F;
  // Here 0.5 * 6 / 2 gives 1.5 radians per second.
  EXPECT_NEAR(glm::distance(body.AngularVelocity(), spin), 0.0F, 1e-4F);

  RunSteps(10);
  const glm::quat turned = cube.GetTransform().Rotation();
  // The cube starts unrotated, so its rotation is the whole turn: 1.5 * 0.2 = 0.3 radians, far
  // below a half turn, where the angle would become ambiguous.
  EXPECT_NEAR(glm::angle(turned), glm::length(spin) * 10 * kStep, 1e-3F);
  EXPECT_NEAR(glm::distance(glm::axis(turned), glm::normalize(spin)), 0.0F, 1e-3F);
}

TEST_F(RigidbodyTest, KinematicBodyStaysWhereItsTransformPutsIt) {
  GameObject& ball = AddBall({0, 10, 0});
  auto& body = *ball.GetComponent<Rigidbody>();
  body.SetKinematic(true);
  RunSteps(20);
  // Exact equality is intended: the simulation must not write to this transform at all, not even a
  // rounding error.
  EXPECT_EQ(ball.GetTransform().Position(), glm::vec3(0, 10, 0));
  ball.GetTransform().SetPosition({3, 7, 0});
  body.AddImpulse({0, 10, 0});  // ignored: nothing simulates a kinematic body
  RunSteps(20);
  EXPECT_EQ(ball.GetTransform().Position(), glm::vec3(3, 7, 0));
  EXPECT_EQ(body.Velocity(), glm::vec3(0.0F));
}

TEST_F(RigidbodyTest, TurningKinematicStopsItWhereItIsAndBackLetsItFallFromRest) {
  GameObject& ball = AddBall({0, 100, 0});
  auto& body = *ball.GetComponent<Rigidbody>();
  body.AddImpulse({1, 0, 0});
  RunSteps(25);
  const glm::vec3 stopped = ball.GetTransform().Position();
  // Makes sure the ball was really falling, so that the stop below proves something.
  ASSERT_LT(stopped.y, 99.0F);

  body.SetKinematic(true);
  EXPECT_EQ(body.Velocity(), glm::vec3(0.0F));
  RunSteps(25);
  EXPECT_EQ(ball.GetTransform().Position(), stopped);

  // The body must start again from rest at the place where it stopped, so the fall is measured
  // from there with the clock at zero.
  body.SetKinematic(false);
  EXPECT_EQ(body.Velocity(), glm::vec3(0.0F));
  RunSteps(25);
  const glm::vec3 fallen = stopped - ball.GetTransform().Position();
  const float t = 25 * kStep;
  EXPECT_NEAR(fallen.x, 0.0F, 1e-4F);  // the old sideways speed is gone
  EXPECT_NEAR(fallen.y, 0.5F * PhysicsWorld::kGravity * t * t,
              PhysicsWorld::kGravity * t * kStep * 0.6F);
}

TEST_F(RigidbodyTest, QueriesSeeTheBodyWhereItFell) {
  GameObject& ball = AddBall({0, 100, 0});
  RunSteps(30);
  const float y = ball.GetTransform().Position().y;
  // Cast upwards from y 0, so the first thing met is the ball's underside, 0.5 below its centre. A
  // collider left behind at y 100 would give a point that is too high.
  const std::optional<RaycastHit> hit = engine_.Physics().Raycast({0, 0, 0}, {0, 1, 0}, 200);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->root, &ball);
  EXPECT_NEAR(hit->point.y, y - 0.5F, 1e-3F);
}

// A falling body comes to rest on whatever is below it.
struct LandingCase {
  const char* name;
  // Factories rather than objects, because the table has no engine; the test calls them with the
  // fixture's own.
  std::function<void(Engine&)> makeFloor;        // top face at y = 0
  std::function<GameObject&(Engine&)> makeBody;  // starts at y = 3
  // Height of the body's centre. The bodies in the table all reach 0.5 below their centre, so they
  // rest at 0.5 on a floor whose top is at 0.
  float restingHeight;
};

class LandingTest : public RigidbodyTest, public testing::WithParamInterface<LandingCase> {};

TEST_P(LandingTest, ComesToRestOnTheFloor) {
  GetParam().makeFloor(engine_);
  GameObject& body = GetParam().makeBody(engine_);
  // 150 steps are 3 s, which leaves time for the drop of 2.5 and for the bounce to settle. The
  // speed check then tells rest from merely passing through the right height.
  RunSteps(150);
  EXPECT_NEAR(body.GetTransform().Position().y, GetParam().restingHeight, 0.03F);
  EXPECT_NEAR(glm::length(body.GetComponent<Rigidbody>()->Velocity()), 0.0F, 0.05F);
}

void BoxFloor(Engine& engine) {
  AddBox(engine, "Floor", {0, -0.5F, 0}, {10, 1, 10}, 0);
}

void MeshFloor(Engine& engine) {
  GameObject& floor = engine.CreateObject("Floor");
  floor.GetTransform().SetPosition({0, -2.5F, 0});
  floor.GetTransform().SetLocalScale(glm::vec3(2.0F));  // a cube of 5: top at y = 0
  floor.AddComponent<MeshCollider>(MakeCube(1.25F));
}

// Same shape as BoxFloor but with a kinematic body, so it must hold the ball up without falling
// itself.
void KinematicFloor(Engine& engine) {
  GameObject& floor = AddBox(engine, "Floor", {0, -0.5F, 0}, {10, 1, 10}, 0);
  floor.AddComponent<Rigidbody>(true);
}

// Adds the collider before the body, the opposite order to Crate; both orders must work.
GameObject& Ball(Engine& engine) {
  GameObject& ball = engine.CreateObject("Ball");
  ball.GetTransform().SetPosition({0, 3, 0});
  ball.AddComponent<SphereCollider>(glm::vec3(0.0F), 0.5F);
  ball.AddComponent<Rigidbody>();
  return ball;
}

GameObject& Crate(Engine& engine) {
  GameObject& crate = engine.CreateObject("Crate");
  crate.GetTransform().SetPosition({0, 3, 0});
  crate.AddComponent<Rigidbody>();  // before its collider: the body picks the collider up later
  crate.AddComponent<BoxCollider>(glm::vec3(0.0F), glm::vec3(1.0F));
  return crate;
}

GameObject& MeshCrate(Engine& engine) {
  GameObject& crate = engine.CreateObject("MeshCrate");
  crate.GetTransform().SetPosition({0, 3, 0});
  crate.AddComponent<MeshCollider>(MakeCube(0.5F));  // simulated as its hull
  crate.AddComponent<Rigidbody>();
  return crate;
}

// Mesh bodies and mesh floors appear apart and together, so a failure shows which side is at
// fault.
INSTANTIATE_TEST_SUITE_P(
    Cases, LandingTest,
    testing::Values(LandingCase{"BallOnABox", BoxFloor, Ball, 0.5F},
                    LandingCase{"BallOnAMesh", MeshFloor, Ball, 0.5F},
                    LandingCase{"BallOnAKinematicBox", KinematicFloor, Ball, 0.5F},
                    LandingCase{"CrateOnABox", BoxFloor, Crate, 0.5F},
                    LandingCase{"CrateOnAMesh", MeshFloor, Crate, 0.5F},
                    LandingCase{"MeshCrateOnABox", BoxFloor, MeshCrate, 0.5F},
                    LandingCase{"MeshCrateOnAMesh", MeshFloor, MeshCrate, 0.5F}),
    physics_test::CaseName());

TEST_F(RigidbodyTest, RisingKinematicPlatformCarriesABallUp) {
  GameObject& platform = AddBox(engine_, "Lift", {0, -0.5F, 0}, {4, 1, 4}, 0);
  platform.AddComponent<Rigidbody>(true);
  // The ball starts exactly in contact, its underside at y 0 on the lift's top.
  GameObject& ball = AddBall({0, 0.5F, 0});
  RunSteps(200);  // both at rest long enough to fall asleep
  for (int frame = 1; frame <= 60; ++frame) {
    // Placed from the frame number, so rounding does not build up. After 60 frames the top is at
    // 60 * 0.02 = 1.2 and the ball's centre should be near 1.7. A ball that was not woken would
    // stay at 0.5.
    platform.GetTransform().SetPosition({0, -0.5F + 0.02F * static_cast<float>(frame), 0});
    engine_.RunFrame();
  }
  EXPECT_NEAR(ball.GetTransform().Position().y, 0.5F + 1.2F, 0.05F);
}

TEST_F(RigidbodyTest, BallAsleepOnAPlatformFallsWhenThePlatformGoes) {
  GameObject& platform = AddBox(engine_, "Platform", {0, -0.5F, 0}, {4, 1, 4}, 0);
  GameObject& ball = AddBall({0, 0.5F, 0});
  RunSteps(200);  // long enough to fall asleep
  // A sleeping body is not simulated, so removing its support has to wake it; otherwise it would
  // hang at 0.5.
  platform.SetActive(false);
  RunSteps(25);
  EXPECT_LT(ball.GetTransform().Position().y, 0.0F);
}

TEST_F(RigidbodyTest, ChildCollidersDoNotCollideWithTheirParentsBody) {
  GameObject& ball = AddBall({0, 100, 0});
  // The box spans 0.2 below to 0.8 above the ball's centre and so overlaps the ball. If the two
  // collided, they would push each other apart and spoil the free fall checked below.
  AddBox(engine_, "Antenna", {0, 0.3F, 0}, {0.2F, 1, 0.2F}, 0, &ball);
  RunSteps(25);
  const float t = 25 * kStep;
  EXPECT_NEAR(100.0F - ball.GetTransform().Position().y, 0.5F * PhysicsWorld::kGravity * t * t,
              PhysicsWorld::kGravity * t * kStep * 0.6F);
  // A push between the overlapping shapes could also show up as sideways drift.
  EXPECT_NEAR(ball.GetTransform().Position().x, 0.0F, 1e-5F);
}

}  // namespace
}  // namespace skyhop
