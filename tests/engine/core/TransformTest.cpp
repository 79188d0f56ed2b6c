#include <array>
#include <cstdint>
#include <cstring>
#include <functional>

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

// The quaternion's floats as stored, so a zero's sign counts too.
std::array<std::uint32_t, 4> BitsOf(const glm::quat& rotation) {
  std::array<std::uint32_t, 4> bits{};
  std::memcpy(bits.data(), &rotation, sizeof bits);
  return bits;
}

TEST(FromEulerTest, AYawAloneGivesTheFullProductBitForBit) {
  for (const float degrees : {0.0F, 0.125F, 2.5F, -30.0F, 90.0F, 359.9F, -1234.5F}) {
    const float radians = glm::radians(degrees);
    const glm::quat full = glm::angleAxis(radians, glm::vec3(0, 1, 0)) *
                           glm::angleAxis(0.0F, glm::vec3(1, 0, 0)) *
                           glm::angleAxis(0.0F, glm::vec3(0, 0, 1));
    EXPECT_EQ(BitsOf(Transform::FromEuler({0.0F, degrees, 0.0F})), BitsOf(full)) << degrees;
  }
}

// A turned object answers its position and rotation without rebuilding its matrix; whatever
// follows the turn, the answers are the very floats a refresh after every step gives, and the
// stamp grows for a reader who looked in between.
struct AfterTurnCase {
  const char* name;
  std::function<void(Transform& parent, Transform& child)> then;
};

class AfterTurnTest : public testing::TestWithParam<AfterTurnCase> {};

TEST_P(AfterTurnTest, ReadsMatchAnEagerRefreshAndTheStampGrows) {
  struct Pair {
    Engine engine{EngineConfig{}};
    GameObject& parent = engine.CreateObject("parent");
    GameObject& child = engine.CreateObject("child", &parent);
  };
  Pair lazy;
  Pair eager;
  for (Pair* pair : {&lazy, &eager}) {
    Transform& p = pair->parent.GetTransform();
    Transform& c = pair->child.GetTransform();
    p.SetPosition({3.0F, 1.0F, 40.0F});
    p.SetEulerAngles({10.0F, 25.0F, 5.0F});
    p.SetLocalScale({1.5F, 0.5F, 2.0F});
    c.SetLocalPosition({0.3F, 0.9F, -2.0F});
    (void)c.LocalToWorld();
    c.Rotate({0.0F, 7.5F, 0.0F}, Space::World);
    if (pair == &eager) {
      (void)c.LocalToWorld();
    }
  }
  Transform& c = lazy.child.GetTransform();
  Transform& e = eager.child.GetTransform();
  EXPECT_TRUE(c.Position() == e.Position());
  EXPECT_TRUE(c.Rotation() == e.Rotation());
  const auto seen = c.ChangeStamp();

  GetParam().then(lazy.parent.GetTransform(), c);
  GetParam().then(eager.parent.GetTransform(), e);
  (void)e.LocalToWorld();
  EXPECT_GT(c.ChangeStamp(), seen);
  EXPECT_TRUE(c.Position() == e.Position());
  EXPECT_TRUE(c.Rotation() == e.Rotation());
  EXPECT_TRUE(c.LocalToWorld() == e.LocalToWorld());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AfterTurnTest,
    testing::Values(AfterTurnCase{"TheObjectMoves",
                                  [](Transform&, Transform& c) {
                                    c.SetLocalPosition({1.0F, 2.0F, 3.0F});
                                  }},
                    AfterTurnCase{"ItTurnsAndThenMoves",
                                  [](Transform&, Transform& c) {
                                    c.Rotate({0.0F, 7.5F, 0.0F}, Space::World);
                                    c.SetPosition({-4.0F, 0.0F, 12.0F});
                                  }},
                    AfterTurnCase{"ItTurnsAgain",
                                  [](Transform&, Transform& c) {
                                    c.Rotate({0.0F, -30.0F, 0.0F});
                                  }},
                    AfterTurnCase{"ItsParentMoves",
                                  [](Transform& p, Transform&) {
                                    p.SetPosition({0.0F, 5.0F, 0.0F});
                                  }},
                    AfterTurnCase{"ItsParentTurns",
                                  [](Transform& p, Transform&) {
                                    p.Rotate({0.0F, 90.0F, 0.0F});
                                  }},
                    AfterTurnCase{"ItIsScaled",
                                  [](Transform&, Transform& c) {
                                    c.SetLocalScale({2.0F, 2.0F, 2.0F});
                                  }},
                    AfterTurnCase{"ItLeavesItsParent",
                                  [](Transform&, Transform& c) { c.SetParent(nullptr, false); }}),
    [](const testing::TestParamInfo<AfterTurnCase>& turn) { return turn.param.name; });

}  // namespace
}  // namespace skyhop
