#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "common/GameLayers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsTestKit.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Backend.h"
#include "engine/runtime/Engine.h"

namespace skyhop {
namespace {

using physics_test::AddBox;
using physics_test::MakeSquare;
using physics_test::PrintTo;

constexpr float kQueryTolerance = 1e-3F;
const LayerMask kAll = LayerMask::All();

// Lanes along +z, one per theme:
//   x = 0: Near (z 4..6), Obstacle (z 7.5..8.5), Far (z 11..13)
//   x = -3: Hidden (inactive), Disabled (collider switched off), Behind (z 13..15)
//   x = 3: Ball (radius 1 at z 5)        x = 6: Wall (a square at z 5, both sides)
//   x = 9: Turned (4 wide, turned 90 degrees about y: z 8..12)
//   x = 12: Group (root at the origin) with child Top (z 4.5..5.5)
//   x = 15: Ramp (the square turned flat and scaled to 4 x 4 at y 0, z 3..7)
class PhysicsQueryTest : public testing::Test {
 protected:
  PhysicsQueryTest() {
    near_ = &AddBox(engine_, "Near", {0, 0, 5}, {2, 1, 2}, GameLayers::kPlatform);
    AddBox(engine_, "Far", {0, 0, 12}, {2, 1, 2}, GameLayers::kPlatform);
    AddBox(engine_, "Obstacle", {0, 0, 8}, {1, 1, 1}, GameLayers::kObstacle);

    AddBox(engine_, "Hidden", {-3, 0, 5}, {1, 1, 1}, GameLayers::kPlatform).SetActive(false);
    AddBox(engine_, "Disabled", {-3, 0, 9}, {1, 1, 1}, GameLayers::kPlatform)
        .GetComponent<BoxCollider>()
        ->SetEnabled(false);
    AddBox(engine_, "Behind", {-3, 0, 14}, {1, 1, 2}, GameLayers::kPlatform);

    GameObject& ball = engine_.CreateObject("Ball");
    ball.SetLayer(GameLayers::kObstacle);
    ball.GetTransform().SetPosition({3, 0, 5});
    ball.AddComponent<SphereCollider>(glm::vec3(0.0F), 1.0F);

    GameObject& wall = engine_.CreateObject("Wall");
    wall.SetLayer(GameLayers::kObstacle);
    wall.GetTransform().SetPosition({6, 0, 5});
    wall.AddComponent<MeshCollider>(MakeSquare(1.0F));

    AddBox(engine_, "Turned", {9, 0, 10}, {4, 1, 1}, GameLayers::kPlatform)
        .GetTransform()
        .SetEulerAngles({0, 90, 0});

    GameObject& ramp = engine_.CreateObject("Ramp");
    ramp.SetLayer(GameLayers::kPlatform);
    ramp.GetTransform().SetPosition({15, 0, 5});
    ramp.GetTransform().SetEulerAngles({90, 0, 0});
    ramp.GetTransform().SetLocalScale({2, 2, 1});
    ramp.AddComponent<MeshCollider>(MakeSquare(1.0F));

    group_ = &engine_.CreateObject("Group");
    group_->GetTransform().SetPosition({12, 0, 0});
    AddBox(engine_, "Top", {0, 0, 5}, {1, 1, 1}, GameLayers::kPlatform, group_);
    engine_.RunFrame();
  }

  static std::string NameOf(const Collider* collider) {
    return collider != nullptr ? collider->Owner().Name() : "";
  }

  Engine engine_{EngineConfig{}};
  GameObject* near_ = nullptr;
  GameObject* group_ = nullptr;
};

struct RayCase {
  const char* name;
  glm::vec3 origin;
  glm::vec3 direction;
  float maxDistance;
  LayerMask mask;
  const char* expected;  // "" for a miss
  float distance;
  glm::vec3 normal;
};

class RaycastTest : public PhysicsQueryTest, public testing::WithParamInterface<RayCase> {};

TEST_P(RaycastTest, ReportsTheNearestColliderOnTheMask) {
  const RayCase& ray = GetParam();
  const std::optional<RaycastHit> hit =
      engine_.Physics().Raycast(ray.origin, ray.direction, ray.maxDistance, ray.mask);
  ASSERT_EQ(hit ? NameOf(hit->collider) : "", ray.expected);
  if (hit) {
    EXPECT_NEAR(hit->distance, ray.distance, kQueryTolerance);
    const glm::vec3 expectedPoint = ray.origin + glm::normalize(ray.direction) * ray.distance;
    EXPECT_NEAR(glm::distance(hit->point, expectedPoint), 0.0F, kQueryTolerance);
    EXPECT_NEAR(glm::distance(hit->normal, ray.normal), 0.0F, kQueryTolerance);
  }
}

const LayerMask kPlatforms = GameLayers::kPlatformMask;
const LayerMask kObstacles = GameLayers::kObstacleMask;
const glm::vec3 kForward{0, 0, 1};
const glm::vec3 kBack{0, 0, -1};
const glm::vec3 kUp{0, 1, 0};
const glm::vec3 kDown{0, -1, 0};

INSTANTIATE_TEST_SUITE_P(
    Cases, RaycastTest,
    testing::Values(
        RayCase{"NearestOfThree", {0, 0, 0}, kForward, 100, kAll, "Near", 4, kBack},
        RayCase{"UnnormalisedDirection", {0, 0, 0}, {0, 0, 7}, 100, kAll, "Near", 4, kBack},
        RayCase{"BetweenTwo", {0, 0, 6.5F}, kForward, 100, kAll, "Obstacle", 1, kBack},
        RayCase{
            "MaskSkipsTheObstacle", {0, 0, 6.5F}, kForward, 100, kPlatforms, "Far", 4.5F, kBack},
        RayCase{
            "MaskSkipsThePlatform", {0, 0, 0}, kForward, 100, kObstacles, "Obstacle", 7.5F, kBack},
        RayCase{"EmptyMaskSeesNothing", {0, 0, 0}, kForward, 100, LayerMask::None(), "", 0, {}},
        RayCase{"TooShort", {0, 0, 0}, kForward, 3.9F, kAll, "", 0, {}},
        RayCase{"AwayFromEverything", {0, 0, 0}, kBack, 100, kAll, "", 0, {}},
        RayCase{"StartsInsideABox", {0, 0, 5}, kForward, 100, kAll, "Obstacle", 2.5F, kBack},
        RayCase{"FromAbove", {0, 10, 5}, kDown, 100, kAll, "Near", 9.5F, kUp},
        RayCase{
            "InactiveAndDisabledAreSkipped", {-3, 0, 0}, kForward, 100, kAll, "Behind", 13, kBack},
        RayCase{"Sphere", {3, 0, 0}, kForward, 100, kAll, "Ball", 4, kBack},
        RayCase{
            "SphereOffCentre", {3, 0.6F, 0}, kForward, 100, kAll, "Ball", 4.2F, {0, 0.6F, -0.8F}},
        RayCase{"MeshFront", {6, 0, 0}, kForward, 100, kAll, "Wall", 5, kBack},
        RayCase{"MeshBack", {6, 0, 10}, kBack, 100, kAll, "Wall", 5, kForward},
        RayCase{"BesideTheMesh", {7.5F, 0, 0}, kForward, 100, kAll, "", 0, {}},
        RayCase{"TurnedAndScaledMesh", {15, 5, 6.9F}, kDown, 100, kAll, "Ramp", 5, kUp},
        RayCase{"PastTheScaledMeshsEdge", {15, 5, 7.1F}, kDown, 100, kAll, "", 0, {}},
        RayCase{"TurnedBox", {9, 0, 0}, kForward, 100, kAll, "Turned", 8, kBack},
        RayCase{"ChildCollider", {12, 0, 0}, kForward, 100, kAll, "Top", 4.5F, kBack}),
    physics_test::CaseName());

TEST_F(PhysicsQueryTest, HitNamesTheRootOfTheColliderHierarchy) {
  const std::optional<RaycastHit> child = engine_.Physics().Raycast({12, 0, 0}, {0, 0, 1}, 100);
  ASSERT_TRUE(child);
  EXPECT_EQ(&child->collider->Owner(), group_->Find("Top"));
  EXPECT_EQ(child->root, group_);
  const std::optional<RaycastHit> alone = engine_.Physics().Raycast({0, 0, 0}, {0, 0, 1}, 100);
  ASSERT_TRUE(alone);
  EXPECT_EQ(alone->root, near_);
}

// The first collider a moving shape touches: which one, after how much travel, and the
// normal there. Both casts are checked by one table each, with shared expectations.
struct Expected {
  const char* collider;  // "" for a miss
  float travelled;
  glm::vec3 normal;
};

void ExpectCastHit(const std::optional<RaycastHit>& hit, const Expected& expected) {
  ASSERT_EQ(hit ? hit->collider->Owner().Name() : "", expected.collider);
  if (hit) {
    EXPECT_NEAR(hit->distance, expected.travelled, 2e-3F);
    EXPECT_NEAR(glm::distance(hit->normal, expected.normal), 0.0F, 2e-3F);
  }
}

const Expected kMiss{"", 0, {}};

struct SphereCase {
  const char* name;
  glm::vec3 origin;
  float radius;
  glm::vec3 direction;
  float distance;
  LayerMask mask;
  Expected expected;
};

class SphereCastTest : public PhysicsQueryTest, public testing::WithParamInterface<SphereCase> {};

TEST_P(SphereCastTest, ReportsTheFirstColliderTheBallTouches) {
  const SphereCase& cast = GetParam();
  ExpectCastHit(engine_.Physics().SphereCast(cast.origin, cast.radius, cast.direction,
                                             cast.distance, cast.mask),
                cast.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SphereCastTest,
    testing::Values(
        SphereCase{"MeetsTheNearest", {0, 0, 0}, 0.5F, kForward, 100, kAll, {"Near", 3.5F, kBack}},
        SphereCase{"OnTheMask", {0, 0, 0}, 0.5F, kForward, 100, kObstacles, {"Obstacle", 7, kBack}},
        SphereCase{"StartingInside", {0, 0, 5}, 0.5F, kForward, 100, kAll, {"Obstacle", 2, kBack}},
        SphereCase{
            "StartingHalfIn", {0, 0, 3.8F}, 0.5F, kForward, 100, kAll, {"Obstacle", 3.2F, kBack}},
        SphereCase{"StartingInContact",
                   {0, 0, 3.5F},
                   0.5F,
                   kForward,
                   100,
                   kAll,
                   {"Obstacle", 3.5F, kBack}},
        SphereCase{"StartingJustShortOfContact",
                   {0, 0, 3.45F},
                   0.5F,
                   kForward,
                   100,
                   kAll,
                   {"Near", 0.05F, kBack}},
        SphereCase{"DownOntoAPlatform", {0, 2, 5}, 0.5F, kDown, 100, kAll, {"Near", 1, kUp}},
        SphereCase{"OfNoSizeActsAsARay", {0, 0, 0}, 0, kForward, 100, kAll, {"Near", 4, kBack}},
        SphereCase{"TooShort", {0, 0, 0}, 0.5F, kForward, 3.4F, kAll, kMiss},
        SphereCase{"PassingAbove", {0, 1.1F, 0}, 0.5F, kForward, 20, kAll, kMiss},
        SphereCase{
            "InactiveLeftOut", {-3, 0, 0}, 0.4F, kForward, 100, kAll, {"Behind", 12.6F, kBack}},
        SphereCase{"AtTheMesh", {6, 0, 0}, 0.5F, kForward, 100, kAll, {"Wall", 4.5F, kBack}},
        SphereCase{"AtTheMeshAboveItsDiagonal",
                   {5.6F, 0.6F, 0},
                   0.3F,
                   kForward,
                   100,
                   kAll,
                   {"Wall", 4.7F, kBack}},
        SphereCase{"AtTheMeshBelowItsDiagonal",
                   {6.4F, -0.6F, 0},
                   0.3F,
                   kForward,
                   100,
                   kAll,
                   {"Wall", 4.7F, kBack}},
        SphereCase{"JustReachingTheMesh",
                   {6.3F, 0.2F, 4.4F},
                   0.5F,
                   kForward,
                   0.3F,
                   kAll,
                   {"Wall", 0.1F, kBack}},
        SphereCase{
            "AtTheMeshFromBehind", {6, 0, 10}, 0.5F, kBack, 100, kAll, {"Wall", 4.5F, kForward}},
        SphereCase{
            "OntoTheTurnedMesh", {15, 3, 6.5F}, 0.5F, kDown, 100, kAll, {"Ramp", 2.5F, kUp}}),
    physics_test::CaseName());

struct BoxCase {
  const char* name;
  glm::vec3 center;
  glm::vec3 halfExtents;
  float yawDegrees;
  glm::vec3 direction;
  float distance;
  LayerMask mask;
  Expected expected;
};

class BoxCastTest : public PhysicsQueryTest, public testing::WithParamInterface<BoxCase> {};

TEST_P(BoxCastTest, ReportsTheFirstColliderTheBoxTouches) {
  const BoxCase& cast = GetParam();
  ExpectCastHit(engine_.Physics().BoxCast(cast.center, cast.halfExtents,
                                          Transform::FromEuler({0, cast.yawDegrees, 0}),
                                          cast.direction, cast.distance, cast.mask),
                cast.expected);
}

const glm::vec3 kHalf(0.5F);

INSTANTIATE_TEST_SUITE_P(
    Cases, BoxCastTest,
    testing::Values(
        BoxCase{"MeetsTheNearest", {0, 0, 0}, kHalf, 0, kForward, 100, kAll, {"Near", 3.5F, kBack}},
        BoxCase{"TurnedLeadsWithACorner",
                {0, 0, 0},
                kHalf,
                45,
                kForward,
                100,
                kAll,
                {"Near", 4 - 0.70711F, kBack}},
        BoxCase{"Flat", {0, 0, 0}, {0.5F, 0.5F, 0}, 0, kForward, 100, kAll, {"Near", 4, kBack}},
        BoxCase{
            "StartingInside", {0, 0, 5}, kHalf, 0, kForward, 100, kPlatforms, {"Far", 5.5F, kBack}},
        BoxCase{"WideReachesTheNextLane",
                {-1.5F, 0, 0},
                {1.6F, 0.2F, 0.2F},
                0,
                kForward,
                100,
                kObstacles,
                {"Obstacle", 7.3F, kBack}},
        BoxCase{"AtTheMesh", {6, 0, 0}, kHalf, 0, kForward, 100, kAll, {"Wall", 4.5F, kBack}},
        BoxCase{"JustReachingTheMesh",
                {5.7F, -0.2F, 4.4F},
                kHalf,
                0,
                kForward,
                0.3F,
                kAll,
                {"Wall", 0.1F, kBack}},
        BoxCase{"TurnedOntoTheTurnedMesh",
                {15, 3, 5},
                kHalf,
                30,
                kDown,
                100,
                kAll,
                {"Ramp", 2.5F, kUp}},
        BoxCase{"StartingAcrossTheMesh", {15, 0.2F, 5}, kHalf, 0, kDown, 100, kAll, kMiss}),
    physics_test::CaseName());

struct OverlapCase {
  const char* name;
  glm::vec3 center;
  glm::vec3 halfExtents;
  float yawDegrees;
  LayerMask mask;
  std::vector<std::string> expected;
};

class OverlapBoxTest : public PhysicsQueryTest, public testing::WithParamInterface<OverlapCase> {};

TEST_P(OverlapBoxTest, ListsTheCollidersInsideInRegistrationOrder) {
  const OverlapCase& box = GetParam();
  std::vector<std::string> names;
  for (const Collider* collider : engine_.Physics().OverlapBox(
           box.center, box.halfExtents, Transform::FromEuler({0, box.yawDegrees, 0}), box.mask)) {
    names.push_back(NameOf(collider));
  }
  EXPECT_EQ(names, box.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OverlapBoxTest,
    testing::Values(
        OverlapCase{"InsideOne", {0, 0, 5}, {0.5F, 0.5F, 0.5F}, 0, kAll, {"Near"}},
        OverlapCase{"AcrossThreeInRegistrationOrder",
                    {0, 0, 8},
                    {0.5F, 0.5F, 4.5F},
                    0,
                    kAll,
                    {"Near", "Far", "Obstacle"}},
        OverlapCase{"OnTheMask", {0, 0, 8}, {0.5F, 0.5F, 4.5F}, 0, kPlatforms, {"Near", "Far"}},
        OverlapCase{"InTheGap", {0, 0, 7}, {0.4F, 0.4F, 0.4F}, 0, kAll, {}},
        OverlapCase{"CrosswiseMissesTheLane", {0, 0, 3}, {2, 0.1F, 0.1F}, 0, kAll, {}},
        OverlapCase{"TurnedAlongTheLaneReachesIt", {0, 0, 3}, {2, 0.1F, 0.1F}, 90, kAll, {"Near"}},
        OverlapCase{"InactiveObjectIsLeftOut", {-3, 0, 5}, {0.6F, 0.6F, 0.6F}, 0, kAll, {}},
        OverlapCase{"DisabledColliderIsLeftOut", {-3, 0, 9}, {0.6F, 0.6F, 0.6F}, 0, kAll, {}},
        OverlapCase{"NearTheBallsSurface", {3, 0, 5.9F}, {0.2F, 0.2F, 0.2F}, 0, kAll, {"Ball"}},
        OverlapCase{"InTheBallsBoundsButOutside", {3, 0.9F, 5.9F}, {0.1F, 0.1F, 0.1F}, 0, kAll, {}},
        OverlapCase{"CrossingTheMesh", {6, 0, 5}, {0.2F, 0.2F, 0.2F}, 0, kAll, {"Wall"}},
        OverlapCase{"BesideTheMesh", {6, 0, 5.5F}, {0.2F, 0.2F, 0.2F}, 0, kAll, {}},
        OverlapCase{"OnTheTurnedMesh", {15, 0.1F, 6.7F}, {0.2F, 0.2F, 0.2F}, 0, kAll, {"Ramp"}},
        OverlapCase{"PastTheTurnedMeshsEdge", {15, 0.1F, 7.3F}, {0.2F, 0.2F, 0.2F}, 0, kAll, {}},
        OverlapCase{"AboveTheTurnedMesh", {15, 0.3F, 5}, {1, 0.2F, 1}, 45, kAll, {}},
        OverlapCase{"ChildCollider", {12, 0, 5}, {0.2F, 0.2F, 0.2F}, 0, kAll, {"Top"}}),
    physics_test::CaseName());

// Changes made earlier in the same frame are seen by the very next query. Each change works on
// the fixture's Near platform and Group.
struct Changed {
  Engine& engine;
  GameObject& near;
  GameObject& group;
};

void MoveGroupAside(Changed& s) {
  s.group.GetTransform().SetPosition({14, 0, 0});
}
void MoveGroupIntoTheRay(Changed& s) {
  s.group.GetTransform().SetPosition({14, 0, 1});
}
void TurnGroup(Changed& s) {
  s.group.GetTransform().SetEulerAngles({0, 90, 0});
}  // Top: +x
void GrowGroup(Changed& s) {
  s.group.GetTransform().SetLocalScale(glm::vec3(2.0F));
}  // z 9..11
void HideGroup(Changed& s) {
  s.group.SetActive(false);
}
void MoveNearTwice(Changed& s) {
  s.near.GetTransform().SetPosition({0, 0, 3});
  s.near.GetTransform().SetPosition({0, 0, 2});
}
void HideNear(Changed& s) {
  s.near.SetActive(false);
}
void MoveNearWhileHidden(Changed& s) {
  s.near.SetActive(false);
  s.engine.RunFrame();
  s.near.GetTransform().SetPosition({0, 0, 3});
  s.near.SetActive(true);
}
void DisableNearsCollider(Changed& s) {
  s.near.GetComponent<BoxCollider>()->SetEnabled(false);
}
void DestroyNear(Changed& s) {
  s.engine.Destroy(s.near);
}
void PutNearOnTheObstacleLayer(Changed& s) {
  s.near.SetLayer(GameLayers::kObstacle);
}
void LengthenNear(Changed& s) {
  s.near.GetComponent<BoxCollider>()->SetSize({2, 1, 4});
}
void CloneNearElsewhere(Changed& s) {
  s.engine.Objects().Clone(s.near, {20, 0, 5}, glm::quat(1, 0, 0, 0));
}
void FlattenNear(Changed& s) {
  s.near.GetTransform().SetLocalScale({1, 0, 1});
}
void FlattenNearAndGrowItBack(Changed& s) {
  s.near.GetTransform().SetLocalScale(glm::vec3(0.0F));
  (void)s.engine.Physics().Raycast({0, 0, 0}, {0, 0, 1}, 100);
  s.near.GetTransform().SetLocalScale(glm::vec3(1.0F));
}

struct ChangeCase {
  const char* name;
  void (*change)(Changed&);
  glm::vec3 origin;  // of a ray along +z
  LayerMask mask;
  const char* expected;
  float distance;
};

class SceneChangeTest : public PhysicsQueryTest, public testing::WithParamInterface<ChangeCase> {};

TEST_P(SceneChangeTest, NextQuerySeesTheChange) {
  const ChangeCase& change = GetParam();
  Changed scene{engine_, *near_, *group_};
  change.change(scene);
  const std::optional<RaycastHit> hit =
      engine_.Physics().Raycast(change.origin, kForward, 100, change.mask);
  ASSERT_EQ(hit ? NameOf(hit->collider) : "", change.expected);
  if (hit) {
    EXPECT_NEAR(hit->distance, change.distance, kQueryTolerance);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SceneChangeTest,
    testing::Values(
        ChangeCase{"ParentMovedAwayFromTheRay", MoveGroupAside, {12, 0, 0}, kAll, "", 0},
        ChangeCase{"ParentMovedIntoTheRay", MoveGroupIntoTheRay, {14, 0, 0}, kAll, "Top", 5.5F},
        ChangeCase{"ParentTurned", TurnGroup, {17, 0, -5}, kAll, "Top", 4.5F},
        ChangeCase{"ParentScaled", GrowGroup, {12, 0, 0}, kAll, "Top", 9},
        ChangeCase{"ParentDeactivated", HideGroup, {12, 0, 0}, kAll, "", 0},
        ChangeCase{"MovedTwice", MoveNearTwice, {0, 0, 0}, kAll, "Near", 1},
        ChangeCase{"Deactivated", HideNear, {0, 0, 0}, kAll, "Obstacle", 7.5F},
        ChangeCase{"MovedWhileInactiveThenBack", MoveNearWhileHidden, {0, 0, 0}, kAll, "Near", 2},
        ChangeCase{"ColliderDisabled", DisableNearsCollider, {0, 0, 0}, kAll, "Obstacle", 7.5F},
        ChangeCase{"Destroyed", DestroyNear, {0, 0, 0}, kAll, "Obstacle", 7.5F},
        ChangeCase{"LayerChanged", PutNearOnTheObstacleLayer, {0, 0, 0}, kPlatforms, "Far", 11},
        ChangeCase{"Resized", LengthenNear, {0, 0, 0}, kAll, "Near", 3},
        ChangeCase{"ClonedElsewhere", CloneNearElsewhere, {20, 0, 0}, kAll, "Near", 4},
        ChangeCase{"FlattenedToNothing", FlattenNear, {0, 0, 0}, kAll, "Obstacle", 7.5F},
        ChangeCase{"GrownBackFromNothing", FlattenNearAndGrowItBack, {0, 0, 0}, kAll, "Near", 4}),
    physics_test::CaseName());

TEST_F(PhysicsQueryTest, CastHitPointIsWhereTheShapesMeet) {
  const std::optional<RaycastHit> sphere =
      engine_.Physics().SphereCast({0.3F, 2, 5}, 0.5F, {0, -1, 0}, 10);
  ASSERT_TRUE(sphere);
  EXPECT_NEAR(glm::distance(sphere->point, glm::vec3(0.3F, 0.5F, 5)), 0.0F, 2e-3F);
  const std::optional<RaycastHit> box = engine_.Physics().BoxCast(
      {6.2F, 0.1F, 0}, glm::vec3(0.25F), glm::quat(1, 0, 0, 0), {0, 0, 1}, 10);
  ASSERT_TRUE(box);
  EXPECT_NEAR(box->point.z, 5.0F, 2e-3F);
  EXPECT_NEAR(box->distance, 4.75F, 2e-3F);
}

TEST_F(PhysicsQueryTest, CloneHasAColliderOfItsOwn) {
  GameObject& copy = engine_.Objects().Clone(*near_, {20, 0, 5}, glm::quat(1, 0, 0, 0));
  const std::optional<RaycastHit> hit = engine_.Physics().Raycast({20, 0, 0}, {0, 0, 1}, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, copy.GetComponent<BoxCollider>());
  EXPECT_NE(hit->collider, near_->GetComponent<BoxCollider>());
  EXPECT_EQ(hit->root, &copy);
}

// Requests that cannot mean anything find nothing instead of failing.
struct BadRequest {
  const char* name;
  std::function<bool(PhysicsWorld&)> findsSomething;
};

class BadRequestTest : public PhysicsQueryTest, public testing::WithParamInterface<BadRequest> {};

TEST_P(BadRequestTest, FindsNothing) {
  EXPECT_FALSE(GetParam().findsSomething(engine_.Physics()));
}

constexpr float kQueryNaN = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Cases, BadRequestTest,
    testing::Values(
        BadRequest{"RayWithoutDirection",
                   [](PhysicsWorld& p) {
                     return p.Raycast({0, 0, 0}, {0, 0, 0}, 100).has_value();
                   }},
        BadRequest{"RayWithNaNDirection",
                   [](PhysicsWorld& p) {
                     return p.Raycast({0, 0, 0}, {0, 0, kQueryNaN}, 100).has_value();
                   }},
        BadRequest{"RayWithNegativeLength",
                   [](PhysicsWorld& p) {
                     return p.Raycast({0, 0, 0}, kForward, -5).has_value();
                   }},
        BadRequest{"RayWithNaNLength",
                   [](PhysicsWorld& p) {
                     return p.Raycast({0, 0, 0}, kForward, kQueryNaN).has_value();
                   }},
        BadRequest{"RayFromNaN",
                   [](PhysicsWorld& p) {
                     return p.Raycast({kQueryNaN, 0, 0}, kForward, 9).has_value();
                   }},
        BadRequest{"SphereWithNegativeRadius",
                   [](PhysicsWorld& p) {
                     return p.SphereCast({0, 0, 0}, -1, kForward, 100).has_value();
                   }},
        BadRequest{"SphereWithoutDirection",
                   [](PhysicsWorld& p) {
                     return p.SphereCast({0, 0, 0}, 0.5F, {0, 0, 0}, 100).has_value();
                   }},
        BadRequest{"SphereWithNegativeDistance",
                   [](PhysicsWorld& p) {
                     return p.SphereCast({0, 0, 0}, 0.5F, kForward, -1).has_value();
                   }},
        BadRequest{"BoxWithZeroRotation",
                   [](PhysicsWorld& p) {
                     return p
                         .BoxCast({0, 0, 0}, glm::vec3(0.5F), glm::quat(0, 0, 0, 0), kForward, 100)
                         .has_value();
                   }},
        BadRequest{"BoxWithNegativeSize",
                   [](PhysicsWorld& p) {
                     return p
                         .BoxCast({0, 0, 0}, {0.5F, -1, 0.5F}, glm::quat(1, 0, 0, 0), kForward, 100)
                         .has_value();
                   }},
        BadRequest{
            "OverlapWithNaNSize",
            [](PhysicsWorld& p) {
              return !p.OverlapBox({0, 0, 5}, {kQueryNaN, 1, 1}, glm::quat(1, 0, 0, 0)).empty();
            }}),
    physics_test::CaseName());

// Two platforms and an obstacle, each a 2-unit cube.
class BoundsOfTest : public testing::Test {
 protected:
  BoundsOfTest()
      : left_(AddBox(engine_, "Left", {0, 0, 0}, glm::vec3(2.0F), GameLayers::kPlatform)),
        right_(AddBox(engine_, "Right", {5, 0, 0}, glm::vec3(2.0F), GameLayers::kPlatform)) {
    AddBox(engine_, "Obstacle", {0, 10, 0}, glm::vec3(2.0F), GameLayers::kObstacle);
    engine_.RunFrame();
  }

  Engine engine_{EngineConfig{}};
  GameObject& left_;
  GameObject& right_;
};

// Holds the box from min to max, and not much more: Bullet keeps a moved collider's box a
// little wider than its shape.
void ExpectBounds(const std::optional<Bounds>& bounds, const glm::vec3& min, const glm::vec3& max) {
  constexpr float kSlack = 0.05F;
  ASSERT_TRUE(bounds.has_value());
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_LE(bounds->min[axis], min[axis] + kQueryTolerance) << "axis " << axis;
    EXPECT_GE(bounds->min[axis], min[axis] - kSlack) << "axis " << axis;
    EXPECT_GE(bounds->max[axis], max[axis] - kQueryTolerance) << "axis " << axis;
    EXPECT_LE(bounds->max[axis], max[axis] + kSlack) << "axis " << axis;
  }
}

TEST_F(BoundsOfTest, HoldsEveryColliderOnTheMaskAndNoOther) {
  ExpectBounds(engine_.Physics().BoundsOf(kPlatforms), {-1, -1, -1}, {6, 1, 1});
  ExpectBounds(engine_.Physics().BoundsOf(kObstacles), {-1, 9, -1}, {1, 11, 1});
  ExpectBounds(engine_.Physics().BoundsOf(kAll), {-1, -1, -1}, {6, 11, 1});
}

TEST_F(BoundsOfTest, IsNothingWhenNoColliderOnTheMaskIsInTheWorld) {
  EXPECT_FALSE(engine_.Physics().BoundsOf(GameLayers::kFinishMask).has_value());
  left_.SetActive(false);
  right_.GetComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_FALSE(engine_.Physics().BoundsOf(kPlatforms).has_value());
}

TEST_F(BoundsOfTest, SeesAMoveMadeEarlierInTheFrame) {
  right_.GetTransform().SetPosition({10, 0, 3});
  ExpectBounds(engine_.Physics().BoundsOf(kPlatforms), {-1, -1, -1}, {11, 1, 4});
}

}  // namespace
}  // namespace skyhop
