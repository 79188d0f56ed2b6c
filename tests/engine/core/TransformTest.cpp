#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"

namespace skyhop {
namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4F) {
  EXPECT_NEAR(glm::distance(actual, expected), 0.0F, tolerance)
      << "actual (" << actual.x << ", " << actual.y << ", " << actual.z << ") expected ("
      << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

class TransformTest : public testing::Test {
 protected:
  Engine engine{EngineConfig{}};
  GameObject& parent = engine.CreateObject("parent");
  GameObject& child = engine.CreateObject("child", &parent);
  Transform& p = parent.GetTransform();
  Transform& c = child.GetTransform();
};

TEST_F(TransformTest, ChildFollowsItsParentsMoveTurnAndScale) {
  c.SetLocalPosition({1, 0, 0});
  p.SetPosition({0, 0, 10});
  ExpectNear(c.Position(), {1, 0, 10});
  p.SetEulerAngles({0, 90, 0});
  ExpectNear(c.Position(), {0, 0, 9});  // +x turned by 90 degrees about y points along -z
  p.SetLocalScale({2, 2, 2});
  ExpectNear(c.Position(), {0, 0, 8});
  ExpectNear(c.LossyScale(), {2, 2, 2});
}

TEST_F(TransformTest, ReparentingKeepsWorldOrLocalPlacement) {
  p.SetPosition({10, 0, 0});
  GameObject& other = engine.CreateObject("other");
  c.SetLocalPosition({1, 2, 3});

  c.SetParent(&other.GetTransform(), true);
  ExpectNear(c.Position(), {11, 2, 3});
  c.SetParent(&p, false);
  ExpectNear(c.LocalPosition(), {11, 2, 3});
  ExpectNear(c.Position(), {21, 2, 3});
}

TEST_F(TransformTest, RefusesToParentAnObjectBelowItsOwnDescendant) {
  const LogSink log;
  p.SetParent(&c);
  EXPECT_EQ(log.Lines().size(), 1U) << log.Text();
  EXPECT_EQ(child.Parent(), &parent);
  EXPECT_EQ(parent.Parent(), nullptr);
}

struct EulerCase {
  glm::vec3 degrees;
  glm::vec3 forward;
  glm::vec3 up;
};

class EulerTest : public testing::TestWithParam<EulerCase> {};

TEST_P(EulerTest, AnglesRoundTripAndTurnTheAxesAsExpected) {
  Engine engine{EngineConfig{}};
  Transform& t = engine.CreateObject("t").GetTransform();
  t.SetEulerAngles(GetParam().degrees);
  ExpectNear(t.EulerAngles(), GetParam().degrees, 1e-3F);
  ExpectNear(t.Forward(), GetParam().forward);
  ExpectNear(t.Up(), GetParam().up);
}

INSTANTIATE_TEST_SUITE_P(Cases, EulerTest,
                         testing::Values(EulerCase{{0, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                                         EulerCase{{0, 90, 0}, {1, 0, 0}, {0, 1, 0}},  // yaw right
                                         EulerCase{
                                             {90, 0, 0}, {0, -1, 0}, {0, 0, 1}},  // pitch down
                                         EulerCase{{0, 0, 90}, {0, 0, 1}, {-1, 0, 0}},  // roll
                                         EulerCase{{30, 45, 60},
                                                   {0.612372F, -0.5F, 0.612372F},
                                                   {-0.435596F, 0.433013F, 0.789149F}},
                                         EulerCase{{0, 270, 0}, {-1, 0, 0}, {0, 1, 0}}));

TEST_F(TransformTest, RotateAroundMovesAndTurns) {
  p.SetPosition({5, 0, 0});
  p.RotateAround({0, 0, 0}, {0, 1, 0}, 90.0F);
  ExpectNear(p.Position(), {0, 0, -5});
  ExpectNear(p.Forward(), {1, 0, 0});
}

TEST_F(TransformTest, LookAtFacesTheTargetWithRightOnPlusX) {
  p.SetPosition({0, 5, -10});
  p.LookAt({0, 5, 0});
  ExpectNear(p.Forward(), {0, 0, 1});
  ExpectNear(p.Right(), {1, 0, 0});
}

TEST_F(TransformTest, ChangeStampGrowsOnlyWhenSomethingAboveOrHereMoved) {
  const auto before = c.ChangeStamp();
  (void)c.Position();
  EXPECT_EQ(c.ChangeStamp(), before);
  p.SetPosition({1, 0, 0});
  EXPECT_GT(c.ChangeStamp(), before);
}

}  // namespace
}  // namespace skyhop
