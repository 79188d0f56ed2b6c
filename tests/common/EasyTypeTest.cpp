#include <array>
#include <cmath>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "common/EasyType.h"

namespace skyhop {
namespace {

using Curve = float (*)(float);

struct NamedCurve {
  const char* name;
  Curve curve;
};

// Indexed by LerpType value.
constexpr std::array<NamedCurve, 16> kCurves = {{
    {"Liner", EasyType::Liner},
    {"EaseInQuad", EasyType::EaseInQuad},
    {"EaseOutQuad", EasyType::EaseOutQuad},
    {"EaseInOutQuad", EasyType::EaseInOutQuad},
    {"EaseInCubic", EasyType::EaseInCubic},
    {"EaseOutCubic", EasyType::EaseOutCubic},
    {"EaseInOutCubic", EasyType::EaseInOutCubic},
    {"EaseInQuart", EasyType::EaseInQuart},
    {"EaseOutQuart", EasyType::EaseOutQuart},
    {"EaseInOutQuart", EasyType::EaseInOutQuart},
    {"EaseInQuint", EasyType::EaseInQuint},
    {"EaseOutQuint", EasyType::EaseOutQuint},
    {"EaseInOutQuint", EasyType::EaseInOutQuint},
    {"EaseInElastic", EasyType::EaseInElastic},
    {"EaseOutElastic", EasyType::EaseOutElastic},
    {"EaseInOutElastic", EasyType::EaseInOutElastic},
}};

struct CurveCase {
  NamedCurve curve;
  float t;
  float expected;
};

std::string CaseName(const NamedCurve& curve, float t) {
  return std::string(curve.name) + "(" + std::to_string(t) + ")";
}

void PrintTo(const CurveCase& c, std::ostream* os) {
  *os << CaseName(c.curve, c.t);
}

class CurveValueTest : public testing::TestWithParam<CurveCase> {};

TEST_P(CurveValueTest, GivesTheExactValue) {
  const CurveCase& c = GetParam();
  EXPECT_EQ(c.curve.curve(c.t), c.expected) << CaseName(c.curve, c.t);
}

constexpr NamedCurve CurveNamed(LerpType type) {
  return kCurves[static_cast<int>(type)];
}

INSTANTIATE_TEST_SUITE_P(
    HalfwayPoints, CurveValueTest,
    testing::Values(CurveCase{CurveNamed(LerpType::EaseOutQuart), 0.5F, 0.9375F},
                    CurveCase{CurveNamed(LerpType::EaseInOutCubic), 0.5F, 0.5F},
                    CurveCase{CurveNamed(LerpType::EaseInOutQuad), 0.25F, 0.125F},
                    CurveCase{CurveNamed(LerpType::EaseInOutQuart), 0.75F, 0.96875F},
                    CurveCase{CurveNamed(LerpType::EaseInOutQuint), 0.25F, 0.015625F}));

// Progress is not clamped: the formulas carry on past the ends.
INSTANTIATE_TEST_SUITE_P(Extrapolation, CurveValueTest,
                         testing::Values(CurveCase{CurveNamed(LerpType::EaseInQuad), 2.0F, 4.0F},
                                         CurveCase{CurveNamed(LerpType::EaseOutQuad), 2.0F, 0.0F},
                                         CurveCase{CurveNamed(LerpType::EaseInCubic), -1.0F, -1.0F},
                                         CurveCase{CurveNamed(LerpType::Liner), 1.5F, 1.5F}));

// Every curve runs from 0 to 1, except where an elastic formula divides by zero.
TEST(CurveEndsTest, RunFromZeroToOne) {
  for (const NamedCurve& curve : kCurves) {
    if (curve.curve != EasyType::EaseInElastic) {
      EXPECT_EQ(curve.curve(0.0F), 0.0F) << curve.name;
    }
    if (curve.curve != EasyType::EaseOutElastic) {
      EXPECT_EQ(curve.curve(1.0F), 1.0F) << curve.name;
    }
  }
}

struct PoleCase {
  NamedCurve curve;
  float t;
};

void PrintTo(const PoleCase& c, std::ostream* os) {
  *os << CaseName(c.curve, c.t);
}

class ElasticPoleTest : public testing::TestWithParam<PoleCase> {};

TEST_P(ElasticPoleTest, IsNotANumberWhereItDividesByZero) {
  EXPECT_TRUE(std::isnan(GetParam().curve.curve(GetParam().t)))
      << CaseName(GetParam().curve, GetParam().t);
}

INSTANTIATE_TEST_SUITE_P(Poles, ElasticPoleTest,
                         testing::Values(PoleCase{CurveNamed(LerpType::EaseInElastic), 0.0F},
                                         PoleCase{CurveNamed(LerpType::EaseOutElastic), 1.0F},
                                         PoleCase{CurveNamed(LerpType::EaseInOutElastic), 0.5F}));

struct BackCase {
  float t;
  float expected;
};

void PrintTo(const BackCase& c, std::ostream* os) {
  *os << "EaseOutBack(" << c.t << ")";
}

class EaseOutBackTest : public testing::TestWithParam<BackCase> {};

TEST_P(EaseOutBackTest, OvershootsByATenthBeforeSettlingOnOne) {
  EXPECT_NEAR(EasyType::EaseOutBack(GetParam().t), GetParam().expected, 1e-6F);
}

// 1 + (t - 1)^2 * (2.70158 * (t - 1) + 1.70158); the peak of 1.1 lies near t = 0.58.
INSTANTIATE_TEST_SUITE_P(Values, EaseOutBackTest,
                         testing::Values(BackCase{0.0F, 0.0F}, BackCase{0.25F, 0.8174097F},
                                         BackCase{0.5F, 1.0876975F}, BackCase{0.58011F, 1.1000040F},
                                         BackCase{0.75F, 1.0641365F}, BackCase{1.0F, 1.0F},
                                         BackCase{1.5F, 1.7630925F}));

TEST(MatchedLerpTypeTest, AppliesTheCurveItNames) {
  for (int value = 1; value <= 15; ++value) {
    for (const float t : {-0.5F, 0.2F, 0.45F, 0.55F, 1.3F}) {
      EXPECT_EQ(EasyType::MatchedLerpType(static_cast<LerpType>(value), t), kCurves[value].curve(t))
          << CaseName(kCurves[value], t);
    }
  }
}

class UnknownLerpTypeTest : public testing::TestWithParam<int> {};

TEST_P(UnknownLerpTypeTest, LeavesProgressUnchanged) {
  for (const float t : {-0.5F, 0.3F, 2.0F}) {
    EXPECT_EQ(EasyType::MatchedLerpType(static_cast<LerpType>(GetParam()), t), t) << t;
  }
}

INSTANTIATE_TEST_SUITE_P(Values, UnknownLerpTypeTest, testing::Values(0, 16, -1));

}  // namespace
}  // namespace skyhop
