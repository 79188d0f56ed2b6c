// A stick gives one press per push, past its dead zone.
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/StickLatch.h"

namespace skyhop {
namespace {

struct StickCase {
  const char* name;
  std::vector<float> values;
  std::vector<int> presses;
};

class StickLatchTest : public testing::TestWithParam<StickCase> {};

TEST_P(StickLatchTest, PressesOncePerPush) {
  StickLatch latch;
  std::vector<int> presses;
  for (const float value : GetParam().values) {
    presses.push_back(latch.Feed(value));
  }
  EXPECT_EQ(presses, GetParam().presses);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StickLatchTest,
    testing::Values(
        StickCase{"HeldPushIsOnePress", {0.2F, 0.7F, 0.9F, 1.0F, 0.8F}, {0, 1, 0, 0, 0}},
        StickCase{"DeadZoneGivesNothing", {0.2F, -0.4F, 0.5F, -0.5F}, {0, 0, 0, 0}},
        StickCase{"BackToCentreRearms", {-0.8F, -0.2F, -0.8F}, {-1, 0, -1}},
        StickCase{
            "HoveringNearTheEdgeDoesNotRepeat", {0.6F, 0.4F, 0.6F, 0.4F, 0.6F}, {1, 0, 0, 0, 0}},
        StickCase{"FlickAcross", {0.9F, -0.9F, 0.9F}, {1, -1, 1}}),
    [](const testing::TestParamInfo<StickCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace skyhop
