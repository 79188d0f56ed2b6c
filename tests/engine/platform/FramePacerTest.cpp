#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/FramePacer.h"

namespace skyhop {
namespace {

// A pacer on a fake clock that only moves when told to (or when the pacer sleeps).
class FramePacerTest : public testing::Test {
 protected:
  double now_ = 100.0;
  std::vector<double> sleeps_;
  FramePacer pacer_{[this] { return now_; },
                    [this](double seconds) {
                      sleeps_.push_back(seconds);
                      now_ += seconds;
                    }};
};

TEST_F(FramePacerTest, FirstFrameLastsOneFrameAtTheTargetRate) {
  EXPECT_DOUBLE_EQ(pacer_.NextDelta(30), 1.0 / 30.0);
}

TEST_F(FramePacerTest, DeltaIsTheRealTimeBetweenFrames) {
  pacer_.NextDelta(60);
  now_ += 0.021;
  EXPECT_NEAR(pacer_.NextDelta(60), 0.021, 1e-9);
}

TEST_F(FramePacerTest, LongPauseCountsAsAtMostATenthOfASecond) {
  pacer_.NextDelta(60);
  now_ += 12.0;
  EXPECT_DOUBLE_EQ(pacer_.NextDelta(60), FramePacer::kMaxDelta);
}

TEST_F(FramePacerTest, ResetMakesTheNextFrameOneNominalFrame) {
  pacer_.NextDelta(60);
  now_ += 5.0;
  pacer_.Reset();
  EXPECT_DOUBLE_EQ(pacer_.NextDelta(60), 1.0 / 60.0);
}

TEST_F(FramePacerTest, WithoutVsyncWaitsOutTheRestOfTheFrame) {
  pacer_.NextDelta(50);
  now_ += 0.005;
  pacer_.EndFrame(50, false);
  ASSERT_EQ(sleeps_.size(), 1U);
  EXPECT_NEAR(sleeps_.front(), 0.015, 1e-9);
}

TEST_F(FramePacerTest, UncappedWithoutVsyncStillPacesAtSixty) {
  pacer_.NextDelta(-1);
  pacer_.EndFrame(-1, false);
  ASSERT_EQ(sleeps_.size(), 1U);
  EXPECT_NEAR(sleeps_.front(), 1.0 / 60.0, 1e-9);
}

TEST_F(FramePacerTest, UncappedWithVsyncLeavesPacingToTheDisplay) {
  pacer_.NextDelta(-1);
  pacer_.EndFrame(-1, true);
  EXPECT_TRUE(sleeps_.empty());
}

TEST_F(FramePacerTest, SlowFrameDoesNotWait) {
  pacer_.NextDelta(60);
  now_ += 0.05;
  pacer_.EndFrame(60, false);
  EXPECT_TRUE(sleeps_.empty());
}

}  // namespace
}  // namespace skyhop
