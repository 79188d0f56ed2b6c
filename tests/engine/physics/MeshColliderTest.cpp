#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/gfx/Mesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsTestKit.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Backend.h"
#include "engine/runtime/Engine.h"

namespace skyhop {
namespace {

using physics_test::MakeCube;
using physics_test::MakeSquare;
using physics_test::PrintTo;

constexpr float kTolerance = 1e-3F;
constexpr float kMeshNaN = std::numeric_limits<float>::quiet_NaN();

// A mesh that cannot make a surface leaves its collider out, says so once, and hurts nothing.
struct BadMesh {
  const char* name;
  std::vector<glm::vec3> positions;
  std::vector<std::uint32_t> indices;
};

class BadMeshTest : public testing::TestWithParam<BadMesh> {};

TEST_P(BadMeshTest, ColliderTakesPartInNothing) {
  Engine engine{EngineConfig{}};
  GameObject& object = engine.CreateObject("Wall");
  object.GetTransform().SetPosition({0, 0, 5});
  auto mesh = std::make_shared<Mesh>();
  mesh->positions = GetParam().positions;
  mesh->indices = GetParam().indices;
  const LogSink log;
  auto& collider = object.AddComponent<MeshCollider>(mesh);
  engine.RunFrame();

  EXPECT_FALSE(collider.IsInWorld());
  EXPECT_FALSE(engine.Physics().Raycast({0, 0, 0}, {0, 0, 1}, 100));
  EXPECT_TRUE(
      engine.Physics().OverlapBox({0, 0, 5}, glm::vec3(2.0F), glm::quat(1, 0, 0, 0)).empty());
  EXPECT_EQ(log.CountContaining("mesh collider on object 'Wall' has no usable triangle"), 1U)
      << log.Text();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadMeshTest,
    testing::Values(BadMesh{"Empty", {}, {}},
                    BadMesh{"IndicesOutsideTheMesh", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 7}},
                    BadMesh{"AllCornersInALine", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {0, 1, 2}},
                    BadMesh{"NotANumber", {{0, 0, 0}, {kMeshNaN, 0, 0}, {0, 1, 0}}, {0, 1, 2}},
                    BadMesh{"IndicesNotInThrees", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1}}),
    physics_test::CaseName());

TEST(MeshColliderTest, WithoutAMeshYetItWaitsQuietly) {
  Engine engine{EngineConfig{}};
  GameObject& object = engine.CreateObject("Wall");
  object.GetTransform().SetPosition({0, 0, 5});
  const LogSink log;
  auto& collider = object.AddComponent<MeshCollider>();
  EXPECT_TRUE(log.Lines().empty()) << log.Text();
  EXPECT_FALSE(collider.IsInWorld());

  collider.SetMesh(MakeSquare(1.0F));
  EXPECT_TRUE(collider.IsInWorld());
  EXPECT_TRUE(engine.Physics().Raycast({0, 0, 0}, {0, 0, 1}, 100));
}

TEST(MeshColliderTest, BrokenTrianglesAreSkippedAndReported) {
  Engine engine{EngineConfig{}};
  auto mesh = std::make_shared<Mesh>(*MakeSquare(1.0F));
  mesh->indices.insert(mesh->indices.end(), {0, 1, 99});
  GameObject& object = engine.CreateObject("Wall");
  object.GetTransform().SetPosition({0, 0, 5});
  const LogSink log;
  object.AddComponent<MeshCollider>(mesh);

  EXPECT_EQ(log.CountContaining("'Wall' skips 1 triangle"), 1U) << log.Text();
  const std::optional<RaycastHit> hit = engine.Physics().Raycast({0, 0, 0}, {0, 0, 1}, 100);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 5.0F, kTolerance);
}

TEST(MeshColliderTest, InstancesOfOneMeshFollowTheirOwnScale) {
  Engine engine{EngineConfig{}};
  const std::shared_ptr<const Mesh> square = MakeSquare(1.0F);
  for (const float x : {0.0F, 10.0F}) {
    GameObject& object = engine.CreateObject("Wall");
    object.GetTransform().SetPosition({x, 0, 5});
    object.AddComponent<MeshCollider>(square);
  }
  engine.Objects().Root(1).GetTransform().SetLocalScale({3, 3, 1});
  // 1.5 off centre: outside the first square, inside the three times larger second one.
  EXPECT_FALSE(engine.Physics().Raycast({1.5F, 0, 0}, {0, 0, 1}, 100));
  EXPECT_TRUE(engine.Physics().Raycast({11.5F, 0, 0}, {0, 0, 1}, 100));
}

// A closed cube mesh and a box collider of the same size, turned and stretched alike, on two
// layers: shapes cast from outside towards the inside must meet both at the same distance, and
// boxes (not wholly inside) must touch both or neither.
class ClosedMeshTest : public testing::Test {
 protected:
  static constexpr int kMeshLayer = 1;
  static constexpr int kBoxLayer = 2;

  ClosedMeshTest() {
    for (const int layer : {kMeshLayer, kBoxLayer}) {
      GameObject& object = engine_.CreateObject(layer == kMeshLayer ? "Mesh" : "Box");
      object.SetLayer(layer);
      object.GetTransform().SetPosition(center_);
      object.GetTransform().SetRotation(turn_);
      object.GetTransform().SetLocalScale(scale_);
      if (layer == kMeshLayer) {
        object.AddComponent<MeshCollider>(MakeCube(1.0F));
      } else {
        object.AddComponent<BoxCollider>(glm::vec3(0.0F), glm::vec3(2.0F));
      }
    }
  }

  // A direction drawn evenly from the unit sphere.
  glm::vec3 RandomDirection() {
    glm::vec3 v = engine_.Rng().InsideUnitSphere();
    while (glm::length(v) < 0.1F) {
      v = engine_.Rng().InsideUnitSphere();
    }
    return glm::normalize(v);
  }
  glm::quat RandomTurn() {
    Random& random = engine_.Rng();
    return Transform::FromEuler(
        {random.Range(0.0F, 360.0F), random.Range(0.0F, 360.0F), random.Range(0.0F, 360.0F)});
  }
  // A point well inside the cube.
  glm::vec3 RandomInside() {
    return center_ + turn_ * (scale_ * engine_.Rng().InsideUnitSphere() * 0.8F);
  }
  bool IsWhollyInside(const glm::vec3& center, const glm::vec3& half, const glm::quat& turn) {
    for (int corner = 0; corner < 8; ++corner) {
      const glm::vec3 sign((corner & 1) != 0 ? 1 : -1, (corner & 2) != 0 ? 1 : -1,
                           (corner & 4) != 0 ? 1 : -1);
      const glm::vec3 local =
          glm::inverse(turn_) * (center + turn * (sign * half) - center_) / scale_;
      if (glm::max(glm::abs(local.x), glm::max(glm::abs(local.y), glm::abs(local.z))) >= 1.0F) {
        return false;
      }
    }
    return true;
  }

  Engine engine_{EngineConfig{}};
  const glm::vec3 center_{1, 2, 3};
  const glm::quat turn_ = Transform::FromEuler({20, 35, 10});
  const glm::vec3 scale_{1.5F, 0.5F, 2.0F};
};

TEST_F(ClosedMeshTest, CastsFromOutsideMeetItWhereTheyMeetTheBox) {
  PhysicsWorld& physics = engine_.Physics();
  for (int i = 0; i < 100; ++i) {
    const glm::vec3 start = center_ + 6.0F * RandomDirection();
    const glm::vec3 direction = glm::normalize(RandomInside() - start);
    const float radius = engine_.Rng().Range(0.05F, 0.8F);
    const std::optional<RaycastHit> sphereOnMesh =
        physics.SphereCast(start, radius, direction, 20, LayerMask::Of(kMeshLayer));
    const std::optional<RaycastHit> sphereOnBox =
        physics.SphereCast(start, radius, direction, 20, LayerMask::Of(kBoxLayer));
    ASSERT_TRUE(sphereOnMesh && sphereOnBox) << "sphere cast " << i;
    EXPECT_NEAR(sphereOnMesh->distance, sphereOnBox->distance, 5e-3F) << "sphere cast " << i;

    const glm::vec3 half(engine_.Rng().Range(0.05F, 0.6F), engine_.Rng().Range(0.05F, 0.6F),
                         engine_.Rng().Range(0.05F, 0.6F));
    const glm::quat turn = RandomTurn();
    const std::optional<RaycastHit> boxOnMesh =
        physics.BoxCast(start, half, turn, direction, 20, LayerMask::Of(kMeshLayer));
    const std::optional<RaycastHit> boxOnBox =
        physics.BoxCast(start, half, turn, direction, 20, LayerMask::Of(kBoxLayer));
    ASSERT_TRUE(boxOnMesh && boxOnBox) << "box cast " << i;
    EXPECT_NEAR(boxOnMesh->distance, boxOnBox->distance, 5e-3F) << "box cast " << i;
  }
}

TEST_F(ClosedMeshTest, BoxesTouchItWhenTheyTouchTheBox) {
  PhysicsWorld& physics = engine_.Physics();
  int touching = 0;
  for (int i = 0; i < 300; ++i) {
    const glm::vec3 center = center_ + 3.0F * engine_.Rng().InsideUnitSphere();
    const glm::vec3 half(engine_.Rng().Range(0.05F, 0.5F), engine_.Rng().Range(0.05F, 0.5F),
                         engine_.Rng().Range(0.05F, 0.5F));
    const glm::quat turn = RandomTurn();
    if (IsWhollyInside(center, half, turn)) {
      continue;  // the mesh is a surface: inside it there is nothing to touch
    }
    const bool onMesh = !physics.OverlapBox(center, half, turn, LayerMask::Of(kMeshLayer)).empty();
    const bool onBox = !physics.OverlapBox(center, half, turn, LayerMask::Of(kBoxLayer)).empty();
    EXPECT_EQ(onMesh, onBox) << "box " << i;
    touching += onBox ? 1 : 0;
  }
  EXPECT_GT(touching, 30);  // the draw reaches both outcomes
}

}  // namespace
}  // namespace skyhop
