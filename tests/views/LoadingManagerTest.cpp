#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "support/GameHarness.h"
#include "views/LoadingManager.h"
#include "views/ViewManager.h"

namespace skyhop {
namespace {

TEST(LoadingManagerTest, ShowsTheLoadingScreenForItsProgressThenLoadsTheTarget) {
  testing_support::GameHarness harness;
  harness.Load("Home");
  LoadingManager::SetTargetScene(harness.GetEngine(), "Character");
  ASSERT_EQ(harness.GetEngine().Scenes().LoadScene("Loading"), SceneLoadStatus::Scheduled);
  harness.RunFrames(2);
  EXPECT_EQ(ViewManager::Instance(harness.GetEngine())->ActiveViewType(), ViewType::LOADING_VIEW);
  harness.RunFrames(46);
  EXPECT_EQ(harness.GetEngine().Scenes().ActiveSceneName(), "Loading")
      << "48 progress steps of at least a frame each come first";
  harness.RunFrames(6);
  EXPECT_EQ(harness.GetEngine().Scenes().ActiveSceneName(), "Character");
}

// Each engine's loading scene goes on to the scene its own views asked for, even while the other
// engine's loading scene heads somewhere else.
TEST(LoadingManagerTest, TwoEnginesLoadingAtOnceEachGoOnToTheirOwnTarget) {
  testing_support::GameHarness first{1};
  testing_support::GameHarness second{2};
  first.Load("Home");
  second.Load("Home");
  LoadingManager::SetTargetScene(first.GetEngine(), "Character");
  ASSERT_EQ(first.GetEngine().Scenes().LoadScene("Loading"), SceneLoadStatus::Scheduled);
  LoadingManager::SetTargetScene(second.GetEngine(), "Ingame");
  ASSERT_EQ(second.GetEngine().Scenes().LoadScene("Loading"), SceneLoadStatus::Scheduled);
  for (int frame = 0; frame < 60; ++frame) {
    first.RunFrames(1);
    second.RunFrames(1);
  }
  EXPECT_EQ(first.GetEngine().Scenes().ActiveSceneName(), "Character");
  EXPECT_EQ(second.GetEngine().Scenes().ActiveSceneName(), "Ingame");
}

}  // namespace
}  // namespace skyhop
