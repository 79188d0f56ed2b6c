#include <gtest/gtest.h>

#include "engine/core/SmoothDamp.h"

namespace skyhop {
namespace {

struct DampCase {
  float smoothTime;
  float deltaTime;
};

class SmoothDampTest : public testing::TestWithParam<DampCase> {};

TEST_P(SmoothDampTest, ApproachesWithoutEverPassingTheTargetAndSettlesOnIt) {
  float current = 0.0F;
  float velocity = 0.0F;
  float previous = current;
  for (int frame = 0; frame < 600; ++frame) {
    current = SmoothDamp(current, 5.0F, velocity, GetParam().smoothTime, GetParam().deltaTime);
    ASSERT_LE(current, 5.0F) << "frame " << frame;
    ASSERT_GE(current, previous) << "frame " << frame;
    previous = current;
  }
  EXPECT_NEAR(current, 5.0F, 1e-3F);
}

INSTANTIATE_TEST_SUITE_P(Cases, SmoothDampTest,
                         testing::Values(DampCase{0.15F, 1.0F / 60.0F},
                                         DampCase{0.15F, 0.5F},         // a long frame
                                         DampCase{0.0F, 1.0F / 60.0F},  // arrive at once
                                         DampCase{2.0F, 1.0F / 30.0F}));

TEST(SmoothDampTest, TakesAboutTheSmoothTimeToCoverMostOfTheWay) {
  float current = 0.0F;
  float velocity = 0.0F;
  for (int frame = 0; frame < 9; ++frame) {  // 0.15 s at 60 frames per second
    current = SmoothDamp(current, 1.0F, velocity, 0.15F, 1.0F / 60.0F);
  }
  EXPECT_GT(current, 0.4F);
  EXPECT_LT(current, 0.8F);
}

TEST(SmoothDampTest, NoTimeMeansNoChange) {
  float velocity = 3.0F;
  EXPECT_EQ(SmoothDamp(1.0F, 5.0F, velocity, 0.15F, 0.0F), 1.0F);
  EXPECT_EQ(velocity, 3.0F);
}

TEST(SmoothDampTest, AnAxisAlreadyOnItsTargetStaysPut) {
  glm::vec3 velocity(0.0F);
  const glm::vec3 moved =
      SmoothDamp({0.0F, 9.0F, 0.0F}, {5.0F, 9.0F, 2.0F}, velocity, 0.15F, 1.0F / 60.0F);
  EXPECT_EQ(moved.y, 9.0F);
  EXPECT_GT(moved.x, 0.0F);
  EXPECT_GT(moved.z, 0.0F);
}

}  // namespace
}  // namespace skyhop
