#include <set>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace skyhop {
namespace {

struct IntRangeCase {
  int min;
  int max;
  int lowest;
  int highest;
};

class IntRangeTest : public testing::TestWithParam<IntRangeCase> {};

TEST_P(IntRangeTest, StaysInsideAndReachesBothEnds) {
  Random random(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    seen.insert(random.Range(GetParam().min, GetParam().max));
  }
  EXPECT_EQ(*seen.begin(), GetParam().lowest);
  EXPECT_EQ(*seen.rbegin(), GetParam().highest);
}

INSTANTIATE_TEST_SUITE_P(Cases, IntRangeTest,
                         testing::Values(IntRangeCase{10, 20, 10, 19},  // 20 excluded
                                         IntRangeCase{1, 5, 1, 4}, IntRangeCase{3, 3, 3, 3},
                                         IntRangeCase{0, 1, 0, 0}, IntRangeCase{-3, 2, -3, 1},
                                         IntRangeCase{5, 2, 3, 5}));  // reversed: (2, 5]

TEST(RandomTest, ExtremeIntegerBoundsDoNotOverflow) {
  Random random(3);
  for (int i = 0; i < 100; ++i) {
    const int value = random.Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(value, INT32_MAX);
  }
}

TEST(RandomTest, FloatDrawsIncludeBothEnds) {
  Random random(11);
  for (int i = 0; i < 10000; ++i) {
    const float value = random.Range(2.0F, 3.0F);
    ASSERT_GE(value, 2.0F);
    ASSERT_LE(value, 3.0F);
    const float unit = random.Value();
    ASSERT_GE(unit, 0.0F);
    ASSERT_LE(unit, 1.0F);
  }
  EXPECT_EQ(random.Range(4.0F, 4.0F), 4.0F);
}

TEST(RandomTest, ChanceOfOneAlwaysPassesAndOfZeroAlmostNever) {
  Random random(5);
  int zeroPasses = 0;
  for (int i = 0; i < 10000; ++i) {
    ASSERT_TRUE(random.Chance(1.0F));
    zeroPasses += random.Chance(0.0F) ? 1 : 0;
  }
  EXPECT_LE(zeroPasses, 2);  // only an exact 0 draw passes
}

TEST(RandomTest, PointsInsideTheUnitSphere) {
  Random random(9);
  for (int i = 0; i < 1000; ++i) {
    ASSERT_LE(glm::length(random.InsideUnitSphere()), 1.0F + 1e-6F);
  }
}

TEST(RandomTest, TheSameSeedGivesTheSameSequence) {
  Random a(12345);
  Random b(12345);
  Random c(54321);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const std::uint32_t value = a.NextU32();
    ASSERT_EQ(value, b.NextU32());
    differs = differs || value != c.NextU32();
  }
  EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace skyhop
