#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Backend.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"

namespace skyhop {
namespace {

class CameraTest : public testing::Test {
 protected:
  Camera& AddCamera(const glm::vec3& position, const glm::vec3& euler) {
    GameObject& object = engine_.CreateObject("Camera");
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetEulerAngles(euler);
    return object.AddComponent<Camera>();
  }
  Engine engine_{EngineConfig{}};  // headless: a 540 x 960 screen
};

struct ScreenCase {
  glm::vec2 screen;
  float depth;
};

void PrintTo(const ScreenCase& point, std::ostream* out) {
  *out << "(" << point.screen.x << ", " << point.screen.y << ") at depth " << point.depth;
}

class CameraRoundTripTest : public CameraTest, public testing::WithParamInterface<ScreenCase> {};

TEST_P(CameraRoundTripTest, ScreenToWorldAndBackLandsOnTheSamePixel) {
  Camera& camera = AddCamera({3.0F, 8.0F, -12.0F}, {25.0F, -10.0F, 0.0F});
  const glm::vec3 world = camera.ScreenToWorld(GetParam().screen, GetParam().depth);
  const glm::vec3 back = camera.WorldToScreen(world);
  EXPECT_NEAR(back.x, GetParam().screen.x, 1e-2F);
  EXPECT_NEAR(back.y, GetParam().screen.y, 1e-2F);
  EXPECT_NEAR(back.z, GetParam().depth, 1e-3F);
}

INSTANTIATE_TEST_SUITE_P(Points, CameraRoundTripTest,
                         testing::Values(ScreenCase{{270.0F, 480.0F}, 10.0F},
                                         ScreenCase{{0.0F, 0.0F}, 10.0F},
                                         ScreenCase{{540.0F, 960.0F}, 1.0F},
                                         ScreenCase{{100.0F, 800.0F}, 55.5F}));

TEST_F(CameraTest, ScreenCentreAtADepthLiesStraightAhead) {
  Camera& camera = AddCamera({0.0F, 2.0F, 0.0F}, {0.0F, 90.0F, 0.0F});  // looking along +x
  const glm::vec3 ahead = camera.ScreenToWorld({270.0F, 480.0F}, 10.0F);
  EXPECT_NEAR(ahead.x, 10.0F, 1e-4F);
  EXPECT_NEAR(ahead.y, 2.0F, 1e-4F);
  EXPECT_NEAR(ahead.z, 0.0F, 1e-4F);
}

TEST_F(CameraTest, PositiveXIsOnTheRightAndPositiveYAtTheTop) {
  Camera& camera = AddCamera({0.0F, 0.0F, 0.0F}, {0.0F, 0.0F, 0.0F});
  const glm::vec3 right = camera.WorldToScreen({1.0F, 0.0F, 10.0F});
  const glm::vec3 up = camera.WorldToScreen({0.0F, 1.0F, 10.0F});
  EXPECT_GT(right.x, 270.0F);
  EXPECT_NEAR(right.y, 480.0F, 1e-3F);
  EXPECT_GT(up.y, 480.0F);
}

TEST_F(CameraTest, ScreenEdgesSpanTheVerticalFieldOfView) {
  Camera& camera = AddCamera({0.0F, 0.0F, 0.0F}, {0.0F, 0.0F, 0.0F});
  camera.fieldOfView = 90.0F;
  const glm::vec3 top = camera.ScreenToWorld({270.0F, 960.0F}, 4.0F);
  EXPECT_NEAR(top.y, 4.0F, 1e-4F);  // tan(45 degrees) * depth
}

TEST_F(CameraTest, MainIsTheCameraMarkedMain) {
  Camera& side = AddCamera({}, {});
  side.isMain = false;
  Camera& main = AddCamera({}, {});
  EXPECT_EQ(engine_.Rendering().MainCamera(), &main);
  main.Owner().SetActive(false);
  EXPECT_EQ(engine_.Rendering().MainCamera(), &side);
  side.Owner().SetActive(false);
  EXPECT_EQ(engine_.Rendering().MainCamera(), nullptr);
}

}  // namespace
}  // namespace skyhop
