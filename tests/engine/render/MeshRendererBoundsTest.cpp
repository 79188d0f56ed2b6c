#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Backend.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"

namespace skyhop {
namespace {

void ExpectRendererBounds(const Bounds& actual, const glm::vec3& min, const glm::vec3& max) {
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(actual.min[axis], min[axis], 1e-4F) << "min axis " << axis;
    EXPECT_NEAR(actual.max[axis], max[axis], 1e-4F) << "max axis " << axis;
  }
}

class MeshRendererBoundsTest : public testing::Test {
 protected:
  MeshRenderer& AddBox(GameObject* parent = nullptr) {
    GameObject& object = engine_.CreateObject("Box", parent);
    object.AddComponent<MeshFilter>(
        std::make_shared<const Mesh>(MeshBuilder::Box({2.0F, 1.0F, 4.0F})));
    return object.AddComponent<MeshRenderer>();
  }
  Engine engine_{EngineConfig{}};
};

TEST_F(MeshRendererBoundsTest, FollowMovesScalesAndTurns) {
  MeshRenderer& box = AddBox();
  Transform& transform = box.GetTransform();
  ExpectRendererBounds(box.WorldBounds(), {-1.0F, -0.5F, -2.0F}, {1.0F, 0.5F, 2.0F});
  transform.SetPosition({10.0F, 0.0F, 5.0F});
  ExpectRendererBounds(box.WorldBounds(), {9.0F, -0.5F, 3.0F}, {11.0F, 0.5F, 7.0F});
  transform.SetLocalScale({1.0F, 2.0F, 0.5F});
  ExpectRendererBounds(box.WorldBounds(), {9.0F, -1.0F, 4.0F}, {11.0F, 1.0F, 6.0F});
  transform.SetEulerAngles({0.0F, 90.0F, 0.0F});
  ExpectRendererBounds(box.WorldBounds(), {9.0F, -1.0F, 4.0F}, {11.0F, 1.0F, 6.0F});
  transform.SetLocalScale(glm::vec3(1.0F));
  ExpectRendererBounds(box.WorldBounds(), {8.0F, -0.5F, 4.0F}, {12.0F, 0.5F, 6.0F});
}

TEST_F(MeshRendererBoundsTest, FollowAMovingParent) {
  GameObject& parent = engine_.CreateObject("Parent");
  MeshRenderer& box = AddBox(&parent);
  box.GetTransform().SetLocalPosition({0.0F, 1.0F, 0.0F});
  static_cast<void>(box.WorldBounds());
  parent.GetTransform().SetPosition({0.0F, 0.0F, 20.0F});
  parent.GetTransform().SetLocalScale(glm::vec3(2.0F));
  ExpectRendererBounds(box.WorldBounds(), {-2.0F, 1.0F, 16.0F}, {2.0F, 3.0F, 24.0F});
}

TEST_F(MeshRendererBoundsTest, FollowAChangedMesh) {
  MeshRenderer& box = AddBox();
  static_cast<void>(box.WorldBounds());
  box.Owner().GetComponent<MeshFilter>()->SetSharedMesh(
      std::make_shared<const Mesh>(MeshBuilder::Box(glm::vec3(6.0F))));
  ExpectRendererBounds(box.WorldBounds(), glm::vec3(-3.0F), glm::vec3(3.0F));
}

TEST_F(MeshRendererBoundsTest, WithoutAMeshAreAPointAtTheObject) {
  GameObject& object = engine_.CreateObject("Empty");
  object.GetTransform().SetPosition({1.0F, 2.0F, 3.0F});
  const Bounds bounds = object.AddComponent<MeshRenderer>().WorldBounds();
  ExpectRendererBounds(bounds, {1.0F, 2.0F, 3.0F}, {1.0F, 2.0F, 3.0F});
}

}  // namespace
}  // namespace skyhop
