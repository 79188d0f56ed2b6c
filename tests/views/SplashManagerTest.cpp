#include <gtest/gtest.h>

#include "support/GameHarness.h"
#include "views/SplashManager.h"

namespace skyhop {
namespace {

TEST(SplashManagerTest, TheIntroClipLeadsStraightToTheFirstMenuScene) {
  testing_support::GameHarness harness;
  harness.Load("Intro");
  auto* splash = harness.GetEngine().FindComponent<SplashManager>();
  ASSERT_NE(splash, nullptr);
  ASSERT_NE(splash->videoPlayer.Get(), nullptr);
  harness.RunSeconds(2.0);
  EXPECT_EQ(harness.GetEngine().Scenes().ActiveSceneName(), "Intro") << "the clip is 2.5 s long";
  harness.RunSeconds(0.6);
  EXPECT_EQ(harness.GetEngine().Scenes().ActiveSceneName(), "Home")
      << "no loading scene and no delay in between";
}

}  // namespace
}  // namespace skyhop
