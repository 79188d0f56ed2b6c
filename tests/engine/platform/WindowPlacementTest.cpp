// A remembered window placement is made safe for the displays of now.
#include <gtest/gtest.h>

#include "engine/platform/WindowPlacement.h"

namespace skyhop {
namespace {

const DesktopRect kLeft{0, 0, 1920, 1080};
const DesktopRect kRight{1920, 0, 1280, 1024};

struct FitCase {
  const char* name;
  WindowPlacement saved;
  std::vector<DesktopRect> displays;
  WindowPlacement expected;
};

void PrintTo(const FitCase& fit, std::ostream* out) {
  *out << fit.name;
}

class FitPlacementTest : public testing::TestWithParam<FitCase> {};

TEST_P(FitPlacementTest, KeepsWhatFitsAndDropsWhatCannotBeReached) {
  const std::optional<WindowPlacement> fitted = FitPlacement(GetParam().saved, GetParam().displays);
  ASSERT_TRUE(fitted.has_value());
  EXPECT_EQ(fitted->x, GetParam().expected.x);
  EXPECT_EQ(fitted->y, GetParam().expected.y);
  EXPECT_EQ(fitted->width, GetParam().expected.width);
  EXPECT_EQ(fitted->height, GetParam().expected.height);
  EXPECT_EQ(fitted->fullscreen, GetParam().expected.fullscreen);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FitPlacementTest,
    testing::Values(
        FitCase{
            "OnTheFirstDisplay", {100, 50, 540, 960, false}, {kLeft}, {100, 50, 540, 960, false}},
        FitCase{"OnTheSecondDisplay",
                {2000, 10, 540, 900, true},
                {kLeft, kRight},
                {2000, 10, 540, 900, true}},
        FitCase{"SecondDisplayUnplugged",
                {2000, 10, 540, 900, false},
                {kLeft},
                {std::nullopt, std::nullopt, 540, 900, false}},
        FitCase{"AboveEveryDisplay",
                {100, -500, 540, 960, false},
                {kLeft},
                {std::nullopt, std::nullopt, 540, 960, false}},
        FitCase{"OnlyAFewPixelsShowing",
                {1900, 100, 540, 960, false},
                {kLeft},
                {std::nullopt, std::nullopt, 540, 960, false}},
        FitCase{"TallerThanItsDisplay",
                {2000, 0, 540, 1900, false},
                {kLeft, kRight},
                {2000, 0, 540, 1024, false}},
        FitCase{"NoPositionSaved",
                {std::nullopt, std::nullopt, 600, 800, false},
                {kLeft},
                {std::nullopt, std::nullopt, 600, 800, false}},
        FitCase{"ATinyOrBrokenSize", {10, 10, 0, -5, false}, {kLeft}, {10, 10, 120, 120, false}}),
    [](const testing::TestParamInfo<FitCase>& param) { return std::string(param.param.name); });

struct ClampCase {
  const char* name;
  WindowPlacement given;
  WindowPlacement expected;
};

void PrintTo(const ClampCase& clamp, std::ostream* out) {
  *out << clamp.name;
}

class ClampPlacementTest : public testing::TestWithParam<ClampCase> {};

TEST_P(ClampPlacementTest, HoldsThePlaceAndSizeToWhatADesktopHas) {
  EXPECT_EQ(ClampPlacement(GetParam().given), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClampPlacementTest,
    testing::Values(ClampCase{"InRange", {-1920, 40, 540, 960, true}, {-1920, 40, 540, 960, true}},
                    ClampCase{"NearTheTopOfTheIntegers",
                              {2147483600, 2147483647, 2147483000, 2147483647, false},
                              {kMaxWindowCoordinate, kMaxWindowCoordinate, kMaxWindowSide,
                               kMaxWindowSide, false}},
                    ClampCase{"NearTheBottomOfTheIntegers",
                              {-2147483647, -2147483600, -2147483000, 0, false},
                              {-kMaxWindowCoordinate, -kMaxWindowCoordinate, kMinWindowSide,
                               kMinWindowSide, false}},
                    ClampCase{"NoPosition",
                              {std::nullopt, std::nullopt, 20000, 960, false},
                              {std::nullopt, std::nullopt, kMaxWindowSide, 960, false}}),
    [](const testing::TestParamInfo<ClampCase>& param) { return std::string(param.param.name); });

TEST(FitPlacement, GivesNothingWithoutDisplays) {
  EXPECT_FALSE(FitPlacement({0, 0, 540, 960, false}, {}).has_value());
}

}  // namespace
}  // namespace skyhop
