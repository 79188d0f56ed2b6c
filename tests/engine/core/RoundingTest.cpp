#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/Rounding.h"

namespace skyhop {
namespace {

struct RoundingCase {
  double value;
  double expected;
};

class RoundHalfToEvenTest : public testing::TestWithParam<RoundingCase> {};

TEST_P(RoundHalfToEvenTest, SendsExactHalvesToTheEvenNeighbour) {
  EXPECT_EQ(RoundHalfToEven(GetParam().value), GetParam().expected) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundHalfToEvenTest,
                         testing::Values(RoundingCase{0.5, 0.0}, RoundingCase{1.5, 2.0},
                                         RoundingCase{2.5, 2.0}, RoundingCase{-2.5, -2.0},
                                         RoundingCase{-0.5, -0.0}, RoundingCase{-1.5, -2.0},
                                         RoundingCase{0.49999999, 0.0}, RoundingCase{999.6, 1000.0},
                                         RoundingCase{999.4, 999.0}, RoundingCase{-3.7, -4.0}));

TEST(RoundToIntTest, SaturatesAndMapsNanToZero) {
  EXPECT_EQ(RoundToInt(3.5), 4);
  EXPECT_EQ(RoundToInt(1e20), INT32_MAX);
  EXPECT_EQ(RoundToInt(-1e20), INT32_MIN);
  EXPECT_EQ(RoundToInt(std::numeric_limits<double>::quiet_NaN()), 0);
}

}  // namespace
}  // namespace skyhop
