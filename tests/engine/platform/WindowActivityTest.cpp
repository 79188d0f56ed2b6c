#include <gtest/gtest.h>

#include "engine/platform/WindowActivity.h"

namespace skyhop {
namespace {

TEST(WindowActivityTest, WindowThatNeverHadFocusRuns) {
  const WindowActivity activity;
  EXPECT_FALSE(activity.IsSuspended());
}

TEST(WindowActivityTest, LosingFocusSuspendsUntilFocusReturns) {
  WindowActivity activity;
  activity.FocusLost();
  EXPECT_TRUE(activity.IsSuspended());
  activity.Shown();
  EXPECT_TRUE(activity.IsSuspended());
  activity.FocusGained();
  EXPECT_FALSE(activity.IsSuspended());
}

TEST(WindowActivityTest, MinimisedWindowWaitsForRestoreAndFocus) {
  WindowActivity activity;
  activity.FocusLost();
  activity.Minimized();
  activity.Hidden();
  activity.Restored();
  EXPECT_TRUE(activity.IsSuspended());  // still not focused
  activity.FocusGained();
  EXPECT_FALSE(activity.IsSuspended());
}

TEST(WindowActivityTest, HiddenWindowRunsAgainWhenShown) {
  WindowActivity activity;
  activity.Hidden();
  EXPECT_TRUE(activity.IsSuspended());
  activity.Shown();
  EXPECT_FALSE(activity.IsSuspended());
}

}  // namespace
}  // namespace skyhop
