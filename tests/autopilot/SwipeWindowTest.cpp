#include <cctype>
#include <string>

#include <gtest/gtest.h>

#include "autopilot/SwipeWindow.h"

namespace skyhop {
namespace {

struct WindowCase {
  const char* name;
  SeenPlatform from;
  SeenPlatform to;
  float jumpLength;  // ten frames of this / 10 each
  std::optional<RunSpan> expected;
};

class SwipeWindowTest : public testing::TestWithParam<WindowCase> {};

TEST_P(SwipeWindowTest, IsWhereTheSwipeLeavesTheFirstPlatformAndLandsClearOnTheNext) {
  const WindowCase& c = GetParam();
  const JumpFeel jump{c.jumpLength / 10.0F, 10};
  const std::optional<RunSpan> window = TakeoffWindow(c.from, c.to, jump, 0.0F);
  ASSERT_EQ(window.has_value(), c.expected.has_value());
  if (window) {
    EXPECT_NEAR(window->start, c.expected->start, 1e-4F);
    EXPECT_NEAR(window->end, c.expected->end, 1e-4F);
  }
}

// A = [0, 20] in the centre, B = [20, 40] at the side, jumps of 10 (one frame is 1).
const SeenPlatform kFrom{0.0F, {0.0F, 20.0F}, {}};
const SeenPlatform kTo{-5.0F, {20.0F, 40.0F}, {}};

INSTANTIATE_TEST_SUITE_P(
    Cases, SwipeWindowTest,
    testing::Values(
        // Without obstacles the window is the jump itself (plus the untested swipe frame).
        WindowCase{"clear", kFrom, kTo, 10.0F, RunSpan{10.0F, 21.0F}},
        // An obstacle at A's far end: the last tested frame keeps the body box short of it.
        WindowCase{"far obstacle on A",
                   {0.0F, {0.0F, 20.0F}, {{19.0F, 20.0F}}},
                   kTo,
                   10.0F,
                   RunSpan{10.0F, 19.0F - 1.25F + 1.0F}},
        // An obstacle at A's near end is behind the player.
        WindowCase{"near obstacle on A",
                   {0.0F, {0.0F, 20.0F}, {{0.0F, 1.0F}}},
                   kTo,
                   10.0F,
                   RunSpan{10.0F, 21.0F}},
        // A jump longer than the next platform: the window starts on A, not before it.
        WindowCase{"long jump from a short platform",
                   {0.0F, {0.0F, 20.0F}, {{0.0F, 1.0F}}},
                   kTo,
                   30.0F,
                   RunSpan{2.25F, 10.0F}},
        // An obstacle at B's near end pushes the landing past its reach.
        WindowCase{"near obstacle on B",
                   kFrom,
                   {-5.0F, {20.0F, 40.0F}, {{20.0F, 21.5F}}},
                   10.0F,
                   RunSpan{21.5F + 1.25F - 10.0F, 21.0F}},
        // A jump longer than both platforms together admits no swipe at all.
        WindowCase{"jump too long",
                   {0.0F, {0.0F, 5.0F}, {}},
                   {-5.0F, {5.0F, 10.0F}, {}},
                   20.0F,
                   std::nullopt}),
    [](const testing::TestParamInfo<WindowCase>& param) {
      std::string name = param.param.name;
      for (char& c : name) {
        c = std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
      }
      return name;
    });

TEST(SwipeWindowTest, TheMarginKeepsClearOfBothEdges) {
  const std::optional<RunSpan> window = TakeoffWindow(kFrom, kTo, {1.0F, 10}, 0.5F);
  ASSERT_TRUE(window);
  EXPECT_FLOAT_EQ(window->start, 10.5F);
  EXPECT_FLOAT_EQ(window->end, 20.5F);
}

}  // namespace
}  // namespace skyhop
