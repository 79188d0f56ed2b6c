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

// A browser runs no frame while its page is hidden: the hiding and the showing reach the game
// together, and the time away must still be noticed, once.
TEST(WindowActivityTest, AwayAndBackBetweenTwoLooksIsNoticedOnce) {
  WindowActivity activity;
  EXPECT_FALSE(activity.TakeWentAway());
  for (const auto away :
       {&WindowActivity::Hidden, &WindowActivity::FocusLost, &WindowActivity::Minimized}) {
    (activity.*away)();
    activity.FocusGained();
    EXPECT_FALSE(activity.IsSuspended());
    EXPECT_TRUE(activity.TakeWentAway());
    EXPECT_FALSE(activity.TakeWentAway());
  }
}

}  // namespace
}  // namespace skyhop
